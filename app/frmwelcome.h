// The welcome screen: the backdrop of the frame, with title and version. Positions in twips.
#pragma once

#include <QWidget>

class QLabel;

class frmWelcome : public QWidget {
    Q_OBJECT
  public:
    explicit frmWelcome(QWidget* parent = nullptr);
    void setUp();
    // The user cannot close the welcome screen; the program can (the About box takes its place).
    void closeByProgram();

    QLabel *Label3, *Label5, *Label4, *Label1;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool closable = false;
};
