#pragma once
// What a current section holds beyond the shared record: per position the question the engine
// chose (its pool id, kind, family and passage), the bookmark, the answer first confirmed and the
// answer after the review's edits, and the engine's estimate after the answer; for the section
// the level, the seed, the edits used, the positions left unanswered, and the final estimate with
// its score, band and percentile. Times per position stay in the shared record (qclock,
// qseconds, qminutes, qsecpart, pacefactor), as does useranswer, which holds the final answer.
//
// The answer page, the saved file, the study report and the practice history read it; the rules
// on it are the free functions below, so that no window decides them.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "catalogue.h"
#include "current_format.h"

namespace state {

enum class QuestionKind { Reasoning, Reading };

struct CurrentPosition {
    int poolId = 0; // the question the engine chose; 0 where none stands
    QuestionKind kind = QuestionKind::Reasoning;
    QString family;     // the question's family in the pool ("assumption", ...); may be empty
    int passageKey = 0; // a reading question's passage in the pool; 0 for reasoning
    int key = 0;        // the right answer, 1-5
    bool bookmarked = false;
    int firstAnswer = 0; // confirmed on the way through the section, 1-5; 0: left unanswered
    int finalAnswer = 0; // after the review's edits (the first answer when none was made)
    int changes = 0;     // edits spent on this position
    // The path: the engine's estimate once this position's answer was taken (an unanswered
    // position counts as wrong, as the engine completed the path).
    double thetaAfter = 0;
    double seAfter = 1;

    bool answered() const { return firstAnswer != 0; }
    bool edited() const { return changes > 0; }
    bool rightFirst() const { return answered() && firstAnswer == key; }
    bool rightFinal() const { return finalAnswer != 0 && finalAnswer == key; }
};

// How the section came to its end.
enum class CurrentEnding {
    InProgress,
    Completed,  // every question answered, and the review ended (or there was no time for it)
    TimeRanOut, // before the last answer or during the review
    EndedEarly, // End Section before the last answer
};

struct CurrentRecord {
    SkillLevel level = SkillLevel::Medium;
    std::uint64_t seed = 0;
    std::array<CurrentPosition, kCurrentQuestions + 1> positions{}; // by position; 0 unused
    int editsUsed = 0;
    int unanswered = 0; // positions without a confirmed answer at the end, counted as wrong
    CurrentEnding ending = CurrentEnding::InProgress;
    // The final estimate from the final answers on the path, and what is shown of it.
    double theta = 0;
    double se = 1;
    int score = 0;
    int bandLow = 0;
    int bandHigh = 0;
    int percentile = 0;

    const CurrentPosition& at(int position) const;
    CurrentPosition& at(int position);
};

int editsLeft(const CurrentRecord& r);

enum class EditResult {
    Unchanged, // the answer it already had: no edit spent
    Made,
    Refused, // no edit left (or nothing there to edit): the answer stays
};
// The review's rule: a confirmed answer may be changed while edits are left.
EditResult applyEdit(CurrentRecord& r, int position, int answer);

// Whether each position's final answer is right, position 1 first.
std::vector<bool> finalRightness(const CurrentRecord& r);

// Positions of a kind, and of those the ones whose final answer is right.
int positionsOfKind(const CurrentRecord& r, QuestionKind kind);
int rightOfKind(const CurrentRecord& r, QuestionKind kind);
int bookmarkCount(const CurrentRecord& r);

} // namespace state
