#pragma once
// The answer page of a current section: which rows it shows (its 23, none after), how it judges
// them (by the final answers, counted by the kind of question each position held), the score box
// with the estimate's band, the category box, an edited answer's first and final letter, the row
// read as one sentence, and a position's explanation text.

#include <QString>

#include "answer_table.h"
#include "scoring.h"
#include "state/current_record.h"
#include "state/shared_state.h"

namespace answers {

// Every control of the 23 positions, and no row after them.
RowVisibility currentRowVisibility(int position);
bool isCurrentPosition(int position);

// Judges the 23 positions by their final answers and counts right answers by kind into the
// record's readingright and reasoningright (grammarright 0). Unanswered positions are wrong.
WrongPositions judgeCurrentPositions(state::Module1& m, const state::CurrentRecord& r);

// "SECTION SCORE:  81", "Likely 78 to 84 (estimate)", "Percentile:  about 70%", joined by CR LF.
QString currentScoreBoxText(const state::CurrentRecord& r);
// "Reading Comp:  7 of 13", "Reasoning: 6 of 10", and "Unanswered: 2 (wrong)" where
// any were; joined by LF CR as the 41-question section's category box is.
QString currentCategoryBoxText(const state::CurrentRecord& r);

// The Yr box: the final letter, or "B\u2192C" for an answer changed in the review.
QString currentAnswerText(const state::CurrentPosition& p);
// The row's sentence, with a change in the review and an unanswered position said.
QString currentRowSentence(const state::Module1& m, const state::CurrentRecord& r, int position,
                           bool wrong);
// The explanation of a position, its passage first for a reading question.
QString currentExplanationText(const state::Module1& m, const state::CurrentRecord& r,
                               int position);

} // namespace answers
