/*
 * Keeps the section clock and the pace figure on the shared record. Readings are seconds since
 * midnight, and midnightoffset adds a day for each wrap so that start and now stay comparable.
 * pauseShift moves starttime forward by each pause. updateClock derives every time-left field from
 * one reading, and updatePace then works from the elapsed time it left.
 */
#include "clock_rules.h"

#include <cmath>

#include "state/number_text.h"

namespace section {

using state::floorToInt;
using state::signedText;

void startClock(state::Module1& m, double reading) { m.starttime = reading + m.midnightoffset; }

void updateClock(state::Module1& m, double reading) {
    m.elapsed = (reading + m.midnightoffset) - m.starttime;
    // A timelimit of 4380 and elapsed 100.4 give timeleft 4279, minutesleft 71 and secondsleft 19.
    m.timeleft = floorToInt(m.timelimit - m.elapsed);
    m.minutesleft = floorToInt(m.timeleft / 60.0);
    m.secondsleft = m.timeleft - 60 * m.minutesleft;
}

QString timeLeftCaption(const state::Module1& m) {
    const int minutes = m.minutesleft;
    const int seconds = m.secondsleft;
    if (minutes >= 5) return signedText(minutes) + QStringLiteral(": 00");
    // Under five minutes the caption is blank on even seconds, which makes it blink once a second.
    if (seconds % 2 == 0) return QStringLiteral(" ");
    if (seconds >= 10) return signedText(minutes) + QLatin1Char(':') + signedText(seconds);
    return signedText(minutes) + QStringLiteral(": 0") + state::plainText(seconds);
}

bool hasExpired(const state::Module1& m) { return m.timeleft < 2; }

void detectMidnight(state::Module1& m, double reading, double previousReading) {
    // One wrap is one day; a run long enough to wrap twice keeps counting.
    if (reading < previousReading) m.midnightoffset = m.midnightoffset + 86400;
}

void pauseShift(state::Module1& m, double reading) {
    double paused = reading - m.pausestart;
    if (paused < 0) paused += 86400; // the pause spanned midnight
    m.starttime = m.starttime + paused;
}

QString updatePace(state::Module1& m) {
    const int pq = m.pacequestion;
    const double from = m.paceschedule[pq - 1];
    const double to = m.paceschedule[pq];
    // A schedule position past its end has no allotment; the figure then stays at 0 tenths.
    const double allotment = to - from;
    // From 60 to 150 with elapsed 105 gives 5 tenths; the question moves on once elapsed passes
    // 150.
    int tenths = allotment != 0 ? floorToInt(10.0 * (m.elapsed - from) / allotment) : 0;
    // Elapsed exactly at the allotment's end would give 10; it is shown as 9.
    if (tenths == 10) tenths = 9;
    m.pacetenths = tenths;
    if (m.elapsed > std::floor(to)) m.pacequestion = pq + 1;
    return signedText(m.pacequestion) + QStringLiteral(" .") + signedText(m.pacetenths);
}

QString pauseFlashCaption(double t1, double t2) {
    // Blank only when t2/2 equals floor(t1/2): two readings of 10.0 give 5 and 5, so the caption
    // is blank; two of 10.5 give 5.25 against 5, so the text shows.
    return t2 / 2 != std::floor(t1 / 2) ? QStringLiteral("test is paused") : QStringLiteral(" ");
}

} // namespace section
