/*
 * Formats the review screen's texts from a CurrentRecord. reviewRows walks each position from 1 to
 * kCurrentQuestions and fills a row's cells plus one sentence joining them for a listener. The
 * other functions format the edit count, the clock and the refusal message.
 */
#include "review_rows.h"

#include <QStringList>
#include <algorithm>

namespace section {

QString answerLetter(int answer) {
    // 1 gives "A" and 5 gives "E"; 0, 6 or a negative gives an empty string.
    return answer >= 1 && answer <= 5 ? QString(QChar(u'A' + answer - 1)) : QString();
}

QString kindName(state::QuestionKind kind) {
    return kind == state::QuestionKind::Reading ? QStringLiteral("Reading Comp")
                                                : QStringLiteral("Reasoning");
}

std::vector<ReviewRow> reviewRows(const state::CurrentRecord& r) {
    std::vector<ReviewRow> rows;
    for (int p = 1; p <= state::kCurrentQuestions; ++p) {
        const state::CurrentPosition& at = r.at(p);
        ReviewRow row;
        row.position = p;
        row.number = QString::number(p);
        row.kind = kindName(at.kind);
        row.bookmark = at.bookmarked ? QStringLiteral("Bookmarked") : QString();
        const QString final = answerLetter(at.finalAnswer);
        // Only an edited position whose final answer differs from the first counts as changed, so
        // going from B to C and back to B shows a plain "B".
        const bool changed = at.edited() && at.finalAnswer != at.firstAnswer;
        row.answer = changed
                         ? QStringLiteral("%1 (was %2)").arg(final, answerLetter(at.firstAnswer))
                         : final;
        QStringList parts = {QStringLiteral("Question %1").arg(p), row.kind};
        if (at.bookmarked) parts << QStringLiteral("bookmarked");
        // An unanswered position reads "no answer" in the sentence, while its answer cell stays
        // empty.
        parts << (final.isEmpty() ? QStringLiteral("no answer")
                                  : QStringLiteral("answer ") + final);
        if (changed) parts << QStringLiteral("changed from ") + answerLetter(at.firstAnswer);
        row.sentence = parts.join(QStringLiteral(", "));
        rows.push_back(row);
    }
    return rows;
}

QString editsLeftText(int left) {
    return QStringLiteral("Edits left: %1").arg(left);
}

QString reviewTimeText(int minutesLeft, int secondsLeft) {
    // From five minutes up the seconds are ignored. Below that, negatives clamp to 0, so (4, 5)
    // gives "4:05" and (-1, -3) gives "0:00".
    if (minutesLeft >= 5) return QStringLiteral("Time left: %1 minutes").arg(minutesLeft);
    return QStringLiteral("Time left: %1:%2")
        .arg(std::max(0, minutesLeft))
        .arg(std::max(0, secondsLeft), 2, 10, QLatin1Char('0'));
}

QString refusedEditText(int position, int answer) {
    return QStringLiteral("You have already changed %1 answers, as many as the review allows. Your "
                          "answer to question %2 stays %3.")
        .arg(state::kCurrentEdits)
        .arg(position)
        .arg(answerLetter(answer));
}

} // namespace section
