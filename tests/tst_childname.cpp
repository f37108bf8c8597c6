/*
 * Checks boundedName against two tables: one pairs raw names with the form kept, the other lays a
 * letter of several code units across the kNameLength limit. Qt Test runs each test slot once per
 * row of its _data twin, and QFETCH picks the columns by name. The bound counts UTF-16 units, as
 * QString does.
 */
#include "teacher/childname.h"

#include <QTest>

using teacher::boundedName;
using teacher::kNameLength;

// A child's name as it is kept, whoever typed or sent it.
class tst_childname : public QObject {
    Q_OBJECT
  private slots:
    void bounded_data();
    void bounded();
    void longNameCutWhereALetterEnds_data();
    void longNameCutWhereALetterEnds();
};

void tst_childname::bounded_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::newRow("an ordinary name is kept as it is") << "Anna-Lena Schäfer"
                                                       << "Anna-Lena Schäfer";
    QTest::newRow("spaces round it are trimmed") << "  Noah \u00a0"
                                                 << "Noah";
    // The escape character goes but its printable tail [31m stays; QStringLiteral keeps the text
    // after the embedded null.
    QTest::newRow("control characters are removed")
        << QStringLiteral("Mi\u0000a\u0007\u001b[31m\u007f\u009b") << "Mia[31m";
    // Carriage return and line feed become a space each and the run is not collapsed, hence two
    // spaces before Ross.
    QTest::newRow("a tab or a line break between names is a space")
        << "Ella\tMarie\r\nRoss\u2028Kay"
        << "Ella Marie  Ross Kay";
    QTest::newRow("nothing but control characters is no name") << "\n\t\u0001 " << QString();
    QTest::newRow("a name at the bound is kept whole")
        << QString(kNameLength, QLatin1Char('M')) << QString(kNameLength, QLatin1Char('M'));
    QTest::newRow("a megabyte of name is cut to the bound")
        << QString(1 << 20, QLatin1Char('M')) << QString(kNameLength, QLatin1Char('M'));
    // Trimming has to follow the cut: the last unit within the bound is the space, so kNameLength
    // - 1 letters remain.
    QTest::newRow("a space left at the cut is trimmed")
        << QString(kNameLength - 1, QLatin1Char('a')) + " b" << QString(kNameLength - 1, 'a');
    QTest::newRow("other scripts and emoji are letters like any")
        << QStringLiteral("زينب 🦊 王芳") << QStringLiteral("زينب 🦊 王芳");
}

void tst_childname::bounded() {
    QFETCH(QString, given);
    QFETCH(QString, kept);
    QCOMPARE(boundedName(given), kept);
    QCOMPARE(boundedName(kept), kept); // bounding twice changes nothing
}

void tst_childname::longNameCutWhereALetterEnds_data() {
    QTest::addColumn<QString>("letter");
    QTest::newRow("a letter and its accent") << QStringLiteral("e\u0301");
    QTest::newRow("an emoji of two halves") << QStringLiteral("🦊");
    QTest::newRow("a family emoji joined by joiners") << QStringLiteral("👩\u200d👧");
}

// With the bound falling inside the letter, the letter goes whole: no half is left at the end.
void tst_childname::longNameCutWhereALetterEnds() {
    QFETCH(QString, letter);
    // One unit of room is left: the e alone would fit but not its accent, so both go, and bc does
    // not move up into the gap.
    const QString name = QString(kNameLength - 1, QLatin1Char('a')) + letter + "bc";
    const QString kept = boundedName(name);
    QCOMPARE(kept, QString(kNameLength - 1, QLatin1Char('a')));
}

QTEST_GUILESS_MAIN(tst_childname)
#include "tst_childname.moc"
