#pragma once
// Scoring of a finished section: which positions were right, right answers per category, the
// section score on the 1-60 scale, its percentile, and the two score texts of the answer page.

#include <QString>
#include <array>

#include "state/shared_state.h"

namespace answers {

inline constexpr int kMaxPositions = 41;

enum class Category { Reasoning, Reading, Grammar };
// The category a position counts under; one table for every section type.
Category categoryOf(int position);

// Whether a position is judged in a section type: 1-28 always, 29-37 except GRE Math,
// 38-41 for GMAT Verbal only.
bool isJudged(int position, int testtype);

// wrong[p] is true for a judged position whose answer differs from the key.
using WrongPositions = std::array<bool, kMaxPositions + 1>;

// Judges the positions in ascending order and counts right answers per category from 0; a right
// answer counts only where a question was shown.
WrongPositions judgePositions(state::Module1& m);

// (questnum - 1) x ability / numquestions, rounded down.
int rawScore(double ability, int questnum, int numquestions);
// The raw score turned into the 1-60 section score for a section type.
int sectionScoreFor(int raw, int testtype, int totalRight);
// Percentile of a section score 1-60 in the default row and in the GRE Math row.
int defaultPercentile(int score);
int greMathPercentile(int score);

int totalRight(const state::Module1& m);
// Fills entries 1-60 of the percentile table for the section type.
void fillPercentileTable(state::Module1& m);
// sectionscore from ability, questnum, numquestions, the section type and the counts.
void computeSectionScore(state::Module1& m);

// The score as the candidate is shown it: the 1-60 score for the GMAT types, 200 + 10 x score
// for the GRE types.
int shownScore(int sectionscore, int testtype);

// The score box: three lines joined by CR LF.
QString scoreBoxText(const state::Module1& m);
// The category box of GMAT Verbal: three lines joined by LF CR.
QString categoryBoxText(const state::Module1& m);

} // namespace answers
