#include "platform/qtspeechengines.h"

#include "platform/speechhost.h"

#include <QTextToSpeech>
#include <QThread>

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

} // namespace

// Read from the plugins' metadata: no engine is loaded, no speech server started.
QStringList QtSpeechEngines::installed() {
    return QTextToSpeech::availableEngines();
}

void QtSpeechEngines::open(const QString& language, const QStringList& engines,
                           std::function<void(OpenedVoice)> done) {
    if (!thread) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("speech"));
        thread->start();
    }
    auto* host = new SpeechHost(language);
    host->moveToThread(thread);
    hosts.push_back(host);
    connect(host, &SpeechHost::opened, this,
            [host, done](const QString& engine, const QStringList& problems,
                         const QStringList& voiceless) {
                OpenedVoice found{engine, nullptr, voiceless, problems};
                // Qt 6.4's flite engine cannot be stopped safely (see SpeechEngine::canStop).
                if (!engine.isEmpty())
                    found.voice =
                        std::make_unique<HostedEngine>(host, engine != QLatin1String("flite"));
                done(std::move(found));
            });
    QMetaObject::invokeMethod(
        host, [host, engines] { host->open(engines); }, Qt::QueuedConnection);
}

QtSpeechEngines::~QtSpeechEngines() {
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

} // namespace platform
