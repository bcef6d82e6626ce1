/*
 * Wording shared by the report's views. Durations go through state::minutesSeconds, and blocks are
 * named by index for three or four bands. A level is worded by comparing schedules, and counts and
 * runs of positions get their own phrasing. Legend names build on blockName, so a change to the
 * block wording also changes the legend.
 */
#include "report_texts.h"

#include "state/section_log.h"

namespace report {

QString duration(int seconds) {
    return state::minutesSeconds(seconds);
}

// An index outside the table falls back to a 1-based number. For example, index 3 with three bands
// gives "block 4".
QString blockName(int block, bool fourBands) {
    static const char* const three[] = {"the easiest block", "the middle block",
                                        "the hardest block"};
    static const char* const four[] = {"the easiest block", "the lower middle block",
                                       "the upper middle block", "the hardest block"};
    const int count = fourBands ? 4 : 3;
    if (block < 0 || block >= count) return QStringLiteral("block %1").arg(block + 1);
    return QString::fromLatin1(fourBands ? four[block] : three[block]);
}

namespace {
// Returns the schedule vector stored for the level. A value outside the three named levels falls
// through to the medium schedule.
const std::vector<int>& scheduleOf(const state::SectionType& t, state::SkillLevel level) {
    switch (level) {
    case state::SkillLevel::High:
        return t.high;
    case state::SkillLevel::Medium:
        return t.medium;
    case state::SkillLevel::Low:
        return t.low;
    }
    return t.medium;
}
} // namespace

QString levelName(state::SkillLevel level) {
    switch (level) {
    case state::SkillLevel::High:
        return QStringLiteral("High");
    case state::SkillLevel::Medium:
        return QStringLiteral("Medium");
    case state::SkillLevel::Low:
        return QStringLiteral("Low");
    }
    return {};
}

// Gathers, in High, Medium, Low order, every level whose schedule equals the given level's. The
// given level always matches itself, so `same` holds at least one name before takeLast. If Medium
// and Low share one schedule, Low gives "Medium or Low"; if all three share it, "High, Medium or
// Low".
QString levelText(int testtype, const std::optional<state::SkillLevel>& level) {
    if (!level) return QStringLiteral("not recorded");
    const state::SectionType& t = state::sectionType(testtype);
    // The schedule is all the record knows of the level: levels sharing it are named together.
    QStringList same;
    for (const state::SkillLevel l :
         {state::SkillLevel::High, state::SkillLevel::Medium, state::SkillLevel::Low})
        if (scheduleOf(t, l) == scheduleOf(t, *level)) same << levelName(l);
    const QString last = same.takeLast();
    return same.isEmpty() ? last : same.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// A level the candidate chose is known for certain, so it is named alone. Otherwise the level is
// inferred from its schedule and may be ambiguous.
QString levelText(int testtype, const std::optional<state::SkillLevel>& level, bool chosen) {
    return chosen && level ? levelName(*level) : levelText(testtype, level);
}

QString questions(int n) {
    return n == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(n);
}

QString positionRun(int first, int last) {
    if (first == last) return QStringLiteral("question %1").arg(first);
    return QStringLiteral("questions %1-%2").arg(first).arg(last);
}

QString notReached(const std::vector<int>& unreached) {
    if (unreached.empty()) return {};
    // Only the first and last entries form the run, and the verb is singular only for exactly one
    // position.
    return positionRun(unreached.front(), unreached.back()) +
           (unreached.size() == 1 ? QStringLiteral(" was not reached")
                                  : QStringLiteral(" were not reached"));
}

QString scheduleSeriesName(const QString& levelName) {
    return QStringLiteral("Pace schedule (%1)").arg(levelName);
}

QString blockSeriesName(int block, bool fourBands) {
    // "the easiest block" as a legend entry: "Easiest block".
    QString name = blockName(block, fourBands).mid(4);
    name[0] = name[0].toUpper();
    return name;
}

} // namespace report
