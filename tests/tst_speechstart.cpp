#include "clock/frmdial.h"
#include "fakes.h"
#include "platform/desktopspeech.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using platform::DesktopSpeech;
using platform::OpenedVoice;

namespace {

// A voice that says a text at once.
class SayingVoice : public platform::SpeechEngine {
  public:
    explicit SayingVoice(QStringList* said) : said(said) {}
    void say(int n, const QString& text) override {
        *said << text;
        stateChanged(n, State::Speaking, QString());
        stateChanged(n, State::Ready, QString());
    }
    void stop() override {}

  private:
    QStringList* said;
};

// Installed engines that count how often they are opened, and answer when told to.
class CountedEngines : public platform::SpeechEngines {
  public:
    QStringList names{"flite", "speechd"};
    std::map<QString, QStringList> speaks{{"flite", {"en"}}, {"speechd", {"de", "fr"}}};
    std::map<QString, QString> broken; // an engine that cannot start, and why
    QStringList opened;                // the language of each opening
    QStringList said;

    QStringList installed() override { return names; }
    void open(const QString& language, const QStringList& engines,
              std::function<void(OpenedVoice)> done) override {
        opened << language;
        pending.push_back([=, this] { done(look(language, engines)); });
    }
    // The engines have been looked over.
    void answer() {
        for (auto& tell : std::exchange(pending, {}))
            tell();
        settle();
    }

  private:
    OpenedVoice look(const QString& language, const QStringList& engines) {
        OpenedVoice found;
        for (const QString& e : engines) {
            if (broken.count(e)) {
                found.problems << e + ": " + broken[e];
            } else if (speaks[e].contains(language)) {
                found.engine = e;
                found.voice = std::make_unique<SayingVoice>(&said);
                return found;
            } else {
                found.voiceless << e;
            }
        }
        return found;
    }
    std::vector<std::function<void()>> pending;
};

const QString kNoVoice =
    QStringLiteral("No speech engine on this computer has a voice for this language.");

} // namespace

// Say the Time and Say It open a speech engine the first time they are used, never before:
// opening one costs a second of work and starts a speech server. Whether they are greyed is
// judged from the engines installed and what an earlier start found.
class tst_speechstart : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void windowsOpenNoEngine();
    void firstSayOpensOnce();
    void eachEngineKeepsItsAnswer();
    void keptAnswerAtStart_data();
    void keptAnswerAtStart();
    void noVoiceFoundIsKept();
    void engineThatCannotStartIsAskedAgain();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<DesktopSpeech> speech;
    CountedEngines* engines = nullptr;
    std::unique_ptr<frmDial> dial;
    std::unique_ptr<frmPractice> practice;

    // The program started: its speech made, nothing opened yet.
    void start(std::unique_ptr<CountedEngines> made = std::make_unique<CountedEngines>()) {
        practice.reset();
        dial.reset();
        engines = made.get();
        speech = std::make_unique<DesktopSpeech>(std::move(made));
        platform::Seam<platform::Speech>::install(speech.get());
    }
    // The clock window, and Practice as far as its first question.
    void openWindows() {
        dial = std::make_unique<frmDial>();
        dial->setUp();
        practice = std::make_unique<frmPractice>();
        practice->resize(756, 601);
        practice->setUp();
        practice->who()->guestButton()->click();
        settle();
    }
};

void tst_speechstart::init() {
    world = std::make_unique<FakeWorld>();
    world->random.values = {0.0}; // Practice asks for twelve o'clock first
    start();
}

void tst_speechstart::cleanup() {
    practice.reset();
    dial.reset();
    speech.reset();
    world.reset();
}

void tst_speechstart::windowsOpenNoEngine() {
    openWindows();
    QVERIFY(dial->mnuSayTime->isEnabled());
    QVERIFY(practice->cmdSay->isEnabled());
    QCOMPARE(engines->opened, QStringList());
    QVERIFY(world->settings.texts.empty());
}

// One engine for the language, shared by both windows; the text asked for while it opens is
// said once it is open.
void tst_speechstart::firstSayOpensOnce() {
    openWindows();
    dial->mnuSayTime->trigger();
    QCOMPARE(engines->opened, QStringList{"en"});
    dial->mnuSayTime->trigger();
    practice->cmdSay->click();
    engines->answer();
    QCOMPARE(engines->said, QStringList{"twelve o'clock"});
    dial->mnuSayTime->trigger();
    QCOMPARE(engines->opened, QStringList{"en"});
    QVERIFY(dial->mnuSayTime->isEnabled());
    QVERIFY(practice->cmdSay->isEnabled());
    QVERIFY(world->statusLine.shown.isEmpty());
}

