#pragma once
// Stuck questions: every position whose time was at least twice its allotment, and what they
// cost, set against the questions at the end that got less than half of theirs.

#include <QString>
#include <vector>

#include "finished_section.h"

namespace report {

struct StuckQuestion {
    int position = 0;
    int id = 0;
    int seconds = 0;
    int allotment = 0;
    bool right = false;
    int beyondShare() const { return seconds - allotment; }
};

struct StuckList {
    std::vector<StuckQuestion> questions;
    int beyondShare = 0; // their time beyond their allotments, in all
    QString sentence;
};

StuckList stuckQuestionsOf(const FinishedSection& s);

} // namespace report
