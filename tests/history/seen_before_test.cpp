// Seen before: the line's wording, and which earlier attempt it names.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "history/attempt_writer.h"
#include "history/seen_before.h"
#include "history/store.h"
#include "history_fixture.h"

namespace {

using namespace history;

// Each case pairs a sighting of when, answer and right with its exact line. Answers 1, 2 and 5
// print as A, B and E, and 0 prints as no answer.
TEST(SeenBeforeLine, SaysWhenAndWhatWasAnswered) {
    const QDateTime day(QDate(2026, 12, 3), QTime(23, 59));
    const struct {
        Sighting sighting;
        const char* line;
    } cases[] = {
        {{day, 2, false}, "Seen on 3 December 2026: you answered B (wrong)"},
        {{day, 5, true}, "Seen on 3 December 2026: you answered E (right)"},
        {{day.addDays(-30), 1, true}, "Seen on 3 November 2026: you answered A (right)"},
        {{day, 0, false}, "Seen on 3 December 2026: you gave no answer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(seenBeforeLine(c.sighting), QLatin1String(c.line));
}

class SeenBefore : public ::testing::Test {
  protected:
    // Asserting here stops the test before any attempt is written to a store that failed to open.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(store.open().ok());
    }
    // An attempt on `day` December in which every position is answered `choice` (0: unanswered).
    qint64 attempt(int day, int choice) {
        // Each attempt gets its own day, so the date that lastSighting returns shows which attempt
        // it chose.
        auto s = fixture::finishedSection(fixture::kCompletedPattern,
                                          QDateTime(QDate(2026, 12, day), QTime(10, 0)));
        for (auto& r : s.positions) {
            r.answer = choice;
            // Rightness is recomputed from the key, so each stored answer and its right flag
            // agree.
            r.right = choice == r.key;
        }
        // The returned id is the new attempt's id, which the tests below pass to lastSighting as
        // the reference.
        return recordAttempt(store, s).id;
    }
    // Positions are 1-based, so position 1 reads index 0. The base section is built from the same
    // pattern as every attempt, so its ids match theirs.
    int idAt(int position) const { return base.positions[position - 1].id; }

    QTemporaryDir dir;
    // The store is initialised after dir, in declaration order, so the temporary directory already
    // exists when the path is taken.
    Store store{dir.filePath(QStringLiteral("history.sqlite"))};
    report::FinishedSection base = fixture::finishedSection(fixture::kCompletedPattern, {});
};

// The latest attempt recorded before the reference, never the reference itself or a later one.
TEST_F(SeenBefore, NamesTheLatestEarlierAttemptAndItsAnswer) {
    // Answers 2, 0 and 4 on 1, 3 and 5 December give each reference a different expected sighting.
    const qint64 first = attempt(1, 2);
    const qint64 second = attempt(3, 0);
    const qint64 third = attempt(5, 4);
    const int id = idAt(1);

    // Nothing precedes the first attempt, so it has no sighting even though it showed the question
    // itself.
    EXPECT_FALSE(lastSighting(store.db(), id, first).has_value());
    const auto beforeSecond = lastSighting(store.db(), id, second);
    ASSERT_TRUE(beforeSecond.has_value());
    EXPECT_EQ(beforeSecond->when.date(), QDate(2026, 12, 1));
    EXPECT_EQ(beforeSecond->answer, 2);
    // This is compared with the key and not a constant, because which answer is right depends on
    // the fixture.
    EXPECT_EQ(beforeSecond->right, base.positions[0].key == 2);

    const auto beforeThird = lastSighting(store.db(), id, third);
    ASSERT_TRUE(beforeThird.has_value());
    EXPECT_EQ(beforeThird->when.date(), QDate(2026, 12, 3));
    // The unanswered attempt still counts as a sighting, carrying answer 0.
    EXPECT_EQ(beforeThird->answer, 0);

    // With kAfterEveryAttempt as the reference, the latest attempt of all is named, here 5
    // December.
    const auto afterAll = lastSighting(store.db(), id, kAfterEveryAttempt);
    ASSERT_TRUE(afterAll.has_value());
    EXPECT_EQ(afterAll->when.date(), QDate(2026, 12, 5));
    EXPECT_EQ(afterAll->answer, 4);
}

// A question of another block at the same position was never shown; id 0 is no question.
TEST_F(SeenBefore, QuestionsNeverShownHaveNoSighting) {
    attempt(1, 2);
    const int shown = idAt(1);
    const int sameSpotOtherBlock = shown + 41;
    EXPECT_FALSE(lastSighting(store.db(), sameSpotOtherBlock, kAfterEveryAttempt).has_value());
    // Id 0 has no sighting even though an attempt has been recorded.
    EXPECT_FALSE(lastSighting(store.db(), 0, kAfterEveryAttempt).has_value());
}

} // namespace
