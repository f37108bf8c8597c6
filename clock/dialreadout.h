// The clock window's readout: the hour, minutes and seconds boxes, read and written as text,
// hidden and shown together with the colons between them. Positions in twips.
#pragma once

#include "draw/displaylist.h"
#include "draw/fonts.h"

#include <QCoreApplication>

class QLineEdit;
class QWidget;

class DialReadout {
    // The boxes' names are the clock window's, translated under its name.
    Q_DECLARE_TR_FUNCTIONS(frmDial)
  public:
    // The digits' font; the colons between the boxes are drawn in it too.
    static inline const draw::FontSpec kFont{draw::kSansFace, 24, true};

    DialReadout(draw::LabelItem& firstColon, draw::LabelItem& secondColon);
    // Made once the window's layout is there.
    void build(QWidget& window);

    QString hours() const;
    QString minutes() const;
    QString seconds() const;
    void setHours(const QString& text);
    void setMinutes(const QString& text);
    void setSeconds(const QString& text);
    // The boxes' own visibility flag, whether or not the window is on screen.
    bool shown() const;
    void show(bool shown);
    // Off the 24-hour count, an afternoon hour goes back to the 12-hour dial's: 13 is 1, 0 is 12.
    void toTwelveHour();

    QLineEdit *Text4 = nullptr, *Text1 = nullptr, *Text2 = nullptr;

  private:
    draw::LabelItem &colon1, &colon2;
};
