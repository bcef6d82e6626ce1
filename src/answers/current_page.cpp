/*
 * Adapts the answer page to a current section of kCurrentQuestions positions, read from its
 * record. It judges each position by the final answer and writes per-kind right counts into the
 * shared module. It formats the score and category boxes, the Yr box with an edited answer's first
 * and final letter, the row's spoken sentence and the explanation. The explanation puts a reading
 * question's passage first and adds a note on a changed answer.
 */
#include "current_page.h"

#include "explanations.h"
#include "state/number_text.h"

namespace answers {

namespace {
// Values outside 1 to 5, such as an unanswered position, give an empty letter.
QString letter(int answer) {
    return answer >= 1 && answer <= 5 ? QString(QChar(u'A' + answer - 1)) : QString();
}
bool changed(const state::CurrentPosition& p) {
    // An answer edited but returned to its first choice does not count as changed.
    return p.edited() && p.finalAnswer != p.firstAnswer;
}
} // namespace

bool isCurrentPosition(int p) {
    return p >= 1 && p <= state::kCurrentQuestions;
}

RowVisibility currentRowVisibility(int p) {
    if (isCurrentPosition(p)) return {};
    return {false, false, false, false, false};
}

// The array is indexed by position from 1, and index 0 stays false. Grammar is zeroed because a
// current section has no grammar kind.
WrongPositions judgeCurrentPositions(state::Module1& m, const state::CurrentRecord& r) {
    WrongPositions wrong{};
    for (int p = 1; p <= state::kCurrentQuestions; ++p)
        wrong[p] = !r.at(p).rightFinal();
    m.readingright = state::rightOfKind(r, state::QuestionKind::Reading);
    m.reasoningright = state::rightOfKind(r, state::QuestionKind::Reasoning);
    m.grammarright = 0;
    return wrong;
}

QString currentScoreBoxText(const state::CurrentRecord& r) {
    // Each number stands after a space of its own, as in the 41-question section's box.
    return QStringLiteral("SECTION SCORE:  %1").arg(r.score) + state::kCrLf +
           QStringLiteral("Likely %1 to %2 (estimate)").arg(r.bandLow).arg(r.bandHigh) +
           state::kCrLf + QStringLiteral("Percentile:  about %1%").arg(r.percentile);
}

QString currentCategoryBoxText(const state::CurrentRecord& r) {
    using state::QuestionKind;
    // The category box joins lines with LF then CR, unlike the score box's CR LF.
    const QString lfcr = QStringLiteral("\n\r");
    QString text = QStringLiteral("Reading Comp:  %1 of %2")
                       .arg(state::rightOfKind(r, QuestionKind::Reading))
                       .arg(state::positionsOfKind(r, QuestionKind::Reading)) +
                   lfcr +
                   QStringLiteral("Reasoning: %1 of %2")
                       .arg(state::rightOfKind(r, QuestionKind::Reasoning))
                       .arg(state::positionsOfKind(r, QuestionKind::Reasoning));
    // The unanswered line appears only when at least one position was left unanswered.
    if (r.unanswered > 0) text += lfcr + QStringLiteral("Unanswered: %1 (wrong)").arg(r.unanswered);
    return text;
}

QString currentAnswerText(const state::CurrentPosition& p) {
    // A first answer of 2 and a final of 3 give "B→C".
    if (changed(p)) return letter(p.firstAnswer) + QChar(0x2192) + letter(p.finalAnswer);
    return letter(p.finalAnswer);
}

QString currentRowSentence(const state::Module1& m, const state::CurrentRecord& r, int p,
                           bool wrong) {
    const state::CurrentPosition& at = r.at(p);
    QString sentence = rowSentence(m, p, wrong);
    if (changed(at))
        sentence += QStringLiteral(", changed in the review from ") + letter(at.firstAnswer);
    if (!at.answered()) sentence += QStringLiteral(", unanswered, counted wrong");
    return sentence;
}

QString currentExplanationText(const state::Module1& m, const state::CurrentRecord& r, int p) {
    TextVariant v;
    // A reading position shows the passage stored at its own index before its header. Other
    // positions show no passage.
    if (r.at(p).kind == state::QuestionKind::Reading) v.passageFirst = p;
    QString text = explanationText(m, p, v);
    const state::CurrentPosition& at = r.at(p);
    // A blank line separates the explanation from the sentence naming both letters.
    if (changed(at))
        text += m.newline.text() + m.newline.text() +
                QStringLiteral("You changed your answer from %1 to %2 in the review.")
                    .arg(letter(at.firstAnswer), letter(at.finalAnswer));
    return text;
}

} // namespace answers
