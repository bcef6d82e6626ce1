#pragma once
// The reader's messages joined from texts and whole numbers into one string, allocated once: a
// damaged file is refused without a string for every number and piece of its message, which
// kept the fuzzer, refusing thousands of files a second, busy in the allocator.

#include <QLatin1StringView>
#include <QString>
#include <charconv>
#include <concepts>
#include <cstring>

namespace saved {

namespace joined {

inline qsizetype length(const char* text) {
    return qsizetype(std::strlen(text));
}
inline qsizetype length(const QString& text) {
    return text.size();
}
inline qsizetype length(std::integral auto) {
    return 20;
}

inline void append(QString& out, const char* text) {
    out.append(QLatin1StringView(text));
}
inline void append(QString& out, const QString& text) {
    out.append(text);
}
inline void append(QString& out, std::integral auto number) {
    char digits[24];
    out.append(
        QLatin1StringView(digits, std::to_chars(digits, digits + sizeof digits, number).ptr));
}

} // namespace joined

// The pieces one after another: Latin-1 literals, strings and whole numbers in decimal.
template <class... Pieces> QString joinedText(const Pieces&... pieces) {
    QString out;
    out.reserve((joined::length(pieces) + ...));
    (joined::append(out, pieces), ...);
    return out;
}

} // namespace saved
