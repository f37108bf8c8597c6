/*
 * Checks how a list of names, from a file's bytes or pasted text, becomes children of a class.
 * ClassList finds the names and their line numbers, or says in its trouble why it cannot;
 * ClassImport then judges each name against the children already there and gives every row a
 * reason to skip it or a picture. Most tests stop at those rows and need no store. One goes on
 * through addTo() into a results file and a PostgreSQL server, which is started once, before the
 * first test, and shared through pg and pgUp.
 */
#include "platform/resultsstore.h"
#include "teacher/childname.h"
#include "teacher/classimport.h"
#include "teacher/classlist.h"
#include "teacher/sqlstore.h"
#include "tests/pgcluster.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using platform::ChildEntry;
using teacher::ClassImport;
using teacher::ClassList;
using Skip = teacher::ClassImport::Skip;

namespace {

// "Jack" on the class list; "-Jack" removed from it.
std::vector<ChildEntry> classOf(const QStringList& names) {
    std::vector<ChildEntry> children;
    for (const QString& n : names) {
        ChildEntry c;
        c.removed = n.startsWith('-');
        c.name = c.removed ? n.mid(1) : n;
        // Pictures follow the position in the list, starting from 0, and come round again after
        // kPictures children. Tests rely on this to know who has which picture.
        c.picture = int(children.size()) % platform::ResultsStore::kPictures;
        children.push_back(c);
    }
    return children;
}

// Gives the words used in the "line: reason" column of lists_data(). The switch has no default, so
// a compiler that checks enums can point out a Skip value added later; until it has a case, it
// yields an empty reason.
QString skipName(Skip s) {
    switch (s) {
    case Skip::None:
        return "added";
    case Skip::Blank:
        return "blank";
    case Skip::InClass:
        return "in the class";
    case Skip::Removed:
        return "removed";
    case Skip::Twice:
        return "twice";
    case Skip::TooLong:
        return "too long";
    case Skip::TooMany:
        return "too many";
    }
    return {};
}

QByteArray utf16WithBom(const QString& text) {
    QByteArray bytes("\xff\xfe", 2);
    for (const QChar c : text) {
        // Low byte first, as the mark FF FE announces: é, U+00E9, becomes E9 00. Going by QChar
        // keeps surrogate pairs as two units, as UTF-16 has them.
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

// The path comes from a macro set at build time, so the tests can run from any directory. A file
// that cannot be opened gives no bytes, which lists() turns into a failure.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(HORAVIO_SOURCE_DIR "/tests/data/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A class list as schools export it, read and judged against the class before anything is added.
class tst_classimport : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void lists_data();
    void lists();
    void pasted_data();
    void pasted();
    void unreadable_data();
    void unreadable();
    void newChildrenGetPicturesNoOneHas();
    void classListBoundSaid();
    void addedToTheStoreWithTheirPictures_data();
    void addedToTheStoreWithTheirPictures();
    void fileThatIsNotThere();

  private:
    PgCluster pg;
    bool pgUp = false;
};

// A server that does not start is no failed test: pgUp stays false, and the one row that needs it
// is skipped.
void tst_classimport::initTestCase() {
    pgUp = pg.start();
    if (!pgUp) qWarning("PostgreSQL rows are skipped: %s", qPrintable(pg.why));
}

void tst_classimport::cleanupTestCase() {
    pg.stop();
}

void tst_classimport::lists_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("inClass");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("skipped"); // "line: reason"
    const QStringList none;
    QTest::newRow("comma CSV with a Name column")
        << QByteArray("Name,Class\nAmelia Smith,2b\nBen Jones,2b\n") << none
        << QStringList{"Amelia Smith", "Ben Jones"} << none;
    QTest::newRow("semicolon CSV with BOM and a blank row, as German Excel saves it")
        << fixture("classlist_semicolon_bom.csv") << none
        << QStringList{"Amelia Schmidt", "Jörg Müller", "Zoë Lefèvre"} << QStringList{"3: blank"};
    // Œ tells the two encodings apart: Windows-1252 has it at 8C, where Latin-1 has a control
    // character, so reading the bytes as strict Latin-1 would lose it.
    QTest::newRow("Latin-1 and Windows-1252 bytes, Prénom and Nom")
        << fixture("classlist_latin1.csv") << none
        << QStringList{"Zoë Brontë", "Chloé Œuvray", "Jörg Müller"} << none;
    QTest::newRow("UTF-16 with its BOM and tabs, as Unicode text")
        << utf16WithBom("First name\tLast name\r\nLéa\tDubois\r\n") << none
        << QStringList{"Léa Dubois"} << none;
    QTest::newRow("First name and Surname, joined in that order")
        << QByteArray("Surname,First name\nSmith,Amelia\n") << none << QStringList{"Amelia Smith"}
        << none;
    // "Name" means the whole name when it stands alone, as in the first row, but the family's when
    // a first name has its own column; the first name is then put in front.
    QTest::newRow("Name and Vorname: the name beside a first name is the family's")
        << QByteArray("Name;Vorname\nMüller;Anna\n") << none << QStringList{"Anna Müller"} << none;
    QTest::newRow("Nom alone is the column of names")
        << QByteArray("Nom;Classe\nLéa Dubois;CE1\n") << none << QStringList{"Léa Dubois"} << none;
    QTest::newRow("headings spelled otherwise: first_name, LAST-NAME, quoted")
        << QByteArray("id,\"first_name\",LAST-NAME\n7,Ben,Jones\n") << none
        << QStringList{"Ben Jones"} << none;
    QTest::newRow("the name column among others: Pupil name")
        << QByteArray("Year;Pupil name;Date of birth\n2;Chloe Brown;2019-03-04\n") << none
        << QStringList{"Chloe Brown"} << none;
    // The empty cell must leave no trace: "Anna", without a blank at the end where the family name
    // would have gone.
    QTest::newRow("only a first name on a row with first and last columns")
        << QByteArray("Vorname;Nachname\nAnna;\n") << none << QStringList{"Anna"} << none;
    QTest::newRow("a plain list of one name a line: the first line a name too")
        << QByteArray("Amelia\r\nBen\r\nChloe\r\n") << none << QStringList{"Amelia", "Ben", "Chloe"}
        << none;
    QTest::newRow("blank lines between names said, those at the end not")
        << QByteArray("Amelia\n\n  \nBen\n\n\n") << none << QStringList{"Amelia", "Ben"}
        << QStringList{"2: blank", "3: blank"};
    // Names are compared without regard to case, outer blanks or the number of blanks between
    // words. The first spelling is the one added.
    QTest::newRow("twice in the list, in another case and with other blanks")
        << QByteArray("Amelia Smith\n AMELIA   smith \n") << none << QStringList{"Amelia Smith"}
        << QStringList{"2: twice"};
    // "mia" matches "Mia" in spite of the case. Jack gets a reason of his own: he was taken off
    // the list, and an import does not bring him back.
    QTest::newRow("already in the class, and removed from it")
        << QByteArray("Name\nmia\nJack\nNoah\n") << QStringList{"Mia", "-Jack"}
        << QStringList{"Noah"} << QStringList{"2: in the class", "3: removed"};
    // Both sides of the bound: one letter more than kNameLength is refused, exactly kNameLength is
    // taken whole.
    QTest::newRow("a name longer than the bound said, not cut")
        << (QByteArray("Ben\n") + QByteArray(teacher::kNameLength + 1, 'M') + "\n" +
            QByteArray(teacher::kNameLength, 'L') + "\n")
        << none << QStringList{"Ben", QString(teacher::kNameLength, 'L')}
        << QStringList{"2: too long"};
    // A separator inside quotes stays in the name, a doubled quote mark becomes one, and the line
    // break turns into a blank, since a name is a single line.
    QTest::newRow("quoted fields with the separator, a quote and a line break")
        << QByteArray("Name;Note\n\"Smith; Amelia\";x\n\"Ben \"\"BJ\"\"\nJones\";y\n") << none
        << QStringList{"Smith; Amelia", "Ben \"BJ\" Jones"} << none;
    QTest::newRow("control characters taken out of a name")
        << QByteArray("Ame\x07lia\n") << none << QStringList{"Amelia"} << none;
    // Differs from an empty file: the headings were understood, so there is no trouble to report,
    // just no rows.
    QTest::newRow("a header and no children: nothing to add")
        << QByteArray("First name,Last name\n") << none << none << none;
}

void tst_classimport::lists() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, inClass);
    QFETCH(QStringList, added);
    QFETCH(QStringList, skipped);
    // Guards against a fixture that was not found, which would arrive here as an empty list.
    QVERIFY(!bytes.isEmpty());
    const ClassImport judged(ClassList::read(bytes), classOf(inClass));
    QCOMPARE(judged.trouble, QString());
    QStringList adding, skipping;
    // The rows hold added and skipped names together in the order of the list, so one pass sorts
    // them into two lists that keep that order.
    for (const ClassImport::Row& r : judged.rows)
        if (r.skip == Skip::None)
            adding << r.name;
        else
            skipping << QStringLiteral("%1: %2").arg(r.line).arg(skipName(r.skip));
    QCOMPARE(adding, added);
    QCOMPARE(skipping, skipped);
    QCOMPARE(judged.adding(), int(added.size()));
    QCOMPARE(judged.skipping(), int(skipped.size()));
    // Every name added is one the store keeps as it is.
    for (const QString& n : adding)
        QCOMPARE(teacher::boundedName(n), n);
}

