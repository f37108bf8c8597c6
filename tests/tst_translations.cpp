/*
 * Checks the program's texts in English, German and French from two sides: what windows, lessons
 * and reports show once a language is installed, and what the .ts files hold when read as XML.
 * Most tests are tables whose rows carry a language list; the test passes it to speak() and only
 * then builds the window or asks for the text it compares. Around each row init() makes a fresh
 * FakeWorld, whose settings, messages and folder some tests fill or read, and cleanup() drops it
 * and returns to English. Two helpers carry the broader checks: one measures captions against
 * their boxes, the other turns a .ts file into a list of entries.
 */
#include "app/frmagree.h"
#include "app/frmwelcome.h"
#include "app/mdiform1.h"
#include "app/startup.h"
#include "clock/frmdial.h"
#include "clock/readout.h"
#include "clock/timewords.h"
#include "draw/twips.h"
#include "fakes.h"
#include "info/frmabout.h"
#include "info/frmhelp.h"
#include "info/frmhelp1.h"
#include "info/sysinfo.h"
#include "platform/numbers.h"
#include "platform/translations.h"
#include "practice/frmpractice.h"
#include "teacher/progress.h"
#include "teaching/feedback.h"
#include "teaching/lesson.h"
#include "teaching/task.h"
#include "teaching/timetypes.h"
#include "worksheet/frmworksheet.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// As LANGUAGE says it: the system locale is read once per process, so the list is passed on.
void speak(const char* language) {
    QStringList languages;
    // The order of the list is kept and the region is cut off: "de_AT:en" becomes "de", "en". A
    // name without an underscore passes unchanged.
    for (const QString& name : QString::fromLatin1(language).split(':'))
        languages << name.section('_', 0, 0);
    platform::installTranslations(languages);
}

// Every widget and drawn label of a window whose text must fit its box at the 1:1 mapping.
QStringList overflowing(QWidget* window) {
    // Stays empty when everything fits. Misfits are collected rather than failed one by one, so a
    // single run names them all.
    QStringList out;
    // Wider than its box, or wrapped onto more lines than the box holds (a little of a line's
    // leading may be cut, as in the English layout).
    const auto check = [&](const QString& what, const QRect& box, const QFont& font,
                           const QString& text, int flags) {
        // A blank caption takes no room, and its control need not have any.
        if (text.trimmed().isEmpty()) return;
        const QFontMetrics metrics(font);
        // With the wrap flag the text is broken at the box's width, so a long caption grows in
        // height; its width exceeds the box only when a single word is too wide. Without the flag
        // the width alone grows.
        const QRect needed = metrics.boundingRect(box, flags, text.trimmed());
        // Height turned back into a count of lines: with a line spacing of 16, a text 31 high
        // gives 1.94, rounded to 2.
        const int lines = qRound(double(needed.height()) / metrics.lineSpacing());
        // A quarter of a line may be missing: at a spacing of 16 a box 28 high holds (28 + 4) / 16
        // = 2 lines, one 27 high holds 1. The lower bound of 1 lets a single line pass in a box
        // lower than the line, so there only the width can fail.
        const int room =
            std::max(1, int((box.height() + metrics.lineSpacing() / 4) / metrics.lineSpacing()));
        // Width is compared in pixels but height in whole lines, so a caption a few pixels too
        // high is not reported.
        if (needed.width() > box.width() || lines > room)
            out << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                       .arg(what, text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(box.width())
                       .arg(box.height());
    };
    // The search goes through nested children too and does not ask whether a button is visible, so
    // hidden ones are measured as well.
    for (auto* b : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(b);
        // The style says how much room is left inside the button's frame; measuring against the
        // full button would let a text run into the border.
        const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        // The ampersand marks the shortcut letter and is not drawn as such, so it must not add to
        // the width. text() returns a copy, so the button keeps its own.
        check(b->objectName(), area, b->font(), b->text().remove('&'),
              Qt::AlignCenter | Qt::TextWordWrap);
    }
    for (auto* l : window->findChildren<QLabel*>()) {
        // A label that shows a picture has no text to measure.
        if (!l->pixmap().isNull()) continue;
        // The label's own alignment and wrap setting are used: one that does not wrap has to fit
        // its text on one line.
        check(l->objectName(), l->contentsRect(), l->font(), l->text(),
              int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0));
    }
    // The title is measured without wrapping against the whole width of the box, so a longer
    // translation shows up as too wide.
    for (auto* g : window->findChildren<QGroupBox*>())
        check(g->objectName(), QRect(0, 0, g->width(), g->height()), g->font(), g->title(), 0);
    // The size hint includes the round mark and the gap beside it, which measuring the text alone
    // would leave out. Only the width is compared.
    for (auto* r : window->findChildren<QRadioButton*>())
        if (r->sizeHint().width() > r->width()) out << r->objectName() + " \"" + r->text() + "\"";
    // The same for the tick box and its gap.
    for (auto* c : window->findChildren<QCheckBox*>())
        if (c->sizeHint().width() > c->width()) out << c->objectName() + " \"" + c->text() + "\"";
    // A closed list shows its chosen item: the longest must fit.
    for (auto* c : window->findChildren<QComboBox*>())
        if (c->sizeHint().width() > c->width()) out << c->objectName() + " " + c->itemText(0);
    // The dial's labels are drawn, not child widgets, so the searches above cannot find them.
    // Their boxes are kept in twips and must be turned into pixels before they can be compared
    // with the font's measures. They have no object name here, so the caption stands in for it in
    // the report.
    if (auto* dial = qobject_cast<frmDial*>(window)) {
        for (const auto* l : {&dial->Label1, &dial->Label2, &dial->Label3, &dial->Label4,
                              &dial->Label5, &dial->Label6})
            check(l->Caption, draw::twipsRect(l->Left, l->Top, l->Width, l->Height),
                  draw::makeFont(l->Font), l->Caption,
                  int(l->Alignment) | Qt::AlignTop | Qt::TextWordWrap);
    }
    return out;
}

