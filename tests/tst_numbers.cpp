/*
 * Checks the conversions between text and doubles: a lenient reader that takes the number at the
 * front of a text and falls back to 0, a strict reader that gives a value only when the text,
 * surrounding blanks aside, is a complete decimal number, and a writer that aims at 15 significant
 * digits. Qt Test runs a slot once per row of the table built by the slot of the same name ending
 * in _data. The round trip feeds the writer's text to both readers, so a change to one function
 * can break the rows of another. No state passes between tests.
 */
#include "platform/numbers.h"

#include <QTest>
#include <cmath>

using platform::numberFromText;
using platform::numberToText;
using platform::strictNumber;

class tst_numbers : public QObject {
    Q_OBJECT
  private slots:
    void fromText_data();
    void fromText();
    void strict_data();
    void strict();
    void toText_data();
    void toText();
    void roundTrip_data();
    void roundTrip();
    void hugeTextIsQuick();
};

void tst_numbers::fromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // The streamed types must match the columns in order. A plain 12 in the second place would be
    // an int, and Qt Test stops on the mismatch, hence 12.0.
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("blank between digits joins them") << "1 2" << 12.0;
    QTest::newRow("tabs and line feeds ignored") << "\t3\n" << 3.0;
    // Blanks, tabs and line feeds are skipped even between digits, but a carriage return ends the
    // number: this gives 3, not 34.
    QTest::newRow("carriage return stops the number") << "3\r4" << 3.0;
    QTest::newRow("number then word") << "7 apples" << 7.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blank") << " " << 0.0;
    QTest::newRow("fraction") << "7.5" << 7.5;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("explicit plus") << "+4" << 4.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("exponent") << "1.5E3" << 1500.0;
    QTest::newRow("lower-case exponent with sign") << "25e-1" << 2.5;
    // The reader has to back up to the 4 when no digit follows the e. The strict reader refuses
    // the same text.
    QTest::newRow("exponent without digits ignored") << "4e" << 4.0;
    QTest::newRow("exponent sign without digits ignored") << "4e+" << 4.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("number then letters") << "12abc" << 12.0;
    QTest::newRow("two points stop at the second") << "1.2.3" << 1.2;
    // Up to 16 bits the pattern is read as a signed 16-bit number: FFFF is 65535, less 65536 gives
    // -1. One more bit, as in 10000, moves the reading to 32 bits.
    QTest::newRow("hex 16-bit all ones is -1") << "&HFFFF" << -1.0;
    QTest::newRow("hex small") << "&H10" << 16.0;
    QTest::newRow("hex lower case prefix") << "&hff" << 255.0;
    QTest::newRow("hex 16-bit sign bit") << "&H8000" << -32768.0;
    QTest::newRow("hex beyond 16 bits is 32-bit") << "&H10000" << 65536.0;
    QTest::newRow("hex 32-bit all ones is -1") << "&HFFFFFFFF" << -1.0;
    // 33 bits are refused as a whole; cutting them to the low 32 would give -1 instead of 0.
    QTest::newRow("hex beyond 32 bits has no value") << "&H1FFFFFFFF" << 0.0;
    QTest::newRow("hex stops at non-digit") << "&H1G" << 1.0;
    QTest::newRow("hex without digits") << "&H" << 0.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("octal beyond 32 bits has no value") << "&O777777777777" << 0.0;
    QTest::newRow("beyond double range is 0") << "1e309" << 0.0;
    QTest::newRow("negative beyond double range is 0") << "-1e309" << 0.0;
    QTest::newRow("400 nines is beyond range") << QString(400, '9') << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << 1.7976931348623157e308;
    QTest::newRow("below double range is 0") << "1e-400" << 0.0;
    QTest::newRow("subnormal kept") << "1e-310" << 1e-310;
    QTest::newRow("locale does not matter") << "2,5" << 2.0;
    // Library parsers such as strtod accept nan and inf as numbers, so these two rows guard
    // against handing the text straight to one.
    QTest::newRow("nan is not a number") << "nan" << 0.0;
    QTest::newRow("inf is not a number") << "inf" << 0.0;
    QTest::newRow("non-ASCII digit stops") << QString::fromUtf8("4\u0663") << 4.0;
}

void tst_numbers::fromText() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numberFromText(text), value);
}

