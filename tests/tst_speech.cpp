/*
 * Drives platform::SpeechQueue with a scripted engine, then checks the choice of a voice and the
 * order of engines. A row of queue_data is a list of steps that queue() hands one by one to the
 * queue or the engine; afterwards it compares the texts said, the stops sent and the notices
 * shown. The engine answers when a step tells it to and notes in faults any call that came at a
 * wrong moment. Events are handled at the run steps, so their places in a script decide what the
 * queue has heard before it acts.
 */
#include "platform/speechqueue.h"
#include "platform/statusline.h"
#include "platform/voicechoice.h"

#include <QTest>

using platform::SpeechEngine;
using State = SpeechEngine::State;

namespace {

// An engine that answers only when the script says so, late and out of order if it likes, and
// writes down everything the queue did wrong by it.
class ScriptedEngine : public SpeechEngine {
  public:
    QStringList said;
    int stops = 0;
    int utterance = 0;     // the latest text it was asked to say
    bool inFlight = false; // from say() until it has answered Ready for that text
    bool stopping = false;
    bool stoppable = true;
    bool eager = false; // answers from within say() and stop(), as engines may
    // One entry for each broken rule; a test passes only if this stays empty.
    QStringList faults;

    void say(int n, const QString& text) override {
        if (inCallback) faults << "said " + text + " from within the engine's answer";
        // last() has something to return here, because inFlight is set only after a text was added
        // to said.
        if (inFlight) faults << "said " + text + " while " + said.last() + " was in flight";
        // Numbers must rise, or a late answer could be taken for one about the newer text. As
        // utterance starts at 0, the first number must be at least 1.
        if (n <= utterance) faults << "numbered " + text + " like an earlier text";
        said << text;
        utterance = n;
        inFlight = true;
        stopping = false;
        // Comes last, when the fields already describe the new text, because the answer runs the
        // queue's code before say() returns.
        if (eager) answer(n, State::Speaking);
    }
    void stop() override {
        if (inCallback) faults << "stopped from within the engine's answer";
        if (!inFlight) faults << "stopped with nothing being said";
        if (stopping) faults << "stopped while stopping";
        if (!stoppable) faults << "stopped an engine that cannot be stopped";
        ++stops;
        // Stays set after finish() and is cleared by the next say(), so a second stop for the same
        // text is always noted.
        stopping = true;
        if (eager) finish();
    }
    bool canStop() const override { return stoppable; }

    void answer(int n, State state, const QString& error = {}) {
        // Marks the time in which the queue's handler runs; a say() or stop() made before
        // stateChanged returns is a fault.
        inCallback = true;
        stateChanged(n, state, error);
        inCallback = false;
    }
    void finish() {
        // Cleared before the answer goes out: once Ready is told, a new text is allowed.
        inFlight = false;
        answer(utterance, State::Ready);
    }