// One message of a .ts file as the translator left it.
struct Entry {
    // Together these identify a text: the same source may stand in several contexts with different
    // translations.
    QString context, source;
    bool numerus = false;
    QStringList forms; // the translation, or its plural forms
    // Set by whatever type the translation carries, so entries marked vanished or obsolete count
    // as well as unfinished ones.
    bool unfinished = false;
};

// Reads the file once from front to back and fills the entry last begun. If the file cannot be
// opened the list is empty; if the XML breaks off, the entries read so far are returned. In both
// cases error is set. On success error is left as it was, so several calls may share one string
// and be checked once at the end.
QList<Entry> entriesOf(const QString& file, QString& error) {
    // The macro is a string literal joined to the folder at compile time: the files are read from
    // the source tree, not from what is built into the program.
    QFile ts(QStringLiteral(HORAVIO_SOURCE_DIR "/i18n/") + file);
    if (!ts.open(QIODevice::ReadOnly)) {
        error = ts.errorString();
        return {};
    }
    QXmlStreamReader xml(&ts);
    QList<Entry> out;
    QString context;
    // Both conditions are needed: broken XML never reaches the end of the document, it stops with
    // an error instead.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        // A context's name comes before its messages and holds for those that follow, until the
        // next name replaces it.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // The entry goes into the list as soon as its message opens; source and translation,
            // which come later, are written into the last one. The flag for plurals has to be
            // known by then, since it decides how the translation is read.
            Entry e;
            e.context = context;
            e.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            out.append(e);
        } else if (xml.name() == QLatin1String("source") && !out.isEmpty()) {
            // The check for an empty list keeps last() from being called before the first message.
            out.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !out.isEmpty()) {
            Entry& e = out.last();
            e.unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // A counted message holds its forms as child elements, and readElementText() reports
            // an error when it meets one. The translation is therefore left unread here and the
            // loop goes on to its numerusform elements. A plain message gets exactly one form,
            // even an empty one.
            if (!e.numerus) e.forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform") && !out.isEmpty()) {
            // Added in the order of the file: for these languages the singular, then the plural.
            out.last().forms << xml.readElementText();
        }
    }
    if (xml.hasError()) error = xml.errorString();
    return out;
}

// Texts that count something, with their plural forms: context and source.
QStringList countedIn(const QList<Entry>& entries) {
    QStringList out;
    // The context is part of the key, so a text counted in two contexts appears twice and must do
    // so in the other files too.
    for (const Entry& e : entries)
        if (e.numerus) out << e.context + QStringLiteral(" | ") + e.source;
    // The files may list their messages in different orders; sorted, the lists can be compared
    // directly.
    out.sort();
    return out;
}

} // namespace

