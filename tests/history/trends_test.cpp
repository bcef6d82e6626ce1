// The charts' points: one per attempt while they are few, averages of neighbours beyond that.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "history/attempt_writer.h"
#include "history/store.h"
#include "history/trends.h"
#include "history_fixture.h"

namespace {

using namespace history;

// These cases show that attemptsPerPoint is lastId divided by maxPoints, rounded up, with a floor
// of 1. For example, 201 over 200 gives 2, 10000 gives 50, 10001 gives 51, and 0 still gives 1.
TEST(Trends, AttemptsPerPoint) {
    const struct {
        qint64 lastId;
        int maxPoints, expected;
    } cases[] = {{0, 200, 1}, {200, 200, 1}, {201, 200, 2}, {10000, 200, 50}, {10001, 200, 51}};
    for (const auto& c : cases)
        EXPECT_EQ(attemptsPerPoint(c.lastId, c.maxPoints), c.expected) << c.lastId;
}

// Each test opens a fresh store in a new temporary directory, which is declared first so that it
// exists before the store takes its path.
class TrendsOnFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(store.open().ok()); }
    QTemporaryDir dir;
    Store store{dir.filePath(QStringLiteral("history.sqlite"))};
};

TEST_F(TrendsOnFile, OnePointPerAttemptComparableMarkedApart) {
    const QDateTime day(QDate(2026, 12, 1), QTime(9, 0));
    // The paused copy differs from plain only in its eventful log, its later day and a score of
    // 40, so the two points are easy to tell apart.
    auto plain = fixture::finishedSection(fixture::kCompletedPattern, day);
    auto paused = plain;
    paused.log = fixture::eventfulLog();
    paused.finishedAt = day.addDays(1);
    paused.score = 40;
    recordAttempt(store, plain);
    recordAttempt(store, paused);
    // With 200 points allowed and two attempts, each attempt is its own point, in date order.
    const auto points = scoreTrend(store.db(), 200);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[0].comparable);
    EXPECT_EQ(points[0].when, day);
    EXPECT_DOUBLE_EQ(points[0].score, plain.score);
    // The eventful log makes the second attempt non-comparable, and its point keeps that mark.
    EXPECT_FALSE(points[1].comparable);
    EXPECT_DOUBLE_EQ(points[1].score, 40);
    const auto categories = categoryTrend(store.db(), 200);
    ASSERT_EQ(categories.size(), 2u);
    // A point made from one attempt carries that attempt's right counts unchanged as its averages.
    EXPECT_DOUBLE_EQ(categories[0].reading, plain.readingRight);
    EXPECT_DOUBLE_EQ(categories[0].grammar, plain.grammarRight);
    EXPECT_DOUBLE_EQ(categories[0].reasoning, plain.reasoningRight);
}

// However long the history, a series gets at most the points asked for, and every attempt is in
// exactly one of them.
TEST_F(TrendsOnFile, LongHistoriesAreAveragedIntoBoundedPoints) {
    fixture::fillHistory(store, 1000);
    const auto scores = scoreTrend(store.db(), 50);
    EXPECT_LE(scores.size(), 100u); // 50 for each of comparable and not
    int attempts = 0;
    for (const auto& p : scores)
        attempts += p.attempts;
    // Summing the attempts per point shows that none is dropped or counted twice.
    EXPECT_EQ(attempts, 1000);
    const auto categories = categoryTrend(store.db(), 50);
    // 1000 attempts over 50 points gives 20 per point, so the category series has exactly 50
    // points and its first point averages 20 attempts.
    ASSERT_EQ(categories.size(), 50u);
    EXPECT_EQ(categories.front().attempts, 20);
    // Points must follow strictly increasing dates, which also rules out two points sharing an
    // attempt's time.
    for (std::size_t i = 1; i < categories.size(); ++i)
        EXPECT_LT(categories[i - 1].when, categories[i].when);
}

} // namespace
