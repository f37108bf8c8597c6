// The question that opens Practice, "Who is practising?": a big button for each child on the
// class list, in the order of their names as the program's language sorts them, and one for a
// guest, whose results are not kept. Laid out in the Practice window's twips, so it scales with
// the window; a class too big for the window scrolls, with the guest kept in sight below it, and
// a list longer than any class shows its first kMostShown children.
#pragma once

#include "platform/resultsstore.h"

#include <QWidget>
#include <vector>

class ChildButton;
class NameGrid;
class QLabel;
class QScrollArea;

class WhoIsPractising : public QWidget {
    Q_OBJECT
  public:
    WhoIsPractising(QWidget* parent, const QRectF& design);

    // Asks again with this class list; `trouble`, if any, says why results are not kept.
    void ask(const std::vector<platform::ChildEntry>& children, const QString& trouble);
    // The class as it stands now, while the question is shown: a child added elsewhere
    // appears, a renamed one's button changes, a removed one's goes, the keyboard staying on
    // the same child and the names where they were scrolled. False, and nothing touched, when
    // the list is as shown.
    bool follow(const std::vector<platform::ChildEntry>& children, const QString& trouble);
    // How many times the buttons were laid out for a list.
    int layouts() const { return laidOut; }
    // The children's buttons in the order of their names, then the guest's.
    const std::vector<ChildButton*>& buttons() const { return choices; }
    ChildButton* guestButton() const { return choices.back(); }
    // What holds the children's buttons; it scrolls when they do not all fit.
    QScrollArea* scroller() const;

    QLabel *lblWho, *lblHint;

  signals:
    // A child from the list, or one with no id for the guest.
    void chosen(const platform::ChildEntry& child);
    void cancelled();

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The buttons for this list, the ones already made kept for the same children.
    void showList(const std::vector<platform::ChildEntry>& children, const QString& trouble);
    void placeButtons();

    QRectF design;
    NameGrid* names;
    std::vector<ChildButton*> choices;
    struct Placed {
        QSize size;
        QFont font;
    } placed; // what the buttons were last placed for
    // Who each button stands for, the guest last; and what the list was made from.
    std::vector<platform::ChildEntry> listed;
    int onList = 0;
    QString troubleShown;
    bool fetchingShown = false; // the class not yet fetched from the school's server
    int laidOut = 0;
};
