// The first page of a worksheet, drawn small on a sheet of paper in the window.
#pragma once

#include <QImage>
#include <QPageSize>
#include <QWidget>
#include <memory>

namespace worksheet {

class SheetPage;

class SheetPreview : public QWidget {
    Q_OBJECT
  public:
    explicit SheetPreview(QWidget* parent = nullptr);
    void showPage(std::shared_ptr<const SheetPage> pages, const QPageSize& size);
    // Where the paper stands in the widget, keeping the page's proportions.
    QRectF paperRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<const SheetPage> sheet;
    QPageSize paper;
    QImage drawn; // the page at print size, until the sheet changes
};

} // namespace worksheet
