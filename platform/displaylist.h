// Drawn items of a window (lines, circles, caption labels) as plain data, in twips.
#pragma once

#include "platform/colours.h"
#include "platform/fonts.h"

#include <QString>
#include <Qt>
#include <cstdint>
#include <vector>

namespace platform {

// A line segment; the width counts screen pixels.
struct LineItem {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    uint32_t BorderColor = colour::Black;
    int BorderWidth = 1;
    bool Visible = true;
};

// A circle inscribed in its box (diameter the box's smaller side, centred in it).
struct CircleItem {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    uint32_t BorderColor = colour::WindowText;
    int BorderWidth = 1;
    bool Visible = true;
};

// A caption label: text painted in its box, wrapped by words, on an opaque background.
struct LabelItem {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    QString Caption;
    FontSpec Font;
    Qt::Alignment Alignment = Qt::AlignLeft;
    uint32_t BackColor = colour::White;
    uint32_t ForeColor = colour::WindowText;
    bool Visible = true;
};

// The window's drawn items, bottom to top. Items are owned by the window that lists them.
class DisplayList {
  public:
    enum class Kind { Line, Circle, Label };
    struct Entry {
        Kind kind;
        const void* item;
    };

    void clear() { entries.clear(); }
    void add(const LineItem& line) { entries.push_back({Kind::Line, &line}); }
    void add(const CircleItem& circle) { entries.push_back({Kind::Circle, &circle}); }
    void add(const LabelItem& label) { entries.push_back({Kind::Label, &label}); }
    const std::vector<Entry>& items() const { return entries; }
    // Position of an item in the stacking order, or -1.
    int indexOf(const void* item) const;

  private:
    std::vector<Entry> entries;
};

} // namespace platform
