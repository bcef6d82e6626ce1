#pragma once
// The constants that make a build a particular practice section: section types, pacing schedules,
// position weights, skill levels and the build configuration.

#include "shared_state.h"
#include <QString>
#include <vector>

namespace state {

enum class SkillLevel { High, Medium, Low };

struct SectionType {
    int testtype;
    int numquestions;
    int timelimit;
    std::vector<int> high, medium, low; // pacing schedules, indices 0..numquestions
    const char* labelHigh;
    const char* labelMedium;
    const char* labelLow;
};

const SectionType& sectionType(int testtype); // testtype 0..4; anything else gives type 1

struct BuildConfig {
    int testtype = 1;
    int testnumber = 2;
};
inline constexpr BuildConfig kThisBuild{1, 2};

// Configuration step of the introduction screen's load.
void writeBuildConfiguration(Module1& m, BuildConfig config = kThisBuild);
// Weight step of the introduction screen's load.
void writeWeights(Module1& m);
// The skill-level handlers' rule: section size, time limit, schedule, start position and block.
void applySkillLevel(Module1& m, SkillLevel level);

// Weight columns by position reached, index 0 unused; 0 where a column writes nothing.
double gmatWeight(int position);
double freeQuantWeight(int position);
double greWeight(int position);

} // namespace state
