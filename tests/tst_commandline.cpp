#include "app/commandline.h"

#include <QTest>

class tst_commandline : public QObject {
    Q_OBJECT
  private slots:
    void answers_data();
    void answers();
};

void tst_commandline::answers_data() {
    QTest::addColumn<QStringList>("args"); // what the toolkit left, for leftover()
    QTest::addColumn<bool>("early");       // answered before the toolkit starts
    QTest::addColumn<int>("status");       // -1: the program runs
    QTest::addColumn<QString>("printed");  // the start of what it prints
    QTest::newRow("no options: runs") << QStringList{"horavio"} << false << -1 << "";
    QTest::newRow("--version") << QStringList{"horavio", "--version"} << true << 0
                               << "Horavio 2.0.0";
    QTest::newRow("--help") << QStringList{"/usr/bin/horavio", "--help"} << true << 0
                            << "Usage: horavio [Qt options]";
    QTest::newRow("--help after a Qt option")
        << QStringList{"horavio", "-platform", "xcb", "--help"} << true << 0 << "Usage:";
    QTest::newRow("unknown option") << QStringList{"horavio", "--frobnicate"} << false << 2
                                    << "horavio: unknown option '--frobnicate'";
    QTest::newRow("stray argument") << QStringList{"horavio", "lesson.txt"} << false << 2
                                    << "horavio: unexpected argument 'lesson.txt'";
}

// Qt's own options never reach leftover(): the toolkit takes them first.
void tst_commandline::answers() {
    QFETCH(QStringList, args);
    QFETCH(bool, early);
    QFETCH(int, status);
    QFETCH(QString, printed);
    const commandline::Answer first = commandline::early(args);
    QCOMPARE(first.done, early);
    const commandline::Answer a = early ? first : commandline::leftover(args);
    QCOMPARE(a.done, status >= 0);
    if (!a.done) return;
    QCOMPARE(a.status, status);
    QVERIFY2((a.out + a.err).startsWith(printed), qPrintable(a.out + a.err));
    QVERIFY(status == 0 ? a.err.isEmpty() : a.out.isEmpty());
}

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
