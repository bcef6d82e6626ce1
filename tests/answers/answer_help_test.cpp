/*
 * Checks the help text that answerHelpText builds for both wordings. Its fixed pieces must appear
 * in a set order, and its last word depends on the wording. Each wording carries its own
 * paragraphs while keeping the same number of indented breaks.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "answers/answer_help.h"

using namespace answers;

namespace {

// The separator passed to answerHelpText. Every expected piece below spells CR LF literally, so
// the pieces only match when this is the break joined into the text.
const QString nl = QStringLiteral("\r\n");

TEST(AnswerHelp, PiecesInOrderAndTheClosingLineByWording) {
    // Every piece checked in this loop is shared by both wordings; only the closing word differs.
    for (HelpWording w : {HelpWording::Opening, HelpWording::Toggle}) {
        const QString text = answerHelpText(nl, w);
        EXPECT_TRUE(text.startsWith(QStringLiteral("PRESS 'CLEAR HELP' to close this display\r\n"
                                                   "This answer/explanation page")));
        const QStringList order = {
            QStringLiteral("\r\n\r\nCOLUMN #\r\nThis is the question number.\r\n\r\n"),
            QStringLiteral("COLUMN Yr: your answer\r\nThis is the answer you have given. If it is "
                           "incorrect, it is shown in red.\r\n\r\n"),
            QStringLiteral("COLUMN Ri: right answer\r\nThis is the correct answer to the "
                           "question.\r\n\r\n"),
            QStringLiteral("COLUMN Ti: time elapsed\r\nThis is the amount of time you spent on the "
                           "given question.\r\n\r\n"),
            QStringLiteral("COLUMN TC: Test Cadencer Analysis ("),
            QStringLiteral("\r\n     "),
            QStringLiteral("\r\n     "),
            QStringLiteral("\r\n     If you exceed double the allotted time for a given question, "
                           "it will be shown in BLUE."),
            QStringLiteral("\r\n\r\nCOLUMN Ex\r\nPress the gray button to see the question "
                           "explanation"),
        };
        // at is where the next search starts. Each piece is searched for from just past the
        // previous match, so a piece that occurs only before its predecessor fails. The two
        // identical "\r\n     " pieces therefore need two distinct indented breaks after the TC
        // heading.
        qsizetype at = 0;
        for (const QString& piece : order) {
            const qsizetype found = text.indexOf(piece, at);
            // ASSERT stops this wording at the first missing piece and prints it, since later
            // offsets would mean nothing.
            ASSERT_GE(found, 0) << piece.toStdString();
            at = found + piece.size();
        }
        // The Opening wording ends in the plural and the Toggle wording in the singular.
        const QString end = w == HelpWording::Opening ? QStringLiteral("explanations.")
                                                      : QStringLiteral("explanation.");
        EXPECT_TRUE(text.endsWith(QStringLiteral("question ") + end));
    }
}

TEST(AnswerHelp, WordingsDifferInTheirParagraphs) {
    const QString opening = answerHelpText(nl, HelpWording::Opening);
    const QString toggle = answerHelpText(nl, HelpWording::Toggle);
    EXPECT_TRUE(opening.contains(QStringLiteral("in terms of the time allotted")));
    EXPECT_TRUE(toggle.contains(QStringLiteral("as a fraction of the time allotted")));
    EXPECT_TRUE(opening.contains(QStringLiteral("a greater amount of time")));
    EXPECT_TRUE(toggle.contains(QStringLiteral("a disproportionate amount of time")));
    // Three indented breaks per wording: the two matched in order above plus the one before the
    // BLUE line.
    EXPECT_EQ(opening.count(QStringLiteral("\r\n     ")), 3);
    EXPECT_EQ(toggle.count(QStringLiteral("\r\n     ")), 3);
}

} // namespace
