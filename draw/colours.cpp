/*
 * Maps a colour number to a QColor: with the top bit set the low byte picks a role from the
 * application's current palette, otherwise the low three bytes are the channels.
 */
#include "draw/colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace draw {

QColor toQColor(uint32_t value) {
    if (value & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (value & 0xFF) {
        case 0x08:
            return pal.color(QPalette::Active, QPalette::WindowText);
        case 0x09:
            return pal.color(QPalette::Active, QPalette::HighlightedText);
        case 0x0A:
            return pal.color(QPalette::Active, QPalette::Mid);
        case 0x0C:
            return pal.color(QPalette::Active, QPalette::Dark);
        default:
            return pal.color(QPalette::Active, QPalette::Window);
        }
    }
    // Red is the lowest byte: 0x00C0FFFF gives red 255, green 255, blue 192.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace draw