// Looked over in order until one has a voice: those passed over keep "no", the one found "yes",
// those after it nothing.
void tst_speechstart::eachEngineKeepsItsAnswer() {
    speech->say(QStringLiteral("Viertel nach drei"), QStringLiteral("de"));
    speech->say(QStringLiteral("three o'clock"), QStringLiteral("en"));
    QCOMPARE(engines->opened, QStringList({"de", "en"}));
    engines->answer();
    QCOMPARE(engines->said, QStringList({"Viertel nach drei", "three o'clock"}));
    const std::map<QString, QString> kept{{"Speech/Voices/flite/de", "no"},
                                          {"Speech/Voices/speechd/de", "yes"},
                                          {"Speech/Voices/flite/en", "yes"}};
    QCOMPARE(world->settings.texts, kept);
}

void tst_speechstart::keptAnswerAtStart_data() {
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QStringList>("kept"); // "engine/language=answer"
    QTest::addColumn<QString>("why");      // empty: may be said
    QTest::newRow("nothing kept: may be said") << "flite,speechd" << QStringList() << "";
    QTest::newRow("every engine kept voiceless: greyed")
        << "flite,speechd" << QStringList{"flite/en=no", "speechd/en=no"} << kNoVoice;
    QTest::newRow("one engine kept with a voice")
        << "flite,speechd" << QStringList{"flite/en=no", "speechd/en=yes"} << "";
    QTest::newRow("an engine not yet asked may have one")
        << "flite,speechd" << QStringList{"flite/en=no"} << "";
    QTest::newRow("an engine installed since may have one")
        << "flite,speechd,espeak" << QStringList{"flite/en=no", "speechd/en=no"} << "";
    QTest::newRow("voiceless for another language only")
        << "flite,speechd" << QStringList{"flite/de=no", "speechd/de=no"} << "";
    QTest::newRow("no engine installed")
        << "" << QStringList() << "No speech engine is installed on this computer.";
}

// Judged without opening any engine; a greyed command opens none either.
void tst_speechstart::keptAnswerAtStart() {
    QFETCH(QString, installed);
    QFETCH(QStringList, kept);
    QFETCH(QString, why);
    auto made = std::make_unique<CountedEngines>();
    made->names = installed.split(',', Qt::SkipEmptyParts);
    start(std::move(made));
    for (const QString& k : kept)
        world->settings.texts["Speech/Voices/" + k.section('=', 0, 0)] = k.section('=', 1);
    openWindows();
    QCOMPARE(dial->mnuSayTime->isEnabled(), why.isEmpty());
    QCOMPARE(dial->mnuSayTime->statusTip(), why);
    QCOMPARE(practice->cmdSay->isEnabled(), why.isEmpty());
    QCOMPARE(practice->cmdSay->toolTip(), why);
    if (!why.isEmpty()) {
        dial->mnuSayTime->trigger();
        practice->cmdSay->click();
    }
    QCOMPARE(engines->opened, QStringList());
}

// Found on first use: greyed then, saying why, and at the next start without asking again.
void tst_speechstart::noVoiceFoundIsKept() {
    auto made = std::make_unique<CountedEngines>();
    made->speaks.clear();
    start(std::move(made));
    openWindows();
    dial->mnuSayTime->trigger();
    engines->answer();
    QVERIFY(engines->said.isEmpty());
    QCOMPARE(world->statusLine.shown, QStringList{kNoVoice});
    QVERIFY(!dial->mnuSayTime->isEnabled());
    QCOMPARE(dial->mnuSayTime->statusTip(), kNoVoice);
    QCOMPARE(dial->mnuSayTime->toolTip(), kNoVoice);
    QVERIFY(!practice->cmdSay->isEnabled());
    QCOMPARE(practice->cmdSay->toolTip(), kNoVoice);

    start(); // the next start, the same settings
    openWindows();
    QVERIFY(!dial->mnuSayTime->isEnabled());
    QCOMPARE(dial->mnuSayTime->statusTip(), kNoVoice);
    QVERIFY(!practice->cmdSay->isEnabled());
    QCOMPARE(engines->opened, QStringList());
}

// An engine that could not start (no sound device, say) may start next time: nothing is kept
// for it, and the command is offered again at the next start.
void tst_speechstart::engineThatCannotStartIsAskedAgain() {
    auto made = std::make_unique<CountedEngines>();
    made->broken = {{"flite", "No audio device available"}};
    start(std::move(made));
    openWindows();
    practice->cmdSay->click();
    engines->answer();
    const QString why = QStringLiteral("No speech engine on this computer can speak this language "
                                       "(flite: No audio device available).");
    QVERIFY(!practice->cmdSay->isEnabled());
    QCOMPARE(practice->cmdSay->toolTip(), why);
    QCOMPARE(world->settings.texts,
             (std::map<QString, QString>{{"Speech/Voices/speechd/en", "no"}}));

    start();
    openWindows();
    QVERIFY(practice->cmdSay->isEnabled());
    practice->cmdSay->click();
    QCOMPARE(engines->opened, QStringList{"en"});
    engines->answer();
    QCOMPARE(engines->said, QStringList{"twelve o'clock"});
    QCOMPARE(world->settings.texts["Speech/Voices/flite/en"], QStringLiteral("yes"));
}

QTEST_MAIN(tst_speechstart)
#include "tst_speechstart.moc"
