// One adaptive section: the content plan, no question twice, seen questions avoided, the seed,
// the rescore after edits and time running out.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "adaptive/adaptive_section.h"
#include "adaptive/shipped_pool.h"
#include "independent_irt.h"

namespace {

using adaptive::AdaptiveSection;
using adaptive::ContentPlan;
using adaptive::Item;
using adaptive::ItemKind;
using adaptive::Pool;

constexpr ItemKind R = ItemKind::Reasoning;
constexpr ItemKind RC = ItemKind::Reading;

Item reasoning(int id, double b, double a = 1, double c = 0) {
    return {id, R, 0, a, b, c};
}
Item reading(int id, int passage, double b, double a = 1, double c = 0) {
    return {id, RC, passage, a, b, c};
}

// Every position asks the kind the plan gives it; each passage run holds questions of one
// passage in the passage's order, and that passage appears nowhere else; no question comes twice.
void expectPlanKept(const Pool& pool, const ContentPlan& plan, const std::vector<int>& path) {
    ASSERT_EQ(path.size(), plan.size());
    std::set<int> ids(path.begin(), path.end());
    EXPECT_EQ(ids.size(), path.size()) << "a question came twice";
    std::map<int, int> groupOfPassage;
    for (std::size_t p = 0; p < path.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "position " << p + 1);
        const Item* item = pool.find(path[p]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->kind, plan[p].kind);
        if (item->kind != RC) continue;
        const auto [it, first] = groupOfPassage.emplace(item->passage, plan[p].group);
        EXPECT_EQ(it->second, plan[p].group) << "passage " << item->passage << " split";
        if (!plan[p].startsGroup()) {
            const Item* before = pool.find(path[p - 1]);
            EXPECT_EQ(before->passage, item->passage);
            EXPECT_LT(pool.indexOf(before->id), pool.indexOf(item->id)) << "out of passage order";
        }
    }
}

TEST(ContentPlan, TheCurrentSectionInterleavesFourPassagesAmongReasoning) {
    // R, RC3, R, R, RC4, R, R, RC3, R, R, R, RC3, R, R
    const std::vector<std::pair<ItemKind, int>> runs = {{R, 1}, {RC, 3}, {R, 1},  {R, 1}, {RC, 4},
                                                        {R, 1}, {R, 1},  {RC, 3}, {R, 1}, {R, 1},
                                                        {R, 1}, {RC, 3}, {R, 1},  {R, 1}};
    const ContentPlan& plan = adaptive::currentSectionPlan();
    ASSERT_EQ(plan.size(), 23u);
    std::size_t p = 0;
    for (int g = 0; g < int(runs.size()); ++g)
        for (int i = 0; i < runs[g].second; ++i, ++p) {
            SCOPED_TRACE(testing::Message() << "position " << p + 1);
            ASSERT_LT(p, plan.size());
            EXPECT_EQ(plan[p].kind, runs[g].first);
            EXPECT_EQ(plan[p].group, g);
            EXPECT_EQ(plan[p].indexInGroup, i);
            EXPECT_EQ(plan[p].groupLength, runs[g].second);
        }
}

// Thousands of sections on the shipped pool, at abilities across the scale, with and without a
// history of seen questions, some cut short by time: the plan holds in every one.
TEST(AdaptiveSection, KeepsThePlanInEverySimulatedSection) {
    const Pool& pool = adaptive::shippedPool();
    const ContentPlan& plan = adaptive::currentSectionPlan();
    std::mt19937_64 random(20240101);
    std::normal_distribution<double> ability(0, 1.5);
    std::uniform_real_distribution<double> uniform(0, 1);
    for (int s = 0; s < 3000; ++s) {
        SCOPED_TRACE(testing::Message() << "section " << s);
        std::set<int> seen;
        if (s % 3 == 1)
            for (const Item& item : pool.items())
                if (uniform(random) < 0.5) seen.insert(item.id);
        AdaptiveSection section(pool, plan, seen, random(), {1 + s % 5, 0.5});
        const double truth = ability(random);
        const int stopAt = s % 4 == 3 ? int(uniform(random) * 23) : 23;
        while (section.answered() < stopAt) {
            const int id = section.nextItem();
            ASSERT_NE(id, 0);
            section.answer(uniform(random) <
                           independent::chanceRight({1, pool.find(id)->b, 0.2}, truth));
        }
        section.fillUnansweredAsWrong();
        expectPlanKept(pool, plan, section.path());
        if (testing::Test::HasFailure()) return;
    }
}