// Qt Test finds the tests among the private slots and pairs a test with its table by name: the
// table's slot is the test's name with _data added. If the two names differ, the test runs without
// its rows.
class tst_translations : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void captionsInTheUsersLanguage_data();
    void captionsInTheUsersLanguage();
    void everyEntryTranslated_data();
    void everyEntryTranslated();
    void pluralFormsInEveryLanguage();
    void countsInWords_data();
    void countsInWords();
    void countingOnInEveryLanguage_data();
    void countingOnInEveryLanguage();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void timesInSentences_data();
    void timesInSentences();
    void makerInTheUsersLanguage_data();
    void makerInTheUsersLanguage();
    void termsInTheUsersLanguage_data();
    void termsInTheUsersLanguage();
    void timeTypesInTheTeachersWords_data();
    void timeTypesInTheTeachersWords();
    void termsNameTheButtonsAsShown_data();
    void termsNameTheButtonsAsShown();
    void numbersReadTheSameInEveryLocale();
    void romanNumeralsInTheUsersLanguage_data();
    void romanNumeralsInTheUsersLanguage();

  private:
    // Replaced before each row, so that settings written, messages shown and files made by one row
    // cannot reach the next.
    std::unique_ptr<FakeWorld> world;
};

void tst_translations::init() {
    world = std::make_unique<FakeWorld>();
}

void tst_translations::cleanup() {
    // By now the windows a test held as local variables are gone, while the world still exists; it
    // must not be dropped before settle() has run.
    settle();
    world.reset();
    // Tests that read only the .ts files install no language themselves, so none is left over for
    // them.
    speak("en");
}

// The rows cover how a language is chosen as well as the wording: a direct match, a region, a
// language without translation, and the order of two.
void tst_translations::captionsInTheUsersLanguage_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("words"); // the time in words at 3:30, in the program's language
    QTest::newRow("German") << QByteArray("de") << "Stunde + 1"
                            << "Hilfe"
                            << "Zum Schließen zuerst die Uhr anhalten."
                            << "halb vier";
    QTest::newRow("French") << QByteArray("fr") << "Heure + 1"
                            << "Aide"
                            << "Pour fermer, il faut d'abord arrêter l'horloge."
                            << "trois heures et demie";
    // The region is cut off before the list is passed on, so German is found first and the English
    // behind it is not used.
    QTest::newRow("Austrian German falls back to German")
        << QByteArray("de_AT:en") << "Stunde + 1"
        << "Hilfe"
        << "Zum Schließen zuerst die Uhr anhalten."
        << "halb vier";
    // With nothing to install for the language, the source texts themselves appear, and they are
    // the English ones.
    QTest::newRow("no translation: English as ever") << QByteArray("es") << "Increase Hour + 1"
                                                     << "Help"
                                                     << "You must stop the clock in order to exit."
                                                     << "half past three";
    // The order decides: German has a translation, but English stands before it and must win.
    QTest::newRow("English first, German second: English")
        << QByteArray("en:de") << "Increase Hour + 1"
        << "Help"
        << "You must stop the clock in order to exit."
        << "half past three";
}

void tst_translations::captionsInTheUsersLanguage() {
    QFETCH(QByteArray, language);
    QFETCH(QString, hour);
    QFETCH(QString, menu);
    QFETCH(QString, notice);
    QFETCH(QString, words);
    // The language comes before the windows: the captions below are compared on windows just
    // constructed, and nothing here asks them to translate themselves again.
    speak(language);
    MDIForm1 frame;
    QCOMPARE(frame.mnuHelp->text(), menu);
    frmDial dial;
    QCOMPARE(dial.Ihour->text(), hour);
    QCOMPARE(dial.Label6.Caption, notice);
    // The words need a time first. 3 and 30 are typed and set as a user would, giving 3:30; German
    // then names the coming hour, "halb vier", while French and English name the one passed.
    dial.setUp();
    dial.Text4->setText(QStringLiteral("3"));
    dial.Text1->setText(QStringLiteral("30"));
    dial.SetTime->click();
    QCOMPARE(dial.Words.Caption, words);
}

// The English file is left out because it holds counted texts only; pluralFormsInEveryLanguage()
// looks after it.
void tst_translations::everyEntryTranslated_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << "horavio_de.ts";
    QTest::newRow("French") << "horavio_fr.ts";
}

