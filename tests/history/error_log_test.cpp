// The error log: tags and notes kept with the attempt across a restart, and the totals per
// category over every attempt.
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "history/attempt_writer.h"
#include "history/error_log.h"
#include "history/store.h"
#include "history_fixture.h"

namespace {

using namespace history;
using answers::Category;

TEST(TotalsLine, CountsMissesAndTheirReasonsMostFrequentFirst) {
    const struct {
        CategoryTotals totals;
        const char* line;
    } cases[] = {
        {{Category::Reading, 9, {0, 0, 5, 0, 0}}, "Reading: 9 misses, 5 of them timing"},
        {{Category::Grammar, 6, {1, 0, 2, 4, 0}},
         "Grammar: 6 misses, 4 of them concept, 2 timing, 1 careless"},
        {{Category::Reasoning, 1, {0, 0, 0, 0, 0}}, "Reasoning: 1 miss"},
        {{Category::Reasoning, 0, {}}, "Reasoning: no misses"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(totalsLine(c.totals), QLatin1String(c.line));
    EXPECT_EQ(tagNames(Timing | Careless), (QStringList{"careless", "timing"}));
}

class ErrorLog : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file() const { return dir.filePath(QStringLiteral("history.sqlite")); }
    // Positions of a section that were missed, 1-based.
    static std::vector<int> misses(const report::FinishedSection& s) {
        std::vector<int> out;
        for (const auto& r : s.positions)
            if (r.id > 0 && !r.right) out.push_back(r.position);
        return out;
    }
    QTemporaryDir dir;
    report::FinishedSection section = fixture::finishedSection(fixture::kCompletedPattern, {});
};

TEST_F(ErrorLog, TagsAndNotesSurviveARestartAndCanBeChanged) {
    const std::vector<int> missed = misses(section);
    ASSERT_GE(missed.size(), 2u);
    qint64 id = 0;
    {
        Store store(file());
        ASSERT_TRUE(store.open().ok());
        id = recordAttempt(store, section).id;
        ASSERT_TRUE(saveErrorEntry(store, id, {missed[0], Timing | Guessed, "ran out, 2:40"}).ok());
        ASSERT_TRUE(saveErrorEntry(store, id, {missed[1], Concept, "modifiers"}).ok());
    }
    {
        Store store(file());
        ASSERT_TRUE(store.open().ok());
        const auto entries = errorEntries(store.db(), id);
        ASSERT_EQ(entries.size(), 41u);
        EXPECT_EQ(entries[missed[0] - 1].tags, Timing | Guessed);
        EXPECT_EQ(entries[missed[0] - 1].note, QStringLiteral("ran out, 2:40"));
        EXPECT_EQ(entries[missed[1] - 1].tags, Concept);
        ASSERT_TRUE(saveErrorEntry(store, id, {missed[0], Misread, ""}).ok());
    }
    Store store(file());
    ASSERT_TRUE(store.open().ok());
    const auto entries = errorEntries(store.db(), id);
    EXPECT_EQ(entries[missed[0] - 1].tags, Misread);
    EXPECT_EQ(entries[missed[0] - 1].note, QString());
    EXPECT_EQ(entries[missed[1] - 1].note, QStringLiteral("modifiers"));
}

// Totals count every miss of every attempt in its category, and each tag among them; right
// answers and positions never reached count for nothing, even if tagged.
TEST_F(ErrorLog, TotalsPerCategoryOverEveryAttempt) {
    Store store(file());
    ASSERT_TRUE(store.open().ok());
    const auto early = fixture::finishedSection(QStringLiteral("0101"), {});
    const qint64 a = recordAttempt(store, section).id;
    const qint64 b = recordAttempt(store, early).id;
    int expected[3] = {0, 0, 0};
    int timing[3] = {0, 0, 0};
    for (const report::FinishedSection* s : {&std::as_const(section), &early}) {
        const qint64 id = s == &section ? a : b;
        for (const auto& r : s->positions) {
            const bool miss = r.id > 0 && !r.right;
            const int c = static_cast<int>(r.category);
            expected[c] += miss;
            // Tag every other position as timing, misses or not.
            if (r.position % 2 == 0) {
                ASSERT_TRUE(saveErrorEntry(store, id, {r.position, Timing, {}}).ok());
                timing[c] += miss;
            }
        }
    }
    const auto totals = categoryTotals(store.db());
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].category, Category::Reading);
    EXPECT_EQ(totals[1].category, Category::Grammar);
    EXPECT_EQ(totals[2].category, Category::Reasoning);
    for (const CategoryTotals& t : totals) {
        const int c = static_cast<int>(t.category);
        EXPECT_EQ(t.misses, expected[c]) << c;
        EXPECT_EQ(t.tagged[2], timing[c]) << c; // timing is the third tag
        EXPECT_EQ(t.tagged[0] + t.tagged[1] + t.tagged[3] + t.tagged[4], 0) << c;
    }

    // Retagging a miss moves it from one reason to the other; the count of misses stays.
    const auto retagged =
        std::find_if(section.positions.begin(), section.positions.end(),
                     [](const auto& r) { return !r.right && r.position % 2 == 0; });
    ASSERT_NE(retagged, section.positions.end());
    ASSERT_TRUE(saveErrorEntry(store, a, {retagged->position, Misread, {}}).ok());
    CategoryTotals after;
    for (const CategoryTotals& t : categoryTotals(store.db()))
        if (t.category == retagged->category) after = t;
    const int c = static_cast<int>(retagged->category);
    EXPECT_EQ(after.misses, expected[c]);
    EXPECT_EQ(after.tagged[2], timing[c] - 1);
    EXPECT_EQ(after.tagged[1], 1);
}

// A save changes the one row it names or says it could not: a row the file does not hold (an
// attempt of a file since moved aside, say) is never reported as saved, and nothing else changes.
TEST_F(ErrorLog, ASaveOfARowTheFileDoesNotHoldFails) {
    Store store(file());
    ASSERT_TRUE(store.open().ok());
    const qint64 id = recordAttempt(store, section).id;
    const int p = misses(section).front();
    EXPECT_FALSE(saveErrorEntry(store, id + 1, {p, Careless, QStringLiteral("lost")}).ok());
    EXPECT_FALSE(saveErrorEntry(store, id, {section.numquestions + 1, Careless, {}}).ok());
    ASSERT_TRUE(saveErrorEntry(store, id, {p, Concept, {}}).ok());
    for (const ErrorEntry& e : errorEntries(store.db(), id)) {
        EXPECT_EQ(e.tags, e.position == p ? Concept : 0) << e.position;
        EXPECT_EQ(e.note, QString()) << e.position;
    }
}

// The tags a file can hold are the five; a note is short.
TEST_F(ErrorLog, UnknownTagBitsAndOverlongNotesAreNotStored) {
    Store store(file());
    ASSERT_TRUE(store.open().ok());
    const qint64 id = recordAttempt(store, section).id;
    const int p = misses(section).front();
    ASSERT_TRUE(saveErrorEntry(store, id, {p, Careless | 64 | 1024, QString(2000, u'x')}).ok());
    const ErrorEntry back = errorEntries(store.db(), id)[p - 1];
    EXPECT_EQ(back.tags, Careless);
    EXPECT_EQ(back.note.size(), kNoteLimit);
}

} // namespace
