// The question that opens Practice, "Who is practising?": a big button for each child on the
// class list and one for a guest, whose results are not kept. Laid out in the Practice window's
// twips, so it scales with the window.
#pragma once

#include "platform/resultsstore.h"

#include <QWidget>
#include <vector>

class ChildButton;
class QLabel;

class WhoIsPractising : public QWidget {
    Q_OBJECT
  public:
    WhoIsPractising(QWidget* parent, const QRectF& design);

    // Asks again with this class list; `trouble`, if any, says why results are not kept.
    void ask(const std::vector<platform::ChildEntry>& children, const QString& trouble);
    // The children's buttons in class-list order, then the guest's.
    const std::vector<ChildButton*>& buttons() const { return choices; }
    ChildButton* guestButton() const { return choices.back(); }

    QLabel *lblWho, *lblHint;

  signals:
    // A child from the list, or one with no id for the guest.
    void chosen(const platform::ChildEntry& child);
    void cancelled();

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRectF design;
    std::vector<ChildButton*> choices;
};
