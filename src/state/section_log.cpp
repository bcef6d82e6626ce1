/*
 * Records pause, help and hidden-clock spans as they open and close, and turns the finished log
 * into a verdict on whether the section compares with a timed one. Each kind has one open slot
 * that points at its span in the list, and close fills in that span's length from the two
 * readings. judgeValidity turns spans, the early end and clock irregularities into reasons, which
 * decide comparability, and notes, which do not.
 */
#include "section_log.h"

#include <cmath>

#include "number_text.h"

namespace state {

namespace {
double spanSeconds(double from, double to) {
    const double d = to - from;
    // Readings are seconds since midnight: a span from 86390 to 10 gives -86380, and adding 86400
    // makes it 20 seconds.
    return d < 0 ? d + 86400.0 : d;
}

QString times(int n) {
    if (n == 1) return QStringLiteral("once");
    if (n == 2) return QStringLiteral("twice");
    return QStringLiteral("%1 times").arg(n);
}
} // namespace

void SectionLog::open(Interruption kind, int position, double sectionAt, double reading) {
    Open& o = slot(kind);
    // Opening a kind that is already open is ignored, so a kind never has two spans running.
    if (o.active) return;
    // The span is stored at once with 0 seconds and its index is kept; spans are only appended, so
    // the index stays valid until close.
    spans_.push_back(LoggedSpan{kind, position, sectionAt, 0});
    o = Open{true, reading, spans_.size() - 1};
}

void SectionLog::close(Interruption kind, double reading) {
    Open& o = slot(kind);
    // A close without a matching open does nothing.
    if (!o.active) return;
    spans_[o.index].seconds = spanSeconds(o.reading, reading);
    o.active = false;
}

void SectionLog::closeAll(double reading) {
    for (Interruption k : {Interruption::Pause, Interruption::Help, Interruption::HiddenClock})
        close(k, reading);
}

bool SectionLog::isOpen(Interruption kind) const { return slot(kind).active; }

int SectionLog::count(Interruption kind) const {
    int n = 0;
    for (const LoggedSpan& s : spans_) n += s.kind == kind;
    return n;
}

double SectionLog::totalSeconds(Interruption kind) const {
    double total = 0;
    for (const LoggedSpan& s : spans_)
        if (s.kind == kind) total += s.seconds;
    return total;
}

QString minutesSeconds(double seconds) {
    // Negative values show as 0:00; 370.9 floors to 370, which gives 6:10.
    const int whole = std::max(0, floorToInt(seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

Validity judgeValidity(const SectionLog& log) {
    Validity v;
    v.recorded = log.recorded();
    // A reviewed test returns here with no reasons and no notes.
    if (!v.recorded) {
        v.headline = QStringLiteral("Pauses and help: not recorded for a reviewed test");
        return v;
    }
    if (const int n = log.count(Interruption::Pause))
        v.reasons << QStringLiteral("paused %1 for %2 in all")
                         .arg(times(n), minutesSeconds(log.totalSeconds(Interruption::Pause)));
    if (const int n = log.count(Interruption::Help))
        v.reasons << QStringLiteral("help open %1 for %2 in all")
                         .arg(times(n), minutesSeconds(log.totalSeconds(Interruption::Help)));
    if (const auto& e = log.earlyEnd())
        v.reasons << QStringLiteral("ended early with End Section at question %1").arg(e->position);
    for (const ClockIrregularity& c : log.irregularities())
        v.reasons << (c.kind == ClockIrregularity::Slept
                          ? QStringLiteral("the computer slept for %1 at question %2")
                          : QStringLiteral("the computer's clock moved by %1 at question %2"))
                         .arg(minutesSeconds(c.seconds))
                         .arg(c.position);
    // The hidden clock goes to notes, not reasons, so it never makes a section not comparable.
    if (const int n = log.count(Interruption::HiddenClock))
        v.notes << QStringLiteral("clock hidden %1 for %2 in all (counted as section time)")
                       .arg(times(n), minutesSeconds(log.totalSeconds(Interruption::HiddenClock)));
    v.comparable = v.reasons.isEmpty();
    v.headline = v.comparable ? QStringLiteral("Comparable to a timed section")
                              : QStringLiteral("Not comparable: ") + v.reasons.join(QStringLiteral("; "));
    return v;
}

} // namespace state
