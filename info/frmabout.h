// The About box: title, version, maker's lines and the system information button. Twips.
#pragma once

#include "draw/displaylist.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

class frmAbout : public QWidget {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);
    // Fills in the texts; closing the welcome screen is the frame's part of opening the box.
    void setUp();
    static QString makerLines();

    QLabel *picIcon, *lblTitle, *lblVersion, *lblDescription, *lblDisclaimer;
    QPushButton *cmdOK, *cmdSysInfo;
    std::array<draw::LineItem, 2> Line1;

  signals:
    // OK was pressed: the box has closed and the welcome screen should come back.
    void welcomeWanted();

  private:
    draw::DisplayList list;
};
