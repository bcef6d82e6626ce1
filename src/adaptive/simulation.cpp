/*
 * Runs simulated candidates through the adaptive engine and scores its final estimates against
 * their true abilities. Each section draws a true ability, unless one fixed ability is set. It
 * then answers every question the engine picks by a uniform draw against the model's chance of a
 * right answer. The exposure and used-question tallies over pool indices and the list of outcomes
 * fill one report. That report holds overall accuracy, exposure by kind, the unused share and
 * accuracy per decile of true ability.
 */
#include "simulation.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

namespace adaptive {

namespace {

// One finished section: its true ability and the engine's final estimate, kept so that the deciles
// can later be formed by sorting on truth.
struct Outcome {
    double truth = 0;
    Estimate estimate;
};

// One seed per section from the run's seed, so that sections do not share a random stream.
std::uint64_t sectionSeed(std::uint64_t seed, int section) {
    // Adding a multiple of section + 1 separates the sections before the shifts and
    // multiplications spread every input bit over the result, so even section 0 does not reuse the
    // raw seed.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (std::uint64_t(section) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Mean signed error, root mean square error, mean standard error and coverage over a range. For
// errors +0.2 and -0.4 with se 0.3 each, bias is -0.1, RMSE is sqrt(0.1) ≈ 0.316 and coverage is
// 0.5.
Accuracy accuracyOf(std::vector<Outcome>::const_iterator from,
                    std::vector<Outcome>::const_iterator to) {
    Accuracy a;
    a.sections = int(to - from);
    // An empty range returns all zeros rather than dividing by zero.
    if (a.sections == 0) return a;
    double error = 0, squared = 0, se = 0, covered = 0;
    for (auto o = from; o != to; ++o) {
        const double e = o->estimate.theta - o->truth;
        error += e;
        squared += e * e;
        se += o->estimate.se;
        covered += std::abs(e) <= o->estimate.se ? 1 : 0;
    }
    a.bias = error / a.sections;
    a.rmse = std::sqrt(squared / a.sections);
    a.meanSe = se / a.sections;
    a.coverage = covered / a.sections;
    return a;
}

// Processor time of the whole process, so work on any of its threads counts.
double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

} // namespace

SimulationReport simulate(const Pool& pool, const ContentPlan& plan,
                          const SimulationSettings& settings) {
    const double started = processorSeconds();
    // Abilities come from their own stream seeded by the run's seed, so a fixed theta draws
    // nothing and leaves the answer streams unchanged.
    std::mt19937_64 abilities(settings.seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<Outcome> outcomes;
    outcomes.reserve(settings.sections);
    std::vector<int> exposures(pool.size(), 0);
    std::vector<bool> everUsed(pool.size(), false);

    for (int s = 0; s < settings.sections; ++s) {
        const double truth = settings.theta ? *settings.theta : normal(abilities);
        const std::uint64_t seed = sectionSeed(settings.seed, s);
        // The answer stream is seeded from the section's seed altered by a constant, so it differs
        // from the seed the section itself is given.
        std::mt19937_64 answers(seed ^ 0x5DEECE66Dull);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        AdaptiveSection section(pool, plan, {}, seed, settings.rules);
        while (!section.finished()) {
            const int id = section.nextItem();
            // An id of 0 ends the section's loop even when the engine does not report it finished.
            if (id == 0) break;
            // A right answer when the draw falls below the model's chance: with a chance of 0.7, a
            // draw of 0.65 is right and 0.75 is wrong.
            section.answer(uniform(answers) < probabilityRight(*pool.find(id), truth));
        }
        const std::vector<int>& path = section.path();
        for (std::size_t p = 0; p < path.size(); ++p) {
            const int i = pool.indexOf(path[p]);
            everUsed[i] = true;
            // The first position marks the question used but does not count as exposure.
            if (p > 0) ++exposures[i];
        }
        outcomes.push_back({truth, section.estimate()});
    }

    SimulationReport r;
    r.overall = accuracyOf(outcomes.begin(), outcomes.end());
    // The guard keeps max_element off an empty pool and the rates off a zero divisor.
    if (settings.sections > 0 && pool.size() > 0) {
        const auto most = std::max_element(exposures.begin(), exposures.end());
        r.maxExposure = double(*most) / settings.sections;
        // On a tie, max_element gives the first index, so the lowest pool index is reported.
        r.maxExposureId = pool.items()[most - exposures.begin()].id;
        r.unusedShare = double(std::count(everUsed.begin(), everUsed.end(), false)) / pool.size();
        for (int i = 0; i < pool.size(); ++i) {
            const double rate = double(exposures[i]) / settings.sections;
            // Any kind other than Reading counts toward the reasoning maximum.
            double& highest = pool.items()[i].kind == ItemKind::Reading ? r.maxExposureReading
                                                                        : r.maxExposureReasoning;
            highest = std::max(highest, rate);
        }
    }
    std::sort(outcomes.begin(), outcomes.end(),
              [](const Outcome& x, const Outcome& y) { return x.truth < y.truth; });
    const int n = int(outcomes.size());
    // Deciles need at least ten outcomes so that none is empty. With 25 outcomes the integer
    // bounds fall at 0, 2, 5, 7, 10 and so on, giving deciles of 2 and 3.
    for (int d = 0; d < 10 && n >= 10; ++d) {
        const auto from = outcomes.begin() + n * d / 10;
        const auto to = outcomes.begin() + n * (d + 1) / 10;
        r.deciles.push_back({from->truth, (to - 1)->truth, accuracyOf(from, to)});
    }
    r.seconds = processorSeconds() - started;
    return r;
}

} // namespace adaptive
