/*
 * Pins down how FileChannel cuts a file into fields, lines and numbers, how it keeps to a size
 * bound and how it replaces a file. The reading tests write their bytes with writeTemp(), open the
 * file for input and read until atEnd() or for a set count. Failures come as Failure exceptions,
 * whose messages are checked for the reason. The writing tests look at the result through a plain
 * QFile, so the channel does not vouch for itself.
 */
#include "platform/filechannel.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::Failure;
using platform::FileChannel;

namespace {

// Each call overwrites the same sample.dat, so a path from an earlier call leads to the newest
// bytes. The QFile closes on return, which flushes the bytes before the caller opens the path.
QString writeTemp(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("sample.dat"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

// Reads fields until the end; empty fields show as "<empty>".
QStringList allFields(const QString& path) {
    FileChannel file;
    file.open(path, FileChannel::Mode::Input);
    QStringList out;
    while (!file.atEnd()) {
        const auto f = file.readField();
        out << (f.empty ? QStringLiteral("<empty>") : f.text);
    }
    return out;
}

} // namespace

class tst_filechannel : public QObject {
    Q_OBJECT
  private slots:
    void fields_data();
    void fields();
    void lines_data();
    void lines();
    void numbers_data();
    void numbers();
    void bounded_data();
    void bounded();
    void readingPastTheEndFails();
    void missingFileIsNamed();
    void writeReplacesWholeContent();
    void failedWriteLeavesOldFile();

  private:
    QTemporaryDir dir;
};

// CR, LF and CRLF end a field as a comma does, and CRLF counts once. A line end after the last
// field opens no further one, so two lines of one field each give two fields, not three. Blanks
// around a field go, but those inside quotes stay.
void tst_filechannel::fields_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("commas") << QByteArray("1,2,3") << QStringList{"1", "2", "3"};
    QTest::newRow("CRLF ends a field") << QByteArray("1\r\n2\r\n") << QStringList{"1", "2"};
    QTest::newRow("lone CR ends a field") << QByteArray("1\r2") << QStringList{"1", "2"};
    QTest::newRow("lone LF ends a field") << QByteArray("1\n2") << QStringList{"1", "2"};
    QTest::newRow("leading and trailing blanks dropped")
        << QByteArray("  no  ,x") << QStringList{"no", "x"};
    QTest::newRow("nothing between commas is empty")
        << QByteArray("1,,2") << QStringList{"1", "<empty>", "2"};
    QTest::newRow("empty line is an empty field")
        << QByteArray("1\r\n\r\n2") << QStringList{"1", "<empty>", "2"};
    QTest::newRow("quotes removed, comma kept inside")
        << QByteArray("\"a, b\",c") << QStringList{"a, b", "c"};
    QTest::newRow("quoted blanks kept") << QByteArray("\" no \"") << QStringList{" no "};
    QTest::newRow("unterminated quote runs to the end")
        << QByteArray("\"abc") << QStringList{"abc"};
    QTest::newRow("last field without line end") << QByteArray("no") << QStringList{"no"};
    QTest::newRow("word then comma and more") << QByteArray("no,more") << QStringList{"no", "more"};
}

void tst_filechannel::fields() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QCOMPARE(allFields(writeTemp(dir, bytes)), fields);
}

// Lines differ from fields in two ways: a lone LF is part of the line, and commas do not split it.
// A break at the very end adds no empty line.
void tst_filechannel::lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("last line without break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("lone LF stays in the line") << QByteArray("a\nb") << QStringList{"a\nb"};
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
    QTest::newRow("commas are text") << QByteArray("a, b") << QStringList{"a, b"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void tst_filechannel::lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    FileChannel file;
    file.open(writeTemp(dir, bytes), FileChannel::Mode::Input);
    QStringList out;
    while (!file.atEnd())
        out << file.readLine();
    QCOMPARE(out, lines);
}

// An empty field reads as 0, but a quoted empty one is a failure. Where fails is true, first is
// only a filler.
void tst_filechannel::numbers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("first");
    QTest::addColumn<bool>("fails");
    QTest::newRow("decimal") << QByteArray("3180.5,1") << 3180.5 << false;
    QTest::newRow("blanks around") << QByteArray("  42  ,1") << 42.0 << false;
    QTest::newRow("empty is zero") << QByteArray(",1") << 0.0 << false;
    QTest::newRow("quoted number") << QByteArray("\"7\",1") << 7.0 << false;
    QTest::newRow("word fails") << QByteArray("abc,1") << 0.0 << true;
    QTest::newRow("number then word fails") << QByteArray("7 apples,1") << 0.0 << true;
    QTest::newRow("quoted empty fails") << QByteArray("\"\",1") << 0.0 << true;
}

void tst_filechannel::numbers() {
    QFETCH(QByteArray, bytes);
    QFETCH(double, first);
    QFETCH(bool, fails);
    FileChannel file;
    file.open(writeTemp(dir, bytes), FileChannel::Mode::Input);
    try {
        QCOMPARE(file.readNumber(), first);
        // Reached only when nothing was thrown, so a row that should have failed is caught here.
        QVERIFY(!fails);
    } catch (const Failure& f) {
        QVERIFY2(fails, qPrintable(f.message()));
        // The message counts fields from 1.
        QVERIFY(f.message().startsWith(QStringLiteral("sample.dat: field 1 (")));
    }
}

