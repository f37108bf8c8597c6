// Colours written &H00BBGGRR&, and &H800000nn& for the desktop's system colour number nn.
#pragma once

#include <QColor>
#include <cstdint>

namespace draw {

namespace colour {
inline constexpr uint32_t Black = 0x00000000;
inline constexpr uint32_t White = 0x00FFFFFF;
inline constexpr uint32_t Red = 0x000000FF;
inline constexpr uint32_t Green = 0x0000FF00;
inline constexpr uint32_t Blue = 0x00FF0000;
inline constexpr uint32_t Magenta = 0x00FF00FF;
inline constexpr uint32_t LightYellow = 0x00C0FFFF;
inline constexpr uint32_t Grey = 0x00C0C0C0;
inline constexpr uint32_t DarkGrey = 0x00808080;
inline constexpr uint32_t WindowText = 0x80000008;
inline constexpr uint32_t CaptionText = 0x80000009;
inline constexpr uint32_t ActiveBorder = 0x8000000A;
inline constexpr uint32_t AppWorkspace = 0x8000000C;
} // namespace colour

QColor toQColor(uint32_t value);

} // namespace draw