// A pool with passages of every length the plan asks for and a short one: a passage too short
// for its run is taken only when no other fits.
TEST(AdaptiveSection, TakesAShortPassageOnlyWhenNoneIsLongEnough) {
    const ContentPlan plan = adaptive::planOf({{RC, 3}, {RC, 3}});
    const Pool pool({reading(1, 10, 0), reading(2, 10, 0), reading(3, 20, 2), reading(4, 20, 2),
                     reading(5, 20, 2)});
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        AdaptiveSection section(pool, plan, {}, seed);
        section.fillUnansweredAsWrong();
        const std::vector<int> expected = {3, 4, 5, 1, 2};
        EXPECT_EQ(section.path(), expected);
        EXPECT_EQ(section.nextItem(), 0) << "nothing left to give";
    }
}

// Seen questions: a pool of reasoning questions whose difficulties put one unseen question just
// inside, or just outside, the window around the best (seen) one.
struct SeenCase {
    const char* name;
    double unseenDifficulty;
    int expected; // the first question chosen at theta 0
};

TEST(AdaptiveSection, AvoidsSeenQuestionsOnlyWhenAnUnseenOneFits) {
    const std::vector<SeenCase> cases = {
        {"unseen 0.3 away", 0.3, 2},
        {"unseen 0.5 away", -0.5, 2},
        {"unseen 0.6 away", 0.6, 1},
        {"unseen 2 away", -2, 1},
    };
    for (const SeenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No guessing floor: an item tells most at its own difficulty, so the best at theta 0
        // is question 1 (b = 0).
        const Pool pool({reasoning(1, 0), reasoning(2, c.unseenDifficulty), reasoning(3, 3, 1),
                         reasoning(4, -3)});
        const std::set<int> seen = {1, 3, 4};
        for (std::uint64_t seed = 0; seed < 30; ++seed) {
            AdaptiveSection section(pool, adaptive::planOf({{R, 1}}), seen, seed, {1, 0.5});
            EXPECT_EQ(section.nextItem(), c.expected);
        }
    }
}

// With randomesque choice among several, a seen question is still never among those drawn
// while an unseen one fits; without any seen questions, each of the k best comes up.
TEST(AdaptiveSection, RandomesqueChoiceDrawsOnlyUnseenWhenOneFits) {
    const Pool pool({reasoning(1, 0), reasoning(2, 0.1), reasoning(3, -0.1), reasoning(4, 0.2),
                     reasoning(5, 2.5), reasoning(6, -2.5)});
    std::set<int> drawnWithHistory, drawnFresh;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        AdaptiveSection withHistory(pool, adaptive::planOf({{R, 1}}), {1, 3}, seed, {3, 0.5});
        drawnWithHistory.insert(withHistory.nextItem());
        AdaptiveSection fresh(pool, adaptive::planOf({{R, 1}}), {}, seed, {3, 0.5});
        drawnFresh.insert(fresh.nextItem());
    }
    EXPECT_EQ(drawnWithHistory, (std::set<int>{2, 4, 5}));
    EXPECT_EQ(drawnFresh, (std::set<int>{1, 2, 3}));
}

// Questions with the same parameters tell the same: every one of them can be drawn, not only the
// first k the pool lists, and the same holds for the questions a passage's set takes.
TEST(AdaptiveSection, EquallyInformativeQuestionsAllComeUp) {
    std::vector<Item> items;
    for (int id = 1; id <= 6; ++id)
        items.push_back(reasoning(id, 0, 1, 0.2));
    for (int id = 11; id <= 16; ++id)
        items.push_back(reading(id, 1, 0, 1, 0.2));
    const Pool pool(items);
    const ContentPlan plan = adaptive::planOf({{R, 1}, {RC, 3}});
    std::map<int, int> drawn;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        AdaptiveSection section(pool, plan, {}, seed, {3, 0.5});
        section.fillUnansweredAsWrong();
        for (int id : section.path())
            ++drawn[id];
    }
    for (const Item& item : items) {
        // Each reasoning question opens about one section in six, each reading question is in
        // about half the sets.
        const double expected = item.kind == R ? 300 / 6.0 : 300 / 2.0;
        EXPECT_NEAR(drawn[item.id], expected, expected * 0.4) << "question " << item.id;
    }
}