// A text added to the program without its translations fails here.
void tst_translations::everyEntryTranslated() {
    QFETCH(QString, file);
    QString error;
    const QList<Entry> entries = entriesOf(file, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList untranslated;
    for (const Entry& e : entries) {
        // One empty plural form is enough to fail a text, even if the other is filled.
        const bool empty = std::any_of(e.forms.begin(), e.forms.end(),
                                       [](const QString& form) { return form.isEmpty(); });
        // Catches three cases: a type mark on the translation, a message with no form at all, and
        // a form left blank.
        if (e.unfinished || e.forms.isEmpty() || empty) untranslated << e.source;
    }
    // An almost empty file would have nothing untranslated and would pass; this floor prevents it.
    QVERIFY(entries.size() > 50);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(" | ")));
}

// A text that counts has its singular and plural in every language, English's own included:
// the same texts in the three files, each with its two forms.
void tst_translations::pluralFormsInEveryLanguage() {
    // One string serves the three reads, because entriesOf() writes to it only when something
    // fails.
    QString error;
    const QList<Entry> german = entriesOf(QStringLiteral("horavio_de.ts"), error);
    const QList<Entry> french = entriesOf(QStringLiteral("horavio_fr.ts"), error);
    const QList<Entry> english = entriesOf(QStringLiteral("horavio_en.ts"), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Without a floor, three files with no counted texts would compare as equal.
    QVERIFY(countedIn(german).size() >= 15);
    QCOMPARE(countedIn(french), countedIn(german));
    QCOMPARE(countedIn(english), countedIn(german));
    // Pointers are used so that the lists are not copied, and so that the English one can be told
    // apart by its address below.
    for (const QList<Entry>* file : {&german, &french, &english})
        for (const Entry& e : *file) {
            // English needs a file only for its plurals, since its other texts are the source
            // itself. The German and French files also hold plain texts, which are skipped.
            if (file == &english) QVERIFY2(e.numerus, qPrintable(e.source));
            if (!e.numerus) continue;
            // Qt puts the number in place of %n; a counted text without it would lose its number.
            QVERIFY2(e.source.contains(QStringLiteral("%n")), qPrintable(e.source));
            // Two forms suit English, German and French. A language with more, such as Polish with
            // three, would need its own number here.
            QVERIFY2(e.forms.size() == 2, qPrintable(e.source));
        }
}

void tst_translations::countingOnInEveryLanguage_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("from");    // minutes after midnight: 2:59 is one to the o'clock
    QTest::addColumn<QString>("leg"); // the minutes to the o'clock (times as the language writes)
    QTest::addColumn<QString>("sum");
    // Worked out: 179 is 2 * 60 + 59, so 1 minute is left to three o'clock and 16 - 1 = 15 remain.
    // The row after it starts at 178, which gives 2 and 14. The first length changes between
    // singular and plural while the total of 16 stays plural.
    QTest::newRow("English, one minute to the o'clock")
        << QByteArray("en") << 179 << " is 1 minute, and on to "
        << "15 more: 16 minutes.";
    QTest::newRow("English, two minutes to the o'clock")
        << QByteArray("en") << 178 << " is 2 minutes, and on to "
        << "14 more: 16 minutes.";
    // In German the verb changes with the number too, "ist es" against "sind es", so the form has
    // to cover the phrase and not just the noun.
    QTest::newRow("German, one minute to the o'clock")
        << QByteArray("de") << 179 << " ist es 1 Minute, und weiter bis "
        << "15 dazu: zusammen 16 Minuten.";
    QTest::newRow("German, two minutes to the o'clock")
        << QByteArray("de") << 178 << " sind es 2 Minuten, und weiter bis "
        << "14 dazu: zusammen 16 Minuten.";
    // French sets a no-break space before the colon; an ordinary space would not match.
    QTest::newRow("French, one minute to the o'clock")
        << QByteArray("fr") << 179 << ", il y a 1 minute, et jusqu'"
        << "15 de plus\u00a0: en tout 16 minutes.";
    QTest::newRow("French, two minutes to the o'clock")
        << QByteArray("fr") << 178 << ", il y a 2 minutes, et jusqu'"
        << "14 de plus\u00a0: en tout 16 minutes.";
}

// Counting on over the o'clock names two lengths: each is counted in its own plural.
void tst_translations::countingOnInEveryLanguage() {
    QFETCH(QByteArray, language);
    QFETCH(int, from);
    QFETCH(QString, leg);
    QFETCH(QString, sum);
    speak(language);
    const QString said = teaching::Lesson::countOn(from, 16);
    // The sentence also names clock times, which are written differently in each language. Only
    // the part between them and the ending are compared.
    QVERIFY2(said.contains(leg) && said.endsWith(sum), qPrintable(said));
}

