#include "platform/layeredsettings.h"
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

void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text);
}

// A system-wide file as IT writes one: a server for everyone, a few keys fixed.
const QByteArray kSystemWide = "[General]\n"
                               "locked=Results/host,Results/port,View/SecondHand\n"
                               "[Results]\nhost=server.school\nport=5434\ndatabase=clock\n"
                               "user=class2b\n"
                               "[View]\nClearHands=true\nTimeInWords=false\n";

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
    void keysReadBackAsWritten_data();
    void keysReadBackAsWritten();
    void olderFilesReadTheSame_data();
    void olderFilesReadTheSame();
    void savingKeepsEverythingElse();
    void staleLock_data();
    void staleLock();
    void choiceHoldsWhenNotSaved_data();
    void choiceHoldsWhenNotSaved();
    void theProgramsSettingsPassAStaleLock();
    void systemFolders_data();
    void systemFolders();
    void systemWideUnderTheUsers();
    void firstFolderHoldingTheFileWins();
    void fixedKeys_data();
    void fixedKeys();
    void fixedKeysAreNotWritten();
    void systemWideFileThatCannotBeRead_data();
    void systemWideFileThatCannotBeRead();

  private:
    std::unique_ptr<QTemporaryDir> dir;
    FakeStatusLine line;
    std::unique_ptr<platform::ScopedSeam<platform::StatusLine>> seam;
    QString conf() const { return dir->filePath("horavio.conf"); }
    // The two system folders $XDG_CONFIG_DIRS would name, and the file in each.
    QStringList folders() const { return {dir->filePath("first"), dir->filePath("second")}; }
    QString systemConf(int folder) const {
        return folders().at(folder) + "/" + platform::kAppId + "/horavio.conf";
    }
    platform::LayeredSettings layered() const { return {conf(), folders()}; }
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
    QTest::newRow("plain") << "school.example";
    QTest::newRow("empty") << "";
    QTest::newRow("a comma and a semicolon") << "a, b; c";
    QTest::newRow("blanks at the ends") << " x ";
    QTest::newRow("a no-break space at the end") << QString("x") + QChar(0xa0);
    QTest::newRow("a Windows user") << R"(DOMAIN\user)";
    QTest::newRow("a backslash at the end") << R"(DOMAIN\)";
    QTest::newRow("two backslashes at the end") << R"(a\\)";
    QTest::newRow("what looks like an escape") << R"(C:\new\x41\"t)";
    QTest::newRow("quotes around it") << R"("quoted")";
    QTest::newRow("a lone quote") << R"(")";
    QTest::newRow("a quote inside") << R"(say "hi")";
    QTest::newRow("comment and key signs") << "#x ;y =z";
    QTest::newRow("a line that looks like a section") << "[Teacher]";
    QTest::newRow("a line break cannot start an entry of its own") << "host\nTeacher/CodeHash=0";
    QTest::newRow("a line break at the end") << "host\r\n";
    QTest::newRow("control characters") << QString("a\tb") + QChar(0) + QChar(1) + QChar(0x7f);
    QTest::newRow("a next-line character") << QString("a") + QChar(0x85) + QChar(0x2028) + "b";
    QTest::newRow("an escape followed by hex digits") << "\tbeef";
    QTest::newRow("not ASCII") << "Zoë, 学校 🕘";
    QTest::newRow("an at sign first") << "@Rect(1 2 3 4)";
    QTest::newRow("a byte array of its own") << R"(@ByteArray(\x41))";
    QTest::newRow("an at sign inside") << "class@school";
}

// The teacher's view writes the server's name and the code's hash; read back by another copy,
// and by QSettings, as they were written.
void tst_settings::textsReadBackAsWritten() {
    QFETCH(QString, written);
    {
        platform::SettingsFile s(conf());
        s.setText("Results/host", written);
        s.setText("Results/user", written);
    }
    platform::SettingsFile again(conf());
    QCOMPARE(again.text("Results/host", "unset"), written);
    QCOMPARE(again.text("Results/user", "unset"), written);
    QCOMPARE(again.text("Results/database", "unset"), QString("horavio")); // the rest as it was
    QCOMPARE(again.number("Practice/Kind", 0), 2);
    QCOMPARE(again.text("Teacher/CodeHash", "none"), QString("none"));
    const auto read = entries(conf());
    QCOMPARE(read.at("Results/host").toString(), written);
    QCOMPARE(read.at("Results/database").toString(), QString("horavio"));
}

