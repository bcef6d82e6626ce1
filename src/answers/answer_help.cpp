/*
 * Builds the answer page's help as a list of pieces, each a text and the number of line breaks
 * after it, and joins them with the caller's newline. The opening and toggle wordings differ only
 * in a few phrases inside the pacing, strategy and explanation paragraphs. A current section adds
 * a sentence on changed answers to the Yr entry and a score heading and paragraph before the
 * explanation column's entry. The last piece carries zero breaks, so the text ends without a line
 * break.
 */
#include "answer_help.h"

#include <utility>
#include <vector>

#include "commands.h"

namespace answers {

namespace {

// A piece of the text and the line breaks that follow it.
using Piece = std::pair<QString, int>;

// The five leading spaces indent the paragraph. The site address is fetched once and joined before
// each page path.
QString pacingParagraph(HelpWording w) {
    const QString site = makerSite();
    return QStringLiteral("     The figure in column TC is the time you spent on the question ") +
           (w == HelpWording::Opening
                ? QStringLiteral("in terms of the time allotted to it")
                : QStringLiteral("as a fraction of the time allotted to it")) +
           QStringLiteral(" (1 means exactly the allotted time). The ideal time per question "
                          "varies: the adaptive format values the early questions much more than "
                          "the later ones, so the early questions are given more time and the "
                          "later ones less. To learn how the adaptive GMAT and GRE work, see ") +
           site + QStringLiteral("/gmatcat.html and ") + site + QStringLiteral("/grecat.html.");
}

// Only the phrase for the early questions' time depends on the wording. The sentences around it
// are shared.
QString strategyParagraph(HelpWording w) {
    return QStringLiteral("     A candidate scoring below the 50th percentile should get the "
                          "early, valuable questions right and then hurry through the rest, to "
                          "avoid the steep penalty for leaving questions undone. So the Test "
                          "Cadencer gives low scorers ") +
           (w == HelpWording::Opening ? QStringLiteral("a greater amount of time")
                                      : QStringLiteral("a disproportionate amount of time")) +
           QStringLiteral(" for the early questions and much less for the later ones. Candidates "
                          "of a higher skill level get a flatter distribution of time and should "
                          "attempt every question, while still concentrating on the early ones.");
}

// The same wording for both toggles. The over-time rule it describes matches the strict
// greater-than-2 test that turns a time box blue.
QString overTimeParagraph() {
    const QString site = makerSite();
    return QStringLiteral(
               "     If you exceed double the allotted time for a given question, it "
               "will be shown in BLUE. For more on pacing and on the pacing watch, see ") +
           site + QStringLiteral("/gmatpacing.html for the GMAT and ") + site +
           QStringLiteral("/grepacing.html for the GRE. Note that the first question of a reading "
                          "passage tends to take more than the allotted time, because the passage "
                          "is read with it.");
}

// The current section's score, said once, where the page explains it.
const std::vector<Piece> currentScorePieces() {
    // Two pieces: the heading with one break, then its paragraph with two, the same pattern as
    // each column's entry.
    return {
        {QStringLiteral("SECTION SCORE"), 1},
        {QStringLiteral("The score of the current section runs from 60 to 90. It is the score "
                        "of the engine's estimate of your ability from your final answers; "
                        "\"Likely\" gives the scores one standard error below and above that "
                        "estimate, and the percentile is about the share of test takers who "
                        "score lower. The score is an estimate from rated item parameters, not a "
                        "calibration on real candidates. Questions left unanswered when time ran "
                        "out count as wrong."),
         2},
    };
}

// Pieces run in the table's column order: number, Yr, Ri, time, pacing, explanation. The pacing
// column's three paragraphs take one break each except the last, which takes two.
std::vector<Piece> helpPieces(HelpWording w, bool current) {
    std::vector<Piece> pieces = {
        {QStringLiteral("PRESS 'CLEAR HELP' to close this display"), 1},
        {QStringLiteral("This answer/explanation page will allow you to conveniently see your full "
                        "diagnostic on a single screen. This makes it easier to analyze your test "
                        "performance and navigate the questions."),
         2},
        {QStringLiteral("COLUMN #"), 1},
        {QStringLiteral("This is the question number."), 2},
        {QStringLiteral("COLUMN Yr: your answer"), 1},
        {QStringLiteral(
             "This is the answer you have given. If it is incorrect, it is shown in red.") +
             (current ? QStringLiteral(" An answer you changed in the review shows the first "
                                       "answer and the final one (B\u2192C).")
                      : QString()),
         2},
        {QStringLiteral("COLUMN Ri: right answer"), 1},
        {QStringLiteral("This is the correct answer to the question."), 2},
        {QStringLiteral("COLUMN Ti: time elapsed"), 1},
        {QStringLiteral("This is the amount of time you spent on the given question."), 2},
        {QStringLiteral("COLUMN TC: Test Cadencer Analysis (Test Cadencer is a trademark of its "
                        "maker; the analysis is a study aid, not an official score report)"),
         1},
        {pacingParagraph(w), 1},
        {strategyParagraph(w), 1},
        {overTimeParagraph(), 2},
        {QStringLiteral("COLUMN Ex"), 1},
        {w == HelpWording::Opening
             ? QStringLiteral("Press the gray button to see the question explanations.")
             : QStringLiteral("Press the gray button to see the question explanation."),
         0},
    };
    if (current) {
        const std::vector<Piece> score = currentScorePieces();
        // Inserting at two before the end relies on the explanation column's heading and text
        // being the last two pieces. A piece appended after them would move the score section.
        pieces.insert(pieces.end() - 2, score.begin(), score.end()); // before COLUMN Ex
    }
    return pieces;
}

} // namespace

// Each piece is followed by the newline repeated its count: with "\r\n" and a count of 2 that is
// "\r\n\r\n", and the final count of 0 adds nothing.
QString answerHelpText(const QString& nl, HelpWording w, bool current) {
    QString out;
    for (const Piece& p : helpPieces(w, current))
        out += p.first + nl.repeated(p.second);
    return out;
}

} // namespace answers
