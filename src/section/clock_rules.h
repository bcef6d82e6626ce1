#pragma once
// The section clock and the pacing figure as rules on the shared record, free of any window.

#include <QString>

#include "state/shared_state.h"

namespace section {

// First running tick: the section clock starts at this reading.
void startClock(state::Module1& m, double reading);
// elapsed, timeleft, minutesleft and secondsleft from a reading.
void updateClock(state::Module1& m, double reading);
// The time-left caption: whole minutes, seconds only in the last five minutes, blinking.
QString timeLeftCaption(const state::Module1& m);
bool hasExpired(const state::Module1& m);
// A reading lower than the previous one means the clock wrapped at midnight.
void detectMidnight(state::Module1& m, double reading, double previousReading);
// Removes a pause from the clock. A pause across midnight reads lower at its end.
void pauseShift(state::Module1& m, double reading);

// The pace figure: tenths into the current question's allotment, the question advanced at most
// one step per tick. Returns the caption of the pace label.
QString updatePace(state::Module1& m);

// The pause label's caption for two readings taken one after the other.
QString pauseFlashCaption(double t1, double t2);

} // namespace section
