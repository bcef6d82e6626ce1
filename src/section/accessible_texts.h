#pragma once
// What a screen reader says for the test screen's controls whose captions only make sense to the
// eye: a choice's mark, the pace figure (" 2 . 6") and the time left (" 73: 00", blinking in
// the last five minutes).

#include <QString>

namespace section {

// "B: has given researchers a rare look" (the letter, then the choice text on one line);
// "Choice B" before any text is shown.
QString choiceName(int choice, const QString& text);

// "Pace: you should be on question 2".
QString paceDescription(int question);

// "Time left: 73 minutes"; in the last five minutes, whose caption blinks, "Time left: 4 minutes
// 35 seconds".
QString timeLeftDescription(int minutes, int seconds);

} // namespace section
