/*
 * Rules on the current section's record: a bounded position lookup, the review's edit budget, and
 * counts over positions 1..23 taken from the final answers.
 */
#include "current_record.h"

#include <algorithm>

namespace state {

namespace {
bool inSection(int position) {
    return position >= 1 && position <= kCurrentQuestions;
}
} // namespace

const CurrentPosition& CurrentRecord::at(int position) const {
    // A position outside 1..23 reads or writes the unused slot 0, so no computed position reaches
    // past the array.
    return positions[inSection(position) ? position : 0];
}

CurrentPosition& CurrentRecord::at(int position) {
    return positions[inSection(position) ? position : 0];
}

int editsLeft(const CurrentRecord& r) {
    // Clamped at 0: with editsUsed at 3 or more, no edit is left.
    return std::max(0, kCurrentEdits - r.editsUsed);
}

EditResult applyEdit(CurrentRecord& r, int position, int answer) {
    if (!inSection(position) || answer < 1 || answer > 5) return EditResult::Refused;
    CurrentPosition& p = r.at(position);
    if (!p.answered()) return EditResult::Refused;
    // This is checked before the budget, so repeating the current answer is Unchanged even with no
    // edits left, and it spends nothing.
    if (answer == p.finalAnswer) return EditResult::Unchanged;
    if (editsLeft(r) == 0) return EditResult::Refused;
    // An edit is counted both on the position and against the section's budget.
    p.finalAnswer = answer;
    ++p.changes;
    ++r.editsUsed;
    return EditResult::Made;
}

std::vector<bool> finalRightness(const CurrentRecord& r) {
    std::vector<bool> right;
    for (int p = 1; p <= kCurrentQuestions; ++p)
        right.push_back(r.at(p).rightFinal());
    return right;
}

int positionsOfKind(const CurrentRecord& r, QuestionKind kind) {
    int n = 0;
    for (int p = 1; p <= kCurrentQuestions; ++p)
        n += r.at(p).kind == kind;
    return n;
}

int rightOfKind(const CurrentRecord& r, QuestionKind kind) {
    int n = 0;
    for (int p = 1; p <= kCurrentQuestions; ++p)
        n += r.at(p).kind == kind && r.at(p).rightFinal();
    return n;
}

int bookmarkCount(const CurrentRecord& r) {
    int n = 0;
    for (int p = 1; p <= kCurrentQuestions; ++p)
        n += r.at(p).bookmarked;
    return n;
}

} // namespace state
