#include "saved_file_lines.h"

#include <algorithm>
#include <cmath>

namespace saved {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

QByteArrayView withoutSign(QByteArrayView f) {
    return f.startsWith('-') ? f.sliced(1) : f;
}

// An optional minus and one or more digits.
bool isWholeForm(QByteArrayView f) {
    f = withoutSign(f);
    return !f.isEmpty() && std::all_of(f.begin(), f.end(), isDigit);
}

// An optional minus, then digits with at most one point that is not the last character: 12,
// 1.25, .5 and -0.5, never 5., . or 1.2.3, and no exponent, blank, sign or name.
bool isFractionForm(QByteArrayView f) {
    f = withoutSign(f);
    if (f.isEmpty() || !isDigit(f.back())) return false;
    int points = 0;
    for (char c : f) {
        if (c == '.')
            ++points;
        else if (!isDigit(c))
            return false;
    }
    return points <= 1;
}

// A damaged file can hold any byte; the message shows control characters as '?'.
QString printable(QByteArrayView value) {
    QString text = QString::fromLatin1(value);
    for (QChar& c : text)
        if (!c.isPrint()) c = u'?';
    return text;
}

} // namespace

FileLines splitLines(QByteArrayView bytes) {
    FileLines out;
    qsizetype index = 0;
    for (qsizetype from = 0;; ++index) {
        const qsizetype lf = bytes.indexOf('\n', from);
        QByteArrayView line = bytes.sliced(from, (lf < 0 ? bytes.size() : lf) - from);
        if (line.endsWith('\r')) line.chop(1);
        if (index < FileLines::kKept) out.first[index] = line;
        if (!line.isEmpty()) out.count = index + 1;
        if (lf < 0) break;
        from = lf + 1;
    }
    return out;
}

LineReader::LineReader(QByteArrayView line, int lineNumber)
    : count_(std::count(line.begin(), line.end(), ',') + 1), number_(lineNumber) {
    if (count_ > kMostFields) return; // refused by hasFields; its fields are never read
    for (qsizetype i = 0, from = 0; i < count_; ++i) {
        const qsizetype comma = line.indexOf(',', from);
        fields_[i] = line.sliced(from, (comma < 0 ? line.size() : comma) - from);
        from = comma + 1;
    }
}

bool LineReader::hasFields(int count, QString& problem) const {
    if (count_ == count) return true;
    problem =
        QStringLiteral("line %1 has %2 fields instead of %3").arg(number_).arg(count_).arg(count);
    return false;
}

bool LineReader::whole(int i, const char* what, std::optional<int>& out, QString& problem) const {
    const QByteArrayView f = fields_[i];
    if (f.isEmpty()) return true;
    bool ok = isWholeForm(f);
    const int v = ok ? f.toInt(&ok) : 0;
    if (!ok) {
        problem = describe(i, what) + QStringLiteral(", which is not a whole number");
        return false;
    }
    out = v;
    return true;
}

bool LineReader::fraction(int i, const char* what, std::optional<double>& out,
                          QString& problem) const {
    const QByteArrayView f = fields_[i];
    if (f.isEmpty()) return true;
    bool ok = isFractionForm(f);
    const double v = ok ? f.toDouble(&ok) : 0;
    if (!ok || !std::isfinite(v)) {
        problem = describe(i, what) + QStringLiteral(", which is not a number");
        return false;
    }
    out = v;
    return true;
}

QString LineReader::describe(int i, const char* what) const {
    return QStringLiteral("line %1, field %2 (%3) is \"%4\"")
        .arg(number_)
        .arg(i + 1)
        .arg(QLatin1String(what))
        .arg(printable(fields_[i].first(std::min<qsizetype>(20, fields_[i].size()))));
}

} // namespace saved