void tst_translations::countsInWords_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("minutes"); // the length Practice gives as the answer
    QTest::addColumn<QString>("hours");   // n and a half hours
    QTest::addColumn<QString>("answers"); // a child's n answers, all right
    QTest::addColumn<QString>("right");   // five answers, n of them right
    QTest::addColumn<QString>("times");   // a mistake made n times (never 0)
    // Zero has its own wording in two places: no hours leave just the half hour, and no answers
    // give a sentence without a number. The empty last column means that a mistake made 0 times is
    // not asked for.
    QTest::newRow("English, 0") << QByteArray("en") << 0 << "It is 0 minutes."
                                << "half an hour"
                                << "No answers yet."
                                << "5 answers, 0 of them right."
                                << "";
    // One and a half takes the plural "hours" in English although n is 1, so the half-hour texts
    // cannot follow the rule for whole counts.
    QTest::newRow("English, 1") << QByteArray("en") << 1 << "It is 1 minute."
                                << "1½ hours"
                                << "1 answer, 1 of them right."
                                << "5 answers, 1 of them right."
                                << "swaps the hands (once)";
    QTest::newRow("English, 2") << QByteArray("en") << 2 << "It is 2 minutes."
                                << "2½ hours"
                                << "2 answers, 2 of them right."
                                << "5 answers, 2 of them right."
                                << "swaps the hands (2 times)";
    QTest::newRow("English, 5") << QByteArray("en") << 5 << "It is 5 minutes."
                                << "5½ hours"
                                << "5 answers, 5 of them right."
                                << "5 answers, 5 of them right."
                                << "swaps the hands (5 times)";
    // The row that sets German apart from French: 0 takes the plural, in the verb as well as the
    // noun.
    QTest::newRow("German, 0: plural") << QByteArray("de") << 0 << "Es sind 0 Minuten."
                                       << "eine halbe Stunde"
                                       << "Noch keine Antworten."
                                       << "5 Antworten, davon 0 richtig."
                                       << "";
    QTest::newRow("German, 1") << QByteArray("de") << 1 << "Es ist 1 Minute."
                               << "1½ Stunden"
                               << "1 Antwort, davon 1 richtig."
                               << "5 Antworten, davon 1 richtig."
                               << "verwechselt die Zeiger (einmal)";
    QTest::newRow("German, 2") << QByteArray("de") << 2 << "Es sind 2 Minuten."
                               << "2½ Stunden"
                               << "2 Antworten, davon 2 richtig."
                               << "5 Antworten, davon 2 richtig."
                               << "verwechselt die Zeiger (2-mal)";
    QTest::newRow("German, 5") << QByteArray("de") << 5 << "Es sind 5 Minuten."
                               << "5½ Stunden"
                               << "5 Antworten, davon 5 richtig."
                               << "5 Antworten, davon 5 richtig."
                               << "verwechselt die Zeiger (5-mal)";
    // Here 0 takes the singular: "0 minute" and "0 juste", where German has "0 Minuten".
    QTest::newRow("French, 0: singular") << QByteArray("fr") << 0 << "Cela fait 0 minute."
                                         << "une demi-heure"
                                         << "Pas encore de réponses."
                                         << "5 réponses, dont 0 juste."
                                         << "";
    // Two counts in one sentence, each with its own form: "5 réponses" in the plural beside "1
    // juste" in the singular.
    QTest::newRow("French, 1") << QByteArray("fr") << 1 << "Cela fait 1 minute."
                               << "1 heure et demie"
                               << "1 réponse, dont 1 juste."
                               << "5 réponses, dont 1 juste."
                               << "inverse les aiguilles (une fois)";
    QTest::newRow("French, 2") << QByteArray("fr") << 2 << "Cela fait 2 minutes."
                               << "2 heures et demie"
                               << "2 réponses, dont 2 justes."
                               << "5 réponses, dont 2 justes."
                               << "inverse les aiguilles (2 fois)";
    QTest::newRow("French, 5") << QByteArray("fr") << 5 << "Cela fait 5 minutes."
                               << "5 heures et demie"
                               << "5 réponses, dont 5 justes."
                               << "5 réponses, dont 5 justes."
                               << "inverse les aiguilles (5 fois)";
}