  private:
    bool inCallback = false;
};

class FakeStatusLine : public platform::StatusLine {
  public:
    QStringList shown;
    void show(const QString& text) override { shown << text; }
};

void run() {
    // Several rounds, so that work posted while handling one event is handled within the same run
    // step.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Reads the short form of the rows: "flite:en_US|speechd:en_GB,en_US" gives two engines with one
// and two locales. "speechd:" gives an engine with no locales, as empty parts are skipped.
QList<platform::EngineVoices> engines(const QString& list) {
    QList<platform::EngineVoices> out;
    for (const QString& e : list.split('|', Qt::SkipEmptyParts)) {
        platform::EngineVoices voices{e.section(':', 0, 0), {}};
        for (const QString& l : e.section(':', 1).split(',', Qt::SkipEmptyParts))
            voices.locales << QLocale(l);
        out << voices;
    }
    return out;
}

} // namespace

// One text at a time through the engine, the newest waiting text next, whatever order and
// time the engine answers in; and which engine has a voice for a language.
class tst_speech : public QObject {
    Q_OBJECT
  private slots:
    void queue_data();
    void queue();
    void chooseVoice_data();
    void chooseVoice();
    void engineOrder();
};

void tst_speech::queue_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("stops");
    QTest::addColumn<QStringList>("notices");
    const auto row = [](const char* name, const char* script, const char* said, int stops,
                        QStringList notices = {}) {
        // Steps are parted by a comma and a blank, so an error text may hold blanks but not that
        // pair. The texts said are parted by blanks, so each must be a single word.
        QTest::newRow(name) << QString::fromLatin1(script).split(", ")
                            << QString::fromLatin1(said).split(' ', Qt::SkipEmptyParts) << stops
                            << notices;
    };
    row("one text, said once", "say A, run, speaking, run, done, run", "A", 0);
    // B, C and D are all asked for before the next run, so one stop goes out and D alone is left
    // waiting when A is done.
    row("many texts while speaking: one stop, then the newest",
        "say A, run, speaking, run, say B, say C, say D, run, done, run, speaking, done, run",
        "A D", 1);
    row("a text asked for while stopping sends no second stop",
        "say A, run, speaking, say B, run, say C, run, say D, run, done, run", "A D", 1);
    row("a text asked for before the engine speaks stops it once it does",
        "say A, run, say B, run, speaking, run, done, run", "A B", 1);
    row("the text being said is not started again",
        "say A, run, speaking, say A, run, say A, run, done, run", "A", 0);
    row("a newer text, then the one being said again: nothing more",
        "say A, run, speaking, say B, say A, run, done, run", "A", 0);
    // Once B is said the latest number is 2, and the late answers carry 1. If they were heeded, B
    // would count as speaking or finished and C would come too early. One stop is for A, the other
    // for B.
    row("answers about the text before, told after the next say, are left alone",
        "say A, run, speaking, say B, run, done, run, late speaking, late ready, run, say C, run, "
        "speaking, run, done, run",
        "A B C", 2);
    // The engine answers inside say() and stop(), so a queue that acted at once would call it from
    // within its own answer, which is noted as a fault.
    row("answers from within the engine's own calls are taken up later",
        "eager, say A, run, say B, run, say C, run", "A B C", 2);
    row("an engine that cannot be stopped finishes each text",
        "unstoppable, say A, run, speaking, say B, say C, run, done, run", "A C", 0);
    // An error leaves inFlight set, so B must wait for the done step. The same error told twice
    // gives one notice.
    row("a failure is told once, and the next text waits for the engine to be ready",
        "say A, run, speaking, error no audio, error no audio, run, say B, run, done, run", "A B",
        0, {"The text could not be said aloud: no audio"});
    row("a stopped text's error is not a failure",
        "say A, run, speaking, say B, run, error interrupted, run, done, run", "A B", 1);
    row("texts asked for before the engine is known: the newest is said",
        "no engine, say A, say B, run, engine, run", "B", 0);
    // A is already waiting when the refusal comes and B is asked for after it; both get the
    // reason.
    row("no engine will come: each text is answered with why",
        "no engine, say A, run, "
        "refuse no voice, say B, run",
        "", 0, {"no voice", "no voice"});
    // The forget step clears inFlight by hand, since this engine never answers and saying B would
    // otherwise be noted as a fault.
    row("an engine that never answers is given up on", "say A, run, silence, forget, say B, run",
        "A B", 0, {"The text could not be said aloud: the speech engine did not answer"});
}

