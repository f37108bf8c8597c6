// The terms window: shown at start until the terms are accepted. Positions in twips.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmAgree : public QWidget {
    Q_OBJECT
  public:
    explicit frmAgree(QWidget* parent = nullptr);

    // Reads agree.dat: with the terms accepted earlier it emits accepted() at once and is never
    // shown; otherwise it loads the terms and shows itself. Throws platform::Failure.
    void setUp();
    // The terms as read: each line of license.txt followed by CR LF.
    const QString& terms() const { return termsText; }

    // Made when the terms are to be shown (null before).
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

  signals:
    // The terms are accepted (now or earlier): the frame window should open.
    void accepted();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void tabStopAt(QRadioButton* option);
    void next();
    void finish();

    QString termsText;
    bool finished = false;
};
