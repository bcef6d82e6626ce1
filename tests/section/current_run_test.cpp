// A current section run without a window: the engine's questions in the record's slots, the path,
// the end with unanswered positions, edits and the final score, each against the engine's own
// public functions run independently.
#include <gtest/gtest.h>

#include "adaptive/content_plan.h"
#include "adaptive/score_scale.h"
#include "adaptive/shipped_pool.h"
#include "section/current_run.h"

namespace {

using adaptive::shippedPool;
using adaptive::shippedPoolQuestions;

int keyOf(int id) { return bank::findRecord(shippedPoolQuestions(), id)->answer; }
int answerFor(int id, bool right) { return right ? keyOf(id) : keyOf(id) % 5 + 1; }
bool rightAt(int position) { return position % 3 != 0; }

// The estimate of a pattern by the engine's own estimator.
adaptive::Estimate estimateOf(const std::vector<int>& ids, const std::vector<bool>& right) {
    std::vector<std::pair<adaptive::Item, bool>> pattern;
    for (std::size_t i = 0; i < ids.size(); ++i)
        pattern.push_back({*shippedPool().find(ids[i]), i < right.size() && right[i]});
    return adaptive::estimateFor(pattern);
}

class CurrentRunTest : public ::testing::Test {
  protected:
    state::Module1 m;
    std::unique_ptr<section::CurrentRun> run;
    void start(std::uint64_t seed, std::set<int> seen = {},
               state::SkillLevel level = state::SkillLevel::Medium) {
        m = state::Module1{};
        run = std::make_unique<section::CurrentRun>(m, level, seed, std::move(seen),
                                                    shippedPool(), shippedPoolQuestions());
    }
    // Answers `count` positions by rightAt, as the screen would confirm them.
    void answer(int count) {
        for (int i = 0; i < count; ++i) {
            const int p = run->answered() + 1;
            ASSERT_TRUE(run->confirm(answerFor(run->record().at(p).poolId, rightAt(p))));
        }
    }
};

} // namespace

// Each position's question is the one an engine of the same seed chooses on the same answers,
// and stands in its slot with its texts, its passage and what it is.
TEST_F(CurrentRunTest, ThePathIsTheEnginesAndEachQuestionStandsInItsSlot) {
    start(7);
    adaptive::AdaptiveSection engine(shippedPool(), adaptive::currentSectionPlan(), {}, 7);
    for (int p = 1; p <= 23; ++p) {
        const int id = engine.nextItem();
        const state::CurrentPosition& at = run->record().at(p);
        ASSERT_EQ(at.poolId, id) << p;
        const bank::Record& r = *bank::findRecord(shippedPoolQuestions(), id);
        EXPECT_EQ(m.qtext[p].text(), r.stem.join(state::kCrLf));
        EXPECT_EQ(m.choicee[p].text(), r.choices.value(4));
        EXPECT_EQ(m.qanswer[p].num(), r.answer);
        EXPECT_EQ(m.qdisplayed[p].num(), p);
        const bool reading = adaptive::currentSectionPlan()[p - 1].kind == adaptive::ItemKind::Reading;
        EXPECT_EQ(run->readsPassage(p), reading) << p;
        if (reading) {
            EXPECT_EQ(at.passageKey, shippedPool().find(id)->passage);
            EXPECT_EQ(m.passage[p].text(),
                      shippedPoolQuestions().passages.value(at.passageKey).join(state::kCrLf));
        }
        engine.answer(rightAt(p));
        answer(1);
        EXPECT_NEAR(run->record().at(p).thetaAfter, engine.estimate().theta, 1e-12);
    }
    EXPECT_TRUE(run->allAnswered());
    EXPECT_FALSE(run->confirm(1)) << "no position is left to answer";
    EXPECT_EQ(m.numquestions.num(), 23);
    EXPECT_EQ(m.blockoffset.num(), 0);
}

