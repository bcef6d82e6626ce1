// Checks the question bank the program ships with: every block present is complete and keeps the
// rules of its positions, keys are balanced, texts fit their limits.
#include <gtest/gtest.h>

#include <QSet>
#include <limits>
#include <map>

#include "bank/bank.h"
#include "key_spread.h"

using namespace bank;

namespace {
// Ids run block by block: id 42 gives block 41 / 41 = 1 and position 41 % 41 + 1 = 1.
constexpr int kN = 41;
int blockOf(int id) {
    return (id - 1) / kN;
}
int positionOf(int id) {
    return (id - 1) % kN + 1;
}
// Ids a complete block holds: block 1 all 41 positions, blocks 0 and 2 positions 4-41.
QSet<int> expectedIds(int block) {
    QSet<int> ids;
    // Block 2, for example, expects the ids 2 * 41 + 4 = 86 to 123.
    for (int p = block == 1 ? 1 : 4; p <= kN; ++p)
        ids.insert(block * kN + p);
    return ids;
}
bool isNumberedItem(int id) {
    return blockOf(id) < 2 && (positionOf(id) == 5 || positionOf(id) == 6);
}
} // namespace

class ShippedBank : public testing::Test {
  protected:
    const Bank& b = builtInBank();
};

TEST_F(ShippedBank, LoadsWithoutStructureErrors) {
    EXPECT_TRUE(builtInBankError().isEmpty()) << builtInBankError().toStdString();
    EXPECT_EQ(b.questionsPerBlock, kN);
}

TEST_F(ShippedBank, EveryBlockIsCompleteOrAbsentAndTheStartBlockIsThere) {
    std::map<int, QSet<int>> present;
    for (const Record& r : b.records)
        present[blockOf(r.id)].insert(r.id);
    // Checked before the loop, since the loop only visits blocks that have records.
    EXPECT_TRUE(present.count(1)) << "block 1, where every section starts, is missing";
    for (const auto& [block, ids] : present) {
        // Stops the test here, as a block above 2 has no expected ids.
        ASSERT_LE(block, 2) << "no block 3 in this build";
        EXPECT_EQ(ids, expectedIds(block)) << "block " << block << " is partial";
    }
}

TEST_F(ShippedBank, StemsFollowTheirKind) {
    for (const Record& r : b.records) {
        SCOPED_TRACE(r.id);
        if (r.kind == Kind::Reasoning && isNumberedItem(r.id)) {
            ASSERT_EQ(r.stem.size(), 4);
            EXPECT_TRUE(r.stem[1].startsWith(QLatin1String("I. ")));
            EXPECT_TRUE(r.stem[2].startsWith(QLatin1String("II. ")));
            EXPECT_TRUE(r.stem[3].startsWith(QLatin1String("III. ")));
        } else if (r.kind == Kind::Reasoning) {
            EXPECT_EQ(r.stem.size(), 2) << "argument, then the question";
        } else {
            EXPECT_EQ(r.stem.size(), 1);
        }
    }
}

TEST_F(ShippedBank, KeysAreBalancedWithinEachBlock) {
    std::map<int, std::map<int, int>> keys;
    std::map<int, int> sizes;
    for (const Record& r : b.records) {
        keys[blockOf(r.id)][r.answer]++;
        sizes[blockOf(r.id)]++;
    }
    // A letter with no key in a block counts as 0; in block 1, 41 records allow 7 to 10 keys for
    // each letter.
    for (const auto& [block, counts] : keys)
        for (int letter = 1; letter <= 5; ++letter) {
            const double share =
                double(counts.count(letter) ? counts.at(letter) : 0) / sizes[block];
            EXPECT_GE(share, 0.15) << "block " << block << " key " << letter;
            EXPECT_LE(share, 0.25) << "block " << block << " key " << letter;
        }
}

TEST_F(ShippedBank, NoKindLetsTheLengthOrTheLetterGiveTheKeyAway) {
    const auto kinds = keySpreads(b.records);
    // All three kinds must be present, or the spread of a missing kind is never checked.
    ASSERT_EQ(kinds.size(), 3u);
    for (const auto& [kind, s] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        expectNoGiveaway(s);
    }
}

TEST_F(ShippedBank, EveryRecordIsItsOwnQuestion) {
    QSet<QString> stems;
    for (const Record& r : b.records) {
        const QString stem = r.stem.join(QLatin1Char('\n'));
        EXPECT_FALSE(stems.contains(stem)) << "id " << r.id << " repeats a stem";
        stems.insert(stem);
        // Five distinct texts among the five choices; a repeated text shrinks the set.
        QSet<QString> choices(r.choices.begin(), r.choices.end());
        EXPECT_EQ(choices.size(), 5) << "id " << r.id << " repeats a choice";
    }
}

TEST_F(ShippedBank, TextsKeepTheirLengthLimits) {
    for (const Record& r : b.records) {
        SCOPED_TRACE(r.id);
        // Limits are measured on the parts joined with two-character breaks, so each break counts.
        EXPECT_LE(r.stem.join(QStringLiteral("\r\n")).size(), 611);
        for (const QString& c : r.choices)
            EXPECT_LE(c.size(), 270);
        EXPECT_LE(r.explanation.join(QStringLiteral("\r\n")).size(), 1634);
        // Joined with no separator, so only the text itself counts towards the 150 characters.
        EXPECT_GE(r.explanation.join(QString()).size(), 150) << "explain the key and the traps";
    }
    // 2, 12, 22 and 32 are the first reading positions of each run in the position table.
    for (int group : {2, 12, 22, 32}) {
        ASSERT_TRUE(b.passages.contains(group)) << group;
        const QStringList& paragraphs = b.passages[group];
        EXPECT_GE(paragraphs.size(), 2);
        EXPECT_LE(paragraphs.size(), 4);
        EXPECT_LE(paragraphs.join(QStringLiteral("\r\n")).size(), 2975);
    }
}