void tst_classimport::pasted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromPaste"); // pasted into the name box; otherwise read as a file
    QTest::addColumn<QStringList>("added");
    QTest::newRow("a column pasted, CR LF, blank lines at the end")
        << "Amelia\r\nBen\r\n\r\n"
        << true << QStringList{"Amelia", "Ben"};
    // Pasted cells need no headings: what was copied is taken to be names, and each line's cells
    // are joined with a blank.
    QTest::newRow("two columns copied from a spreadsheet: their cells joined")
        << "Amelia\tSmith\nBen\tJones\n"
        << true << QStringList{"Amelia Smith", "Ben Jones"};
    QTest::newRow("copied with their headings: the name columns only")
        << "Nr\tNachname\tVorname\n1\tMüller\tAnna\n"
        << true << QStringList{"Anna Müller"};
    // The same text as two rows above, but from a file, where columns without headings could hold
    // anything. It is refused rather than guessed at.
    QTest::newRow("the same two columns in a file: no column of names")
        << "Amelia\tSmith\nBen\tJones\n"
        << false << QStringList{};
}

void tst_classimport::pasted() {
    QFETCH(QString, text);
    QFETCH(bool, fromPaste);
    QFETCH(QStringList, added);
    const ClassList list =
        ClassList::ofText(text, fromPaste ? ClassList::From::Paste : ClassList::From::File);
    // In this table trouble and names exclude each other: a list that gives names has no trouble,
    // and one that gives none says why.
    QCOMPARE(list.trouble.isEmpty(), !added.isEmpty());
    QStringList names;
    for (const teacher::ListedName& n : list.names)
        names << n.text;
    QCOMPARE(names, added);
}

