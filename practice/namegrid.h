// The children's buttons on "Who is practising?" in a grid that scrolls when they do not all fit:
// by the keyboard (the page follows the button the keyboard is on; Page Up and Page Down go a
// page of names at a time), by the wheel and by a finger on a touch screen. Sizes in twips of the
// page's design area.
#pragma once

#include <QScrollArea>
#include <vector>

class ChildButton;

class NameGrid : public QScrollArea {
    Q_OBJECT
  public:
    explicit NameGrid(QWidget* parent);

    // Each button no bigger than a child needs to hit it from afar, and no smaller than a
    // picture and a name read from a few steps away.
    static constexpr double kMostWidth = 3300, kMostHeight = 2400, kGap = 180;
    static constexpr double kLeastWidth = 1440, kLeastHeight = 1000;

    // Lays the first `n` of `buttons` out in rows `width` pixels wide, in the order given, a row
    // as tall as its longest name needs; `scale` is pixels a twip and `areaHeight` the twips the
    // rows share when they fit. The names take a size that goes with their buttons, up to
    // `font`'s. Returns the grid's height in pixels.
    int layOut(const std::vector<ChildButton*>& buttons, int n, int width, double scale,
               double areaHeight, const QFont& font);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A grid of `columns`: its rows and cells in twips, whether it scrolls in `areaHeight`, and
    // the largest name size at which the first `n` buttons show their names whole in it.
    struct Shape {
        int columns = 1, rows = 1;
        double cellWidth = 0, cellHeight = 0;
        bool scrolls = false;
        int pixels = 1;
    };
    static bool better(const Shape& a, const Shape& b, int leastPixels);
    Shape shapeOf(int columns, int n, double areaWidth, double areaHeight, double scale,
                  int fullPixels) const;
    // The button a page of names below (or above) `from`, in the same column as near as there
    // is one; the last (or first) when there is no more page that way.
    ChildButton* pageFrom(const ChildButton* from, bool down) const;

    std::vector<ChildButton*> laid; // the buttons in the grid, in order
    int margin = 0;                 // pixels kept in sight above and below a button
};
