#include "saved_file_format.h"

#include <QLocale>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include "joined_text.h"
#include "saved_file_lines.h"
#include "state/catalogue.h"

namespace saved {

namespace {

constexpr int kPositions = 41;
constexpr int kLines = kPositions + 1;

// Fields go straight into the file's bytes, one buffer for the whole file: the round trip the
// reader is fuzzed with writes a file for every one it restores.
void appendField(QByteArray& out, const state::Int& v) {
    if (!v.isSet()) return;
    char digits[16];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), v.num()).ptr - digits);
}

// The shortest text that reads back to the same double, so that a score computed from a
// reviewed test is the score of the page that was saved; laid out as Qt's 'f' format lays it out
// (no exponent, zero without a sign), which is the form saved files have always had. Below 10^15
// the standard library's shortest fixed form is that same text, made without a string per
// number; larger numbers, which Qt pads with zeros after their shortest digits, are left to Qt.
void appendFraction(QByteArray& out, double v) {
    if (v == 0) {
        out.append('0');
        return;
    }
    if (std::fabs(v) < 1e15) {
        char text[512];
        const auto r = std::to_chars(std::begin(text), std::end(text), v, std::chars_format::fixed);
        if (r.ec == std::errc()) {
            out.append(text, r.ptr - text);
            return;
        }
    }
    out.append(QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest).toLatin1());
}

void appendField(QByteArray& out, const state::Real& v) {
    if (v.isSet()) appendFraction(out, v.num());
}

template <class First, class... Rest>
void appendLine(QByteArray& out, const First& first, const Rest&... rest) {
    appendField(out, first);
    ((out.append(','), appendField(out, rest)), ...);
    out.append("\r\n");
}

} // namespace

QString fieldText(const state::Int& v) {
    return v.isSet() ? QString::number(v.num()) : QString();
}

QString fieldText(const state::Real& v) {
    QByteArray text;
    appendField(text, v);
    return QString::fromLatin1(text);
}

QByteArray formatSavedTest(const state::Module1& m) {
    QByteArray out;
    out.reserve(kLines * 32);
    appendLine(out, m.ability, m.numquestions, m.questnum);
    for (int p = 1; p <= kPositions; ++p)
        appendLine(out, m.qdisplayed[p], m.useranswer[p], m.qminutes[p], m.qsecpart[p],
                   m.pacefactor[p]);
    return out;
}