// Each count is worded by its number as the language words it: English and German take the
// singular for 1 only, French for 0 and 1.
void tst_translations::countsInWords() {
    QFETCH(QByteArray, language);
    QFETCH(int, n);
    QFETCH(QString, minutes);
    QFETCH(QString, hours);
    QFETCH(QString, answers);
    QFETCH(QString, right);
    QFETCH(QString, times);
    speak(language);
    teaching::Exercise e;
    e.kind = teaching::TaskKind::HowLong;
    e.askMinutes = true;
    e.minutes = n;
    QCOMPARE(teaching::Feedback::rightAnswer(e), minutes);
    // For n = 5 this is 330 minutes, 5½ hours; for n = 0 it is 30, half an hour.
    QCOMPARE(teaching::Feedback::durationText(n * 60 + 30), hours);
    // Both counts move together here. The next check holds the first at 5, so a sentence that took
    // one plural for both would fail for n = 1.
    QCOMPARE(teacher::Names::answers(n, n), answers);
    QCOMPARE(teacher::Names::answers(5, n), right);
    // An empty column stands for a count that does not occur.
    if (!times.isEmpty())
        QCOMPARE(teacher::Names::mistake({QStringLiteral("handsSwapped"), n, {}}), times);
}

void tst_translations::captionsFitTheirControls_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("English") << QByteArray("en");
    QTest::newRow("German") << QByteArray("de");
    QTest::newRow("French") << QByteArray("fr");
}

// At the 1:1 mapping, the smallest the windows are drawn, every caption fits its control.
void tst_translations::captionsFitTheirControls() {
    QFETCH(QByteArray, language);
    // Must come before the windows are built, since their captions are measured as they stand.
    speak(language);
    frmDial dial;
    dial.setUp();
    frmAgree agree;
    agree.setUp(); // the shipped agree.dat says "no": the terms and their controls show
    frmWelcome welcome;
    welcome.setUp();
    frmhelp help;
    help.setUp();
    frmHelp1 clockHelp;
    clockHelp.setUp();
    frmAbout about;
    about.setUp();
    frmPractice practice;
    practice.setUp();
    // "How long?" counted in half hours: the lengths stand on the choice buttons.
    world->settings.numbers[QStringLiteral("Practice/Kind")] = int(teaching::TaskKind::HowLong);
    // Both settings have to be in the world before the next window is made. The practice window
    // above was set up without them and keeps its own kind of task, so the two are measured side
    // by side.
    world->settings.numbers[QStringLiteral("Practice/Level")] = int(teaching::Level::HalfPast);
    frmPractice howLong;
    howLong.setUp();
    // Shows that the settings took effect: if the choice buttons were hidden, the lengths written
    // on them would not really be tested.
    QVERIFY(!howLong.cmdChoice[0]->isHidden());
    frmWorksheet sheets;
    sheets.setUp();
    // Gathered over the nine windows before failing, so that a translator sees the captions to
    // shorten in one go.
    QStringList problems;
    for (QWidget* w : std::initializer_list<QWidget*>{&dial, &agree, &welcome, &help, &clockHelp,
                                                      &about, &practice, &howLong, &sheets})
        problems += overflowing(w);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
}

// The no-break spaces in the expected texts matter: they keep a time, or the words for it, from
// being split at the end of a line.
void tst_translations::timesInSentences_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("setTheClock");
    QTest::addColumn<QString>("howLong");
    QTest::newRow("English") << QByteArray("en")
                             << "Set the clock to 3:05 (five\u00a0past\u00a0three)."
                             << "How many minutes from 3:00 to 3:40?";
    // A full hour drops its minutes, "3 Uhr", and "Uhr" is written once for each time, not once
    // for the digits and again for the words.
    QTest::newRow("German: Uhr once")
        << QByteArray("de") << "Stelle die Uhr auf 3:05\u00a0Uhr (fünf\u00a0nach\u00a0drei)."
        << "Wie viele Minuten sind es von 3\u00a0Uhr bis 3:40\u00a0Uhr?";
    // The minutes keep two digits after the h, "3 h 05", and a full hour ends with the h. The
    // question mark has a no-break space before it.
    QTest::newRow("French: h for the colon")
        << QByteArray("fr") << "Règle l'horloge sur 3\u00a0h\u00a005 (trois\u00a0heures\u00a0cinq)."
        << "Combien de minutes y a-t-il de 3\u00a0h à 3\u00a0h\u00a040\u00a0?";
}

