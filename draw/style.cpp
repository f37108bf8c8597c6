#include "draw/style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <utility>

namespace draw {
namespace {

// An icon fetched from the style the first time it is drawn or measured.
class IconOnDemand : public QIconEngine {
  public:
    IconOnDemand(QPointer<QStyle> style, QStyle::StandardPixmap which)
        : style(std::move(style)), which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new IconOnDemand(style, which); }
    QString key() const override { return QStringLiteral("IconOnDemand"); }

  private:
    const QIcon& icon() {
        if (!fetched && style) loaded = style->standardIcon(which);
        fetched = true;
        return loaded;
    }

    QPointer<QStyle> style;
    QStyle::StandardPixmap which;
    bool fetched = false;
    QIcon loaded;
};

class ProgramStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The menu bar and each inner window ask for their icons (overflow arrows, the window
        // menu's entries) as they are made, and reading the first of those picture files makes
        // Qt load every image plugin to find the one for it. They are fetched when first drawn.
        if (!option) return QIcon(new IconOnDemand(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void installStyle() {
    QApplication::setStyle(new ProgramStyle);
}

} // namespace draw
