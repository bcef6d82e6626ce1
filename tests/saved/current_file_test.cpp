// The current section's saved file: written from a run of the engine, read back by its strict
// reader, and every kind of damage refused with a message that names it, the records untouched.
#include <gtest/gtest.h>

#include "adaptive/shipped_pool.h"
#include "saved/current_file.h"
#include "section/confirmation.h"
#include "section/current_run.h"

namespace {

using adaptive::shippedPool;
using adaptive::shippedPoolQuestions;

// A section as the test screen records it: `answered` positions confirmed 70 seconds apart, the
// first wrong and the rest right; position 2 changed to its key in the review when all were
// answered; bookmarks on 1 and the position on screen at the end.
QByteArray savedSection(int answered) {
    // A fresh record set and run at the Low level; the records and the run are both fed each
    // confirmation, just as the test screen feeds them.
    state::Module1 m;
    section::CurrentRun run(m, state::SkillLevel::Low, 9, {}, shippedPool(),
                            shippedPoolQuestions());
    for (int p = 1; p <= answered; ++p) {
        const int key = m.qanswer[p];
        // key % 5 + 1 always gives a different answer from 1 to 5, so positions 1 and 2 start
        // wrong: key 5 becomes 1, and key 3 becomes 4.
        m.useranswer.set(p, p == 1 || p == 2 ? key % 5 + 1 : key);
        m.elapsed = m.elapsed + 70;
        m.qdisplayed.set(p, p);
        section::recordConfirmation(m);
        run.confirm(m.useranswer[p]);
    }
    run.setBookmark(1, true);
    // The second bookmark falls on the position after the last answer, capped at 23, the section's
    // length: 9 answers mark position 10, and 23 answers mark 23.
    run.setBookmark(std::min(answered + 1, 23), true);
    // Only a fully answered section reaches the review, so only then is position 2 changed to its
    // key, which gives the file exactly one change.
    if (run.allAnswered()) run.edit(2, m.qanswer[2]);
    // Nine answers therefore give TimeRanOut, ending at position 10, and 23 answers give
    // Completed.
    run.finish(run.allAnswered() ? state::CurrentEnding::Completed
                                 : state::CurrentEnding::TimeRanOut);
    return saved::formatCurrentTest(m, run.record());
}

QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    // The bytes end in a newline, so split leaves an empty last element, which is dropped here.
    lines.removeLast();
    return lines;
}

// The bytes with field `field` (1-based) of line `line` (1-based) replaced.
QByteArray withField(const QByteArray& bytes, int line, int field, const QByteArray& value) {
    QList<QByteArray> lines = linesOf(bytes);
    // chopped(1) strips each line's carriage return, and the join puts it back.
    QList<QByteArray> fields = lines[line - 1].chopped(1).split(',');
    fields[field - 1] = value;
    lines[line - 1] = fields.join(',') + '\r';
    return lines.join('\n') + '\n';
}

QByteArray field(const QByteArray& bytes, int line, int field) {
    // Lines and fields are numbered as in withField, so a case can read the value it is about to
    // replace.
    return linesOf(bytes)[line - 1].chopped(1).split(',')[field - 1];
}

struct Read {
    saved::ReadResult result;
    QByteArray again; // the records saved again after the reading
};
// Reads `bytes` into records that already hold `earlier`.
Read read(const QByteArray& bytes, const QByteArray& earlier) {
    state::Module1 m;
    state::CurrentRecord r;
    // The earlier file must read cleanly, so the records hold known content before the bytes under
    // test arrive.
    EXPECT_TRUE(saved::parseCurrentTest(earlier, m, r, shippedPool(), shippedPoolQuestions()).ok);
    const saved::ReadResult result =
        saved::parseCurrentTest(bytes, m, r, shippedPool(), shippedPoolQuestions());
    // Saving right after the read turns the records back into bytes, which shows exactly what the
    // read changed.
    return {result, saved::formatCurrentTest(m, r)};
}

} // namespace

TEST(CurrentFile, ReadsBackWhatItWrote) {
    // Each section size is read over records from a full 23-answer section, so anything left over
    // from it would show in the saved-again bytes.
    for (int answered : {23, 9, 0}) {
        const QByteArray bytes = savedSection(answered);
        EXPECT_TRUE(saved::isCurrentSectionFile(bytes));
        const Read r = read(bytes, savedSection(23));
        ASSERT_TRUE(r.result.ok) << answered << ": " << r.result.error.toStdString();
        EXPECT_EQ(r.again, bytes) << answered;
        QByteArray lf = bytes;
        // Files with bare line feeds must read the same, and saving them again brings back the
        // carriage returns.
        lf.replace("\r\n", "\n");
        EXPECT_EQ(read(lf, bytes).again, bytes) << "line feeds alone read the same";
    }
    state::Module1 m;
    state::CurrentRecord r;
    ASSERT_TRUE(saved::parseCurrentTest(savedSection(9), m, r, shippedPool(),
                                        shippedPoolQuestions())
                    .ok);
    EXPECT_EQ(r.level, state::SkillLevel::Low);
    // Nine answers out of 23 leave 14 unanswered; position 10, open at the end, is bookmarked and
    // has no answer.
    EXPECT_EQ(r.unanswered, 14);
    EXPECT_EQ(r.ending, state::CurrentEnding::TimeRanOut);
    EXPECT_TRUE(r.at(10).bookmarked);
    EXPECT_EQ(m.questnum.num(), 10);
    EXPECT_EQ(m.timelimit.num(), 2699);
    EXPECT_EQ(m.paceschedule[1].num(), 145) << "the Low schedule";
    EXPECT_FALSE(m.useranswer[10].isSet());
    // Position 3's 70 seconds are stored as 1 minute and 10 seconds.
    EXPECT_EQ(m.qminutes[3].num(), 1);
    EXPECT_EQ(m.qsecpart[3].num(), 10);
    EXPECT_EQ(m.qtext[12].text(),
              bank::findRecord(shippedPoolQuestions(), r.at(12).poolId)->stem.join(state::kCrLf));
}

