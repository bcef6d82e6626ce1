#pragma once
// The two ways the program turns numbers into text, and a floor that cannot overflow.

#include <QString>
#include <cmath>
#include <limits>

namespace state {

// Decimal digits with a sign position: a blank before a value of zero or more (2 -> " 2").
inline QString signedText(long long v) {
    return v >= 0 ? QLatin1Char(' ') + QString::number(v) : QString::number(v);
}

// Plain decimal digits, as joined into other texts.
inline QString plainText(long long v) { return QString::number(v); }

// floor() into an int, clamped to the int range; a NaN gives 0. Clock arithmetic on a clock that
// jumped can produce any double, and none of it may become undefined behaviour.
inline int floorToInt(double v) {
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
    if (f >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (f <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

} // namespace state
