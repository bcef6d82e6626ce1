/*
 * Builds the misses packet as HTML and loads it into a QTextDocument. The cover comes first, built
 * from the score, the validity headline and the category counts. Each missed position then gets a
 * heading, a time line, an optional seen-before line, its passage the first time its group
 * appears, and the bank's stem, choices and explanation. The cover count and the packet loop both
 * go through isMissed, so the number on the cover matches the questions printed.
 */
#include "misses_packet.h"

#include <QFont>
#include <QLocale>
#include <QTextDocument>
#include <algorithm>

#include "answers/scoring.h"
#include "report_texts.h"
#include "rushed_tail.h"
#include "state/section_log.h"

namespace report {

namespace {

QString esc(const QString& s) {
    return s.toHtmlEscaped();
}

// Each string becomes its own escaped paragraph; an empty list gives an empty string.
QString paragraphs(const QStringList& parts) {
    QString out;
    for (const QString& p : parts)
        out += QStringLiteral("<p>") + esc(p) + QStringLiteral("</p>");
    return out;
}

// Searches the bank linearly by id and returns null when it holds no such question; the packet
// then prints a note in place of the question.
const bank::Record* recordOf(const bank::Bank& bank, int id) {
    const auto it = std::find_if(bank.records.begin(), bank.records.end(),
                                 [id](const bank::Record& r) { return r.id == id; });
    return it == bank.records.end() ? nullptr : &*it;
}

QString takenLine(const FinishedSection& s) {
    // An invalid finish time marks a reviewed test.
    if (!s.finishedAt.isValid()) return QStringLiteral("Date: not recorded for a reviewed test");
    return QStringLiteral("Taken ") + QLocale::system().toString(s.finishedAt, QLocale::LongFormat);
}

QString categoryRows(const FinishedSection& s) {
    const struct {
        answers::Category category;
        const char* name;
        int right;
    } rows[] = {{answers::Category::Reading, "Reading comprehension", s.readingRight},
                {answers::Category::Grammar, "Grammar", s.grammarRight},
                {answers::Category::Reasoning, "Reasoning", s.reasoningRight}};
    QString out;
    for (const auto& row : rows) {
        // The "of" figure counts every position in the category, shown or not, while the right
        // counts come straight from the record.
        const int of = static_cast<int>(
            std::count_if(s.positions.begin(), s.positions.end(),
                          [&](const PositionResult& r) { return r.category == row.category; }));
        out += QStringLiteral("<tr><td>%1</td><td>%2 of %3 right</td></tr>")
                   .arg(QString::fromLatin1(row.name))
                   .arg(row.right)
                   .arg(of);
    }
    return out;
}

QString cover(const FinishedSection& s, int missed, const std::vector<int>& unreached) {
    const state::Validity v = state::judgeValidity(s.log);
    QString out = QStringLiteral("<h1>Misses packet</h1>");
    out += QStringLiteral("<p>%1 section. %2. Level: %3.</p>")
               .arg(esc(QString::fromLatin1(state::sectionType(s.testtype).labelMedium)),
                    esc(takenLine(s)), esc(levelText(s.testtype, s.level, s.levelChosen)));
    out += QStringLiteral("<p><b>Section score %1, percentile %2%</b></p>")
               .arg(answers::shownScore(s.score, s.testtype))
               .arg(s.percentile);
    out += QStringLiteral("<p>%1</p>").arg(esc(v.headline));
    out +=
        QStringLiteral("<table cellpadding=\"3\">") + categoryRows(s) + QStringLiteral("</table>");
    out += QStringLiteral("<p>In this packet: %1 answered wrong or left unanswered.")
               .arg(questions(missed));
    // Unreached positions are named as one run from the first to the last.
    if (!unreached.empty())
        out += QStringLiteral(" Not reached: %1.")
                   .arg(positionRun(unreached.front(), unreached.back()));
    return out + QStringLiteral("</p>");
}

QString status(const PositionResult& r) {
    // The order matters. No answer reads as unanswered, even when unconfirmed. A selected answer
    // that was never confirmed is told apart from a confirmed wrong one.
    if (r.answer == 0) return QStringLiteral("left unanswered");
    if (!r.confirmed) return QStringLiteral("wrong, selected but not confirmed");
    return QStringLiteral("answered wrong");
}

QString timeLine(const PositionResult& r) {
    // An unconfirmed position has no time, so only its allotment is shown.
    if (!r.confirmed)
        return QStringLiteral("No time recorded (not confirmed); %1 allotted.")
            .arg(duration(r.allotment));
    return QStringLiteral("Your time %1 against %2 allotted.")
        .arg(duration(r.seconds), duration(r.allotment));
}

QString choices(const PositionResult& r, const bank::Record& q) {
    QString out;
    // Choices are numbered from 1 to match answer and key, so an answer of 0 marks no choice.
    for (int k = 1; k <= q.choices.size(); ++k) {
        QString marks;
        if (k == r.answer) marks += QStringLiteral(" (your answer)");
        if (k == r.key) marks += QStringLiteral(" (right answer)");
        // Choice 3 is lettered C.
        const QString line =
            QStringLiteral("%1) %2").arg(QChar(u'A' + k - 1)).arg(esc(q.choices[k - 1]));
        // Marked choices are bold, and when the candidate picked the key, both marks appear on the
        // same line.
        out +=
            QStringLiteral("<p>") +
            (marks.isEmpty() ? line
                             : QStringLiteral("<b>") + line + esc(marks) + QStringLiteral("</b>")) +
            QStringLiteral("</p>");
    }
    return out;
}

bool isMissed(const FinishedSection& s, const PositionResult& r) {
    // An unjudged position never counts as missed, even when its answer is wrong.
    return r.id > 0 && !r.right && answers::isJudged(r.position, s.testtype);
}

} // namespace

std::vector<int> missedPositions(const FinishedSection& s) {
    std::vector<int> out;
    for (const PositionResult& r : s.positions)
        if (isMissed(s, r)) out.push_back(r.position);
    return out;
}

QString missesPacketHtml(const FinishedSection& s, const bank::Bank& bank,
                         const SeenBefore& seenBefore) {
    const std::vector<int> missed = missedPositions(s);
    QString out = cover(s, static_cast<int>(missed.size()), unreachedPositions(s));
    // Remembers where each passage group was first printed, so later misses in that group point
    // back to it instead of repeating it.
    QMap<int, int> passageShownWith; // passage group -> the position it was printed with
    bool first = true;
    for (const PositionResult& r : s.positions) {
        if (!isMissed(s, r)) continue;
        const int p = r.position;
        const bank::Record* q = recordOf(bank, r.id);
        // Only the first missed question starts a new page, which separates the cover from the
        // questions; later questions flow on.
        out += QStringLiteral("<h2%1>Question %2: %3</h2>")
                   .arg(first ? QStringLiteral(" style=\"page-break-before: always\"") : QString())
                   .arg(p)
                   .arg(status(r));
        first = false;
        out += QStringLiteral("<p>%1</p>").arg(esc(timeLine(r)));
        // seenBefore may be empty, and a call that returns an empty string adds nothing.
        if (seenBefore)
            if (const QString seen = seenBefore(r.id); !seen.isEmpty())
                out += QStringLiteral("<p><i>%1</i></p>").arg(esc(seen));
        // A group of 0 means the position has no passage; a group missing from the bank's passages
        // is skipped as well.
        if (const int group = bank::passageGroupOf(p); group && bank.passages.contains(group)) {
            if (passageShownWith.contains(group)) {
                out += QStringLiteral("<p><i>The passage is printed with question %1.</i></p>")
                           .arg(passageShownWith[group]);
            } else {
                passageShownWith[group] = p;
                out += QStringLiteral("<h3>Passage</h3>") + paragraphs(bank.passages[group]);
            }
        }
        // The passage is still printed before this note, because the group comes from the position
        // and not from the record.
        if (!q) {
            out += QStringLiteral("<p>Question %1 is not in this program's bank.</p>").arg(r.id);
            continue;
        }
        out += QStringLiteral("<h3>Question</h3>") + paragraphs(q->stem) + choices(r, *q);
        out += QStringLiteral("<h3>Explanation</h3>") + paragraphs(q->explanation);
    }
    return out;
}

std::unique_ptr<QTextDocument> missesPacket(const FinishedSection& s, const bank::Bank& bank,
                                            const SeenBefore& seenBefore) {
    auto doc = std::make_unique<QTextDocument>();
    // The default font sets the base for any text the HTML does not style.
    doc->setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 11));
    doc->setHtml(missesPacketHtml(s, bank, seenBefore));
    return doc;
}

} // namespace report
