#include "saved_file_format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <array>
#include <cmath>
#include <optional>

#include "state/catalogue.h"

namespace saved {

namespace {

constexpr int kPositions = 41;
constexpr int kLines = kPositions + 1;
const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

QString fieldText(const state::Int& v) { return v.isSet() ? QString::number(v.num()) : QString(); }

QString fieldText(const state::Real& v) {
    // The shortest form that reads back to the same double: a score computed from a reviewed
    // test is then the score of the page that was saved.
    return v.isSet() ? QLocale::c().toString(v.num(), 'f', QLocale::FloatingPointShortest)
                     : QString();
}

QByteArray formatSavedTest(const state::Module1& m) {
    QString out = fieldText(m.ability) + QLatin1Char(',') + fieldText(m.numquestions) +
                  QLatin1Char(',') + fieldText(m.questnum) + kLineEnd;
    for (int p = 1; p <= kPositions; ++p) {
        out += fieldText(m.qdisplayed[p]) + QLatin1Char(',') + fieldText(m.useranswer[p]) +
               QLatin1Char(',') + fieldText(m.qminutes[p]) + QLatin1Char(',') +
               fieldText(m.qsecpart[p]) + QLatin1Char(',') + fieldText(m.pacefactor[p]) + kLineEnd;
    }
    return out.toLatin1();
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

// Reads the fields of one line; every problem is a sentence fragment naming line and field.
class LineReader {
public:
    LineReader(const QString& line, int lineNumber) : number_(lineNumber) {
        fields_ = line.split(QLatin1Char(','));
    }
    bool hasFields(int count, QString& problem) const {
        if (fields_.size() == count) return true;
        problem = QStringLiteral("line %1 has %2 fields instead of %3")
                      .arg(number_)
                      .arg(fields_.size())
                      .arg(count);
        return false;
    }
    bool whole(int i, const char* what, std::optional<int>& out, QString& problem) const {
        static const QRegularExpression form(QStringLiteral("^-?[0-9]+$"));
        const QString& f = fields_[i];
        if (f.isEmpty()) return true;
        bool ok = form.match(f).hasMatch();
        const int v = ok ? f.toInt(&ok) : 0;
        if (!ok) {
            problem = describe(i, what, f) + QStringLiteral(", which is not a whole number");
            return false;
        }
        out = v;
        return true;
    }
    bool fraction(int i, const char* what, std::optional<double>& out, QString& problem) const {
        static const QRegularExpression form(QStringLiteral("^-?[0-9]*\\.?[0-9]+$"));
        const QString& f = fields_[i];
        if (f.isEmpty()) return true;
        bool ok = form.match(f).hasMatch();
        const double v = ok ? QLocale::c().toDouble(f, &ok) : 0;
        if (!ok || !std::isfinite(v)) {
            problem = describe(i, what, f) + QStringLiteral(", which is not a number");
            return false;
        }
        out = v;
        return true;
    }
    QString describe(int i, const char* what, const QString& value) const {
        return QStringLiteral("line %1, field %2 (%3) is \"%4\"")
            .arg(number_)
            .arg(i + 1)
            .arg(QLatin1String(what))
            .arg(printable(value.left(20)));
    }
    // A damaged file can hold any byte; the message shows control characters as '?'.
    static QString printable(QString value) {
        for (QChar& c : value)
            if (!c.isPrint()) c = u'?';
        return value;
    }

private:
    QStringList fields_;
    int number_;
};

QStringList splitLines(const QByteArray& bytes) {
    QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool readFirstLine(const QString& line, Staged& s, QString& problem) {
    const LineReader r(line, 1);
    return r.hasFields(3, problem) && r.fraction(0, "the ability score", s.ability, problem) &&
           r.whole(1, "the number of questions", s.numquestions, problem) &&
           r.whole(2, "the position the section ended at", s.questnum, problem);
}

bool readPosition(const QString& line, int p, Position& pos, QString& problem) {
    const LineReader r(line, p + 1);
    return r.hasFields(5, problem) && r.whole(0, "the question id", pos.id, problem) &&
           r.whole(1, "the answer", pos.answer, problem) &&
           r.whole(2, "the minutes", pos.minutes, problem) &&
           r.whole(3, "the seconds", pos.seconds, problem) &&
           r.fraction(4, "the pacing figure", pos.figure, problem);
}

// Values the program itself never writes.
bool checkValues(const Staged& s, int testtype, const QSet<int>* bankIds, QString& problem) {
    const int length = state::sectionType(testtype).numquestions;
    if (s.numquestions.value_or(0) != length) {
        problem = QStringLiteral("line 1 gives %1 questions, but this section has %2")
                      .arg(s.numquestions ? QString::number(*s.numquestions) : QStringLiteral("no"))
                      .arg(length);
        return false;
    }
    const int end = s.questnum.value_or(0);
    if (end < 1 || end > length + 1) {
        problem = QStringLiteral("line 1 gives %1 as the position the section ended at, which is "
                                 "not between 1 and %2")
                      .arg(s.questnum ? QString::number(end) : QStringLiteral("nothing"))
                      .arg(length + 1);
        return false;
    }
    for (int p = 1; p <= kPositions; ++p) {
        const Position& pos = s.positions[p];
        const QString at = QStringLiteral("line %1 (position %2)").arg(p + 1).arg(p);
        if (pos.id) {
            const int id = *pos.id;
            if (id < 0 || id > state::kLastId) {
                problem = at + QStringLiteral(" names question %1, outside the ids 0 to %2")
                                   .arg(id)
                                   .arg(state::kLastId);
                return false;
            }
            if (id > 0 && (id - 1) % length + 1 != p) {
                problem =
                    at + QStringLiteral(" names question %1, which cannot stand there").arg(id);
                return false;
            }
            if (id > 0 && bankIds && !bankIds->contains(id)) {
                problem = at + QStringLiteral(" names question %1, which the question bank does "
                                              "not hold")
                                   .arg(id);
                return false;
            }
        }
        if (pos.answer && (*pos.answer < 0 || *pos.answer > 5)) {
            problem = at + QStringLiteral(" gives the answer %1, which is not a choice from 0 to 5")
                               .arg(*pos.answer);
            return false;
        }
        if (pos.seconds && (*pos.seconds < 0 || *pos.seconds > 59)) {
            problem = at + QStringLiteral(" gives %1 seconds, which is not between 0 and 59")
                               .arg(*pos.seconds);
            return false;
        }
    }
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
    return {false, QStringLiteral("The saved test cannot be shown because its file is damaged: "
                                  "%1.")
                       .arg(problem)};
}

ReadResult parse(const QByteArray& bytes, state::Module1& m, const QSet<int>* bankIds) {
    const QStringList lines = splitLines(bytes);
    if (lines.size() < kLines)
        return damaged(QStringLiteral("it ends after line %1 of %2").arg(lines.size()).arg(kLines));
    if (lines.size() > kLines)
        return damaged(QStringLiteral("it has more than %1 lines").arg(kLines));
    Staged s;
    QString problem;
    bool ok = readFirstLine(lines[0], s, problem);
    for (int p = 1; ok && p <= kPositions; ++p)
        ok = readPosition(lines[p], p, s.positions[p], problem);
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
    QSet<int> ids;
    for (const bank::Record& r : bank.records) ids.insert(r.id);
    return parse(bytes, m, &ids);
}

} // namespace saved
