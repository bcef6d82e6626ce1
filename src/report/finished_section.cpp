/*
 * Turns the scored shared record into a FinishedSection. The level and schedule come from the
 * record's own schedule when a log was recorded, and otherwise from the stored pacing figures.
 * Each position is then walked to rebuild its question, answer, key, time, allotment, block and
 * running ability.
 */
#include "finished_section.h"

#include "level_recovery.h"
#include "section/confirmation.h"

namespace report {

std::optional<state::SkillLevel> levelOfSchedule(const state::Module1& m) {
    const state::SectionType& t = state::sectionType(m.testtype);
    const std::pair<state::SkillLevel, const std::vector<int>*> levels[] = {
        {state::SkillLevel::High, &t.high},
        {state::SkillLevel::Medium, &t.medium},
        {state::SkillLevel::Low, &t.low}};
    // Levels are tried High, Medium, Low, and the first whose schedule matches the record entry by
    // entry is returned, so levels that share a schedule resolve to the earliest.
    for (const auto& [level, schedule] : levels) {
        bool same = true;
        for (int i = 0; i < static_cast<int>(schedule->size()) && same; ++i)
            same = m.paceschedule[i].num() == (*schedule)[i];
        if (same) return level;
    }
    return std::nullopt;
}

FinishedSection finishedSectionFrom(const state::Module1& m, const state::SectionLog& log,
                                    const QDateTime& finishedAt,
                                    std::optional<state::SkillLevel> chosen) {
    FinishedSection s;
    s.finishedAt = finishedAt;
    s.testtype = m.testtype;
    s.testnumber = m.testnumber;
    s.fourBands = m.freequant == 1;
    s.numquestions = m.numquestions;
    s.timelimit = state::sectionType(m.testtype).timelimit;
    s.log = log;
    // Bounds the position loop to 0..kMaxPositions whatever count the record holds.
    const int n = std::clamp(m.numquestions.num(), 0, answers::kMaxPositions);
    if (log.recorded()) {
        s.level = levelOfSchedule(m);
        s.schedule = scheduleOfRecord(m);
    } else {
        ScheduleFit fit = scheduleFromPacingFigures(m);
        s.level = fit.level;
        s.schedule = std::move(fit.schedule);
    }
    // A level the candidate chose overrides whichever level the schedule gave.
    if (chosen) {
        s.level = chosen;
        s.levelChosen = true;
    }

    // Confirmed positions are the ones before the position the section ended on.
    s.confirmedCount = std::clamp(m.questnum.num() - 1, 0, n);
    double ability = s.startAbility;
    for (int p = 1; p <= n; ++p) {
        PositionResult r;
        r.position = p;
        r.id = m.qdisplayed[p];
        r.answer = m.useranswer[p];
        r.key = r.id > 0 ? m.qanswer[r.id].num() : 0;
        r.confirmed = p <= s.confirmedCount;
        r.right = r.answer == r.key && r.id > 0 && answers::isJudged(p, m.testtype);
        r.seconds = r.confirmed ? m.qminutes[p] * 60 + m.qsecpart[p] : 0;
        // The allotment is the difference of cumulative entries: a schedule of 0, 90, 200 gives
        // position 2 an allotment of 110 seconds.
        r.allotment = s.schedule[p] - s.schedule[p - 1];
        // Question ids run block by block, numquestions per block: with 20 questions, ids 1-20 are
        // block 0 and ids 21-40 are block 1.
        r.block = m.numquestions > 0 && r.id > 0 ? (r.id - 1) / m.numquestions : 0;
        r.category = answers::categoryOf(p);
        // Only confirmed answers move the ability; later positions carry the last value forward.
        if (r.confirmed)
            ability = section::movedAbility(m, ability, p,
                                            m.qanswer[r.id].num() == m.useranswer[p].num());
        r.abilityAfter = ability;
        s.positions.push_back(r);
    }
    s.score = m.sectionscore;
    // A score outside 1..60 gets percentile 0 instead of a table lookup.
    s.percentile = m.sectionscore >= 1 && m.sectionscore <= 60 ? m.percentiletable[m.sectionscore]
                                                                 : 0;
    s.reasoningRight = m.reasoningright;
    s.readingRight = m.readingright;
    s.grammarRight = m.grammarright;
    return s;
}

} // namespace report
