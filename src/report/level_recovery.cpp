#include "level_recovery.h"

#include <algorithm>
#include <cmath>

#include "answers/scoring.h"
#include "section/confirmation.h"

namespace report {

namespace {

int positionsOf(const state::Module1& m) {
    return std::clamp(m.numquestions.num(), 0, answers::kMaxPositions);
}

// Every confirmed position whose figure was stored agrees with the figure this schedule gives.
// Figures are compared in tenths: an older file keeps 1.2000000000000002 as 1.20000000000000.
bool fits(const state::Module1& m, const std::vector<int>& schedule) {
    const int confirmed = std::clamp(m.questnum.num() - 1, 0, positionsOf(m));
    if (static_cast<int>(schedule.size()) != positionsOf(m) + 1) return false;
    for (int p = 1; p <= confirmed; ++p) {
        if (!m.pacefactor[p].isSet()) continue;
        const int seconds = m.qminutes[p] * 60 + m.qsecpart[p];
        const double expected = section::pacingFigure(seconds, schedule[p] - schedule[p - 1]);
        if (std::lround(expected * 10) != std::lround(m.pacefactor[p].num() * 10)) return false;
    }
    return true;
}

} // namespace

std::vector<int> scheduleOfRecord(const state::Module1& m) {
    std::vector<int> schedule;
    for (int i = 0; i <= positionsOf(m); ++i)
        schedule.push_back(m.paceschedule[i]);
    return schedule;
}

ScheduleFit scheduleFromPacingFigures(const state::Module1& m) {
    const state::SectionType& t = state::sectionType(m.testtype);
    const std::pair<state::SkillLevel, const std::vector<int>*> levels[] = {
        {state::SkillLevel::High, &t.high},
        {state::SkillLevel::Medium, &t.medium},
        {state::SkillLevel::Low, &t.low}};
    std::vector<std::pair<state::SkillLevel, const std::vector<int>*>> fitting;
    for (const auto& level : levels) {
        const bool sameAsOneFound = std::any_of(fitting.begin(), fitting.end(), [&](const auto& f) {
            return *f.second == *level.second;
        });
        if (!sameAsOneFound && fits(m, *level.second)) fitting.push_back(level);
    }
    if (fitting.size() == 1) return {fitting[0].first, *fitting[0].second};
    // A record no level was ever applied to has no schedule of its own to fall back on.
    std::vector<int> own = scheduleOfRecord(m);
    if (own.back() == 0 && static_cast<int>(t.medium.size()) == static_cast<int>(own.size()))
        own = t.medium;
    return {std::nullopt, own};
}

} // namespace report
