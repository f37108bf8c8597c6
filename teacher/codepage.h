// The teacher's view, in front of its tabs: the code page, which asks for the code kept with the
// class (or for a new one, for a new class), waits longer and longer after wrong codes, and
// opens the tabs behind it.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace teacher {

class CodeTries;

class CodePage : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(frmTeacher)
  public:
    // `askAgain`: the view back on this page, asking afresh; `opened`: the right code entered,
    // with what the record could not keep, if anything.
    CodePage(CodeTries& tries, std::function<void()> askAgain,
             std::function<void(const QString& trouble)> opened, QWidget* parent);

    QLabel *lblCode, *lblCodeTrouble;
    QLineEdit *txtCode, *txtCodeAgain;
    QPushButton* cmdOpen;

    // The question the class record asks now: the code, a new one, or why the view stays closed.
    void ask();
    void showWait();
    void recheckCode();

  private:
    void enterCode();

    CodeTries& tries;
    std::function<void()> askAgain;
    std::function<void(const QString&)> opened;
    QTimer *waiting, *fetchWait;
    int shownAsk = -1; // the CodeKeeper::Ask the page shows
};

} // namespace teacher
