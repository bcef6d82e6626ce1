#pragma once
// Simulated candidates through the real engine: each has a true ability, answers every question
// by the model's chance at that ability, and ends with the engine's final estimate. The figures
// are the ones an adaptive test is judged by: bias and RMSE of the estimate, mean standard
// error, coverage of the true ability by the estimate plus or minus one standard error, the
// highest exposure of any question, and the share of the pool never used.

#include <cstdint>
#include <optional>
#include <vector>

#include "adaptive_section.h"

namespace adaptive {

struct SimulationSettings {
    int sections = 10000;
    std::uint64_t seed = 1;
    std::optional<double> theta; // every candidate at this ability; else drawn from N(0, 1)
    SelectionRules rules;
};

struct Accuracy {
    int sections = 0;
    double bias = 0; // mean of estimate - true ability
    double rmse = 0;
    double meanSe = 0;
    double coverage = 0; // share with |estimate - true| <= se
};

struct DecileRow {
    double thetaLow = 0, thetaHigh = 0; // the true abilities the decile spans
    Accuracy accuracy;
};

struct SimulationReport {
    Accuracy overall;
    double maxExposure = 0; // of any question, counting positions 2 to the end
    int maxExposureId = 0;
    // The same by kind: a passage's questions are bound to be asked more often when the pool
    // has few passages for the plan's sets.
    double maxExposureReasoning = 0, maxExposureReading = 0;
    double unusedShare = 0;         // questions of the pool no section used
    std::vector<DecileRow> deciles; // by true ability, lowest first
    double seconds = 0;             // processor time the sections took
};

SimulationReport simulate(const Pool& pool, const ContentPlan& plan,
                          const SimulationSettings& settings);

} // namespace adaptive