void tst_settings::keysReadBackAsWritten_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << "Window/letters";
    QTest::newRow("not ASCII") << "Window/Zoë 学校 🕘";
    QTest::newRow("a group not in ASCII") << "Klasse 2ä/Zoë";
    QTest::newRow("an equals sign") << "Window/a=b";
    QTest::newRow("comment signs first") << "Window/;x #y";
    QTest::newRow("a section's brackets") << "Window/[Teacher]";
    QTest::newRow("a percent sign") << "Window/100%";
    QTest::newRow("what looks like an escape") << "Window/%41%U0042";
    QTest::newRow("a subgroup") << "Window/size/width";
    QTest::newRow("an at sign first") << "Window/@x";
}

// A key the program makes from a name (a child's, a class's) is its own entry, whatever it holds:
// read back by another copy and by QSettings, and what QSettings writes reads back here too.
void tst_settings::keysReadBackAsWritten() {
    QFETCH(QString, key);
    {
        platform::SettingsFile s(conf());
        s.setText(key, "written");
        s.setNumber("Window/after", 7);
    }
    platform::SettingsFile again(conf());
    QCOMPARE(again.text(key, "unset"), QString("written"));
    QCOMPARE(again.number("Window/after", 0), 7);
    QCOMPARE(again.text("Results/database", "unset"), QString("horavio")); // the rest as it was
    const auto read = entries(conf());
    QVERIFY2(read.count(key), qPrintable(QString::fromUtf8(head(conf()))));
    QCOMPARE(read.at(key).toString(), QString("written"));
    QCOMPARE(read.size(), entries(kFixture).size() + 2);

    const QString byQt = dir->filePath("qt.conf");
    {
        QSettings qt(byQt, QSettings::IniFormat);
        qt.setValue(key, "by Qt");
        qt.setValue("Window/after", 8);
    }
    platform::SettingsFile fromQt(byQt);
    QCOMPARE(fromQt.text(key, "unset"), QString("by Qt"));
    QCOMPARE(fromQt.number("Window/after", 0), 8);
}

void tst_settings::olderFilesReadTheSame_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("read");
    QTest::newRow("a Windows user") << QByteArray(R"(user=DOMAIN\name)") << R"(DOMAIN\name)";
    QTest::newRow("a backslash at the end") << QByteArray(R"(user=DOMAIN\)") << R"(DOMAIN\)";
    QTest::newRow("quoted, a backslash inside")
        << QByteArray(R"(user="C:\new, x")") << R"(C:\new, x)";
    QTest::newRow("quoted blanks") << QByteArray(R"(user=" x ")") << " x ";
    QTest::newRow("an at sign first") << QByteArray("user=@home") << "@home";
    QTest::newRow("not ASCII") << QByteArray("user=Zo\xc3\xab") << "Zoë";
    QTest::newRow("a byte array as QSettings writes one")
        << QByteArray(R"(user=@ByteArray(Zo\xc3\xab\\\tend\x30\x31))") << "Zoë\\\tend01";
}

// What earlier versions wrote, or a person typed, reads as it did; no entry runs into the next.
void tst_settings::olderFilesReadTheSame() {
    QFETCH(QByteArray, line);
    QFETCH(QString, read);
    QFile f(conf());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Results]\r\nhost=school\r\n" + line + "\r\ndatabase=horavio\r\nport=5433\r\n");
    f.close();
    platform::SettingsFile s(conf());
    QCOMPARE(s.text("Results/user", QString()), read);
    QCOMPARE(s.text("Results/database", QString()), QString("horavio"));
    QCOMPARE(s.number("Results/port", 0), 5433);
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
    QTemporaryDir system;
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system.path()));
    write(system.filePath(platform::kAppId + "/horavio.conf"),
          "[General]\nlocked=Results/port\n[Results]\nport=5434\n[View]\nClearHands=true\n");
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
    // And under them, the system-wide file of the folder $XDG_CONFIG_DIRS named at the start.
    QCOMPARE(settings.flag("View/ClearHands", false), true);
    QCOMPARE(settings.number("Results/port", 0), 5434);
    QVERIFY(settings.fixed("Results/port"));
}