// A passage counts as seen when any of its questions was met; it gives way to an unseen passage
// whose set lies within the window, and is taken when none does.
TEST(AdaptiveSection, AvoidsSeenPassagesOnlyWhenAnUnseenOneFits) {
    const ContentPlan plan = adaptive::planOf({{RC, 2}});
    for (const auto& [unseenDifficulty, expectedPassage] :
         std::vector<std::pair<double, int>>{{0.4, 20}, {0.7, 10}}) {
        SCOPED_TRACE(unseenDifficulty);
        const Pool pool({reading(1, 10, 0), reading(2, 10, 0), reading(3, 20, unseenDifficulty),
                         reading(4, 20, unseenDifficulty)});
        AdaptiveSection section(pool, plan, {2}, 7, {1, 0.5, 1});
        section.fillUnansweredAsWrong();
        for (int id : section.path())
            EXPECT_EQ(pool.find(id)->passage, expectedPassage);
    }
}

// The answers of a simulated candidate at ability `truth`, drawn from a stream of their own.
std::vector<int> runSection(AdaptiveSection& section, const Pool& pool, double truth,
                            std::uint64_t answerSeed) {
    std::mt19937_64 random(answerSeed);
    std::uniform_real_distribution<double> uniform(0, 1);
    while (!section.finished()) {
        const int id = section.nextItem();
        const Item* item = pool.find(id);
        section.answer(uniform(random) <
                       independent::chanceRight({item->a, item->b, item->c}, truth));
    }
    return section.path();
}

TEST(AdaptiveSection, TheSameSeedAnswersAndHistoryGiveTheSameSection) {
    const Pool& pool = adaptive::shippedPool();
    const std::set<int> seen = {5, 6, 7, 43, 44, 45, 90, 100};
    for (std::uint64_t seed : {0ull, 1ull, 99ull, 1ull << 40}) {
        AdaptiveSection first(pool, adaptive::currentSectionPlan(), seen, seed);
        AdaptiveSection second(pool, adaptive::currentSectionPlan(), seen, seed);
        runSection(first, pool, 0.3, 5);
        runSection(second, pool, 0.3, 5);
        EXPECT_EQ(first.path(), second.path());
        EXPECT_EQ(first.answers(), second.answers());
        ASSERT_EQ(first.trajectory().size(), second.trajectory().size());
        for (std::size_t p = 0; p < first.trajectory().size(); ++p) {
            EXPECT_EQ(first.trajectory()[p].theta, second.trajectory()[p].theta);
            EXPECT_EQ(first.trajectory()[p].se, second.trajectory()[p].se);
        }
    }
}

TEST(AdaptiveSection, DifferentSeedsGiveDifferentSections) {
    const Pool& pool = adaptive::shippedPool();
    std::set<std::vector<int>> paths;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        AdaptiveSection section(pool, adaptive::currentSectionPlan(), {}, seed);
        paths.insert(runSection(section, pool, 0.3, 5)); // the same answers stream
    }
    EXPECT_EQ(paths.size(), 20u);
}

std::vector<std::pair<independent::Params, bool>>
patternOf(const Pool& pool, const std::vector<int>& path, const std::vector<bool>& right) {
    std::vector<std::pair<independent::Params, bool>> out;
    for (std::size_t p = 0; p < path.size(); ++p) {
        const Item* item = pool.find(path[p]);
        out.push_back({{item->a, item->b, item->c}, p < right.size() && right[p]});
    }
    return out;
}

TEST(AdaptiveSection, TheEstimateAfterEachAnswerIsThePosteriorOfTheAnswersSoFar) {
    const Pool& pool = adaptive::shippedPool();
    AdaptiveSection section(pool, adaptive::currentSectionPlan(), {}, 11);
    runSection(section, pool, -0.4, 3);
    for (std::size_t p = 0; p < section.path().size(); p += 5) {
        const std::vector<int> upTo(section.path().begin(), section.path().begin() + p + 1);
        const auto expected =
            independent::posteriorMoments(patternOf(pool, upTo, section.answers()));
        EXPECT_NEAR(section.trajectory()[p].theta, expected.mean, 1e-4) << "position " << p + 1;
        EXPECT_NEAR(section.trajectory()[p].se, expected.sd, 1e-4) << "position " << p + 1;
    }
    const auto final =
        independent::posteriorMoments(patternOf(pool, section.path(), section.answers()));
    EXPECT_NEAR(section.estimate().theta, final.mean, 1e-4);
}

