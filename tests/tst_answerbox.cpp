#include "clock/timewords.h"
#include "draw/fonts.h"
#include "draw/twipslayout.h"
#include "fakes.h"
#include "platform/translations.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/practicelook.h"
#include "practice/whoispractising.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cmath>

using namespace practice;
using namespace teaching;

Q_DECLARE_METATYPE(teaching::Level)

// Practice's answer box shows a whole answer as a child types it: every time in words of each
// language, at a size a child still reads, inside the box; and the box for words keeps off the
// dial.
class tst_answerbox : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void everyTimeInWordsFits_data();
    void everyTimeInWordsFits();
    void digitsKeepTheirBox_data();
    void digitsKeepTheirBox();
    void wordsBoxKeepsOffTheDial();

  private:
    std::unique_ptr<FakeWorld> world;
    std::unique_ptr<frmPractice> window;
    void open(bool reading, Level level) {
        window = std::make_unique<frmPractice>();
        window->resize(756, 601); // the design size: one pixel is 15 twips
        window->setUp();
        window->who()->guestButton()->click();
        (reading ? window->optReadClock : window->optHowLong)->click();
        window->cboLevel->setCurrentIndex(int(level));
    }
    QRectF boxInTwips() const {
        const draw::TwipsMapping& map = draw::TwipsLayout::of(window.get())->mapping();
        const QRect at = window->txtAnswer->geometry();
        return {map.toTwips(at.topLeft()), map.toTwips(at.bottomRight() + QPoint(1, 1))};
    }
};

void tst_answerbox::init() {
    world = std::make_unique<FakeWorld>();
    world->random.values = {0.0};
}

void tst_answerbox::cleanup() {
    window.reset();
    world.reset();
    platform::installTranslations({QStringLiteral("en")});
}

void tst_answerbox::everyTimeInWordsFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Level>("level");
    QTest::newRow("English, quarter hours") << "en" << Level::Quarters;
    QTest::newRow("German, five minutes") << "de" << Level::FiveMinutes;
    QTest::newRow("French, any minute") << "fr" << Level::AnyMinute;
}

// The longest are "twenty-four minutes to four", "fünf nach halb zwölf", "onze heures moins
// vingt-cinq": each time as the program says it, and the regional "dreiviertel zwölf".
void tst_answerbox::everyTimeInWordsFits() {
    QFETCH(QString, language);
    QFETCH(Level, level);
    platform::installTranslations({language});
    open(true, level);
    QLineEdit& box = *window->txtAnswer;
    QVERIFY(!box.isHidden());
    const QFont smallest =
        draw::makeFont({draw::kSansFace, practicelook::kSmallestAnswerPoints, true}, 1);
    QStringList answers{QStringLiteral("dreiviertel zwölf")};
    for (int t = 0; t < 720; ++t)
        answers << words::timeInWords(language, t / 60, t % 60, false);
    for (const QString& typed : answers) {
        box.setText(typed);
        const QFontMetricsF metrics(box.font());
        // No smaller than the buttons' words.
        QVERIFY2(box.font().pixelSize() >= smallest.pixelSize(), qPrintable(typed));
        QVERIFY2(metrics.horizontalAdvance(typed) <= box.contentsRect().width(),
                 qPrintable(typed + QStringLiteral(": ") +
                            QString::number(metrics.horizontalAdvance(typed)) +
                            QStringLiteral(" in ") + QString::number(box.contentsRect().width())));
    }
}

void tst_answerbox::digitsKeepTheirBox_data() {
    QTest::addColumn<bool>("reading");
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("wide");
    QTest::newRow("How long? in minutes: digits") << false << Level::FiveMinutes << false;
    QTest::newRow("Read the clock, typed: words") << true << Level::FiveMinutes << true;
}

// Minutes counted are typed as a number: their box stays over Check. Back at a reading, the
// wider box again.
void tst_answerbox::digitsKeepTheirBox() {
    QFETCH(bool, reading);
    QFETCH(Level, level);
    QFETCH(bool, wide);
    open(reading, level);
    QVERIFY(!window->txtAnswer->isHidden());
    const draw::Twips want = wide ? practicelook::kWordsAnswerBox : practicelook::kAnswerBox;
    const QRectF at = boxInTwips();
    QVERIFY2(
        std::abs(at.left() - want.left) < 30 && std::abs(at.width() - want.width) < 30,
        qPrintable(QString::number(at.left()) + QLatin1Char(' ') + QString::number(at.width())));
}

// The corner of the box nearest the dial's middle lies outside the ring and the room around it.
void tst_answerbox::wordsBoxKeepsOffTheDial() {
    const draw::Twips box = practicelook::kWordsAnswerBox;
    const double dx = box.left - dial::CenterX, dy = box.top + box.height - dial::CenterY;
    QVERIFY(std::hypot(dx, dy) > 2900); // the ring's half, room included (clock/dialface.cpp)
    QVERIFY(box.left + box.width <= practicelook::kWindowArea.right());
}

QTEST_MAIN(tst_answerbox)
#include "tst_answerbox.moc"
