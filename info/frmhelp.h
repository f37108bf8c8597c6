// The general information page: terms of distribution, the catalogue link, contact lines.
#pragma once

#include <QWidget>

class QAction;
class QLabel;

class frmhelp : public QWidget {
    Q_OBJECT
  public:
    explicit frmhelp(QWidget* parent = nullptr);
    void setUp();

    QLabel *Label1, *Label3, *lblLink, *Label5, *Label6, *Label7, *Label8, *Label9;
    QAction* mnuExit;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
