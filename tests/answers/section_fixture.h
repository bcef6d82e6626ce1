#pragma once
// Records of finished sections for tests and benchmarks: the configuration the introduction
// screen writes, then positions confirmed through the test screen's own confirmation rules.

#include <QString>
#include <QStringList>

#include "state/shared_state.h"

namespace answers {
class Form3;
}

namespace fixture {

// The record as the introduction screen leaves it (configuration, weights, screen width, Medium
// level), with the built-in bank loaded as the test screen's first tick loads it.
void configure(state::Module1& m, int testtype = 1, int testnumber = 2, int screenwidth = 19200);

// Shows the open position's question, answers it right or wrong, lets `seconds` pass on the
// section clock and confirms, as the test screen does.
void confirm(state::Module1& m, bool right, int seconds);

// Confirms positions by a pattern of '1' (right) and '0' (wrong); times vary by position, and
// every seventh position from the third takes more than double its allotment.
void takePositions(state::Module1& m, const QString& pattern);
int secondsFor(int position);

// A completed GMAT Verbal section with a mix of right and wrong answers, by this pattern.
inline const QString kCompletedPattern =
    QStringLiteral("10111110111000001000110100111011100101101");
void completedSection(state::Module1& m);

// The question of the open position on screen, with a choice selected (0: none), as when a
// section ends by time or by End Section.
void leaveOpen(state::Module1& m, int choice);

// Everything the answer page shows after its load, one entry per control: texts, colours and
// visibility of every row, the score box and the category box.
QStringList pageSnapshot(const answers::Form3& page);

} // namespace fixture