// Practice writes its times into sentences as the language writes them, the words on one line.
void tst_translations::timesInSentences() {
    QFETCH(QByteArray, language);
    QFETCH(QString, setTheClock);
    QFETCH(QString, howLong);
    speak(language);
    teaching::Exercise e;
    // Minutes after midnight: 3 * 60 + 5 = 185, that is 3:05. The kind is left at its default,
    // which the expected sentence shows to be setting the clock.
    e.time = 3 * 60 + 5;
    QCOMPARE(teaching::taskOf(e.kind).question(e, true), setTheClock);
    e.kind = teaching::TaskKind::HowLong;
    e.time = 3 * 60;
    // A length, not a time: 40 minutes from 3:00 end at 3:40, the second time in the question.
    e.minutes = 40;
    QCOMPARE(teaching::taskOf(e.kind).question(e, false), howLong);
    // The child still types and picks the digits.
    QCOMPARE(teaching::Feedback::typedTime(e.time), QStringLiteral("3:00"));
}

void tst_translations::timeTypesInTheTeachersWords_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("quarterTo");
    QTest::addColumn<QString>("fiveTo");
    QTest::addColumn<QString>("worksheet"); // "Draw the hands", the sheet's name for setting
    QTest::newRow("German") << QByteArray("de") << "Viertel vor"
                            << "Fünferschritte vor der vollen Stunde"
                            << "Zeiger einzeichnen";
    QTest::newRow("French") << QByteArray("fr") << "Moins le quart"
                            << "De cinq en cinq avant l'heure"
                            << "Dessiner les aiguilles";
}

void tst_translations::timeTypesInTheTeachersWords() {
    QFETCH(QByteArray, language);
    QFETCH(QString, quarterTo);
    QFETCH(QString, fiveTo);
    QFETCH(QString, worksheet);
    speak(language);
    QCOMPARE(teaching::timeTypeName(TimeType::QuarterTo), quarterTo);
    // The type is worked out from a time rather than named: 3:50 is ten to four and must fall
    // among the five-minute steps before the hour.
    QCOMPARE(teaching::timeTypeName(TimeOfDay(3 * 60 + 50).type()), fiveTo);
    QCOMPARE(teaching::taskOf(teaching::TaskKind::SetClock).paperName(), worksheet);
}

// The lines are translated as one text, because the order inside the address changes: German puts
// the house number after the street, French before it with a comma.
void tst_translations::makerInTheUsersLanguage_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("unavailable");
    QTest::newRow("English: as ever")
        << QByteArray("en") << "The Horavio Project\r\n1 Clockwork Lane"
        << "System Information Is Unavailable At This Time";
    QTest::newRow("German") << QByteArray("de") << "Das Horavio-Projekt\r\nUhrwerkgasse 1"
                            << "Systeminformationen sind zurzeit nicht verfügbar.";
    QTest::newRow("French") << QByteArray("fr") << "Le projet Horavio\r\n1, rue des Rouages"
                            << "Les informations système ne sont pas disponibles pour le moment.";
}

// The About box's maker and the message when no system information tool can be started.
void tst_translations::makerInTheUsersLanguage() {
    QFETCH(QByteArray, language);
    QFETCH(QString, maker);
    QFETCH(QString, unavailable);
    speak(language);
    QVERIFY2(frmAbout::makerLines().contains(maker), qPrintable(frmAbout::makerLines()));
    sysinfo::StartSysInfo();
    // The whole list is compared, so one message must appear and no second one. init() has made a
    // new world, so nothing is left from the row before.
    QCOMPARE(world->messages.shown, QStringList{unavailable});
}

// The marks are part of the test: German opens low and closes high, and French has a no-break
// space inside each guillemet.
void tst_translations::termsNameTheButtonsAsShown_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("opening"); // how the language quotes a caption
    QTest::addColumn<QString>("closing");
    QTest::newRow("English") << QByteArray("en") << "license.txt"
                             << "\""
                             << "\"";
    QTest::newRow("German") << QByteArray("de") << "license.de.txt"
                            << "„"
                            << "“";
    QTest::newRow("French") << QByteArray("fr") << "license.fr.txt"
                            << "«\u00a0"
                            << "\u00a0»";
}

