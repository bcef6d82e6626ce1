#include "pace_curve.h"

#include <algorithm>

#include "report_texts.h"
#include "rushed_tail.h"

namespace report {

namespace {

// Behind means finished later than the schedule says; only confirmed answers have a time. The
// rushed questions at the end do not count as catching up: they are what falling behind cost.
// Nor does the last question: its schedule entry is the section's end, which no confirmed
// answer can pass.
std::optional<int> behindFor(const FinishedSection& s, const std::vector<PacePoint>& points) {
    const RushedTail tail = rushedTail(s);
    const int decidedBefore =
        std::min(tail.count > 0 ? tail.first : s.numquestions + 1, s.numquestions);
    std::optional<int> from;
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        if (p->position >= decidedBefore) continue;
        const bool behind = p->position < static_cast<int>(s.schedule.size()) &&
                            p->seconds > s.schedule[p->position];
        if (!behind) break;
        from = p->position;
    }
    return from;
}

// "the last 6 questions" where the run ends the section, "questions 30-35" where the section
// ended before reaching the rest.
QString tailName(const FinishedSection& s, const RushedTail& tail) {
    const int last = tail.first + tail.count - 1;
    if (last < s.numquestions) return positionRun(tail.first, last);
    return tail.count == 1 ? QStringLiteral("the last question")
                           : QStringLiteral("the last ") + questions(tail.count);
}

QString sentenceFor(const FinishedSection& s, const PaceCurve& c) {
    QString text;
    if (c.behindFrom)
        text = QStringLiteral("From question %1 you were behind the pace").arg(*c.behindFrom);
    else if (c.points.empty())
        text = QStringLiteral("No answer was confirmed");
    else if (s.confirmedCount >= s.numquestions)
        text = QStringLiteral("You kept up with the pace to the end");
    else
        text = QStringLiteral("You kept up with the pace through question %1")
                   .arg(c.points.back().position);
    // Questions that time lost earlier left short; not questions answered fast with time to
    // spare, nor those never reached, which are named as such.
    const RushedTail tail = rushedTail(s);
    if (tail.behindAtStart)
        text +=
            QStringLiteral("; you had %1 for %2").arg(duration(tail.timeLeft), tailName(s, tail));
    if (const QString unreached = notReached(unreachedPositions(s)); !unreached.isEmpty())
        text += QStringLiteral("; ") + unreached;
    return text + u'.';
}

} // namespace

PaceCurve paceCurveOf(const FinishedSection& s) {
    PaceCurve c;
    c.schedule = s.schedule;
    const int n = static_cast<int>(s.schedule.size()) - 1;
    for (int i = 0; i <= n && n > 0; ++i)
        c.even.push_back(double(s.schedule.back()) * i / n);
    int total = 0;
    for (const PositionResult& r : s.positions) {
        if (!r.confirmed) continue;
        total += r.seconds;
        c.points.push_back({r.position, total, r.right});
    }
    c.behindFrom = behindFor(s, c.points);
    c.sentence = sentenceFor(s, c);
    return c;
}

} // namespace report
