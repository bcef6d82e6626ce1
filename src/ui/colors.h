/*
 * Converts between the design's packed colour numbers and QColor and names the colours the windows
 * use. bgr ignores the top byte and toBgr drops alpha, so the two undo each other for any value
 * whose top byte is zero.
 */
#pragma once
// Colours are written as the design's 0x00BBGGRR values.

#include <QColor>
#include <cstdint>

namespace ui {

// Example: 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
inline QColor bgr(std::uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
inline std::uint32_t toBgr(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

namespace color {
inline constexpr std::uint32_t white = 0x00FFFFFF;
inline constexpr std::uint32_t black = 0x00000000;
inline constexpr std::uint32_t grey = 0x00C0C0C0;
inline constexpr std::uint32_t lightYellow = 0x0080FFFF;
inline constexpr std::uint32_t lightGreen = 0x00C0FFC0;
inline constexpr std::uint32_t lightBlue = 0x00FF8080;
inline constexpr std::uint32_t red = 0x000000FF;
inline constexpr std::uint32_t blue = 0x00FF0000;
inline constexpr std::uint32_t darkRed = 0x000000C0;
inline constexpr std::uint32_t darkBlue = 0x00C00000;
} // namespace color

} // namespace ui
