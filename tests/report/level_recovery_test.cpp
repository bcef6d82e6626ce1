// The level of a reviewed test read back from the stored times and pacing figures.
#include <gtest/gtest.h>

#include "report/level_recovery.h"
#include "section/confirmation.h"

namespace {

// A record as Review Prior Test leaves it: the introduction screen's Medium schedule, and the
// saved times and figures of `confirmed` positions taken at another level's schedule.
state::Module1 reviewedRecord(const std::vector<int>& takenAt, int confirmed) {
    state::Module1 m;
    state::writeBuildConfiguration(m);
    state::applySkillLevel(m, state::SkillLevel::Medium);
    m.questnum = confirmed + 1;
    for (int p = 1; p <= confirmed; ++p) {
        const int seconds = 50 + (p * 37) % 160;
        m.qminutes.set(p, seconds / 60);
        m.qsecpart.set(p, seconds % 60);
        m.pacefactor.set(p, section::pacingFigure(seconds, takenAt[p] - takenAt[p - 1]));
    }
    return m;
}

} // namespace

TEST(LevelRecovery, OnlyTheScheduleThatGivesBackEveryFigure) {
    const state::SectionType& verbal = state::sectionType(1);
    {
        const report::ScheduleFit fit =
            report::scheduleFromPacingFigures(reviewedRecord(verbal.high, 41));
        EXPECT_EQ(fit.level, state::SkillLevel::High);
        EXPECT_EQ(fit.schedule, verbal.high);
    }
    {
        const report::ScheduleFit fit =
            report::scheduleFromPacingFigures(reviewedRecord(verbal.low, 20));
        EXPECT_EQ(fit.level, state::SkillLevel::Medium) << "Low has Medium's schedule";
        EXPECT_EQ(fit.schedule, verbal.medium);
    }
    {
        // A file written with 15 significant digits keeps 1.2 for 1.2000000000000002.
        state::Module1 m = reviewedRecord(verbal.high, 41);
        for (int p = 1; p <= 41; ++p)
            m.pacefactor.set(p, QString::number(m.pacefactor[p].num(), 'g', 15).toDouble());
        EXPECT_EQ(report::scheduleFromPacingFigures(m).level, state::SkillLevel::High);
    }
    {
        // A figure no schedule gives: the level is not known, the record's schedule is kept.
        state::Module1 m = reviewedRecord(verbal.high, 41);
        m.pacefactor.set(7, m.pacefactor[7].num() + 0.5);
        const report::ScheduleFit fit = report::scheduleFromPacingFigures(m);
        EXPECT_EQ(fit.level, std::nullopt);
        EXPECT_EQ(fit.schedule, verbal.medium);
    }
    {
        // Nothing confirmed: every level fits, so none is known.
        EXPECT_EQ(report::scheduleFromPacingFigures(reviewedRecord(verbal.high, 0)).level,
                  std::nullopt);
    }
    {
        // A record no level was ever applied to still measures against a schedule.
        state::Module1 m = reviewedRecord(verbal.high, 41);
        for (int i = 0; i <= 41; ++i)
            m.paceschedule.clear(i);
        m.pacefactor.set(3, 9.9);
        EXPECT_EQ(report::scheduleFromPacingFigures(m).schedule, verbal.medium);
    }
}