// Every value the program would not write is refused, naming where, and nothing changes.
TEST(CurrentFile, RefusesWhatTheProgramWouldNotWrite) {
    const QByteArray whole = savedSection(23);
    const QByteArray early = savedSection(9); // ended at position 10
    struct Case {
        QByteArray bytes;
        QByteArray says;
    };
    const QByteArray firstId = field(whole, 3, 1);
    QByteArray version = whole;
    version.replace("SECTION,1", "SECTION,2");
    QByteArray longer = whole + "1,1,1,0,0,1,0,1,0,1\r\n";
    QByteArray shorter = linesOf(whole).mid(0, 24).join('\n') + '\n';
    QByteArray nineFields = withField(whole, 12, 10, "");
    nineFields.replace(field(whole, 12, 9) + ",\r\n", field(whole, 12, 9) + "\r\n");
    const Case cases[] = {
        {version, "line 1 does not name this format and version"},
        {longer, "it has more than 25 lines"},
        {shorter, "it ends after line 24 of 25"},
        {nineFields, "line 12 has 9 fields instead of 10"},
        {withField(whole, 2, 1, "3"), "no skill level from 0 to 2"},
        {withField(whole, 2, 2, "-1"), "(the seed) is \"-1\", which is not a whole number"},
        {withField(whole, 2, 2, "18446744073709551616"), "(the seed) is \"18446744073709551616\""},
        {withField(whole, 2, 3, "41"), "does not give 23 questions"},
        {withField(whole, 2, 4, "25"), "no position the section ended at from 1 to 24"},
        {withField(whole, 2, 5, "3"), "an ending the position it ended at contradicts"},
        {withField(early, 2, 5, "1"), "an ending the position it ended at contradicts"},
        {withField(whole, 2, 6, "6.5"), "no final estimate within the engine's range"},
        {withField(whole, 3, 1, "9999"), "names question 9999, which the pool does not hold"},
        {withField(whole, 4, 1, firstId), "names question " + firstId + " a second time"},
        {withField(whole, 5, 2, "0"), "(position 3) needs answers from 1 to 5"},
        {withField(whole, 8, 4, "4"), "(position 6) gives no number of changes from 0 to 3"},
        {withField(whole, 8, 4, "3"), "it gives 4 changes, more than the review allows"},
        {withField(whole, 9, 3, field(whole, 9, 2) == "1" ? "2" : "1"),
         "(position 7) gives a final answer other than the first without a change"},
        {withField(whole, 10, 7, "60"), "(position 8) gives a time that is not minutes"},
        {withField(whole, 11, 6, ""), "(position 9) needs its time, as it was answered"},
        {withField(whole, 12, 9, "x"), "(the estimate) is \"x\", which is not a number"},
        {withField(whole, 13, 10, "0"), "(position 11) gives no estimate within the engine's"},
        {withField(early, 14, 5, "1"), "(position 12) gives a bookmark that is not 0 or 1, or one"},
        {withField(early, 12, 5, "2"), "(position 10) gives a bookmark that is not 0 or 1"},
        {withField(early, 13, 2, "2"), "(position 11) gives an answer, but it was never answered"},
        {withField(early, 5, 4, "1"), "(position 3) was changed, but the review was never reached"},
        {withField(early, 15, 6, "1"), "(position 13) gives a time, but it was never answered"},
    };
    // Every damaged file is read over records that hold the whole section, and the message must
    // start with the fixed prefix and contain the case's phrase.
    for (const Case& c : cases) {
        const Read r = read(c.bytes, whole);
        EXPECT_FALSE(r.result.ok) << c.says.constData();
        EXPECT_TRUE(r.result.error.startsWith(
            QStringLiteral("The saved test cannot be shown because its file is damaged: ")))
            << r.result.error.toStdString();
        EXPECT_TRUE(r.result.error.contains(QLatin1String(c.says))) << r.result.error.toStdString();
        // Comparing with the whole section, not with the damaged bytes, proves that a refused read
        // put nothing into the records.
        EXPECT_EQ(r.again, whole) << "refused, and the records changed: " << c.says.constData();
    }
}
