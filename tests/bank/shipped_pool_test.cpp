// Checks the current section's pool the program ships: what a program can check of its size,
// passages, families, parameters and the spread of its keys.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <map>

#include "bank/pool.h"
#include "key_spread.h"

using namespace bank;

namespace {
// Paragraphs are joined with a space so that the last word of one paragraph and the first of the
// next are not counted as one; the expression is built once.
int words(const QStringList& paragraphs) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return int(paragraphs.join(QLatin1Char(' ')).split(space, Qt::SkipEmptyParts).size());
}
} // namespace

class ShippedPool : public testing::Test {
  protected:
    const Bank& pool = builtInPool();
};

TEST_F(ShippedPool, LoadsWithoutErrors) {
    EXPECT_TRUE(builtInPoolError().isEmpty()) << builtInPoolError().toStdString();
    EXPECT_GE(pool.records.size(), 125u);
}

TEST_F(ShippedPool, PassagesAreExamLengthWithThreeOrFourQuestions) {
    std::map<int, int> questions;
    for (const Record& r : pool.records)
        if (r.kind == Kind::Reading) ++questions[r.passage];
    EXPECT_GE(pool.passages.size(), 10);
    for (auto it = pool.passages.begin(); it != pool.passages.end(); ++it) {
        SCOPED_TRACE(it.key());
        EXPECT_GE(words(it.value()), 200);
        EXPECT_LE(words(it.value()), 350);
        EXPECT_GE(it.value().size(), 1);
        EXPECT_LE(it.value().size(), 4);
        EXPECT_GE(questions[it.key()], 3);
        EXPECT_LE(questions[it.key()], 4);
    }
}

TEST_F(ShippedPool, ReasoningCoversEveryFamilyWithNoneAboveAQuarter) {
    std::map<QString, int> families;
    int reasoning = 0;
    for (const Record& r : pool.records)
        if (r.kind == Kind::Reasoning) {
            ++families[r.family];
            ++reasoning;
        }
    EXPECT_GE(reasoning, 90);
    // As many distinct families as the reasoning kind lists, each at most a quarter of the
    // reasoning questions.
    EXPECT_EQ(families.size(), std::size_t(bank::families(Kind::Reasoning).size()));
    for (const auto& [family, n] : families)
        EXPECT_LE(n, 0.25 * reasoning) << family.toStdString();
}

TEST_F(ShippedPool, EveryQuestionHasItsParametersInRange) {
    for (const Record& r : pool.records) {
        SCOPED_TRACE(r.id);
        // Both parameters must be present before they are dereferenced below.
        ASSERT_TRUE(r.a && r.b);
        EXPECT_GT(*r.a, 0.2);
        EXPECT_LE(*r.a, 3.0);
        EXPECT_GE(*r.b, -4.0);
        EXPECT_LE(*r.b, 4.0);
    }
}

TEST_F(ShippedPool, NoKindLetsTheLengthOrTheLetterGiveTheKeyAway) {
    const auto kinds = keySpreads(pool.records);
    // Reading and reasoning only: the pool holds no grammar.
    ASSERT_EQ(kinds.size(), 2u);
    for (const auto& [kind, s] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        expectNoGiveaway(s);
    }
}

// A question is a question across both sections: no id of the pool is one of the bank's, and no
// stem is asked twice.
TEST_F(ShippedPool, EveryQuestionIsItsOwn) {
    QSet<int> bankIds;
    for (const Record& r : builtInBank().records)
        bankIds.insert(r.id);
    QSet<QString> stems;
    for (const Record& r : pool.records) {
        // No pool id may also be a bank id.
        EXPECT_FALSE(bankIds.contains(r.id)) << r.id;
        const QString stem = r.stem.join(QLatin1Char('\n'));
        EXPECT_FALSE(stems.contains(stem)) << "id " << r.id << " repeats a stem";
        stems.insert(stem);
        EXPECT_EQ(QSet<QString>(r.choices.begin(), r.choices.end()).size(), 5) << r.id;
    }
}
