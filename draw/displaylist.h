// Drawn items of a window (lines, circles, caption labels) as plain data, in twips.
#pragma once

#include "draw/colours.h"
#include "draw/fonts.h"

#include <QString>
#include <Qt>
#include <cstdint>
#include <variant>
#include <vector>

namespace draw {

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

// A label at a box in twips.
inline LabelItem labelItem(double left, double top, double width, double height,
                           const QString& caption, Qt::Alignment alignment, const FontSpec& font) {
    LabelItem item;
    item.Left = left;
    item.Top = top;
    item.Width = width;
    item.Height = height;
    item.Caption = caption;
    item.Alignment = alignment;
    item.Font = font;
    return item;
}

// A filled, translucent sector of a circle: the part of the dial a hand sweeps. Angles in
// degrees clockwise from twelve; the span runs clockwise from the start.
struct SectorItem {
    double CenterX = 0, CenterY = 0, Radius = 0;
    double StartAngle = 0, SpanAngle = 0;
    uint32_t FillColor = colour::Blue;
    int Opacity = 64; // of 255
    bool Visible = true;
};

// The window's drawn items, bottom to top. Items are owned by the window that lists them; each
// entry points at one, its kind told by the variant so that every kind is handled where items
// are painted or looked at.
class DisplayList {
  public:
    using Entry =
        std::variant<const LineItem*, const CircleItem*, const LabelItem*, const SectorItem*>;

    void clear() { entries.clear(); }
    void add(const LineItem& line) { entries.emplace_back(&line); }
    void add(const CircleItem& circle) { entries.emplace_back(&circle); }
    void add(const LabelItem& label) { entries.emplace_back(&label); }
    void add(const SectorItem& sector) { entries.emplace_back(&sector); }
    const std::vector<Entry>& items() const { return entries; }
    // Position of an item in the stacking order, or -1.
    int indexOf(const void* item) const;

  private:
    std::vector<Entry> entries;
};

// The address of an entry's item, whatever its kind.
inline const void* itemOf(const DisplayList::Entry& e) {
    return std::visit([](const auto* item) -> const void* { return item; }, e);
}

// For std::visit over the entries: one lambda per kind.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace draw
