/*
 * Holds the current section's three pacing schedules and writes the chosen level's schedule into
 * the shared record, with the section's size, time limit, label and start fields. currentSchedule
 * picks the table, and applyCurrentSkillLevel copies it into paceschedule.
 */
#include "current_format.h"

namespace state {

namespace {
// Allotments per question, level by level: High 6 x 125, 5 x 120, 6 x 115, 6 x 110 seconds;
// Medium from 135 down to 100; Low from 145 down to 90. Each ends at 45 minutes.
constexpr CurrentSchedule kHigh = {0,    125,  250,  375,  500,  625,  750,  870,
                                   990,  1110, 1230, 1350, 1465, 1580, 1695, 1810,
                                   1925, 2040, 2150, 2260, 2370, 2480, 2590, 2700};
constexpr CurrentSchedule kMedium = {0,    135,  270,  405,  535,  665,  790,  915,
                                     1040, 1165, 1285, 1405, 1520, 1635, 1750, 1865,
                                     1975, 2085, 2190, 2295, 2400, 2500, 2600, 2700};
constexpr CurrentSchedule kLow = {0,    145,  290,  430,  570,  705,  835,  965,
                                  1095, 1220, 1345, 1465, 1580, 1695, 1805, 1915,
                                  2025, 2130, 2230, 2330, 2425, 2520, 2610, 2700};
} // namespace

const CurrentSchedule& currentSchedule(SkillLevel level) {
    // Any level other than High or Medium gets the Low table.
    return level == SkillLevel::High ? kHigh : level == SkillLevel::Medium ? kMedium : kLow;
}

void applyCurrentSkillLevel(Module1& m, SkillLevel level) {
    const CurrentSchedule& schedule = currentSchedule(level);
    m.timelimit = kCurrentTimeLimit;
    // paceschedule runs 0..41, longer than this section's 0..23, so entries 24..41 are cleared and
    // none of them keeps an earlier value.
    for (int i = 0; i <= decltype(m.paceschedule)::last; ++i) {
        if (i <= kCurrentQuestions)
            m.paceschedule.set(i, schedule[i]);
        else
            m.paceschedule.clear(i);
    }
    // The section starts at position 1 with ability 30; block offset 0 keeps position p in slot p.
    m.pacequestion = 1;
    m.ability = 30;
    m.questnum = 1;
    m.numquestions = kCurrentQuestions;
    m.blockoffset = 0;
    m.sectionlabel = kCurrentSectionLabel;
}

} // namespace state
