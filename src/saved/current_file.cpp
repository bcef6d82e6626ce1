/*
 * Writes and reads the file of a current section as Latin-1 comma-separated lines ending in CRLF.
 * The file holds a format line, a section line, then one line per position. Reading splits the
 * lines and parses each field into the optionals of Staged. It then checks every value against the
 * others, the pool and the bank, and only then applies them to Module1 and the CurrentRecord. A
 * file that fails any step leaves both untouched. reviewCurrentTest wraps this with reading the
 * bytes and setting the line endings.
 */
#include "current_file.h"

#include <QFile>
#include <QStringList>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "adaptive/final_score.h"
#include "adaptive/pool_slots.h"
#include "joined_text.h"
#include "saved_file_lines.h"
#include "state/current_format.h"

namespace saved {

namespace {

constexpr int kPositions = state::kCurrentQuestions;
// The format line and the section line come before the position lines.
constexpr int kLines = kPositions + 2;
constexpr char kFormatLine[] = "VERBALCAT CURRENT SECTION,1";
constexpr double kLargestTheta = 6.0; // the engine's grid ends at -6 and +6 logits

// A double passes through a state::Real cell so it is written with the same fieldText wording as
// the record's own fields.
QString number(double v) {
    state::Real cell;
    cell = v;
    return fieldText(cell);
}
QString number(int v) {
    return QString::number(v);
}

// The codes are High 0, Medium 1, Low 2; levelOf turns them back.
int levelNumber(state::SkillLevel l) {
    return l == state::SkillLevel::High ? 0 : l == state::SkillLevel::Medium ? 1 : 2;
}

// Codes 1 to 3 name the endings and anything else writes 0, which checkSection rejects on reading.
int endingNumber(state::CurrentEnding e) {
    return e == state::CurrentEnding::Completed    ? 1
           : e == state::CurrentEnding::TimeRanOut ? 2
           : e == state::CurrentEnding::EndedEarly ? 3
                                                   : 0;
}

// Fields are joined with commas, encoded as Latin-1, and each line ends with CRLF.
void appendLine(QByteArray& out, const QStringList& fields) {
    out += fields.join(u',').toLatin1();
    out += "\r\n";
}

} // namespace

bool isCurrentSectionFile(QByteArrayView bytes) {
    // Compares only the format text, without its terminating NUL, hence the size minus one.
    return bytes.startsWith(QByteArrayView(kFormatLine, qsizetype(std::size(kFormatLine)) - 1));
}

bool holdsCurrentSection(const QString& path) {
    QFile file(path);
    // A file that cannot be opened does not hold a current section.
    return file.open(QIODevice::ReadOnly) &&
           isCurrentSectionFile(file.read(qint64(std::size(kFormatLine))));
}

QByteArray formatCurrentTest(const state::Module1& m, const state::CurrentRecord& r) {
    QByteArray out = QByteArray(kFormatLine) + "\r\n";
    // Level, seed, question count, end position, ending, estimate and standard error, in the order
    // readSectionLine expects. Changing one side means changing the other.
    appendLine(out, {number(levelNumber(r.level)), QString::number(r.seed),
                     fieldText(m.numquestions), fieldText(m.questnum),
                     number(endingNumber(r.ending)), number(r.theta), number(r.se)});
    for (int p = 1; p <= kPositions; ++p) {
        const state::CurrentPosition& at = r.at(p);
        // Ten fields in the order readPosition expects. The times come from Module1's arrays at
        // the same position.
        appendLine(out, {number(at.poolId), number(at.firstAnswer), number(at.finalAnswer),
                         number(at.changes), number(at.bookmarked ? 1 : 0),
                         fieldText(m.qminutes[p]), fieldText(m.qsecpart[p]),
                         fieldText(m.pacefactor[p]), number(at.thetaAfter), number(at.seAfter)});
    }
    return out;
}

SaveResult saveCurrentTest(const state::Module1& m, const state::CurrentRecord& r,
                           const QString& path, const WriteBytes& write) {
    return saveBytes(formatCurrentTest(m, r), path, write);
}

namespace {

// The file's content before it is put anywhere.
struct Position {
    // Each field stays optional, so the checks can tell a missing time from a present one.
    // Unanswered positions must have none.
    std::optional<int> id, first, final, changes, bookmark, minutes, seconds;
    std::optional<double> figure, theta, se;
};
struct Staged {
    std::optional<int> level, questions, end, ending;
    std::optional<quint64> seed;
    std::optional<double> theta, se;
    // Indexed by position from 1; slot 0 is never read.
    std::array<Position, kPositions + 1> positions; // by position, 0 unused
};

bool readSectionLine(QByteArrayView line, Staged& s, QString& problem) {
    const LineReader r(line, 2);
    // The reader is told this is the file's second line, for its messages. The && chain stops at
    // the first field that fails and leaves its problem set.
    return r.hasFields(7, problem) && r.whole(0, "the skill level", s.level, problem) &&
           r.unsigned64(1, "the seed", s.seed, problem) &&
           r.whole(2, "the number of questions", s.questions, problem) &&
           r.whole(3, "the position the section ended at", s.end, problem) &&
           r.whole(4, "how the section ended", s.ending, problem) &&
           r.fraction(5, "the final estimate", s.theta, problem) &&
           r.fraction(6, "its standard error", s.se, problem);
}

bool readPosition(QByteArrayView line, int p, Position& pos, QString& problem) {
    // Position p is written on file line p + 2, after the format and section lines.
    const LineReader r(line, p + 2);
    return r.hasFields(10, problem) && r.whole(0, "the question id", pos.id, problem) &&
           r.whole(1, "the first answer", pos.first, problem) &&
           r.whole(2, "the final answer", pos.final, problem) &&
           r.whole(3, "the changes", pos.changes, problem) &&
           r.whole(4, "the bookmark", pos.bookmark, problem) &&
           r.whole(5, "the minutes", pos.minutes, problem) &&
           r.whole(6, "the seconds", pos.seconds, problem) &&
           r.fraction(7, "the pacing figure", pos.figure, problem) &&
           r.fraction(8, "the estimate", pos.theta, problem) &&
           r.fraction(9, "its standard error", pos.se, problem);
}

// An empty value is outside every range.
bool inRange(const std::optional<int>& v, int low, int high) {
    return v && *v >= low && *v <= high;
}

bool validEstimate(const std::optional<double>& theta, const std::optional<double>& se) {
    // The estimate must lie within ±6, and its standard error above 0 and at most 6.
    return theta && se && std::fabs(*theta) <= kLargestTheta && *se > 0 && *se <= kLargestTheta;
}

template <class... Pieces> bool fail(QString& problem, const Pieces&... pieces) {
    // Sets the problem and returns false, so a check can return it directly.
    problem = joinedText(pieces...);
    return false;
}

bool checkSection(const Staged& s, QString& problem) {
    // The checks run in order, and each later one dereferences values an earlier one proved
    // present.
    if (!inRange(s.level, 0, 2)) return fail(problem, "line 2 gives no skill level from 0 to 2");
    if (!s.seed) return fail(problem, "line 2 gives no seed");
    if (s.questions.value_or(0) != kPositions)
        return fail(problem, "line 2 does not give ", kPositions, " questions");
    if (!inRange(s.end, 1, kPositions + 1))
        return fail(problem, "line 2 gives no position the section ended at from 1 to ",
                    kPositions + 1);
    if (!inRange(s.ending, 1, 3)) return fail(problem, "line 2 gives no ending from 1 to 3");
    // An end of kPositions + 1 means every position was confirmed.
    const bool allAnswered = *s.end == kPositions + 1;
    // Completed (1) requires every answer and EndedEarly (3) forbids it. TimeRanOut (2) fits
    // either.
    if ((*s.ending == 1 && !allAnswered) || (*s.ending == 3 && allAnswered))
        return fail(problem, "line 2 gives an ending the position it ended at contradicts");
    if (!validEstimate(s.theta, s.se))
        return fail(problem, "line 2 gives no final estimate within the engine's range");
    return true;
}

// A position's fields against each other and against where the section ended.
bool checkPosition(const Position& pos, int p, int end, QString& problem) {
    const auto at = [p](const char* what) {
        return joinedText("line ", p + 2, " (position ", p, ") ", what);
    };
    if (!pos.id || *pos.id <= 0) return fail(problem, at("gives no question id"));
    // Positions before the end were confirmed: with an end of 30, positions 1 to 29 are answered
    // and 30 is the open one.
    const bool confirmed = p < end;
    // Confirmed positions need answers 1 to 5. All others must give exactly 0.
    if (!inRange(pos.first, confirmed ? 1 : 0, confirmed ? 5 : 0) ||
        !inRange(pos.final, confirmed ? 1 : 0, confirmed ? 5 : 0))
        return fail(problem, at(confirmed ? "needs answers from 1 to 5, as it was answered"
                                          : "gives an answer, but it was never answered"));
    if (!inRange(pos.changes, 0, state::kCurrentEdits))
        return fail(problem, at("gives no number of changes from 0 to 3"));
    // Changes are allowed only when the end is past the last position, so every question was
    // answered.
    if (*pos.changes > 0 && end <= kPositions)
        return fail(problem, at("was changed, but the review was never reached"));
    if (*pos.first != *pos.final && *pos.changes == 0)
        return fail(problem, at("gives a final answer other than the first without a change"));
    // A bookmark of 0 or 1 is allowed up to and including the end position. Past it, only 0.
    if (!inRange(pos.bookmark, 0, p > end ? 0 : 1))
        return fail(problem, at("gives a bookmark that is not 0 or 1, or one past the end"));
    // The minutes, seconds and pacing figure are present together or absent together.
    const bool timed = pos.minutes && pos.seconds && pos.figure;
    const bool untimed = !pos.minutes && !pos.seconds && !pos.figure;
    if (confirmed ? !timed : !untimed)
        return fail(problem, at(confirmed ? "needs its time, as it was answered"
                                          : "gives a time, but it was never answered"));
    if (confirmed && (*pos.minutes < 0 || *pos.seconds < 0 || *pos.seconds > 59 || *pos.figure < 0))
        return fail(problem, at("gives a time that is not minutes and 0-59 seconds"));
    if (!validEstimate(pos.theta, pos.se))
        return fail(problem, at("gives no estimate within the engine's range"));
    return true;
}

bool checkValues(const Staged& s, const adaptive::Pool& pool, const bank::Bank& questions,
                 QString& problem) {
    // The section goes first because checkPosition needs its end position.
    if (!checkSection(s, problem)) return false;
    std::set<int> ids;
    int changes = 0;
    for (int p = 1; p <= kPositions; ++p) {
        const Position& pos = s.positions[p];
        if (!checkPosition(pos, p, *s.end, problem)) return false;
        // Each id must exist in both the pool and the bank, and appear only once across the
        // positions.
        if (!pool.find(*pos.id) || !bank::findRecord(questions, *pos.id))
            return fail(problem, "line ", p + 2, " (position ", p, ") names question ", *pos.id,
                        ", which the pool does not hold");
        if (!ids.insert(*pos.id).second)
            return fail(problem, "line ", p + 2, " (position ", p, ") names question ", *pos.id,
                        " a second time");
        changes += *pos.changes;
    }
    // The review's edit limit holds for the whole section as well as for each position.
    if (changes > state::kCurrentEdits)
        return fail(problem, "it gives ", changes, " changes, more than the review allows");
    return true;
}

state::SkillLevel levelOf(int n) {
    return n == 0   ? state::SkillLevel::High
           : n == 1 ? state::SkillLevel::Medium
                    : state::SkillLevel::Low;
}

state::CurrentEnding endingOf(int n) {
    return n == 1   ? state::CurrentEnding::Completed
           : n == 2 ? state::CurrentEnding::TimeRanOut
                    : state::CurrentEnding::EndedEarly;
}

template <class Array, class T> void put(Array& array, int i, const std::optional<T>& v) {
    // An absent value clears the cell, so an unanswered position keeps no stale time.
    if (v)
        array.set(i, *v);
    else
        array.clear(i);
}

void apply(const Staged& s, state::Module1& m, state::CurrentRecord& r, const adaptive::Pool& pool,
           const bank::Bank& questions) {
    // The record is built in a fresh value and assigned to r only at the end. Module1 is written
    // step by step: the level's settings, questnum, then each position's arrays.
    state::CurrentRecord out;
    out.level = levelOf(*s.level);
    out.seed = *s.seed;
    out.ending = endingOf(*s.ending);
    state::applyCurrentSkillLevel(m, out.level);
    m.questnum = *s.end;
    for (int p = 1; p <= kPositions; ++p) {
        const Position& pos = s.positions[p];
        // Called for each position before its answer fields are filled in.
        adaptive::placeQuestion(m, out, p, *pos.id, pool, questions);
        state::CurrentPosition& at = out.at(p);
        at.firstAnswer = *pos.first;
        at.finalAnswer = *pos.final;
        at.changes = *pos.changes;
        at.bookmarked = *pos.bookmark == 1;
        at.thetaAfter = *pos.theta;
        at.seAfter = *pos.se;
        out.editsUsed += at.changes;
        out.unanswered += !at.answered();
        // Only answered positions get a user answer; the others have their cell cleared.
        put(m.useranswer, p, at.answered() ? std::optional<int>(at.finalAnswer) : std::nullopt);
        put(m.qminutes, p, pos.minutes);
        put(m.qsecpart, p, pos.seconds);
        put(m.pacefactor, p, pos.figure);
    }
    // The final estimate from the section line is scored into the record after all positions are
    // placed.
    adaptive::scoreFinalEstimate(out, {*s.theta, *s.se});
    r = out;
}

ReadResult damaged(const QString& problem) {
    return {false, joinedText("The saved test cannot be shown because its file is damaged: ",
                              problem, ".")};
}

} // namespace

ReadResult parseCurrentTest(const QByteArray& bytes, state::Module1& m, state::CurrentRecord& r,
                            const adaptive::Pool& pool, const bank::Bank& questions) {
    const FileLines lines = splitLines(bytes);
    // The line count must be exact, so a short or overlong file is named damaged before any field
    // is read.
    if (lines.count < kLines)
        return damaged(joinedText("it ends after line ", lines.count, " of ", kLines));
    if (lines.count > kLines) return damaged(joinedText("it has more than ", kLines, " lines"));
    if (lines.first[0] != QByteArrayView(kFormatLine))
        return damaged(QStringLiteral("line 1 does not name this format and version"));
    Staged s;
    QString problem;
    bool ok = readSectionLine(lines.first[1], s, problem);
    // Parsing stops at the first bad line, and its problem is kept.
    for (int p = 1; ok && p <= kPositions; ++p)
        ok = readPosition(lines.first[p + 1], p, s.positions[p], problem);
    if (ok) ok = checkValues(s, pool, questions, problem);
    if (!ok) return damaged(problem);
    // Reached only when every line parsed and every check passed.
    apply(s, m, r, pool, questions);
    return {true, {}};
}

ReadResult reviewCurrentTest(state::Module1& m, state::CurrentRecord& r, const QString& path,
                             const adaptive::Pool& pool, const bank::Bank& questions) {
    QByteArray bytes;
    // A failed read or parse is returned as it came. Only a successful parse gets the CRLF line
    // endings set in Module1.
    if (const ReadResult read = readSavedBytes(path, bytes); !read.ok) return read;
    const ReadResult parsed = parseCurrentTest(bytes, m, r, pool, questions);
    if (!parsed.ok) return parsed;
    m.newline = state::kCrLf;
    m.crlf = state::kCrLf;
    return parsed;
}

} // namespace saved
