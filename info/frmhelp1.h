// The clock help page: how to use the clock window. Positions in twips.
#pragma once

#include <QWidget>

class QAction;
class QLabel;

class frmHelp1 : public QWidget {
    Q_OBJECT
  public:
    explicit frmHelp1(QWidget* parent = nullptr);
    void setUp();
    static QString helpText();

    QLabel *Label2, *Label1;
    QAction* mnuExit;
};
