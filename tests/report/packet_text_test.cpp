// The misses packet's text for a section on plain values: what it holds for an open and an
// unreached position, bank texts kept as text, and an id the bank does not know.
#include <gtest/gtest.h>

#include <QTextDocument>

#include "report/misses_packet.h"
#include "support/fixture_bank.h"

namespace {

// A section ended at position 6. Positions 1-5 are confirmed at 100 seconds each, and only the
// first is right. Position 6 was shown but left open. Positions 1-6 get ids 42-47, and the
// unreached 7-41 get id 0.
report::FinishedSection endedAtSix() {
    report::FinishedSection s;
    s.numquestions = 41;
    s.timelimit = 4499;
    s.schedule = state::sectionType(1).medium;
    s.confirmedCount = 5;
    for (int p = 1; p <= 41; ++p) {
        report::PositionResult r;
        r.position = p;
        r.confirmed = p <= 5;
        r.id = p <= 6 ? 41 + p : 0;
        r.key = fixture::keyOf(r.id);
        // A wrong choice is key % 5 + 1, which differs from every key 1-5 (key 5 gives 1). The
        // open position's answer is 0.
        r.answer = p <= 5 ? (p == 1 ? r.key : r.key % 5 + 1) : 0;
        r.right = p == 1;
        r.seconds = r.confirmed ? 100 : 0;
        r.allotment = s.schedule[p] - s.schedule[p - 1];
        s.positions.push_back(r);
    }
    return s;
}

} // namespace

TEST(PacketText, MissesOpenAndUnreachedPositionsAndTextsAsText) {
    report::FinishedSection s = endedAtSix();
    bank::Bank bank = fixture::bankOf41();
    // The stem of record 44 - 1 gets markup characters, which must come out literally in the plain
    // text.
    bank.records[44 - 1].stem = {QStringLiteral("Sentence with <a portion> & <b>bold?</b>")};
    const int unknownId = 199;
    // positions[4] is position 5, now given an id the bank lacks.
    s.positions[4].id = unknownId;

    // The wrong positions 2-5 and the open 6 are missed; the right position 1 and the unreached
    // 7-41 are not.
    EXPECT_EQ(report::missedPositions(s), (std::vector<int>{2, 3, 4, 5, 6}));
    const QString text =
        report::missesPacket(s, bank, [](int id) {
            // Only id 43, at position 2, gets a history note.
            return id == 43 ? QStringLiteral("Seen before, right last time") : QString();
        })->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Question 1:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Question 2: answered wrong")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seen before, right last time")));
    // The open position shows no time, only its 2:15 allotment, which is 135 seconds.
    EXPECT_TRUE(text.contains(QStringLiteral("Question 6: left unanswered\nNo time recorded (not "
                                             "confirmed); 2:15 allotted.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sentence with <a portion> & <b>bold?</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Question 199 is not in this program's bank.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Not reached: questions 7-41.")));
    // Built with no log and no date, the section is worded like a reviewed test.
    EXPECT_TRUE(text.contains(QStringLiteral("Pauses and help: not recorded for a reviewed test")));
    EXPECT_TRUE(text.contains(QStringLiteral("Date: not recorded for a reviewed test")));
    // The passage of positions 2-4, once, and pointed to after.
    EXPECT_EQ(text.count(QStringLiteral("Passage 2 first paragraph.")), 1);
    // Positions 3 and 4 share the passage printed with position 2, and each points back to it.
    EXPECT_EQ(text.count(QStringLiteral("The passage is printed with question 2.")), 2);
}