void tst_numbers::strict_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "60" << true << 60.0;
    QTest::newRow("surrounding blanks") << "  13 " << true << 13.0;
    QTest::newRow("exponent form we write") << "1.5E+20" << true << 1.5e20;
    QTest::newRow("negative fraction") << "-0.25" << true << -0.25;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("number then letter") << "3x" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("hex is not decimal") << "&H10" << false << 0.0;
    QTest::newRow("dangling exponent") << "4e" << false << 0.0;
    QTest::newRow("beyond range") << "1e309" << false << 0.0;
}

void tst_numbers::strict() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto result = strictNumber(text);
    QCOMPARE(result.has_value(), ok);
    // Refused rows carry 0.0 only to fill the column; there is no value to dereference in them.
    if (ok) QCOMPARE(*result, value);
}

void tst_numbers::toText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 7.0 << "7";
    QTest::newRow("twelve") << 12.0 << "12";
    QTest::newRow("fraction") << 7.5 << "7.5";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("half keeps its zero") << 0.5 << "0.5";
    QTest::newRow("negative half") << -0.5 << "-0.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("15 significant digits") << 123456789012345.0 << "123456789012345";
    QTest::newRow("16 digits round to 15") << 0.1234567890123456 << "0.123456789012346";
    // The sum is 0.30000000000000004 as a double; rounded to 15 digits the stray 4 disappears.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0.3";
    // 1e15 needs 16 digits written out, one more than the limit, so the exponent form starts here.
    // At the small end it starts between 0.0001 and 0.00001.
    QTest::newRow("large uses exponent") << 1e15 << "1E+15";
    QTest::newRow("large fraction in exponent") << 1.5e20 << "1.5E+20";
    QTest::newRow("huge") << 1e300 << "1E+300";
    QTest::newRow("small plain") << 0.0001 << "0.0001";
    QTest::newRow("tiny uses exponent") << 0.00001 << "1E-05";
    QTest::newRow("tiny negative") << -2.5e-10 << "-2.5E-10";
    QTest::newRow("rounding carries a digit") << 9.999999999999999 << "10";
}

void tst_numbers::toText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberToText(value), text);
}

void tst_numbers::roundTrip_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("third") << 1.0 / 3;
    QTest::newRow("large") << 6.02214076e23;
    QTest::newRow("tiny") << -1.602176634e-19;
    QTest::newRow("near max") << 1.7e308;
    // Plain rounding to 15 digits would give 1.79769313486232E+308, which is larger than any
    // double and would read back as 0 or as no value. The text written for this row and the next
    // must stay in range.
    QTest::newRow("largest double") << 1.7976931348623157e308;
    QTest::newRow("most negative double") << -1.7976931348623157e308;
    QTest::newRow("minutes") << 59.0;
    QTest::newRow("smallest subnormal") << 4.9406564584124654e-324;
    QTest::newRow("subnormal") << 2.5e-310;
}

// What is written reads back as the same number to 15 significant digits, both ways of reading.
void tst_numbers::roundTrip() {
    QFETCH(double, value);
    const QString text = numberToText(value);
    const double lenient = numberFromText(text);
    const auto strict = strictNumber(text);
    QVERIFY(strict.has_value());
    // Both readers must agree on the writer's text before either is compared with the starting
    // value.
    QCOMPARE(*strict, lenient);
    // Subnormals carry fewer digits than they print; allow for their spacing.
    QVERIFY2(std::fabs(lenient - value) <= std::max(std::fabs(value) * 1e-14, 5e-324),
             qPrintable(text));
}

// 1 << 20 is 1048576 characters. That many sevens lie far beyond the double range, so the lenient
// reader gives 0 and the strict one nothing; in the other text the lenient reader stops at the
// first x and keeps the 5.
void tst_numbers::hugeTextIsQuick() {
    // A megabyte pasted into a box reads without trouble: lenient as 0 or its prefix.
    const QString digits(1 << 20, '7');
    QCOMPARE(numberFromText(digits), 0.0);
    QCOMPARE(numberFromText(QStringLiteral("5 ") + QString(1 << 20, 'x')), 5.0);
    QVERIFY(!strictNumber(digits).has_value());
}

// This main creates a QCoreApplication only, so no test here may use widgets.
QTEST_GUILESS_MAIN(tst_numbers)
#include "tst_numbers.moc"
