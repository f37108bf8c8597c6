/*
 * Shows modal Qt message boxes over the active window, both captioned with a title shared by the
 * whole program. exec() holds the caller until the box is answered.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

// Returns a reference, so the getter and the setter below work on one value.
QString& title() {
    static QString value = QStringLiteral("Horavio");
    return value;
}

class RealMessages : public Messages {
  public:
    void show(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }
    bool ask(const QString& question) override {
        QMessageBox box(QMessageBox::Question, applicationTitle(), question,
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::No);
        // Anything but a press of Yes counts as no.
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

QString applicationTitle() {
    return title();
}
void setApplicationTitle(const QString& value) {
    title() = value;
}

Messages& Messages::real() {
    static RealMessages messages;
    return messages;
}

} // namespace platform