// Edits in the review change the rightness of answers: the final estimate follows them, the path
// and the estimates along it stay as they were.
TEST(AdaptiveSection, RescoreAfterEditsKeepsThePathAndFollowsTheEditedAnswers) {
    const Pool& pool = adaptive::shippedPool();
    AdaptiveSection section(pool, adaptive::currentSectionPlan(), {}, 4);
    runSection(section, pool, 0.8, 9);
    const std::vector<int> path = section.path();
    const std::vector<bool> answers = section.answers();
    std::vector<double> thetas;
    for (const auto& e : section.trajectory())
        thetas.push_back(e.theta);

    std::vector<bool> edited = answers;
    for (int p : {0, 4, 9, 15, 22})
        edited[p] = !edited[p];
    const std::vector<std::pair<const char*, std::vector<bool>>> edits = {
        {"unchanged", answers},
        {"five flipped", edited},
        {"all right", std::vector<bool>(23, true)},
        {"only the first ten given, the rest counted wrong",
         std::vector<bool>(answers.begin(), answers.begin() + 10)},
    };
    for (const auto& [name, right] : edits) {
        SCOPED_TRACE(name);
        const adaptive::Estimate rescored = section.rescore(right);
        const auto expected = independent::posteriorMoments(patternOf(pool, path, right));
        EXPECT_NEAR(rescored.theta, expected.mean, 1e-4);
        EXPECT_NEAR(rescored.se, expected.sd, 1e-4);
        EXPECT_EQ(section.path(), path);
        EXPECT_EQ(section.answers(), answers);
        std::vector<double> after;
        for (const auto& e : section.trajectory())
            after.push_back(e.theta);
        EXPECT_EQ(after, thetas);
    }
    EXPECT_GT(section.rescore(std::vector<bool>(23, true)).theta, section.estimate().theta);
}

// Time runs out after some answers, with or without a question on screen: every position left
// counts as wrong and gets a question, as the plan says.
TEST(AdaptiveSection, TimeRunningOutCountsTheRestWrongAndCompletesThePath) {
    const Pool& pool = adaptive::shippedPool();
    const ContentPlan& plan = adaptive::currentSectionPlan();
    for (int answeredBefore : {0, 2, 3, 9, 22, 23}) {
        for (bool onScreen : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << answeredBefore << " answered, question on screen " << onScreen);
            AdaptiveSection section(pool, plan, {}, 17);
            for (int p = 0; p < answeredBefore; ++p) {
                section.nextItem();
                section.answer(true);
            }
            if (onScreen) section.nextItem();
            EXPECT_EQ(section.fillUnansweredAsWrong(), 23 - answeredBefore);
            EXPECT_TRUE(section.finished());
            expectPlanKept(pool, plan, section.path());
            std::vector<bool> expected(23, false);
            std::fill(expected.begin(), expected.begin() + answeredBefore, true);
            EXPECT_EQ(section.answers(), expected);
            EXPECT_EQ(section.trajectory().size(), 23u);
            const auto moments =
                independent::posteriorMoments(patternOf(pool, section.path(), expected));
            EXPECT_NEAR(section.estimate().theta, moments.mean, 1e-4);
            EXPECT_EQ(section.fillUnansweredAsWrong(), 0) << "a second call finds nothing left";
        }
    }
}

// An answer with no question waiting changes nothing.
TEST(AdaptiveSection, AnAnswerWithoutAQuestionIsIgnored) {
    const Pool& pool = adaptive::shippedPool();
    AdaptiveSection section(pool, adaptive::currentSectionPlan(), {}, 2);
    section.answer(true);
    EXPECT_EQ(section.answered(), 0);
    const int first = section.nextItem();
    EXPECT_EQ(section.nextItem(), first) << "the same question until it is answered";
    section.answer(true);
    section.answer(true);
    EXPECT_EQ(section.answered(), 1);
}

} // namespace
