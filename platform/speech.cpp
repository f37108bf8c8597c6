#include "platform/speech.h"

#include "platform/speechhost.h"
#include "platform/speechqueue.h"
#include "platform/voicechoice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <map>
#include <optional>
#include <vector>

namespace platform {
namespace {

// The queue's view of an engine on the speech thread: calls go over as queued calls, answers
// come back as queued signals.
class HostedEngine : public QObject, public SpeechEngine {
  public:
    HostedEngine(SpeechHost* host, bool stoppable) : host(host), stoppable(stoppable) {
        connect(host, &SpeechHost::stateChanged, this, [this](int n, int s, const QString& e) {
            if (stateChanged) stateChanged(n, State(s), e);
        });
    }
    void say(int utterance, const QString& text) override {
        QMetaObject::invokeMethod(
            host, [h = host, utterance, text] { h->say(utterance, text); }, Qt::QueuedConnection);
    }
    void stop() override {
        QMetaObject::invokeMethod(
            host, [h = host] { h->stop(); }, Qt::QueuedConnection);
    }
    bool canStop() const override { return stoppable; }

  private:
    SpeechHost* host;
    bool stoppable;
};

QString noVoice(const QStringList& problems) {
    if (problems.isEmpty())
        return QCoreApplication::translate(
            "platform::Speech", "No speech engine on this computer has a voice for this language.");
    return QCoreApplication::translate(
               "platform::Speech",
               "No speech engine on this computer can speak this language (%1).")
        .arg(problems.join(QStringLiteral("; ")));
}

class DesktopSpeech : public Speech {
  public:
    explicit DesktopSpeech(QObject* parent) { setParent(parent); }
    ~DesktopSpeech() override;

    bool available(const QString& language) override {
        const Voice& v = voice(language);
        return !v.known || v.reason.isEmpty();
    }
    QString unavailableReason(const QString& language) override {
        const Voice& v = voice(language);
        return v.known ? v.reason : QString();
    }
    void say(const QString& text, const QString& language) override {
        voice(language).queue->say(text);
    }

  private:
    struct Voice {
        bool known = false;
        QString reason; // why there is none, when known
        SpeechQueue* queue = nullptr;
    };
    Voice& voice(const QString& language);
    const QStringList& engines();

    std::optional<QStringList> engineNames;
    std::map<QString, Voice> voices;
    QThread* thread = nullptr;
    std::vector<SpeechHost*> hosts;
};

const QStringList& DesktopSpeech::engines() {
    if (!engineNames) engineNames = engineOrder(QTextToSpeech::availableEngines());
    return *engineNames;
}

// Made on first use, on the speech thread: the windows go on while the engines are looked over.
DesktopSpeech::Voice& DesktopSpeech::voice(const QString& language) {
    if (const auto it = voices.find(language); it != voices.end()) return it->second;
    Voice& v = voices[language];
    v.queue = new SpeechQueue(this);
    if (engines().isEmpty()) {
        v.known = true;
        v.reason = QCoreApplication::translate("platform::Speech",
                                               "No speech engine is installed on this computer.");
        v.queue->refuse(v.reason);
        return v;
    }
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("speech"));
        thread->start();
    }
    auto* host = new SpeechHost(language);
    host->moveToThread(thread);
    hosts.push_back(host);
    connect(host, &SpeechHost::opened, this,
            [this, language, host](const QString& engine, const QStringList& problems) {
                Voice& found = voices[language];
                found.known = true;
                if (!engine.isEmpty()) {
                    found.queue->setEngine(
                        std::make_unique<HostedEngine>(host, engine != QLatin1String("flite")));
                } else {
                    found.reason = noVoice(problems);
                    found.queue->refuse(found.reason);
                }
                emit availabilityChanged();
            });
    QMetaObject::invokeMethod(
        host, [host, names = engines()] { host->open(names); }, Qt::QueuedConnection);
    return v;
}

DesktopSpeech::~DesktopSpeech() {
    for (auto& [language, v] : voices)
        delete v.queue;
    if (!thread) return;
    // The engines go on their own thread, as the thread ends.
    for (SpeechHost* host : hosts)
        host->deleteLater();
    thread->quit();
    // An engine still starting (speech-dispatcher can take seconds to answer) may hold the
    // thread; Exit must end the program at once, so the thread is left to the end of the process.
    if (thread->wait(QDeadlineTimer(250)))
        delete thread;
    else
        qWarning("The speech engine did not stop in time.");
}

} // namespace

Speech& Speech::real() {
    static QPointer<DesktopSpeech> speech;
    if (!speech) speech = new DesktopSpeech(QCoreApplication::instance());
    return *speech;
}

} // namespace platform
