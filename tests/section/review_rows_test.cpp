// What the review screen says, row by row.
#include <gtest/gtest.h>

#include "section/review_rows.h"

using namespace section;

// Every position gets first and final answer 3 (C) as a reasoning question except position 2,
// which is reading and bookmarked; applyEdit then moves 5 to 1 and 6 to 1 and back to 3, and 7 is
// cleared to 0.
TEST(ReviewRows, EachRowSaysNumberKindBookmarkAndAnswerAndReadsAsOneSentence) {
    state::CurrentRecord r;
    for (int p = 1; p <= 23; ++p) {
        r.at(p).firstAnswer = r.at(p).finalAnswer = 3;
        r.at(p).kind = p == 2 ? state::QuestionKind::Reading : state::QuestionKind::Reasoning;
    }
    r.at(2).bookmarked = true;
    state::applyEdit(r, 5, 1);
    state::applyEdit(r, 6, 1);
    state::applyEdit(r, 6, 3); // changed back: no change shows
    r.at(7).firstAnswer = r.at(7).finalAnswer = 0;
    // There is one row per position, 23 in all, found at index position - 1.
    const std::vector<ReviewRow> rows = reviewRows(r);
    ASSERT_EQ(rows.size(), 23u);
    struct Case {
        int position;
        const char *kind, *bookmark, *answer, *sentence;
    };
    const Case cases[] = {
        {1, "Reasoning", "", "C", "Question 1, Reasoning, answer C"},
        {2, "Reading Comp", "Bookmarked", "C", "Question 2, Reading Comp, bookmarked, answer C"},
        {5, "Reasoning", "", "A (was C)", "Question 5, Reasoning, answer A, changed from C"},
        {6, "Reasoning", "", "C", "Question 6, Reasoning, answer C"},
        {7, "Reasoning", "", "", "Question 7, Reasoning, no answer"},
    };
    for (const Case& c : cases) {
        const ReviewRow& row = rows[c.position - 1];
        EXPECT_EQ(row.position, c.position);
        EXPECT_EQ(row.number, QString::number(c.position));
        EXPECT_EQ(row.kind, QLatin1String(c.kind));
        EXPECT_EQ(row.bookmark, QLatin1String(c.bookmark));
        EXPECT_EQ(row.answer, QLatin1String(c.answer));
        EXPECT_EQ(row.sentence, QLatin1String(c.sentence));
    }
}

TEST(ReviewRows, TimeEditsAndRefusal) {
    // Time left reads in whole minutes at 12:40 and 5:00, but as minutes and zero-padded seconds
    // at 4:05 and 0:02.
    EXPECT_EQ(reviewTimeText(12, 40), QStringLiteral("Time left: 12 minutes"));
    EXPECT_EQ(reviewTimeText(5, 0), QStringLiteral("Time left: 5 minutes"));
    EXPECT_EQ(reviewTimeText(4, 5), QStringLiteral("Time left: 4:05"));
    EXPECT_EQ(reviewTimeText(0, 2), QStringLiteral("Time left: 0:02"));
    EXPECT_EQ(editsLeftText(2), QStringLiteral("Edits left: 2"));
    // Refusing an edit to question 14 with answer 2 spells that answer as B and states a limit of
    // three changes.
    EXPECT_EQ(refusedEditText(14, 2),
              QStringLiteral("You have already changed 3 answers, as many as the review allows. "
                             "Your answer to question 14 stays B."));
}
