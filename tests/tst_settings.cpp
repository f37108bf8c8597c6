#include "platform/programdir.h"
#include "platform/settingsfile.h"
#include "platform/statusline.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace {

class FakeStatusLine : public platform::StatusLine {
  public:
    QStringList shown;
    void show(const QString& text) override { shown << text; }
};

QByteArray head(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
}

// Every entry as QSettings reads it back.
std::map<QString, QVariant> entries(const QString& path) {
    QSettings s(path, QSettings::IniFormat);
    std::map<QString, QVariant> out;
    for (const QString& key : s.allKeys())
        out[key] = s.value(key);
    return out;
}

const QString kFixture = QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/horavio.conf");

// What may stand at horavio.conf.lock when a program died while saving.
void makeStaleLock(const QString& kind, const QString& lock) {
    if (kind == "folder")
        QDir().mkpath(lock);
    else if (kind == "dangling link")
        QFile::link(lock + ".gone", lock);
    else if (kind == "lock of a live process") {
        // Our own process id: QLockFile takes it as held, and waits for it.
        QFile f(lock);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nhoravio\nhost\n");
    }
}

} // namespace

// The user's choices in horavio.conf: read as QSettings wrote them, saved without losing
// anything, and never a wait, whatever stands beside or in place of the file.
class tst_settings : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void readsWhatQSettingsWrote();
    void textsReadBackAsWritten_data();
    void textsReadBackAsWritten();
    void savingKeepsEverythingElse();
    void staleLock_data();
    void staleLock();
    void choiceHoldsWhenNotSaved_data();
    void choiceHoldsWhenNotSaved();
    void theProgramsSettingsPassAStaleLock();

  private:
    std::unique_ptr<QTemporaryDir> dir;
    FakeStatusLine line;
    std::unique_ptr<platform::ScopedSeam<platform::StatusLine>> seam;
    QString conf() const { return dir->filePath("horavio.conf"); }
};

void tst_settings::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::copy(kFixture, conf()));
    line.shown.clear();
    seam = std::make_unique<platform::ScopedSeam<platform::StatusLine>>(line);
}

void tst_settings::cleanup() {
    seam.reset();
    dir.reset();
}

void tst_settings::readsWhatQSettingsWrote() {
    platform::SettingsFile s(conf());
    QCOMPARE(s.flag("View/SecondHand", true), false);
    QCOMPARE(s.flag("View/TimeInWords", false), true);
    QCOMPARE(s.flag("View/24Hour", false), true);
    QCOMPARE(s.number("Practice/Kind", 0), 2);
    QCOMPARE(s.flag("View/ClearHands", true), true); // not there: the default
    QCOMPARE(s.number("Window/note", -1), -1);       // not a number: the default
    QCOMPARE(s.text("Results/host", QString()), QString("school.example"));
    QCOMPARE(s.text("Window/note", QString()), QString("a = b; c")); // quoted by QSettings
    QCOMPARE(s.text("Results/user", "nobody"), QString("nobody"));
    QCOMPARE(line.shown, QStringList());
}

void tst_settings::textsReadBackAsWritten_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("plain") << "school.example"
                           << "school.example";
    QTest::newRow("a comma and a semicolon, quoted") << "a, b; c"
                                                     << "a, b; c";
    QTest::newRow("blanks at the ends kept") << " x "
                                             << " x ";
    QTest::newRow("a line break cannot start an entry of its own") << "host\nTeacher/CodeHash=0"
                                                                   << "hostTeacher/CodeHash=0";
}

// The teacher's view writes the server's name and the code's hash; read back by another copy.
void tst_settings::textsReadBackAsWritten() {
    QFETCH(QString, written);
    QFETCH(QString, read);
    {
        platform::SettingsFile s(conf());
        s.setText("Results/host", written);
    }
    platform::SettingsFile again(conf());
    QCOMPARE(again.text("Results/host", QString()), read);
    QCOMPARE(again.number("Practice/Kind", 0), 2); // the rest as it was
}