void tst_speech::queue() {
    QFETCH(QStringList, script);
    QFETCH(QStringList, said);
    QFETCH(int, stops);
    QFETCH(QStringList, notices);
    // Declared before the seam and the queue, so it is destroyed after both and can still take a
    // notice while they go.
    FakeStatusLine line;
    platform::ScopedSeam<platform::StatusLine> seam(line);
    platform::SpeechQueue queue;
    auto owned = std::make_unique<ScriptedEngine>();
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference serves before and after setEngine.
    ScriptedEngine& engine = *owned;
    if (!script.contains("no engine")) queue.setEngine(std::move(owned));
    for (const QString& step : script) {
        // All that follows the first blank: "error no audio" gives "no audio", and "run" gives an
        // empty text.
        const QString word = step.section(' ', 1);
        if (step == "run")
            run();
        else if (step.startsWith("say "))
            queue.say(word);
        else if (step == "speaking")
            engine.answer(engine.utterance, State::Speaking);
        else if (step == "done")
            engine.finish();
        else if (step.startsWith("error "))
            engine.answer(engine.utterance, State::Error, word);
        else if (step == "late speaking")
            engine.answer(engine.utterance - 1, State::Speaking);
        else if (step == "late ready")
            engine.answer(engine.utterance - 1, State::Ready);
        else if (step == "eager")
            engine.eager = true;
        else if (step == "unstoppable")
            engine.stoppable = false;
        else if (step == "engine")
            queue.setEngine(std::move(owned));
        else if (step.startsWith("refuse "))
            queue.refuse(word);
        else if (step == "forget")
            engine.inFlight = false;
        else if (step == "silence") {
            // No patience for the length of one run makes the wait end at once. The large value
            // afterwards keeps the next text from being given up on too.
            queue.setPatience(0);
            run();
            queue.setPatience(60000);
        } else if (step != "no engine")
            QFAIL(qPrintable("unknown step " + step));
    }
    // Compared first, as a broken rule explains a wrong list better than the list does.
    QCOMPARE(engine.faults, QStringList());
    QCOMPARE(engine.said, said);
    QCOMPARE(engine.stops, stops);
    QCOMPARE(line.shown, notices);
}

void tst_speech::chooseVoice_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("engines"); // engine:locale,locale|engine:...
    QTest::addColumn<QString>("chosen");  // "engine locale", or empty for none
    // Both engines offer en_US here, and the one listed first is taken.
    QTest::newRow("flite speaks English") << "en"
                                          << "flite:en_US|speechd:en_GB,en_US"
                                          << "flite en_US";
    // de_AT comes first in the list, yet de_DE is chosen: the order of locales does not decide.
    QTest::newRow("German from the engine that has it")
        << "de"
        << "flite:en_US|speechd:en_GB,de_AT,de_DE,fr_FR"
        << "speechd de_DE";
    QTest::newRow("the language's own country first") << "fr"
                                                      << "speechd:fr_BE,fr_CH,fr_FR"
                                                      << "speechd fr_FR";
    QTest::newRow("another country rather than none") << "de"
                                                      << "speechd:en_US,de_CH"
                                                      << "speechd de_CH";
    QTest::newRow("no engine has the language") << "fr"
                                                << "flite:en_US"
                                                << "";
    QTest::newRow("an engine that could not start offers nothing") << "de"
                                                                   << "speechd:"
                                                                   << "";
    // QLocale turns an unknown name into the C locale, which must not lead to some voice being
    // picked.
    QTest::newRow("a language no locale knows") << "xx"
                                                << "speechd:en_US,de_DE"
                                                << "";
}

void tst_speech::chooseVoice() {
    QFETCH(QString, language);
    QFETCH(QString, engines);
    QFETCH(QString, chosen);
    // The fetched string hides the function of the same name, so the call needs the leading
    // colons.
    const auto choice = platform::chooseVoice(language, ::engines(engines));
    QCOMPARE(choice ? choice->engine + ' ' + choice->locale.name() : QString(), chosen);
}

void tst_speech::engineOrder() {
    // Here flite moves to the front and mock to the end, while speechd and android keep their
    // order.
    QCOMPARE(platform::engineOrder({"speechd", "mock", "flite", "android"}),
             QStringList({"flite", "speechd", "android", "mock"}));
}

// No window is needed, but the run steps need the application object that this main makes.
QTEST_GUILESS_MAIN(tst_speech)
#include "tst_speech.moc"
