// A button that stands for a child: the picture the program draws for them and their name, the
// picture beside the name in a wide button and above it in a tall one. The name is never cut
// off: it wraps, and a long one is drawn smaller, down to a least size a child can still read.
#pragma once

#include <QPushButton>

class ChildButton : public QPushButton {
    Q_OBJECT
  public:
    ChildButton(const QString& name, int picture, QWidget* parent);

    int picture() const { return drawn; }
    void setChild(const QString& name, int picture);

    // How the name is drawn at the button's size, in pixels: the font, the lines it wraps onto
    // (each no wider than textBox) and where the picture goes.
    struct NameLayout {
        QFont font;
        QStringList lines;
        QRectF textBox, pictureBox;
        bool beside = false; // the picture beside the name, not above it
    };
    NameLayout nameLayout() const { return layoutFor(size()); }
    // The least height at which a tall button `width` wide shows the whole name at no less than
    // the least size, with room for the picture.
    int leastHeight(int width) const;
    // The least size of the name, as a share of the button's own font.
    static constexpr double kLeastText = 0.6;
    // The largest size, up to `most` pixels, at which a button of `size` shows the name with no
    // word cut and the picture in its room; 0 when there is none.
    int wholeWordsPixels(const QSize& size, int most) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    NameLayout layoutFor(const QSize& size) const;
    bool fitsAt(const QSize& size, int pixels, bool squeezed, NameLayout& out) const;
    int drawn;
};