// The shipped terms quote the terms window's choices and buttons as the window shows them.
void tst_translations::termsNameTheButtonsAsShown() {
    QFETCH(QByteArray, language);
    QFETCH(QString, file);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    speak(language);
    QFile shipped(QStringLiteral(HORAVIO_SOURCE_DIR "/data/") + file);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(shipped.readAll());
    // A caption may be broken over two lines in the file, so line ends become spaces. The pair
    // must be replaced first; otherwise the carriage return would stay behind and split the
    // caption.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QStringLiteral("\n"), " ");
    // These are the keys of the translation and must match the source text letter for letter,
    // double space included. In English the key itself comes back.
    for (const char* caption : {"I accept terms of the  License.", "Next >",
                                "I do not accept terms of the  License.", "Cancel"}) {
        // The window's double space is one in a sentence.
        const QString shown = QCoreApplication::translate("frmAgree", caption).simplified();
        // The quotation marks must stand directly around the caption, so a longer or shorter
        // wording in the terms does not count as a match.
        QVERIFY2(text.contains(opening + shown + closing), qPrintable(shown));
    }
}

void tst_translations::termsInTheUsersLanguage_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German, with license.de.txt") << QByteArray("de") << "Deutsche Fassung";
    // French is installed but has no terms of its own in the folder, so the original terms must
    // appear rather than an empty box or the German file.
    QTest::newRow("French, without license.fr.txt: the legal text")
        << QByteArray("fr") << "HORAVIO";
    QTest::newRow("English: the legal text") << QByteArray("en") << "HORAVIO";
}

void tst_translations::termsInTheUsersLanguage() {
    QFETCH(QByteArray, language);
    QFETCH(QString, shown);
    speak(language);
    // Written for each row, not just the German one: French and English have to pass it over. It
    // must exist before start(), after which the terms are already on show.
    world->dir.write(QStringLiteral("license.de.txt"), "Deutsche Fassung\r\n");
    Startup startup;
    startup.start();
    // In a fresh world the terms have not been accepted yet, so starting the program must bring up
    // this window.
    QVERIFY(startup.agree()->isVisible());
    QVERIFY2(startup.agree()->Text1->toPlainText().startsWith(shown),
             qPrintable(startup.agree()->Text1->toPlainText().left(60)));
}

// English writes the two captions differently, with a capital N in the menu and a small one on the
// sheet. They are therefore two source texts, and each needs its translation.
void tst_translations::romanNumeralsInTheUsersLanguage_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("menu");  // the clock window's View item
    QTest::addColumn<QString>("sheet"); // the Worksheets window's box
    QTest::newRow("German") << QByteArray("de") << "Römische Zahlen"
                            << "Römische Zahlen";
    QTest::newRow("French") << QByteArray("fr") << "Chiffres romains"
                            << "Chiffres romains";
    QTest::newRow("English") << QByteArray("en") << "Roman Numerals"
                             << "Roman numerals";
}

void tst_translations::romanNumeralsInTheUsersLanguage() {
    QFETCH(QByteArray, language);
    QFETCH(QString, menu);
    QFETCH(QString, sheet);
    speak(language);
    // The caption is read without setUp(), so it has to be in place once the window is
    // constructed.
    frmDial dial;
    QCOMPARE(dial.mnuRoman->text(), menu);
    frmWorksheet worksheets;
    QCOMPARE(worksheets.chkRoman->text(), sheet);
}

// Typed numbers keep a decimal point, whatever the language: a comma is not one.
void tst_translations::numbersReadTheSameInEveryLocale() {
    speak("de");
    // A locale made without arguments is a copy of the current default, kept to be put back at the
    // end.
    const QLocale before;
    // In this locale the comma is the decimal sign, so code that followed the default locale would
    // read and write the numbers below differently.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(readout::valueOf(QStringLiteral("7.5")), 7.5);
    // Reading stops at the comma and keeps the 7, where a German reading would give 7.5.
    QCOMPARE(readout::valueOf(QStringLiteral("7,5")), 7.0);
    QCOMPARE(readout::textOf(7.5), QStringLiteral("7.5"));
    // The point is read here as well, and the result is a whole minute in two digits: "4.5" with 5
    // gives "05".
    QCOMPARE(readout::increasedMinutes(QStringLiteral("4.5"), 5), QStringLiteral("05"));
    // cleanup() returns to English texts but does not touch the default locale, so that is put
    // back here.
    QLocale::setDefault(before);
}

// Windows are built in these tests, so this main creates a full widget application. The .moc file
// is included after it because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
