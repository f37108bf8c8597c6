#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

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