void tst_classimport::unreadable_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said"); // part of the trouble
    QTest::newRow("an empty file") << QByteArray() << "no name";
    // A row of separators with nothing between them counts as blank too.
    QTest::newRow("only blank lines") << QByteArray("\n \r\n;;\n") << "no name";
    // The line named is the one where the quote opens, not the end of the file, where the reader
    // finds it still open.
    QTest::newRow("broken: a quote never closed")
        << QByteArray("Name\nAmelia\n\"Ben\nChloe\n") << "Line 3";
    QTest::newRow("binary: a picture")
        << QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000010") << "not a text file";
    QTest::newRow("several columns and none of names")
        << fixture("classlist_no_name.csv") << "no column of names";
}

// Nothing at all is taken from a file that cannot be read as a class list.
void tst_classimport::unreadable() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    const ClassImport judged(ClassList::read(bytes), {});
    QVERIFY2(judged.trouble.contains(said), qPrintable(judged.trouble));
    // Holds for the broken quote as well, although Amelia was read before it: half a list is not
    // offered.
    QCOMPARE(judged.adding(), 0);
    QCOMPARE(judged.preview(), judged.trouble);
}

// A class of 27 on 24 pictures: the first children each get one no one has (a removed child's
// is free again), and only then do pictures come round a second time, fewest first.
void tst_classimport::newChildrenGetPicturesNoOneHas() {
    std::vector<ChildEntry> children = classOf({"Mia", "-Jack"}); // pictures 0 and 1
    QStringList names;
    for (int i = 0; i < 27; ++i)
        names << QStringLiteral("Child %1").arg(i);
    const ClassImport judged(ClassList::ofText(names.join('\n')), children);
    QCOMPARE(judged.adding(), 27);
    QSet<int> first;
    // Mia holds one picture, so kPictures - 1 are free. With 24 pictures those are the first 23
    // rows, 0 to 22, and a set of that size means no picture came twice among them.
    for (int i = 0; i < platform::ResultsStore::kPictures - 1; ++i)
        first.insert(judged.rows[i].picture);
    QCOMPARE(first.size(), platform::ResultsStore::kPictures - 1);
    QVERIFY(!first.contains(0)); // Mia's
    QVERIFY(first.contains(1));  // Jack's, who was removed
    // Every picture taken once: round again, fewest first.
    QCOMPARE(judged.rows[23].picture, 0);
    // Row 23 gave picture 0 its second child. Pictures 1 and 2 are now the lowest of those with
    // one child, so they come next.
    QCOMPARE(judged.rows[24].picture, 1);
    QCOMPARE(judged.rows[25].picture, 2);
}

