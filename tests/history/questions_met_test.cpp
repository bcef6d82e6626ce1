// The questions met in earlier attempts, which the current section's engine avoids: every id of
// every recorded attempt, once, read from a real file.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "history/attempt_writer.h"
#include "history/practice_history.h"
#include "history/seen_before.h"
#include "history/store.h"
#include "history_fixture.h"
#include "ui/fake_platform.h"

namespace {

using namespace history;

// Records two finished sections, both taken from the shared fixture on the same day, into a new
// history file. It then checks that questionsMetBefore returns each positive question id from
// those sections exactly once, as a set.
TEST(QuestionsMet, EveryQuestionOfEveryAttemptOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    ui::FakeDialogs dialogs;
    PracticeHistory history(path, dialogs);
    EXPECT_TRUE(history.questionsMetBefore().empty()) << "a new file has none";

    const QDateTime day(QDate(2026, 12, 3), QTime(10, 0));
    const report::FinishedSection whole = fixture::finishedSection(fixture::kCompletedPattern, day);
    const report::FinishedSection early = fixture::finishedSection(QStringLiteral("0110"), day);
    std::set<int> expected;
    std::size_t sightings = 0;
    for (const report::FinishedSection* s : {&whole, &early}) {
        ASSERT_GT(history.record(*s), 0);
        for (const report::PositionResult& p : s->positions)
            if (p.id > 0) {
                expected.insert(p.id);
                ++sightings;
            }
    }
    // If the counts were equal, the set comparison below could not show that repeated ids collapse
    // into one entry.
    EXPECT_LT(expected.size(), sightings) << "the attempts share questions, each named once";
    EXPECT_EQ(history.questionsMetBefore(), expected);
    // Any dialog the fake did not expect lands in this list, so an empty list means recording
    // raised no dialog.
    EXPECT_TRUE(dialogs.unexpected.isEmpty());
}

} // namespace