void tst_settings::savingKeepsEverythingElse() {
    auto expected = entries(conf());
    {
        platform::SettingsFile s(conf());
        s.setFlag("View/ClearHands", true);
        s.setNumber("Practice/Kind", 1);
        s.setFlag("View/SecondHand", true);
    }
    expected["View/ClearHands"] = true;
    expected["Practice/Kind"] = 1;
    expected["View/SecondHand"] = true;
    const auto now = entries(conf());
    QCOMPARE(now.size(), expected.size());
    for (const auto& [key, value] : expected)
        QCOMPARE(now.at(key).toString(), value.toString());
    QCOMPARE(now.at("Window/names").toStringList(), QStringList({"Ann, Ben", "Zoë"}));
    platform::SettingsFile again(conf());
    QCOMPARE(again.number("Practice/Kind", 0), 1);
    QCOMPARE(line.shown, QStringList());
}

void tst_settings::staleLock_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link that leads nowhere") << "dangling link";
    QTest::newRow("held by a process that never lets go") << "lock of a live process";
}

void tst_settings::staleLock() {
    QFETCH(QString, kind);
    makeStaleLock(kind, conf() + ".lock");
    platform::SettingsFile s(conf());
    s.setFlag("View/TimeInWords", false);
    QCOMPARE(s.flag("View/TimeInWords", true), false);
    QCOMPARE(platform::SettingsFile(conf()).flag("View/TimeInWords", true), false);
    QCOMPARE(entries(conf()).at("Practice/Level").toInt(), 3);
    QCOMPARE(line.shown, QStringList());
}

void tst_settings::choiceHoldsWhenNotSaved_data() {
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("shown"); // a part of the notice
    QTest::newRow("a file over the bound")
        << "too large"
        << "horavio.conf: the file is too large (more than 64 KB).";
    QTest::newRow("a folder in the file's place") << "folder"
                                                  << "this is a folder, not a file.";
    QTest::newRow("a file in the folder's place") << "no folder"
                                                  << "could not be written";
}

// The choice applies until the program ends; the notice comes once; what is there stays.
void tst_settings::choiceHoldsWhenNotSaved() {
    QFETCH(QString, problem);
    QFETCH(QString, shown);
    QString path = conf();
    if (problem == "too large") {
        // Sparse: the size of a file that took minutes to read, without the disk space.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(50 << 20));
    } else if (problem == "folder") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else if (problem == "no folder") {
        path = conf() + "/horavio.conf";
    }
    const QByteArray before = head(conf());
    const qint64 size = QFileInfo(conf()).size();
    platform::SettingsFile s(path);
    QCOMPARE(s.flag("View/SecondHand", true), true); // nothing read: the defaults
    s.setFlag("View/SecondHand", false);
    s.setFlag("View/ClearHands", true);
    QCOMPARE(s.flag("View/SecondHand", true), false);
    QCOMPARE(s.flag("View/ClearHands", false), true);
    QCOMPARE(QFileInfo(conf()).size(), size);
    QCOMPARE(head(conf()), before);
    QCOMPARE(line.shown.size(), 1);
    QVERIFY2(line.shown.front().contains(shown), qPrintable(line.shown.front()));
}

// The program's own settings, where QSettings kept them: a stale lock there used to stop the
// program for good at the first choice.
void tst_settings::theProgramsSettingsPassAStaleLock() {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString folder = config.filePath(platform::kAppId);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(kFixture, folder + "/horavio.conf"));
    makeStaleLock("folder", folder + "/horavio.conf.lock");
    platform::Settings& settings = platform::Settings::real();
    QCOMPARE(settings.number("Practice/Kind", 0), 2);
    settings.setNumber("Practice/Kind", 0);
    settings.setFlag("View/SecondHand", true);
    QCoreApplication::processEvents(); // where QSettings would save
    const auto now = entries(folder + "/horavio.conf");
    QCOMPARE(now.at("Practice/Kind").toInt(), 0);
    QCOMPARE(now.at("View/SecondHand").toBool(), true);
    QCOMPARE(now.at("Practice/Level").toInt(), 3);
    QCOMPARE(line.shown, QStringList());
}

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
