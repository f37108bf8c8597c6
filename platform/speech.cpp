#include "platform/speech.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>
#include <QPointer>

namespace platform {
namespace {

class DesktopSpeech : public Speech {
  public:
    bool available() override { return !QTextToSpeech::availableEngines().isEmpty(); }

    QString unavailableReason() override {
        if (available()) return {};
        return QCoreApplication::translate("platform::Speech",
                                           "No speech engine is installed on this computer.");
    }

    void say(const QString& text, const QString& language) override {
        // Made on first use: loading the engine takes time the start of the program need not spend.
        // Owned by the application, so that it goes before the application does.
        if (!engine) {
            if (!available()) return;
            engine = new QTextToSpeech(QCoreApplication::instance());
        }
        if (engine->state() == QTextToSpeech::Error) return;
        const QLocale wanted(language);
        for (const QLocale& locale : engine->availableLocales()) {
            if (locale.language() == wanted.language()) {
                if (engine->locale() != locale) engine->setLocale(locale);
                break;
            }
        }
        engine->stop();
        engine->say(text);
    }

  private:
    QPointer<QTextToSpeech> engine;
};

} // namespace

Speech& Speech::real() {
    static DesktopSpeech speech;
    return speech;
}

} // namespace platform