// Over many seeds the shipped pool fills every position with a different question of the kind
// the plan asks for, and each passage set reads one passage.
TEST_F(CurrentRunTest, TheShippedPoolFillsEverySection) {
    const adaptive::ContentPlan& plan = adaptive::currentSectionPlan();
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        start(seed);
        answer(23);
        std::set<int> ids;
        for (int p = 1; p <= 23; ++p) {
            const state::CurrentPosition& at = run->record().at(p);
            EXPECT_TRUE(ids.insert(at.poolId).second) << seed << " at " << p;
            const bool reading = plan[p - 1].kind == adaptive::ItemKind::Reading;
            EXPECT_EQ(at.kind == state::QuestionKind::Reading, reading) << seed << " at " << p;
            if (reading && !plan[p - 1].startsGroup())
                EXPECT_EQ(at.passageKey, run->record().at(p - 1).passageKey) << seed << " at " << p;
        }
    }
}

TEST_F(CurrentRunTest, QuestionsSeenBeforeAreLeftForUnseenOnes) {
    start(3);
    const int first = run->record().at(1).poolId;
    start(3, {first});
    EXPECT_NE(run->record().at(1).poolId, first);
}

// Time runs out at position 9 with a choice marked: it and the positions after it count as
// wrong, each gets a question to study, and the mark is dropped.
TEST_F(CurrentRunTest, TheEndCountsUnansweredPositionsAsWrong) {
    start(11);
    answer(8);
    m.useranswer.set(9, 2); // marked, not confirmed
    run->finish(state::CurrentEnding::TimeRanOut);
    const state::CurrentRecord& r = run->record();
    EXPECT_TRUE(run->finished());
    EXPECT_EQ(r.unanswered, 15);
    EXPECT_EQ(r.ending, state::CurrentEnding::TimeRanOut);
    EXPECT_FALSE(m.useranswer[9].isSet());
    std::vector<int> ids;
    std::vector<bool> right;
    for (int p = 1; p <= 23; ++p) {
        ASSERT_NE(r.at(p).poolId, 0) << p;
        EXPECT_FALSE(m.qtext[p].text().isEmpty()) << p;
        EXPECT_EQ(r.at(p).answered(), p <= 8);
        ids.push_back(r.at(p).poolId);
        right.push_back(p <= 8 && rightAt(p));
    }
    const adaptive::Estimate e = estimateOf(ids, right);
    EXPECT_NEAR(r.theta, e.theta, 1e-12);
    EXPECT_NEAR(r.se, e.se, 1e-12);
    EXPECT_NEAR(r.at(23).thetaAfter, e.theta, 1e-12) << "the path ends where wrong answers lead";
    EXPECT_EQ(r.score, adaptive::sectionScore(e.theta));
    EXPECT_EQ(r.bandLow, adaptive::sectionScore(e.theta - e.se));
    EXPECT_EQ(r.bandHigh, adaptive::sectionScore(e.theta + e.se));
    EXPECT_EQ(r.percentile, adaptive::percentileOf(r.score));
    run->finish(state::CurrentEnding::Completed);
    EXPECT_EQ(r.ending, state::CurrentEnding::TimeRanOut) << "the end comes once";
}

// Edits change which answers are right for the final score, never the path taken.
TEST_F(CurrentRunTest, EditsChangeTheFinalScoreNotThePath) {
    start(5);
    answer(23);
    std::vector<double> path;
    for (int p = 1; p <= 23; ++p) path.push_back(run->record().at(p).thetaAfter);
    std::vector<bool> right;
    std::vector<int> ids;
    for (int p = 1; p <= 23; ++p) {
        right.push_back(rightAt(p));
        ids.push_back(run->record().at(p).poolId);
    }
    for (int p : {3, 6, 9}) {
        EXPECT_EQ(run->edit(p, keyOf(ids[p - 1])), state::EditResult::Made);
        EXPECT_EQ(m.useranswer[p].num(), keyOf(ids[p - 1]));
        right[p - 1] = true;
    }
    EXPECT_EQ(run->edit(12, keyOf(ids[11])), state::EditResult::Refused);
    EXPECT_EQ(run->editsLeft(), 0);
    run->finish(state::CurrentEnding::Completed);
    for (int p = 1; p <= 23; ++p) EXPECT_EQ(run->record().at(p).thetaAfter, path[p - 1]) << p;
    const adaptive::Estimate e = estimateOf(ids, right);
    EXPECT_NEAR(run->record().theta, e.theta, 1e-12);
    EXPECT_GT(run->record().theta, path.back()) << "three wrong answers made right";
    EXPECT_EQ(run->record().unanswered, 0);
    EXPECT_EQ(run->edit(3, 1), state::EditResult::Refused) << "nothing changes after the end";
}