// The most a class list shows: an import that would pass it says so on each line left out.
void tst_classimport::classListBoundSaid() {
    // Leaves room for exactly two more, so a list of four runs into the bound halfway.
    std::vector<ChildEntry> children(platform::ResultsStore::kMostShown - 2);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i].name = QStringLiteral("Child %1").arg(i);
    const ClassImport judged(ClassList::ofText("Amelia\nBen\nChloe\nDara\n"), children);
    QCOMPARE(judged.adding(), 2);
    // The places go in the order of the list: Amelia and Ben get them, Chloe and Dara do not.
    QCOMPARE(judged.rows[2].skip, Skip::TooMany);
    QCOMPARE(judged.rows[3].skip, Skip::TooMany);
    // The reason shown has to name the bound itself, not just say that there were too many.
    QVERIFY(ClassImport::skippedLine(judged.rows[2]).contains("500"));
}

void tst_classimport::addedToTheStoreWithTheirPictures_data() {
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << "sqlite";
    QTest::newRow("postgresql") << "postgresql";
}

// Into a real results file and a school's server: each child with the name and picture the
// preview showed, in the list's order.
void tst_classimport::addedToTheStoreWithTheirPictures() {
    QFETCH(QString, backend);
    // Skips this row alone; the one for SQLite runs without a server.
    if (backend == "postgresql" && !pgUp) QSKIP(qPrintable("no PostgreSQL: " + pg.why));
    QTemporaryDir tmp;
    const auto store = backend == "sqlite" ? teacher::SqlStore::file(tmp.path() + "/results.sqlite")
                                           : teacher::SqlStore::server(pg.fresh());
    QVERIFY(store->status().ok());
    // Mia takes picture 0 before the import, so the three new children must get others for the
    // count of pictures below to come out at four.
    QVERIFY(store->addChild("Mia", 0, nullptr).ok());
    std::vector<ChildEntry> before;
    QVERIFY(store->children(before).ok());
    const ClassImport judged(ClassList::read(fixture("classlist_semicolon_bom.csv")), before);
    // Starts at a value no import can give, so the 3 must have been written by addTo().
    int added = -1;
    QVERIFY(judged.addTo(*store, &added).ok());
    QCOMPARE(added, 3);
    std::vector<ChildEntry> after;
    QVERIFY(store->children(after).ok());
    QCOMPARE(after.size(), std::size_t(4));
    QStringList names;
    QSet<int> pictures;
    for (const ChildEntry& c : after) {
        names << c.name;
        pictures.insert(c.picture);
    }
    QCOMPARE(names, (QStringList{"Mia", "Amelia Schmidt", "Jörg Müller", "Zoë Lefèvre"}));
    // Four different pictures for four children: the store kept those the import chose, and none
    // of them repeats Mia's.
    QCOMPARE(pictures.size(), 4);
    // Read again, nobody is added twice.
    const ClassImport again(ClassList::read(fixture("classlist_semicolon_bom.csv")), after);
    // Judged against the class as it now is, the same three names are found in it and skipped.
    QCOMPARE(again.adding(), 0);
}

void tst_classimport::fileThatIsNotThere() {
    // A file that cannot be opened ends up in trouble like one that cannot be read, and the
    // message names it.
    const ClassImport judged = ClassImport::ofFile("/nonexistent/class.csv", {});
    QVERIFY2(judged.trouble.contains("class.csv"), qPrintable(judged.trouble));
    QCOMPARE(judged.adding(), 0);
    int added = -1;
    // An import with trouble must fail when asked to add, not pass as a list with nobody on it.
    // The count starts at -1, so the 0 below shows that addTo() sets it on failure too.
    QVERIFY(!judged.addTo(platform::ResultsStore::real(), &added).ok());
    QCOMPARE(added, 0);
}

QTEST_GUILESS_MAIN(tst_classimport)
#include "tst_classimport.moc"
