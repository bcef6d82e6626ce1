/*
 * Compares two finished sections field by field with gtest expectations, including their section
 * logs, so a section read back can be checked in one call. expectSameSection compares the header
 * fields, then each position result paired by index, then hands both logs to expectSameLog. That
 * function compares spans, the early end and irregularities, and ends with the validity judged
 * from each log. Every size check uses ASSERT, which returns from the current helper only, so an
 * indexed loop never reads past the shorter vector.
 */
#pragma once
// Field-by-field comparison of two finished sections, section log included.

#include <gtest/gtest.h>

#include "report/finished_section.h"

namespace fixture {

inline void expectSameLog(const state::SectionLog& a, const state::SectionLog& b) {
    EXPECT_EQ(a.recorded(), b.recorded());
    // If the span counts differ, this returns at once and skips the early-end, irregularity and
    // validity checks.
    ASSERT_EQ(a.spans().size(), b.spans().size());
    for (std::size_t i = 0; i < a.spans().size(); ++i) {
        EXPECT_EQ(a.spans()[i].kind, b.spans()[i].kind) << i;
        EXPECT_EQ(a.spans()[i].position, b.spans()[i].position) << i;
        // Times are doubles, so EXPECT_DOUBLE_EQ accepts a difference of up to four units in the
        // last place instead of requiring bit equality.
        EXPECT_DOUBLE_EQ(a.spans()[i].at, b.spans()[i].at) << i;
        EXPECT_DOUBLE_EQ(a.spans()[i].seconds, b.spans()[i].seconds) << i;
    }
    // Both logs must agree on having an early end before either one is dereferenced below.
    ASSERT_EQ(a.earlyEnd().has_value(), b.earlyEnd().has_value());
    if (a.earlyEnd()) {
        EXPECT_EQ(a.earlyEnd()->position, b.earlyEnd()->position);
        EXPECT_DOUBLE_EQ(a.earlyEnd()->at, b.earlyEnd()->at);
    }
    ASSERT_EQ(a.irregularities().size(), b.irregularities().size());
    for (std::size_t i = 0; i < a.irregularities().size(); ++i) {
        EXPECT_EQ(a.irregularities()[i].kind, b.irregularities()[i].kind);
        EXPECT_EQ(a.irregularities()[i].position, b.irregularities()[i].position);
        EXPECT_DOUBLE_EQ(a.irregularities()[i].seconds, b.irregularities()[i].seconds);
    }
    // Judging each log covers anything judgeValidity reads from the log that the field checks
    // above do not compare.
    const state::Validity va = state::judgeValidity(a);
    const state::Validity vb = state::judgeValidity(b);
    EXPECT_EQ(va.comparable, vb.comparable);
    EXPECT_EQ(va.headline, vb.headline);
    EXPECT_EQ(va.notes, vb.notes);
}

inline void expectSameSection(const report::FinishedSection& a, const report::FinishedSection& b) {
    EXPECT_EQ(a.finishedAt, b.finishedAt);
    EXPECT_EQ(a.testtype, b.testtype);
    EXPECT_EQ(a.testnumber, b.testnumber);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.levelChosen, b.levelChosen);
    EXPECT_EQ(a.fourBands, b.fourBands);
    EXPECT_EQ(a.numquestions, b.numquestions);
    EXPECT_EQ(a.timelimit, b.timelimit);
    EXPECT_DOUBLE_EQ(a.startAbility, b.startAbility);
    EXPECT_EQ(a.schedule, b.schedule);
    EXPECT_EQ(a.confirmedCount, b.confirmedCount);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.percentile, b.percentile);
    EXPECT_EQ(a.reasoningRight, b.reasoningRight);
    EXPECT_EQ(a.readingRight, b.readingRight);
    EXPECT_EQ(a.grammarRight, b.grammarRight);
    // A failure here returns before the position loop, so the logs are then not compared at all.
    ASSERT_EQ(a.positions.size(), b.positions.size());
    for (std::size_t i = 0; i < a.positions.size(); ++i) {
        const report::PositionResult& x = a.positions[i];
        const report::PositionResult& y = b.positions[i];
        // Streaming the index into each failure names the position that differs.
        EXPECT_EQ(x.position, y.position) << i;
        EXPECT_EQ(x.id, y.id) << i;
        EXPECT_EQ(x.answer, y.answer) << i;
        EXPECT_EQ(x.key, y.key) << i;
        EXPECT_EQ(x.confirmed, y.confirmed) << i;
        EXPECT_EQ(x.right, y.right) << i;
        EXPECT_EQ(x.seconds, y.seconds) << i;
        EXPECT_EQ(x.allotment, y.allotment) << i;
        EXPECT_EQ(x.block, y.block) << i;
        EXPECT_DOUBLE_EQ(x.abilityAfter, y.abilityAfter) << i;
        EXPECT_EQ(x.category, y.category) << i;
    }
    expectSameLog(a.log, b.log);
}

} // namespace fixture
