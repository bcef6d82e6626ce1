#include "saved_file_lines.h"

#include "joined_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace saved {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

QByteArrayView withoutSign(QByteArrayView f) {
    return f.startsWith('-') ? f.sliced(1) : f;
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

// The value of an optional minus and one or more digits, or nothing for any other text or a
// value an int cannot hold. Checked and converted in one pass: the fuzzer counts every byte.
std::optional<int> wholeValue(QByteArrayView f) {
    const bool negative = f.startsWith('-');
    const QByteArrayView digits = withoutSign(f);
    if (digits.isEmpty()) return std::nullopt;
    constexpr qint64 kLargest = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 v = 0;
    for (char c : digits) {
        if (!isDigit(c)) return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > kLargest) return std::nullopt;
    }
    v = negative ? -v : v;
    if (v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

// The value of a field of the fraction form, or nothing when it has none as a double. For a
// field of up to 20 characters the standard library's converter gives the same double as Qt's
// (both round correctly, and so few digits can neither overflow nor underflow) at a fraction of
// the cost; longer fields go to Qt's converter, whose rules for overflow and underflow the
// reader has always had.
std::optional<double> fractionValue(QByteArrayView f) {
    if (f.size() <= 20) {
        double v = 0;
        const auto [end, error] = std::from_chars(f.begin(), f.end(), v, std::chars_format::fixed);
        if (error == std::errc() && end == f.end()) return v;
    }
    bool ok = false;
    const double v = f.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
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

LineReader::LineReader(QByteArrayView line, int lineNumber) : number_(lineNumber) {
    // Fields past the fifth are only counted: a line with more is refused by hasFields.
    for (qsizetype from = 0;;) {
        const qsizetype comma = line.indexOf(',', from);
        const qsizetype end = comma < 0 ? line.size() : comma;
        if (count_ < kMostFields) fields_[count_] = line.sliced(from, end - from);
        ++count_;
        if (comma < 0) break;
        from = comma + 1;
    }
}

bool LineReader::hasFields(int count, QString& problem) const {
    if (count_ == count) return true;
    problem = joinedText("line ", number_, " has ", count_, " fields instead of ", count);
    return false;
}

bool LineReader::whole(int i, const char* what, std::optional<int>& out, QString& problem) const {
    const QByteArrayView f = fields_[i];
    if (f.isEmpty()) return true;
    const std::optional<int> v = wholeValue(f);
    if (!v) {
        problem = describe(i, what, ", which is not a whole number");
        return false;
    }
    out = v;
    return true;
}

bool LineReader::fraction(int i, const char* what, std::optional<double>& out,
                          QString& problem) const {
    const QByteArrayView f = fields_[i];
    if (f.isEmpty()) return true;
    const std::optional<double> v = isFractionForm(f) ? fractionValue(f) : std::nullopt;
    if (!v) {
        problem = describe(i, what, ", which is not a number");
        return false;
    }
    out = v;
    return true;
}

bool LineReader::unsigned64(int i, const char* what, std::optional<quint64>& out,
                            QString& problem) const {
    const QByteArrayView f = fields_[i];
    if (f.isEmpty()) return true;
    quint64 v = 0;
    const auto [end, error] = std::from_chars(f.begin(), f.end(), v);
    if (error != std::errc() || end != f.end() || !isDigit(f.front())) {
        problem = describe(i, what, ", which is not a whole number from 0 to 18446744073709551615");
        return false;
    }
    out = v;
    return true;
}

QString LineReader::describe(int i, const char* what, const char* verdict) const {
    const QString value = printable(fields_[i].first(std::min<qsizetype>(20, fields_[i].size())));
    return joinedText("line ", number_, ", field ", i + 1, " (", what, ") is \"", value, "\"",
                      verdict);
}

} // namespace saved
