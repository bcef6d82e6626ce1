/*
 * Holds fixed per-section data and writes it into Module1. kSections has one row per section type
 * 0 to 4, each with its question count, time limit, three pace schedules and three labels chosen
 * by SkillLevel. The weight tables give a weight per position through bounds-checked accessors.
 * writeBuildConfiguration sets testtype, testnumber and freequant, which writeWeights then reads,
 * so it must run first. applySkillLevel reads testtype and resets the section's position, ability
 * and pacing.
 */
#include "catalogue.h"

#include <array>

namespace state {
namespace {

// Every pace schedule starts at 0, never decreases and has one entry more than its section's
// question count: 38 here for 37 questions.
const std::vector<int> kQuant = {0,    155,  305,  455,  605,  750,  895,  1040, 1185, 1330,
                                 1475, 1615, 1755, 1895, 2035, 2170, 2305, 2440, 2575, 2710,
                                 2845, 2975, 3100, 3215, 3325, 3425, 3525, 3620, 3715, 3805,
                                 3890, 3975, 4060, 4140, 4220, 4300, 4380, 4500};

const std::vector<int> kVerbalHigh = {
    0,    135,  270,  400,  530,  660,  785,  910,  1025, 1140, 1255, 1370, 1485, 1595,
    1705, 1815, 1925, 2035, 2145, 2250, 2355, 2460, 2565, 2670, 2775, 2880, 2985, 3090,
    3195, 3300, 3405, 3505, 3605, 3705, 3805, 3905, 4005, 4100, 4190, 4280, 4370, 4500};
// Shared by the medium and low Verbal levels; only the high level has its own schedule.
const std::vector<int> kVerbalMediumLow = {
    0,    140,  280,  415,  550,  685,  820,  955,  1085, 1215, 1345, 1470, 1590, 1710,
    1830, 1950, 2065, 2180, 2295, 2410, 2525, 2640, 2750, 2855, 2955, 3050, 3145, 3240,
    3335, 3430, 3525, 3615, 3705, 3795, 3885, 3970, 4055, 4140, 4225, 4310, 4390, 4500};

const std::vector<int> kGreMathHigh = {0,    100,  205,  310,  415,  520,  625,  730,
                                       830,  930,  1030, 1130, 1230, 1325, 1420, 1515,
                                       1610, 1705, 1800, 1890, 1980, 2070, 2160, 2250,
                                       2340, 2430, 2520, 2610, 2700};
const std::vector<int> kGreMathMedium = {0,    110,  220,  330,  440,  550,  655,  760,
                                         865,  970,  1075, 1180, 1285, 1385, 1485, 1585,
                                         1685, 1785, 1870, 1955, 2040, 2125, 2210, 2295,
                                         2380, 2460, 2540, 2620, 2700};
const std::vector<int> kGreMathLow = {0,    105,  210,  315,  420,  525,  630,  735,
                                      840,  945,  1045, 1145, 1245, 1345, 1445, 1540,
                                      1635, 1730, 1825, 1920, 2010, 2100, 2190, 2275,
                                      2360, 2445, 2530, 2615, 2700};

const std::vector<int> kGreVerbalHigh = {0,    50,   100,  150,  200,  250,  305,  360,
                                         415,  470,  525,  590,  660,  730,  795,  860,
                                         925,  990,  1055, 1120, 1185, 1250, 1315, 1380,
                                         1440, 1500, 1560, 1620, 1680, 1740, 1800};
const std::vector<int> kGreVerbalMedium = {0,    50,   100,  150,  200,  245,  290,  335,
                                           380,  435,  490,  555,  625,  695,  765,  835,
                                           905,  975,  1045, 1110, 1175, 1240, 1305, 1370,
                                           1435, 1500, 1560, 1620, 1680, 1740, 1800};
const std::vector<int> kGreVerbalLow = {0,    45,   90,   135,  185,  235,  285,  335,
                                        390,  445,  500,  560,  625,  695,  765,  835,
                                        905,  975,  1045, 1110, 1175, 1240, 1305, 1370,
                                        1435, 1500, 1560, 1620, 1680, 1740, 1800};

const std::vector<int> kAnalyticalHigh = {
    0,    100,  200,  305,  410,  520,  630,  740,  850,  955,  1060, 1165,
    1270, 1375, 1480, 1585, 1690, 1795, 1900, 2005, 2110, 2215, 2320, 2425,
    2525, 2625, 2725, 2825, 2925, 3025, 3125, 3220, 3315, 3410, 3505, 3600};
const std::vector<int> kAnalyticalMedium = {
    0,    110,  220,  330,  440,  550,  660,  770,  880,  990,  1095, 1200,
    1305, 1410, 1515, 1620, 1725, 1830, 1935, 2040, 2145, 2245, 2345, 2445,
    2545, 2645, 2745, 2840, 2935, 3030, 3125, 3220, 3315, 3410, 3505, 3600};
const std::vector<int> kAnalyticalLow = {
    0,    115,  230,  345,  460,  575,  690,  800,  910,  1020, 1130, 1235,
    1340, 1445, 1550, 1655, 1760, 1865, 1965, 2065, 2165, 2265, 2365, 2460,
    2555, 2650, 2745, 2840, 2935, 3030, 3125, 3220, 3315, 3410, 3505, 3600};

// Rows are indexed by testtype, so their order must match the type numbers; the quantitative row
// uses kQuant at every level.
const std::array<SectionType, 5> kSections = {{
    {0, 37, 4499, kQuant, kQuant, kQuant, "Quantitative", "Quantitative", "Quantitative"},
    {1, 41, 4499, kVerbalHigh, kVerbalMediumLow, kVerbalMediumLow, "Verbal", "Verbal", "Verbal"},
    {2, 28, 2699, kGreMathHigh, kGreMathMedium, kGreMathLow, "GRE-Quantitative", "GRE-Math",
     "GRE-Quantitative"},
    {3, 30, 1799, kGreVerbalHigh, kGreVerbalMedium, kGreVerbalLow, "GRE-Verbal", "GRE-Verbal",
     "GRE-Verbal"},
    {4, 35, 3599, kAnalyticalHigh, kAnalyticalMedium, kAnalyticalLow, "GRE-Anlytical",
     "GRE-Analytical", "GRE-Analytical"},
}};

// Weights by position reached (index = position, 0 and 1 unused).
constexpr std::array<double, 43> kGmatWeights = {
    0,   0,   1.8, 1.8, 1.5, 1.3, 1.3, 1,   1,   1,   0.7, 0.7, 0.7, 0.7, 0.5,
    0.7, 0.7, 0.7, 0.6, 0.6, 0.6, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
    0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.2, 0.2, 0.2, 0.2};
// Used instead of kGmatWeights when freequant is 1; the two tables differ only at positions 2 to
// 9.
constexpr std::array<double, 43> kFreeQuantWeights = {
    0,   0,   3.1, 3,   1,   1,   1,   1,   0.8, 0.8, 0.7, 0.7, 0.7, 0.7, 0.5,
    0.7, 0.7, 0.7, 0.6, 0.6, 0.6, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
    0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.2, 0.2, 0.2, 0.2};
// Covers positions up to 36; as in the other tables, positions 0 and 1 are unused.
constexpr std::array<double, 37> kGreWeights = {
    0,   0,   1.8, 1.5, 1.5, 1.3, 1.3, 1.3, 1.3, 1.3, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1,   1,   1.1,
    1,   1,   1,   1,   0.9, 0.9, 0.6, 0.8, 0.8, 0.8, 0.7, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};

} // namespace

const SectionType& sectionType(int testtype) {
    // Any type outside 0 to 4 falls back to the type 1 row, so sectionType(7) returns type 1's
    // data.
    return testtype >= 0 && testtype <= 4 ? kSections[testtype] : kSections[1];
}

// Positions outside a table weigh 0 instead of being read past its end.
double gmatWeight(int p) { return p >= 2 && p <= 42 ? kGmatWeights[p] : 0; }
double freeQuantWeight(int p) { return p >= 2 && p <= 42 ? kFreeQuantWeights[p] : 0; }
double greWeight(int p) { return p >= 2 && p <= 36 ? kGreWeights[p] : 0; }

void writeBuildConfiguration(Module1& m, BuildConfig config) {
    m.testtype = config.testtype;
    // freequant is cleared first so a 1 from an earlier configuration does not carry over; only
    // type 0 with test 1 sets it again.
    m.freequant = 0;
    m.testnumber = config.testnumber;
    m.offermore = 0;
    if (m.testtype == 0 && m.testnumber == 1) m.freequant = 1;
    m.printenabled = 1;
}

void writeWeights(Module1& m) {
    if (m.testtype < 2) {
        // Types 0 and 1 fill positions 2 to 42; the others fill 2 to 36 and leave any later
        // positions as they were.
        for (int p = 2; p <= 42; ++p) m.catweight.set(p, gmatWeight(p));
    } else {
        for (int p = 2; p <= 36; ++p) m.catweight.set(p, greWeight(p));
    }
    // Overwrites positions 2 to 42 a second time, so with freequant 1 positions 2 and 3 end at 3.1
    // and 3 rather than 1.8.
    if (m.freequant == 1) {
        for (int p = 2; p <= 42; ++p) m.catweight.set(p, freeQuantWeight(p));
    }
}

void applySkillLevel(Module1& m, SkillLevel level) {
    const SectionType& t = sectionType(m.testtype);
    // Any level other than High or Medium takes the low schedule and the low label.
    const std::vector<int>& schedule = level == SkillLevel::High     ? t.high
                                       : level == SkillLevel::Medium ? t.medium
                                                                     : t.low;
    m.timelimit = t.timelimit;
    // Copies only as many entries as the schedule has, starting at index 0; later paceschedule
    // entries are left untouched.
    for (int i = 0; i < static_cast<int>(schedule.size()); ++i) m.paceschedule.set(i, schedule[i]);
    m.pacequestion = 1;
    m.ability = 30;
    m.questnum = 1;
    m.numquestions = t.numquestions;
    // planMathFigure compares blockoffset with numquestions, so that comparison holds right after
    // this call.
    m.blockoffset = t.numquestions;
    m.sectionlabel = QString::fromLatin1(level == SkillLevel::High     ? t.labelHigh
                                         : level == SkillLevel::Medium ? t.labelMedium
                                                                       : t.labelLow);
}

} // namespace state
