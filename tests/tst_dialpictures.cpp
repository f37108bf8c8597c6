#include "clock/frmdial.h"
#include "fakes.h"
#include "practice/childbutton.h"
#include "practice/frmpractice.h"
#include "practice/whoispractising.h"
#include "teaching/exercise.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

// The pictures both windows' dials paint, at five window sizes, against the pictures they
// painted before. Each picture is kept as a hash of its pixels; a picture that differs is saved
// beside the test for a look. HORAVIO_WRITE_PICTURES=1 writes the hashes afresh instead.
namespace {

const QString kHashes = QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/dialpictures.txt");

QString hashOf(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    return QStringLiteral("%1x%2 ").arg(rgb.width()).arg(rgb.height()) +
           QString::fromLatin1(hash.result().toHex());
}

QMap<QString, QString> readHashes() {
    QMap<QString, QString> hashes;
    QFile file(kHashes);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return hashes;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0) hashes.insert(line.left(tab), line.mid(tab + 1));
    }
    return hashes;
}

void writeHash(const QString& name, const QString& hash) {
    QMap<QString, QString> hashes = readHashes();
    hashes.insert(name, hash);
    QFile file(kHashes);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
    for (auto it = hashes.cbegin(); it != hashes.cend(); ++it)
        file.write((it.key() + QLatin1Char('\t') + it.value() + QLatin1Char('\n')).toUtf8());
}

void showAt(QWidget& window, QSize size) {
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), size);
}

} // namespace

class tst_dialpictures : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void clockWindow_data() { sizes(); }
    void clockWindow();
    void practice_data() { sizes(); }
    void practice();

  private:
    void sizes();
    void compare(const QString& window, QWidget* dial);

    std::unique_ptr<FakeWorld> world;
};

void tst_dialpictures::init() {
    world = std::make_unique<FakeWorld>();
}

void tst_dialpictures::cleanup() {
    world.reset();
}

void tst_dialpictures::sizes() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("as designed") << QSize(756, 601);
    QTest::newRow("small") << QSize(400, 318);
    QTest::newRow("large") << QSize(1400, 1113);
    QTest::newRow("wide") << QSize(1200, 500);
    QTest::newRow("tall") << QSize(520, 900);
}

void tst_dialpictures::compare(const QString& window, QWidget* dial) {
    const QImage picture = dial->grab().toImage();
    const QString name = window + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
    const QString hash = hashOf(picture);
    if (qEnvironmentVariableIntValue("HORAVIO_WRITE_PICTURES")) return writeHash(name, hash);
    const QString kept = readHashes().value(name);
    if (kept != hash) {
        const QString saved = QDir::current().absoluteFilePath(
            QString(name).replace(QRegularExpression("\\W"), "_") + QStringLiteral(".png"));
        picture.save(saved);
        QFAIL(qPrintable(QStringLiteral("%1 differs from before; saved to %2").arg(name, saved)));
    }
}

// Twenty-one past three in the afternoon, with the minute numbers, the 13 to 24 ring and the
// words shown; then the minute hand a step on by the keyboard.
void tst_dialpictures::clockWindow() {
    QFETCH(QSize, size);
    frmDial dial;
    dial.setUp();
    dial.mnuMinuteNumbers->setChecked(true);
    dial.mnu24Hour->setChecked(true);
    dial.mnuTimeInWords->setChecked(true);
    dial.Text4->setText(QStringLiteral("15"));
    dial.Text1->setText(QStringLiteral("21"));
    dial.SetTime->click();
    showAt(dial, size);
    QTest::keyClick(dial.dialWidget(), Qt::Key_Right);
    QCOMPARE(dial.Text1->text(), QStringLiteral("22"));
    compare(QStringLiteral("clock"), dial.dialWidget());
}

// A clock to set, answered wrong twice: the child's hands, the right ones light beside them, and
// the explanation; the hands were turned by the keyboard first.
void tst_dialpictures::practice() {
    QFETCH(QSize, size);
    world->random.values = {0.25}; // 3:00 first
    frmPractice window;
    window.setUp();
    window.who()->guestButton()->click();
    showAt(window, size);
    QTest::keyClick(window.dialWidget(), Qt::Key_PageUp);
    QTest::keyClick(window.dialWidget(), Qt::Key_Right, Qt::ShiftModifier);
    window.check();
    window.setHands(teaching::handsOf(4 * 60 + 10));
    window.check();
    QVERIFY(window.dial().LightHour.Visible);
    compare(QStringLiteral("practice"), window.dialWidget());
}

QTEST_MAIN(tst_dialpictures)
#include "tst_dialpictures.moc"
