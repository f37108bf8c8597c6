// Who is practising: "Who is practising?" over the exercise until a child is picked, the button
// in the corner that shows the child and asks again, and the class followed as it arrives from
// the school's server (the names page follows it, the corner button a rename). The child picked
// is the one whose results the record keeps.
#pragma once

#include "platform/resultsstore.h"

#include <QList>
#include <functional>
#include <vector>

class ChildButton;
class QTimer;
class QWidget;
class WhoIsPractising;

namespace practice {

class PracticeRecord;

class PractisingChild {
  public:
    // What the window does as the child changes.
    struct Reactions {
        // A child was picked on the names page; `another`: not the one practising until now.
        std::function<void(bool another)> picked;
        // The corner button was pressed: someone else's turn, if the window lets it be.
        std::function<void()> changeWanted;
    };

    PractisingChild(QWidget& window, ChildButton& corner, WhoIsPractising& page,
                    PracticeRecord& record, Reactions reactions);
    // The class is followed no more once this goes, though the window stays a moment longer.
    ~PractisingChild();
    PractisingChild(const PractisingChild&) = delete;
    PractisingChild& operator=(const PractisingChild&) = delete;

    // Shows the names page, the class as it stands now, the keyboard on the first name.
    void ask();
    // The class read again when the school's server brought a change (as the timer does every
    // two seconds), or at once (catchUp).
    void follow();
    void catchUp();
    QTimer* timer() const { return poll; }
    bool asking() const;
    // The child practising; no id for a guest.
    const platform::ChildEntry& child() const { return practising; }
    // The window's keyboard order, which the names go before while they are asked.
    void setKeyboardOrder(const QList<QWidget*>& order) { windowOrder = order; }

  private:
    void picked(const platform::ChildEntry& chosen);
    std::vector<platform::ChildEntry> classList();
    void showClass();
    void orderNames();

    QWidget& window;
    ChildButton& corner;
    WhoIsPractising& page;
    PracticeRecord& record;
    Reactions react;
    QTimer* poll;
    platform::ChildEntry practising;
    bool childPicked = false;
    quint64 seenChanges = 0;
    QList<QWidget*> windowOrder;
};

} // namespace practice