void tst_filechannel::bounded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ignoreBeyond"); // read up to the bound rather than refuse the file
    QTest::addColumn<bool>("lines");        // read lines rather than fields
    QTest::addColumn<int>("count");         // how many are read
    QTest::addColumn<QString>("last");      // the last one read, or "too large"
    // The bound is 8 bytes.
    const QByteArray notes(100, 'x');
    // The three fields and their commas take 6 bytes, so the 100 bytes of notes do not matter
    // while what lies beyond the bound is ignored.
    QTest::newRow("fields within the bound, notes after it")
        << "1,2,3," + notes << true << false << 3 << "3";
    QTest::newRow("the same refused when all of it would be needed")
        << "1,2,3," + notes << false << false << 3 << "too large";
    // The third field fills bytes 5 to 10; cut at the bound it would read as 3456, a wrong value
    // that looks right.
    QTest::newRow("a field that runs past the bound")
        << "1,2,345678" + notes << true << false << 3 << "too large";
    // The field ends with byte 8 and its comma is byte 9. The field is whole, so it is accepted
    // although its end mark lies outside.
    QTest::newRow("a field that ends at the bound, its comma past it")
        << "1,2,3456," + notes << true << false << 3 << "3456";
    QTest::newRow("a field that ends at the bound, its line end past it")
        << "1,2,3456\r\n" + notes << true << false << 3 << "3456";
    // The first four fields and their commas fill the 8 bytes, and the fifth would begin at byte
    // 9.
    QTest::newRow("more fields wanted than lie within the bound")
        << "1,2,3,4,5,6" + notes << true << false << 5 << "too large";
    // The opening quote and the 7 characters after it fill the bound, which leaves the closing
    // quote as byte 9. Unlike a comma, that quote belongs to the field and has to lie inside.
    QTest::newRow("a quote that closes past the bound")
        << "\"1,2,3,4\",5" + notes << true << false << 1 << "too large";
    // The bound is inclusive: 8 bytes pass even when a larger file would be refused.
    QTest::newRow("a file of exactly the bound")
        << QByteArray("1,2,3456") << false << false << 3 << "3456";
    QTest::newRow("a line within the bound") << "line\r\n" + notes << true << true << 1 << "line";
    QTest::newRow("a line that runs past the bound")
        << "a long line" + notes << true << true << 1 << "too large";
}

// A reader that needs only what comes first reads up to the bound; what it needs must end
// within it, or the file is refused as too large rather than read cut short.
void tst_filechannel::bounded() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ignoreBeyond);
    QFETCH(bool, lines);
    QFETCH(int, count);
    QFETCH(QString, last);
    FileChannel file;
    QString got;
    try {
        file.open(writeTemp(dir, bytes), FileChannel::Mode::Input, 8,
                  ignoreBeyond ? FileChannel::Beyond::Ignore : FileChannel::Beyond::Refuse);
        // Only the last value read is compared. A refusal in open() and one in a later read end in
        // the same catch.
        for (int i = 0; i < count; ++i)
            got = lines ? file.readLine() : file.readField().text;
    } catch (const Failure& f) {
        // Checked so that a failure of another kind cannot pass for "too large".
        QVERIFY2(f.message().startsWith(
                     QStringLiteral("sample.dat: the file is too large (more than 8 bytes).")),
                 qPrintable(f.message()));
        got = QStringLiteral("too large");
    }
    QCOMPARE(got, last);
}

void tst_filechannel::readingPastTheEndFails() {
    FileChannel file;
    file.open(writeTemp(dir, "1,2\r\n"), FileChannel::Mode::Input);
    file.readNumber();
    file.readNumber();
    // The two numbers use up the file; the line end after them does not count as a third, empty
    // field.
    QVERIFY_THROWS_EXCEPTION(Failure, file.readNumber());
    try {
        file.readField();
    } catch (const Failure& f) {
        // The failed read before this one is not counted, so the message still speaks of 2 fields.
        QVERIFY(f.message().contains(QStringLiteral("ends after 2 fields")));
    }
}

void tst_filechannel::missingFileIsNamed() {
    FileChannel file;
    try {
        file.open(dir.filePath(QStringLiteral("nothing.dat")), FileChannel::Mode::Input);
        QFAIL("opened a missing file");
    } catch (const Failure& f) {
        QVERIFY(f.message().startsWith(QStringLiteral("nothing.dat: the file was not found.")));
    }
    // A failed open leaves the channel closed.
    QVERIFY(!file.isOpen());
}

void tst_filechannel::writeReplacesWholeContent() {
    // The old content is longer than the new, so writing over it without cutting it off would
    // leave a tail behind.
    const QString path = writeTemp(dir, "no, and a much longer tail\r\n");
    FileChannel file;
    file.open(path, FileChannel::Mode::Output);
    file.writeLine(QStringLiteral("yes"));
    file.close();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("yes\r\n"));
}

void tst_filechannel::failedWriteLeavesOldFile() {
    // Permission bits do not hold root back, so the write would not fail as the test needs.
    if (::geteuid() == 0) QSKIP("root writes into read-only folders");
    QTemporaryDir locked;
    const QString path = locked.filePath(QStringLiteral("agree.dat"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no\r\n");
    }
    // Only the folder loses its write permission; agree.dat itself stays writable. Overwriting it
    // in place would therefore succeed, and the failure expected below comes from having to make a
    // new file in the folder.
    QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    FileChannel file;
    QVERIFY_THROWS_EXCEPTION(Failure, {
        file.open(path, FileChannel::Mode::Output);
        file.writeLine(QStringLiteral("yes"));
        file.close();
    });
    // The folder must be writable again before locked is destroyed, or the file in it could not be
    // deleted.
    QFile::setPermissions(locked.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("no\r\n"));
}

QTEST_GUILESS_MAIN(tst_filechannel)
#include "tst_filechannel.moc"