void tst_settings::systemFolders_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("unset") << "" << QStringList{"/etc/xdg"};
    QTest::newRow("two folders, in order")
        << "/school/xdg:/etc/xdg" << QStringList{"/school/xdg", "/etc/xdg"};
    QTest::newRow("empty and relative entries passed over")
        << "::xdg:/opt/xdg:./etc:" << QStringList{"/opt/xdg"};
    QTest::newRow("only relative entries") << "etc/xdg" << QStringList{"/etc/xdg"};
}

void tst_settings::systemFolders() {
    QFETCH(QString, variable);
    QFETCH(QStringList, folders);
    QCOMPARE(platform::LayeredSettings::systemFolders(variable), folders);
}

// What IT set reads where the user has set nothing; what the user set wins where it is not fixed.
void tst_settings::systemWideUnderTheUsers() {
    write(systemConf(1), kSystemWide);
    platform::LayeredSettings s = layered();
    QCOMPARE(s.text("Results/user", QString()), QString("class2b")); // IT's alone
    QCOMPARE(s.flag("View/ClearHands", false), true);
    QCOMPARE(s.text("Results/database", QString()), QString("horavio")); // the user's, over IT's
    QCOMPARE(s.flag("View/TimeInWords", false), true);
    QCOMPARE(s.number("Practice/Kind", 0), 2);          // the user's alone
    QCOMPARE(s.flag("View/MinuteNumbers", true), true); // neither: the default
    QCOMPARE(s.text("Worksheets/Kind", "none"), QString("none"));
    write(systemConf(1), kSystemWide + "[Practice]\nKind=1\nLevel=1\nSound=false\n");
    platform::LayeredSettings again = layered();
    QCOMPARE(again.number("Practice/Kind", 0), 2); // the user's file wins
    QCOMPARE(again.flag("Practice/Sound", true), false);
    QVERIFY(!again.fixed("Practice/Kind"));
    again.setText("Results/user", "mine");
    QCOMPARE(again.text("Results/user", QString()), QString("mine"));
    QCOMPARE(entries(conf()).at("Results/user").toString(), QString("mine"));
    QCOMPARE(line.shown, QStringList());
}

// The first folder that holds the file gives it whole: no key of a later folder's file counts.
void tst_settings::firstFolderHoldingTheFileWins() {
    write(systemConf(0), "[Results]\nport=6000\n");
    write(systemConf(1), kSystemWide);
    platform::LayeredSettings s = layered();
    QCOMPARE(s.number("Results/port", 0), 5433); // the user's
    QCOMPARE(s.text("Results/database", "none"), QString("horavio"));
    QCOMPARE(s.flag("View/TimeInWords", false), true); // the user's
    QVERIFY(!s.fixed("Results/host"));
    QFile::remove(conf());
    platform::LayeredSettings withoutUser = layered();
    QCOMPARE(withoutUser.number("Results/port", 0), 6000);
    QCOMPARE(withoutUser.text("Results/database", "none"), QString("none"));
}

void tst_settings::fixedKeys_data() {
    QTest::addColumn<QByteArray>("locked");
    QTest::addColumn<QStringList>("fixed");
    QTest::addColumn<QStringList>("free");
    const QStringList server{"Results/host", "Results/port"};
    QTest::newRow("keys named") << QByteArray("Results/host,Results/port") << server
                                << QStringList{"Results/database", "Practice/Kind"};
    QTest::newRow("blanks around the names")
        << QByteArray(" Results/host , Results/port ,") << server << QStringList{"Results/user"};
    QTest::newRow("quoted as QSettings writes a list")
        << QByteArray("\"Results/host,Results/port\"") << server << QStringList{"View/24Hour"};
    QTest::newRow("a whole group")
        << QByteArray("Results/*") << (server + QStringList{"Results/database"})
        << QStringList{"Practice/Kind", "ResultsOld/host", "Results"};
    QTest::newRow("a name only differing in case fixes nothing")
        << QByteArray("results/host,RESULTS/*") << QStringList{} << server;
}

