// The model's curve, its information and the EAP estimate against the independent computation
// in independent_irt.h.
#include <gtest/gtest.h>

#include "adaptive/estimate.h"
#include "adaptive/item_response.h"
#include "independent_irt.h"

namespace {

using adaptive::Item;

// Builds an engine item from only a, b and c, leaving its other fields at their defaults, so the
// engine and the independent computation see the same curve.
Item itemOf(double a, double b, double c) {
    Item item;
    item.a = a;
    item.b = b;
    item.c = c;
    return item;
}

// Curves with a guess floor around the middle, plus sharp and flat ones without a floor far out at
// b 4 and -4, where the tails test precision.
const std::vector<independent::Params> kCurves = {{1, 0, 0.2}, {1, -1, 0.2}, {1, 1, 0.2},
                                                  {2.5, 4, 0}, {0.3, -4, 0}, {1.4, 0.7, 0.25}};

TEST(ItemResponse, ProbabilityAndInformationMatchTheModelComputedAfresh) {
    for (const auto& p : kCurves) {
        const Item item = itemOf(p.a, p.b, p.c);
        // A step of 0.25 is exact in binary, so the loop reaches 6 itself: 49 points from -6.
        for (double theta = -6; theta <= 6; theta += 0.25) {
            SCOPED_TRACE(testing::Message()
                         << "a " << p.a << " b " << p.b << " c " << p.c << " theta " << theta);
            EXPECT_NEAR(adaptive::probabilityRight(item, theta), independent::chanceRight(p, theta),
                        1e-12);
            const double info = independent::informationAt(p, theta);
            // The tolerance is relative because the reference takes a numerical derivative; the
            // 1e-12 term keeps the bound above zero where information nearly vanishes, as for a
            // 2.5, b 4 at theta -6.
            EXPECT_NEAR(adaptive::information(item, theta), info, 1e-6 * info + 1e-12);
        }
    }
}

// A guess floor moves the most informative point above the difficulty; without one it is at b.
TEST(ItemResponse, InformationPeaksWhereTheModelSays) {
    const Item noGuess = itemOf(1.3, 0.4, 0);
    EXPECT_GT(adaptive::information(noGuess, 0.4), adaptive::information(noGuess, 0.35));
    EXPECT_GT(adaptive::information(noGuess, 0.4), adaptive::information(noGuess, 0.45));
    // For 3PL the peak lies at b + ln((1 + sqrt(1 + 8c)) / 2) / (1.702 a); with a 1.3 and c 0.2
    // that is about 0.4 + 0.12, so 0.5 is nearer the peak than b.
    const Item guessed = itemOf(1.3, 0.4, 0.2);
    EXPECT_GT(adaptive::information(guessed, 0.5), adaptive::information(guessed, 0.4));
}

// A named answer pattern kept in the independent parameters, so both computations read the same
// answers; the name labels any failure.
struct PatternCase {
    const char* name;
    std::vector<std::pair<independent::Params, bool>> answers;
};

// n copies of one item with one answer; n of 0 gives an empty pattern.
std::vector<std::pair<independent::Params, bool>> repeated(independent::Params p, bool right,
                                                           int n) {
    return std::vector<std::pair<independent::Params, bool>>(n, {p, right});
}

std::vector<PatternCase> patterns() {
    const independent::Params easy{1, -1, 0.2}, middle{1, 0, 0.2}, hard{1, 1, 0.2};
    const independent::Params veryHardSharp{2.5, 4, 0}, veryEasySharp{2.5, -4, 0};
    const independent::Params veryHardFlat{0.3, 4, 0}, veryEasyFlat{0.3, -4, 0};
    std::vector<PatternCase> cases = {
        {"no answers", {}},
        {"one right", {{middle, true}}},
        {"one wrong", {{middle, false}}},
        {"one right, very hard and sharp", {{veryHardSharp, true}}},
        {"one wrong, very easy and sharp", {{veryEasySharp, false}}},
        {"23 right", repeated(hard, true, 23)},
        {"23 wrong", repeated(easy, false, 23)},
        {"23 right, very hard and sharp", repeated(veryHardSharp, true, 23)},
        {"23 wrong, very easy and sharp", repeated(veryEasySharp, false, 23)},
        {"23 right, very hard and flat", repeated(veryHardFlat, true, 23)},
        {"23 wrong, very easy and flat", repeated(veryEasyFlat, false, 23)},
        {"right on the easy, wrong on the hard",
         {{easy, true},
          {easy, true},
          {middle, true},
          {middle, false},
          {hard, false},
          {hard, false}}},
        {"wrong on the easy, right on the hard (an unlikely pattern)",
         {{easy, false}, {easy, false}, {hard, true}, {hard, true}}},
        {"extremes mixed",
         {{veryEasySharp, true},
          {veryHardSharp, false},
          {veryEasyFlat, false},
          {veryHardFlat, true},
          {{1.4, 0.7, 0.25}, true},
          {{0.8, -0.3, 0.2}, false}}},
    };
    // A long alternating run over every difficulty of the provisional pool.
    PatternCase mixed{"alternating over three difficulties", {}};
    // Three difficulties against two answers repeat only every six steps, so each difficulty gets
    // both right and wrong answers: 12 right and 11 wrong in all.
    for (int i = 0; i < 23; ++i)
        mixed.answers.push_back({i % 3 == 0 ? easy : i % 3 == 1 ? middle : hard, i % 2 == 0});
    cases.push_back(mixed);
    return cases;
}

std::vector<std::pair<Item, bool>> asItems(const PatternCase& pattern) {
    std::vector<std::pair<Item, bool>> out;
    for (const auto& [p, right] : pattern.answers)
        out.push_back({itemOf(p.a, p.b, p.c), right});
    return out;
}

// Each pattern is checked twice, whole through estimateFor and answer by answer through Posterior,
// both to 1e-4 against the quadrature.
TEST(Estimate, EapAndItsErrorMatchAnIndependentQuadrature) {
    for (const PatternCase& pattern : patterns()) {
        SCOPED_TRACE(pattern.name);
        const independent::Moments expected = independent::posteriorMoments(pattern.answers);
        const adaptive::Estimate whole = adaptive::estimateFor(asItems(pattern));
        EXPECT_NEAR(whole.theta, expected.mean, 1e-4);
        EXPECT_NEAR(whole.se, expected.sd, 1e-4);

        // Added one answer at a time, the posterior gives the same figures.
        adaptive::Posterior stepwise;
        // Answers are added in the pattern's own order; the estimate is read only after the last.
        for (const auto& [item, right] : asItems(pattern))
            stepwise.add(item, right);
        EXPECT_NEAR(stepwise.estimate().theta, expected.mean, 1e-4);
        EXPECT_NEAR(stepwise.estimate().se, expected.sd, 1e-4);
    }
}

// The figures the test relies on are the ones the independent computation gives (so that a
// table of patterns that all happened to land near 0 could not pass by accident).
TEST(Estimate, PatternsSpreadOverTheScale) {
    const auto all = patterns();
    // A name missing from the table gives zero moments, which fails the checks below rather than
    // passing them.
    const auto momentsOf = [&](const char* name) {
        for (const auto& p : all)
            if (std::string(p.name) == name) return independent::posteriorMoments(p.answers);
        return independent::Moments{};
    };
    // Twenty-three right answers on sharp items at difficulty 4 must carry the mean beyond 4, far
    // from the prior.
    EXPECT_GT(momentsOf("23 right, very hard and sharp").mean, 4);
    EXPECT_LT(momentsOf("23 wrong, very easy and sharp").mean, -4);
    // With no answers the posterior is the standard normal prior itself, so mean 0 and sd 1 hold
    // to 1e-9.
    EXPECT_NEAR(momentsOf("no answers").mean, 0, 1e-9);
    EXPECT_NEAR(momentsOf("no answers").sd, 1, 1e-9);
}

} // namespace
