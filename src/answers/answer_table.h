#pragma once
// The answer table's rows: where each position's controls stand, which rows a section type
// shows, and the texts the load writes into them.

#include <QString>

#include "state/shared_state.h"

namespace answers {

// Places of one row's controls, in twips. Positions 1-27 form the left block, 28-41 the right.
struct RowPlace {
    int top = 0;
    int numberLeft = 0;
    int numberWidth = 0;
    bool numberRightAligned = false;
    int yrLeft = 0;
    int riLeft = 0;
    int timeLeft = 0;
    int exLeft = 0;
};
RowPlace rowPlace(int position);

// Control sizes shared by every row, in twips.
inline constexpr int kRowHeight = 195;
inline constexpr int kYrWidth = 375;
inline constexpr int kRiWidth = 255;
inline constexpr int kTimeWidth = 855;
inline constexpr int kExWidth = 255;

// Which controls of a row a section type shows. Rows after the section's last position are
// hidden, except boxes that stay visible but empty.
struct RowVisibility {
    bool number = true;
    bool yr = true;
    bool ri = true;
    bool time = true;
    bool ex = true;
};
RowVisibility rowVisibility(int position, int testtype);

// Section length by section type, as the answer page knows it (37, 41, 28, 30, 35).
int sectionLength(int testtype);

// Whether the load writes the Yr, Ri and time boxes of a position: 1-37, and 38-41 for GMAT
// Verbal.
bool isFilled(int position, int testtype);

// Letters "A"-"E" of the candidate's answers and of the keys for positions 1..numquestions;
// any other value leaves a letter as it was.
void fillAnswerLetters(state::Module1& m);

// minutes + ":" + seconds (0 in front below 10) + three spaces + pacing figure. A position
// without a recorded time reads ":0" and three spaces.
QString timeBoxText(const state::Module1& m, int position);
// More than double the allotted time: the time box turns blue.
bool isOverDoubleTime(const state::Module1& m, int position);

// A row read as one sentence, for a listener who cannot see the colours that mark a wrong
// answer or an overlong time: "Question 5: your answer C, right answer B, wrong, 1:23, 2.4
// times the time allowed".
QString rowSentence(const state::Module1& m, int position, bool wrong);

// A pacing figure as plain decimal: up to 15 significant digits, no exponent, no trailing zeros
// (0, 0.8, 1.3, 2); empty when never set.
QString figureText(const state::Real& figure);

} // namespace answers
