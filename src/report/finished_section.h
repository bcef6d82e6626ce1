#pragma once
// A finished section as plain values: what the study report draws and what the practice history
// stores. It is taken from the shared record once the answer page has scored the section (a live
// section or a reviewed saved test), or rebuilt from a stored attempt.

#include <QDateTime>
#include <optional>
#include <vector>

#include "answers/scoring.h"
#include "state/catalogue.h"
#include "state/section_log.h"
#include "state/shared_state.h"

namespace report {

struct PositionResult {
    int position = 0;
    int id = 0;              // the question shown there; 0 where none was
    int answer = 0;          // 1-5 for A-E; 0 for none
    int key = 0;             // 1-5
    bool confirmed = false;  // answered and confirmed before the section ended
    bool right = false;      // judged as the answer page judges it
    int seconds = 0;         // time spent; 0 where not confirmed
    int allotment = 0;       // seconds the pace schedule gave the position
    int block = 0;           // the difficulty block the question came from (0 easiest)
    double abilityAfter = 0; // the ability once this answer was confirmed (unchanged if not)
    answers::Category category = answers::Category::Reasoning;
};

struct FinishedSection {
    QDateTime finishedAt;
    int testtype = 1;
    int testnumber = 2;
    // The level the candidate chose (levelChosen), or else one whose schedule the section ran on,
    // which levels sharing that schedule may have been as well; empty where no level fits.
    std::optional<state::SkillLevel> level;
    bool levelChosen = false;
    bool fourBands = false; // the free test's four difficulty blocks
    int numquestions = 0;
    int timelimit = 0;
    double startAbility = 30;
    std::vector<int> schedule;               // cumulative seconds, index 0..numquestions
    std::vector<PositionResult> positions;   // positions 1..numquestions, in order
    int confirmedCount = 0;
    int score = 0;
    int percentile = 0;
    int reasoningRight = 0;
    int readingRight = 0;
    int grammarRight = 0;
    state::SectionLog log; // empty and not recorded for a reviewed test
};

// The skill level whose schedule the record holds, if any.
std::optional<state::SkillLevel> levelOfSchedule(const state::Module1& m);

// Reads a scored record (after the answer page's load). The abilities after each answer are
// recomputed with the section's own weights and block rule from the start ability. Without a
// recorded log the record is a reviewed saved test: its level is read from the stored pacing
// figures, and the allotments come from that level's schedule. `chosen` is the level the
// candidate chose, where it is known (a live section).
FinishedSection finishedSectionFrom(const state::Module1& m, const state::SectionLog& log,
                                    const QDateTime& finishedAt,
                                    std::optional<state::SkillLevel> chosen = std::nullopt);

} // namespace report
