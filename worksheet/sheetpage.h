// Lays out and paints the pages of a worksheet, and the answer key after them, onto any painter
// (a PDF, a printer, the preview), the faces painted by the dial every window shows. The paper is
// given in the painter's units and its size in millimetres; everything scales from there.
#pragma once

#include "worksheet/sheet.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QRectF>
#include <memory>

class Dial;
class QPainter;
class QWidget;

namespace worksheet {

class SheetPage {
    Q_DECLARE_TR_FUNCTIONS(SheetPage)
  public:
    // Reads the dial's numerals: throws platform::Failure naming the file. language: "en", "de"
    // or "fr", for the times written out.
    SheetPage(const Sheet& sheet, const QString& language);
    ~SheetPage();

    // The sheet's pages and the key.
    int pageCount() const;
    void paint(QPainter& painter, const QRectF& paper, const QPageSize& size, int index) const;

    // The sheet's name: its one task's name on paper, "12- and 24-hour time", or "Mixed".
    static QString kindName(const Tasks& tasks);
    // What the key says for an item: the time, or for "How long?" both times and the length.
    static QString answer(const Item& item, teaching::Level level, const QString& language);
    // What the sheet asks, over its faces.
    static QString instructionOf(const Settings& settings);
    // The sheet's own title, or the sheet's name.
    static QString titleOf(const Settings& settings);

  private:
    struct Frame;
    void paintFace(QPainter& p, const QRectF& box, int time, bool hands, bool help) const;
    void paintItem(QPainter& p, const Frame& f, const QRectF& cell, const Item& item,
                   int number) const;
    void paintKey(QPainter& p, const Frame& f, QRectF area) const;

    Sheet sheet;
    QString language;
    std::unique_ptr<QWidget> host; // the dial's canvas needs a parent; it is never shown
    std::unique_ptr<Dial> dial;
};

// A4, or Letter where the locale's country uses it.
QPageSize paperOf(const QLocale& locale);

} // namespace worksheet