// A fixed key reads what IT set, whatever the user's file says; the others read as before.
void tst_settings::fixedKeys() {
    QFETCH(QByteArray, locked);
    QFETCH(QStringList, fixed);
    QFETCH(QStringList, free);
    write(systemConf(0), "[General]\nlocked=" + locked + "\n[Results]\nhost=server.school\n" +
                             "port=5434\ndatabase=clock\n");
    platform::LayeredSettings s = layered();
    for (const QString& key : fixed)
        QVERIFY2(s.fixed(key), qPrintable(key));
    for (const QString& key : free)
        QVERIFY2(!s.fixed(key), qPrintable(key));
    const bool serverFixed = fixed.contains("Results/host");
    QCOMPARE(s.text("Results/host", QString()),
             QString(serverFixed ? "server.school" : "school.example"));
    QCOMPARE(s.number("Results/port", 0), serverFixed ? 5434 : 5433);
    QCOMPARE(s.text("Results/database", QString()),
             QString(fixed.contains("Results/database") ? "clock" : "horavio"));
}

// A change to a fixed key is not kept, and never reaches the user's file; the system-wide file
// is never written; other keys are saved as ever.
void tst_settings::fixedKeysAreNotWritten() {
    write(systemConf(0), kSystemWide);
    const QByteArray system = head(systemConf(0));
    const QDateTime modified = QFileInfo(systemConf(0)).lastModified();
    QFile(systemConf(0)).setPermissions(QFile::ReadOwner | QFile::WriteOwner); // writable to us
    {
        platform::LayeredSettings s = layered();
        s.setText("Results/host", "typed.example");
        s.setNumber("Results/port", 1);
        s.setFlag("View/SecondHand", true);
        QCOMPARE(s.text("Results/host", QString()), QString("server.school"));
        QCOMPARE(s.number("Results/port", 0), 5434);
        QCOMPARE(s.flag("View/SecondHand", true), true);   // fixed, set nowhere: the default...
        QCOMPARE(s.flag("View/SecondHand", false), false); // ...or the user's, which stays unread
        s.setText("Results/user", "teacher");
        s.setFlag("View/TimeInWords", true);
    }
    const auto user = entries(conf());
    QCOMPARE(user.at("Results/host").toString(), QString("school.example")); // as it was
    QCOMPARE(user.at("Results/port").toInt(), 5433);
    QCOMPARE(user.at("View/SecondHand").toBool(), false);
    QCOMPARE(user.at("Results/user").toString(), QString("teacher"));
    QCOMPARE(user.at("View/TimeInWords").toBool(), true);
    QCOMPARE(head(systemConf(0)), system);
    QCOMPARE(QFileInfo(systemConf(0)).lastModified(), modified);
    QCOMPARE(
        QDir(QFileInfo(systemConf(0)).path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList{"horavio.conf"});
    platform::LayeredSettings again = layered();
    QCOMPARE(again.text("Results/user", QString()), QString("teacher")); // the user's over IT's
    QCOMPARE(again.flag("View/TimeInWords", false), true);
    QCOMPARE(line.shown, QStringList());
}

void tst_settings::systemWideFileThatCannotBeRead_data() {
    QTest::addColumn<QString>("problem");
    QTest::newRow("none anywhere") << "none";
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("over the bound") << "too large";
    QTest::newRow("not readable by the user") << "no permission";
}

// Sets nothing and fixes nothing, says nothing, and leaves the user's choices as they are. A
// later folder's file does not stand in for it: which file counts never hangs on a permission.
void tst_settings::systemWideFileThatCannotBeRead() {
    QFETCH(QString, problem);
    write(systemConf(1), kSystemWide);
    if (problem == "folder") {
        QVERIFY(QDir().mkpath(systemConf(0) + "/inside"));
    } else if (problem == "too large") {
        write(systemConf(0), kSystemWide);
        QFile f(systemConf(0));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(50 << 20));
    } else if (problem == "no permission") {
        write(systemConf(0), kSystemWide);
        QFile(systemConf(0)).setPermissions(QFileDevice::Permissions());
        if (QFile f(systemConf(0)); f.open(QIODevice::ReadOnly))
            QSKIP("This user reads every file (root).");
    } else {
        QFile::remove(systemConf(1));
    }
    platform::LayeredSettings s = layered();
    QCOMPARE(s.text("Results/host", QString()), QString("school.example"));
    QCOMPARE(s.text("Results/database", QString()), QString("horavio"));
    QCOMPARE(s.flag("View/SecondHand", true), false);
    QVERIFY(!s.fixed("Results/port"));
    s.setNumber("Results/port", 5440);
    QCOMPARE(entries(conf()).at("Results/port").toInt(), 5440);
    QCOMPARE(line.shown, QStringList());
}

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
