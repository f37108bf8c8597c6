#include "platform/sound.h"

#include <QFile>
#include <QTest>
#include <QtEndian>
#include <atomic>
#include <thread>

namespace {

std::atomic<int> received{0};

void count(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith(QLatin1String("from the sync thread"))) ++received;
}

QStringList logged;

void record(QtMsgType, const QMessageLogContext&, const QString& text) {
    logged << text;
}

void ignore(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

Q_DECLARE_METATYPE(platform::Sound::Cue)

// The chimes: playing one leaves the program's logging alone, whatever other threads log.
class tst_sound : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void playingLeavesTheHandlerInPlace();
    void audioBackendNoise_data();
    void audioBackendNoise();
    void noiseHeldBackAndTheRestPassedOn();
    void chimesAreBuiltIn_data();
    void chimesAreBuiltIn();
};

// No sound server to be found, so that the chimes stay silent on a desktop too; the back end is
// asked for its outputs all the same.
void tst_sound::initTestCase() {
    qputenv("PULSE_SERVER", "unix:/nonexistent/horavio-test");
}

// The speech and sync threads log while the chime plays; not one of their warnings is lost, and
// the handler in place afterwards is the one that was there.
void tst_sound::playingLeavesTheHandlerInPlace() {
    received = 0;
    const QtMessageHandler before = qInstallMessageHandler(count);
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread sync([&] {
        while (!stop) {
            qWarning("from the sync thread %d", sent.load());
            ++sent;
        }
    });
    while (sent < 100)
        std::this_thread::yield();
    for (int i = 0; i < 500; ++i)
        platform::Sound::real().play(i % 2 ? platform::Sound::Cue::Right
                                           : platform::Sound::Cue::RoundDone);
    stop = true;
    sync.join();
    const QtMessageHandler after = qInstallMessageHandler(before);
    QVERIFY(after == count);
    QCOMPARE(received.load(), sent.load());
}

void tst_sound::audioBackendNoise_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noise");
    QTest::newRow("no sound server")
        << int(QtWarningMsg) << "PulseAudioService: pa_context_connect() failed" << true;
    QTest::newRow("no context") << int(QtWarningMsg)
                                << "PulseAudioService: Unable to create new pulseaudio context"
                                << true;
    QTest::newRow("an error of the back end still shows")
        << int(QtCriticalMsg) << "PulseAudioService: pa_context_connect() failed" << false;
    QTest::newRow("another warning")
        << int(QtWarningMsg) << "QFile::open: No file name specified" << false;
    QTest::newRow("the name later in the text")
        << int(QtWarningMsg) << "sync: PulseAudioService: is not ours" << false;
}

void tst_sound::audioBackendNoise() {
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, noise);
    QCOMPARE(platform::isAudioBackendNoise(QtMsgType(type), text), noise);
}

// Installed once, in front of the handler in place, which gets everything else; a second call
// changes nothing.
void tst_sound::noiseHeldBackAndTheRestPassedOn() {
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler(record);
    platform::holdBackAudioBackendNoise();
    platform::holdBackAudioBackendNoise();
    const QtMessageHandler filter = qInstallMessageHandler(ignore);
    qInstallMessageHandler(filter);
    QVERIFY(filter != record);
    qWarning("PulseAudioService: pa_context_connect() failed");
    qWarning("from the sync thread");
    qCritical("PulseAudioService: pa_context_connect() failed");
    QCOMPARE(logged, QStringList({"from the sync thread",
                                  "PulseAudioService: pa_context_connect() failed"}));
    qInstallMessageHandler(before);
}

void tst_sound::chimesAreBuiltIn_data() {
    QTest::addColumn<platform::Sound::Cue>("cue");
    QTest::newRow("a right answer") << platform::Sound::Cue::Right;
    QTest::newRow("the end of a round") << platform::Sound::Cue::RoundDone;
}

// Each cue plays a WAV built into the program: nothing is written to disk to play it, and what is
// there is short 16-bit mono PCM that any audio back end takes.
void tst_sound::chimesAreBuiltIn() {
    QFETCH(platform::Sound::Cue, cue);
    const QUrl source = platform::chimeSource(cue);
    QCOMPARE(source.scheme(), QString("qrc"));
    QFile file(QLatin1Char(':') + source.path());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray wav = file.readAll();
    QVERIFY(wav.size() > 44);
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u16(20), quint16(1)); // PCM
    QCOMPARE(u16(22), quint16(1)); // mono
    QCOMPARE(u16(34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(qsizetype(u32(40)), wav.size() - 44);
    const double seconds = double(u32(40)) / u32(28);
    QVERIFY2(seconds > 0.2 && seconds < 1.0, qPrintable(QString::number(seconds)));
}

QTEST_GUILESS_MAIN(tst_sound)
#include "tst_sound.moc"
