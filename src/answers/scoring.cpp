/*
 * Judges each position's answer against the key, counts right answers per category, turns the
 * ability estimate into a section score and composes the score texts. The steps share the record:
 * judgePositions stores the three counts that totalRight, the testtype 0 override and both box
 * texts read; computeSectionScore sets `sectionscore`, and fillPercentileTable fills the table
 * that scoreBoxText indexes by that score.
 */
#include "scoring.h"

#include "state/number_text.h"

namespace answers {

namespace {

// Percentiles by score, from score 60 down to score 1.
constexpr std::array<int, 60> kDefaultRow = {
    99, 99, 99, 99, 99, 99, 99, 99, 99, 98, // 60-51
    97, 97, 96, 95, 94, 92, 91, 90, 87, 85, // 50-41
    83, 81, 78, 76, 73, 67, 64, 59, 58, 57, // 40-31
    50, 47, 43, 38, 35, 33, 30, 26, 23, 19, // 30-21
    17, 15, 13, 11, 9,  7,  6,  5,  4,  4,  // 20-11
    3,  2,  2,  1,  1,  1,  1,  1,  1,  1}; // 10-1
constexpr std::array<int, 60> kGreMathRow = {
    97, 97, 97, 97, 97, 97, 94, 94, 92, 90, // 60-51
    89, 86, 84, 80, 78, 76, 74, 73, 72, 68, // 50-41
    66, 63, 61, 59, 57, 54, 50, 48, 45, 42, // 40-31
    40, 37, 35, 32, 28, 27, 26, 24, 22, 18, // 30-21
    16, 14, 13, 10, 9,  8,  7,  6,  5,  4,  // 20-11
    3,  2,  2,  1,  1,  1,  1,  1,  1,  1}; // 10-1

// Index 60 − score: score 60 reads entry 0, score 1 reads entry 59; scores outside 1 to 60 give 0.
int lookUp(const std::array<int, 60>& row, int score) {
    return score >= 1 && score <= 60 ? row[60 - score] : 0;
}

// This testtype uses its own percentile row and does not judge positions 29 to 37.
constexpr int kGreMath = 2;

} // namespace

Category categoryOf(int p) {
    if ((p >= 2 && p <= 4) || (p >= 12 && p <= 15) || (p >= 22 && p <= 25) ||
        (p >= 32 && p <= 34))
        return Category::Reading;
    if ((p >= 8 && p <= 10) || (p >= 18 && p <= 20) || (p >= 28 && p <= 30) ||
        (p >= 38 && p <= 40))
        return Category::Grammar;
    // Every position outside the listed ranges, among them 1 and 41, counts as Reasoning.
    return Category::Reasoning;
}

bool isJudged(int p, int testtype) {
    // Positions 1 to 28 are always judged, 29 to 37 for every testtype but 2, and 38 to 41 only
    // for testtype 1.
    if (p >= 1 && p <= 28) return true;
    if (p >= 29 && p <= 37) return testtype != kGreMath;
    if (p >= 38 && p <= 41) return testtype == 1;
    return false;
}

WrongPositions judgePositions(state::Module1& m) {
    WrongPositions wrong{};
    int counts[3] = {0, 0, 0};
    for (int p = 1; p <= kMaxPositions; ++p) {
        if (!isJudged(p, m.testtype)) continue;
        // The displayed question's number indexes the answer key.
        const int shown = m.qdisplayed[p];
        const bool right = m.useranswer[p].num() == m.qanswer[shown].num();
        // A mismatch marks the position wrong; a match counts toward its category only when a
        // question was shown (number above 0).
        if (!right)
            wrong[p] = true;
        else if (shown > 0)
            ++counts[static_cast<int>(categoryOf(p))];
    }
    m.reasoningright = counts[static_cast<int>(Category::Reasoning)];
    m.readingright = counts[static_cast<int>(Category::Reading)];
    m.grammarright = counts[static_cast<int>(Category::Grammar)];
    return wrong;
}

int rawScore(double ability, int questnum, int numquestions) {
    // A section length of 0 cannot come from the catalogue or a checked file; the division then
    // gives an infinity or NaN, which floorToInt turns into a defined whole number.
    return state::floorToInt((questnum - 1.0) * ability / numquestions);
}

int sectionScoreFor(int raw, int testtype, int totalRight) {
    int score;
    // For a whole number, `raw > 59.9` means 60 or more. Raw 56 gives 52; raw 52 gives 47, and for
    // a testtype above 1 that becomes 50, since 47 is not yet raised because it is not below 45...
    // raw 45 gives 40, raised to 43 for testtype 2.
    if (raw > 59.9)
        score = 60;
    else if (raw > 52)
        score = raw - 4;
    else
        score = raw - 5;
    if (testtype > 1 && score < 45) score += 3;
    // For testtype 0, totals of 34 to 37 right override the score with 57 to 60.
    if (testtype == 0) {
        switch (totalRight) {
        case 37: score = 60; break;
        case 36: score = 59; break;
        case 35: score = 58; break;
        case 34: score = 57; break;
        default: break;
        }
    }
    // The score never falls below 1.
    return score < 1 ? 1 : score;
}

int defaultPercentile(int score) { return lookUp(kDefaultRow, score); }
int greMathPercentile(int score) { return lookUp(kGreMathRow, score); }

int totalRight(const state::Module1& m) {
    return m.reasoningright + m.readingright + m.grammarright;
}

void fillPercentileTable(state::Module1& m) {
    // The default row is written first and then overwritten for GRE math.
    for (int s = 1; s <= 60; ++s) m.percentiletable.set(s, defaultPercentile(s));
    if (m.testtype == kGreMath)
        for (int s = 1; s <= 60; ++s) m.percentiletable.set(s, greMathPercentile(s));
}

void computeSectionScore(state::Module1& m) {
    const int raw = rawScore(m.ability, m.questnum, m.numquestions);
    m.sectionscore = sectionScoreFor(raw, m.testtype, totalRight(m));
}

int shownScore(int sectionscore, int testtype) {
    // Testtypes from 2 show a scaled score: 45 becomes 200 + 450 = 650.
    return testtype < 2 ? sectionscore : 200 + 10 * sectionscore;
}

QString scoreBoxText(const state::Module1& m) {
    // Every number of the box stands after one space of its own.
    const auto spaced = [](long long v) { return QLatin1Char(' ') + state::plainText(v); };
    const int shown = shownScore(m.sectionscore, m.testtype);
    return QStringLiteral("SECTION SCORE: ") + spaced(shown) + state::kCrLf +
           QStringLiteral("Percentile: ") + spaced(m.percentiletable[m.sectionscore]) +
           QStringLiteral("%") + state::kCrLf + QStringLiteral("Out of ") +
           spaced(m.numquestions) + QStringLiteral(", ") + spaced(totalRight(m)) +
           QStringLiteral(" correct");
}

QString categoryBoxText(const state::Module1& m) {
    using state::plainText;
    // The lines are joined by LF then CR; showScores removes the CR before a label shows the text.
    const QString lfcr = QStringLiteral("\n\r");
    return QStringLiteral("Reading Comp:  ") + plainText(m.readingright) +
           QStringLiteral(" of 14") + lfcr + QStringLiteral("Grammar:  ") +
           plainText(m.grammarright) + QStringLiteral(" of 12") + lfcr +
           QStringLiteral("Reasoning: ") + plainText(m.reasoningright) + QStringLiteral(" of 15");
}

} // namespace answers