namespace {

// The file's content before it is put into the record.
struct Position {
    std::optional<int> id, answer, minutes, seconds;
    std::optional<double> figure;
};
struct Staged {
    std::optional<double> ability;
    std::optional<int> numquestions, questnum;
    std::array<Position, kPositions + 1> positions; // by position, 0 unused
};

bool readFirstLine(QByteArrayView line, Staged& s, QString& problem) {
    const LineReader r(line, 1);
    return r.hasFields(3, problem) && r.fraction(0, "the ability score", s.ability, problem) &&
           r.whole(1, "the number of questions", s.numquestions, problem) &&
           r.whole(2, "the position the section ended at", s.questnum, problem);
}

bool readPosition(QByteArrayView line, int p, Position& pos, QString& problem) {
    const LineReader r(line, p + 1);
    return r.hasFields(5, problem) && r.whole(0, "the question id", pos.id, problem) &&
           r.whole(1, "the answer", pos.answer, problem) &&
           r.whole(2, "the minutes", pos.minutes, problem) &&
           r.whole(3, "the seconds", pos.seconds, problem) &&
           r.fraction(4, "the pacing figure", pos.figure, problem);
}

// The ids of the bank's records; the reader checks an id's range before it looks here.
using BankIds = std::bitset<state::kLastId + 1>;

// A problem of a position's line, naming the line and the position.
template <class... Pieces> QString atPosition(int p, const Pieces&... pieces) {
    return joinedText("line ", p + 1, " (position ", p, ")", pieces...);
}

// A position's values the program itself never writes.
bool checkPosition(const Position& pos, int p, int length, const BankIds* bankIds,
                   QString& problem) {
    if (pos.id) {
        const int id = *pos.id;
        if (id < 0 || id > state::kLastId) {
            problem =
                atPosition(p, " names question ", id, ", outside the ids 0 to ", state::kLastId);
            return false;
        }
        if (id > 0 && (id - 1) % length + 1 != p) {
            problem = atPosition(p, " names question ", id, ", which cannot stand there");
            return false;
        }
        if (id > 0 && bankIds && !bankIds->test(id)) {
            problem =
                atPosition(p, " names question ", id, ", which the question bank does not hold");
            return false;
        }
    }
    if (pos.answer && (*pos.answer < 0 || *pos.answer > 5)) {
        problem =
            atPosition(p, " gives the answer ", *pos.answer, ", which is not a choice from 0 to 5");
        return false;
    }
    if (pos.seconds && (*pos.seconds < 0 || *pos.seconds > 59)) {
        problem = atPosition(p, " gives ", *pos.seconds, " seconds, which is not between 0 and 59");
        return false;
    }
    return true;
}

// Values the program itself never writes.
bool checkValues(const Staged& s, int testtype, const BankIds* bankIds, QString& problem) {
    const int length = state::sectionType(testtype).numquestions;
    if (s.numquestions.value_or(0) != length) {
        problem = s.numquestions
                      ? joinedText("line 1 gives ", *s.numquestions,
                                   " questions, but this section has ", length)
                      : joinedText("line 1 gives no questions, but this section has ", length);
        return false;
    }
    const int end = s.questnum.value_or(0);
    if (end < 1 || end > length + 1) {
        const char* range = ", which is not between 1 and ";
        problem = s.questnum
                      ? joinedText("line 1 gives ", end, " as the position the section ended at",
                                   range, length + 1)
                      : joinedText("line 1 gives nothing as the position the section "
                                   "ended at",
                                   range, length + 1);
        return false;
    }
    for (int p = 1; p <= kPositions; ++p)
        if (!checkPosition(s.positions[p], p, length, bankIds, problem)) return false;
    return true;
}

template <class Cell, class T> void put(Cell& cell, const std::optional<T>& v) {
    if (v)
        cell = *v;
    else
        cell.clear();
}
template <class Array, class T> void put(Array& array, int i, const std::optional<T>& v) {
    if (v)
        array.set(i, *v);
    else
        array.clear(i);
}

void apply(const Staged& s, state::Module1& m) {
    put(m.ability, s.ability);
    put(m.numquestions, s.numquestions);
    put(m.questnum, s.questnum);
    for (int p = 1; p <= kPositions; ++p) {
        const Position& pos = s.positions[p];
        put(m.qdisplayed, p, pos.id);
        put(m.useranswer, p, pos.answer);
        put(m.qminutes, p, pos.minutes);
        put(m.qsecpart, p, pos.seconds);
        put(m.pacefactor, p, pos.figure);
    }
}

ReadResult damaged(const QString& problem) {
    return {false, joinedText("The saved test cannot be shown because its file is damaged: ",
                              problem, ".")};
}

ReadResult parse(const QByteArray& bytes, state::Module1& m, const BankIds* bankIds) {
    const FileLines lines = splitLines(bytes);
    if (lines.count < kLines)
        return damaged(joinedText("it ends after line ", lines.count, " of ", kLines));
    if (lines.count > kLines) return damaged(joinedText("it has more than ", kLines, " lines"));
    Staged s;
    QString problem;
    bool ok = readFirstLine(lines.first[0], s, problem);
    for (int p = 1; ok && p <= kPositions; ++p)
        ok = readPosition(lines.first[p], p, s.positions[p], problem);
    if (ok) ok = checkValues(s, m.testtype, bankIds, problem);
    if (!ok) return damaged(problem);
    apply(s, m);
    return {true, {}};
}

} // namespace

ReadResult parseSavedTest(const QByteArray& bytes, state::Module1& m) {
    return parse(bytes, m, nullptr);
}

ReadResult parseSavedTest(const QByteArray& bytes, state::Module1& m, const bank::Bank& bank) {
    BankIds ids;
    for (const bank::Record& r : bank.records)
        if (r.id >= 0 && r.id <= state::kLastId) ids.set(r.id);
    return parse(bytes, m, &ids);
}

} // namespace saved
