/*
 * Holds the tables of options and turns them into two things: the set a QCommandLineParser accepts
 * and the text of the help. The program's own table is walked by addOptions() for the parser and
 * by part() for the help, so a new row reaches both. The toolkit's table feeds the parser and the
 * three lookups that the reading of typed arguments relies on, but not the help. Texts stay
 * untranslated in the table and are translated when the help is built.
 */
#include "app/commandoptions.h"

#include "worksheet/sheet.h"

#include <QCoreApplication>

namespace commandline {
namespace {

// Takes texts from the table as well as literals. Translation tools find only literals, so a text
// that arrives here through a variable has to be marked with QT_TRANSLATE_NOOP where it is
// written.
QString said(const char* text) {
    return QCoreApplication::translate("commandline", text);
}

// The options that QApplication, QGuiApplication, QCoreApplication and the X11 platform take
// out of the command line themselves, as Qt 6 spells them.
struct QtOption {
    // Without dashes, as typedArguments() in commandline.cpp looks it up after cutting them off.
    const char* name;
    bool value; // takes the next argument
};
// `value` steers both the parser and typedArguments(), which steps over the next argument when it
// is true. A wrong entry would make an option's value look like an unexpected argument, or swallow
// the option after it. "title" has to stay listed although addOptions() passes over it, because
// -title with one dash is recognised through this table.
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qmljsdebugger", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
    {"qdevel", false},
    {"qdebug", false},
};
// Those that also take their value after "=" in the same argument.
constexpr const char* kQtJoined[] = {"style", "stylesheet", "qmljsdebugger"};

// The pointer leads into the constant table, so it stays valid and the caller does not own it; it
// is null for a name that is not the toolkit's.
const QtOption* qtOption(const QString& name) {
    for (const QtOption& option : kQtOptions)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

// Wrapped at 79 columns, every line after the first indented by `indent`; `used` columns of the
// first line are taken already.
QString wrapped(const QString& text, int indent, int used) {
    QString lines, line;
    // The room left on the current line: 79 - 21 = 58 characters for a row's text that starts at
    // column 21, and the full 79 for a heading.
    int width = 79 - used;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The test for an empty line lets a word longer than the width stand whole on a line of
        // its own instead of being cut, and avoids a blank line before it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            // The indent for the next line is added together with the line break, so `line` holds
            // words only and its size can be compared with `width`.
            lines += line + QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            line.clear();
            width = 79 - indent;
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is still in `line` here. The result ends with a line break even for an empty
    // text, so callers add none of their own.
    return lines + line + QLatin1Char('\n');
}

// "  --level N          what it does", the text under the others from column 21; a long left
// side has the text on the lines below it.
QString row(const QString& left, const QString& text) {
    constexpr int column = 21;
    const QString start = QStringLiteral("  ") + left;
    // Below 20 characters at least two blanks remain before the text. "-o, --output FILE" makes 19
    // with its two leading blanks and fits; "--import-class FILE" makes 21 and sends its text to
    // the next line.
    if (start.size() < column - 1)
        return start.leftJustified(column, QLatin1Char(' ')) + wrapped(text, column, column);
    return start + QLatin1Char('\n') + QString(column, QLatin1Char(' ')) +
           wrapped(text, column, column);
}

// Builds the left side from the spelled names and the translated value name, so "o" and "output"
// with FILE become "-o, --output FILE", and leaves the layout to row().
QString rowOf(const Option& option) {
    QStringList names;
    for (const QString& name : option.names)
        names << spelled(name);
    QString left = names.join(QStringLiteral(", "));
    if (option.value) left += QLatin1Char(' ') + said(option.value);
    const QString text = said(option.help);
    // Qt warns when arg() finds no place marker, so the kinds are filled in only where the help
    // text has one.
    return row(left, text.contains(QLatin1String("%1")) ? text.arg(kindNames()) : text);
}

// Keeps the order of the table, so moving a row within its part moves it in the help.
QString part(Part which) {
    QString text;
    for (const Option& option : options())
        if (option.part == which) text += rowOf(option);
    return text;
}

using P = Part;
// Built during static initialisation, before main() and before translations can be installed, so
// the rows keep their source texts. For the same reason options() must not be called from another
// file's static initialiser, which might run first. A null value name makes the option a switch; a
// set one makes the parser expect a value, so it decides the reading as well as the help.
const std::vector<Option> kOptions = {
    {P::Program,
     {"h", "help"},
     nullptr,
     QT_TRANSLATE_NOOP("commandline", "show this help and exit")},
    {P::Program,
     {"version"},
     nullptr,
     QT_TRANSLATE_NOOP("commandline", "show the name and version and exit")},
    {P::Worksheet, {"worksheet"}, QT_TRANSLATE_NOOP("commandline", "KIND"), "%1"},
    {P::Worksheet,
     {"o", "output"},
     QT_TRANSLATE_NOOP("commandline", "FILE"),
     QT_TRANSLATE_NOOP("commandline",
                       "the PDF file to write (replaced whole, or left alone); a pipe or "
                       "device is written in place, and - writes the PDF to standard output "
                       "(the line saying so to standard error)")},
    {P::Worksheet,
     {"level"},
     QT_TRANSLATE_NOOP("commandline", "N"),
     QT_TRANSLATE_NOOP("commandline", "1 o'clock, 2 half past, 3 quarter hours, 4 five "
                                      "minutes, 5 any minute (default 1)")},
    {P::Worksheet,
     {"faces"},
     QT_TRANSLATE_NOOP("commandline", "N"),
     QT_TRANSLATE_NOOP("commandline", "4, 6, 9 or 12 on a page (default 6)")},
    {P::Worksheet,
     {"pages"},
     QT_TRANSLATE_NOOP("commandline", "N"),
     QT_TRANSLATE_NOOP("commandline", "1 to 10 (default 1)")},
    {P::Worksheet,
     {"seed"},
     QT_TRANSLATE_NOOP("commandline", "N"),
     QT_TRANSLATE_NOOP("commandline",
                       "0 to 4294967295, the sheet number in the footer: the same number "
                       "and options give the same sheet (default: new)")},
    {P::Worksheet,
     {"title"},
     QT_TRANSLATE_NOOP("commandline", "TEXT"),
     QT_TRANSLATE_NOOP("commandline", "the sheet's title (default: the kind's name)")},
    {P::Worksheet,
     {"answers"},
     nullptr,
     QT_TRANSLATE_NOOP("commandline", "the answer key as the last page")},
    {P::Worksheet,
     {"hour-help"},
     nullptr,
     QT_TRANSLATE_NOOP("commandline", "shade the hour hand's place (first three levels)")},
    {P::Worksheet,
     {"minute-numbers"},
     nullptr,
     QT_TRANSLATE_NOOP("commandline", "5 to 55 around the faces")},
    {P::Worksheet,
     {"words"},
     nullptr,
     QT_TRANSLATE_NOOP("commandline", "draw the hands under times in words")},
    {P::Worksheet,
     {"roman"},
     nullptr,
     QT_TRANSLATE_NOOP("commandline", "Roman numerals, I to XII, on the faces")},
    {P::Worksheet,
     {"no-name"},
     nullptr,
     QT_TRANSLATE_NOOP("commandline", "no \"Name: ____ Date: ____\" line")},
    {P::Worksheet,
     {"paper"},
     QT_TRANSLATE_NOOP("commandline", "SIZE"),
     QT_TRANSLATE_NOOP("commandline", "a4 or letter (default: the locale's)")},
    {P::Worksheet,
     {"language"},
     QT_TRANSLATE_NOOP("commandline", "LANG"),
     QT_TRANSLATE_NOOP("commandline", "en, de or fr (default: the user's)")},
    {P::Worksheet,
     {"for"},
     QT_TRANSLATE_NOOP("commandline", "NAME"),
     QT_TRANSLATE_NOOP("commandline",
                       "a sheet for that child of the class record: their name on it, their "
                       "level (unless --level), and at least half of its times of the kinds "
                       "they get wrong (read, draw, howlong, mixed)")},
    {P::ClassList,
     {"import-class"},
     QT_TRANSLATE_NOOP("commandline", "FILE"),
     QT_TRANSLATE_NOOP("commandline", "a CSV file (a column headed Name, or First name and "
                                      "Last name) or a text file with one name a line")},
    {P::Report,
     {"report"},
     QT_TRANSLATE_NOOP("commandline", "NAME"),
     QT_TRANSLATE_NOOP("commandline", "the child of that name, or all for the whole class")},
};

} // namespace

// Hands out the one table itself, not a copy: ownOption() in commandline.cpp returns pointers into
// it, which would dangle if this returned by value.
const std::vector<Option>& options() {
    return kOptions;
}

bool isQtOption(const QString& name) {
    return qtOption(name) != nullptr;
}

// False both for a switch and for a name that is not the toolkit's; isQtOption() tells the two
// apart.
bool qtTakesValue(const QString& name) {
    const QtOption* option = qtOption(name);
    return option && option->value;
}

// Decides what follows a toolkit option's name: "-style=fusion" is accepted, while
// typedArguments() answers "-platform=offscreen" as an unknown option, since platform is not in
// the joined list.
bool qtTakesJoined(const QString& name) {
    for (const char* joined : kQtJoined)
        if (name == QLatin1String(joined)) return true;
    return false;
}

void addOptions(QCommandLineParser& parser) {
    // "-platform" is one option, not six letters; "-o" stays one letter.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : options()) {
        QCommandLineOption o(option.names);
        // A value name is what makes QCommandLineParser take a value for the option. It can stay
        // untranslated because the printed help comes from help(), not from the parser.
        if (option.value) o.setValueName(QString::fromLatin1(option.value));
        parser.addOption(o);
    }
    // The parser refuses a name it already has, so a name in both tables can be added only once;
    // the program's own options go in first.
    for (const QtOption& qt : kQtOptions) {
        // --title is the sheet's; -title is the toolkit's, and commandline.cpp tells them apart.
        if (qt.name == QLatin1String("title")) continue;
        QCommandLineOption o(QString::fromLatin1(qt.name));
        if (qt.value) o.setValueName(QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

QString spelled(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The keys are shown as they must be typed; only the joining "or" is translated. Keys read, draw
// and mixed would give "read, draw or mixed".
QString kindNames() {
    QStringList names;
    for (const worksheet::Tasks& kind : worksheet::sheetKinds())
        names << worksheet::sheetKindKey(kind);
    // Needs at least one sheet kind, because takeLast() must not be called on an empty list.
    const QString last = names.takeLast();
    return said("%1 or %2").arg(names.join(QStringLiteral(", ")), last);
}

QString help(const QString& program) {
    // arg() replaces each %1 in the text, so one call puts the program's name into all the usage
    // lines.
    const QString usage = said("Usage: %1 [Qt options]\n"
                               "       %1 --worksheet KIND [worksheet options] -o FILE.pdf\n"
                               "       %1 --import-class FILE\n"
                               "       %1 --report NAME|all -o FILE.pdf\n"
                               "Teaches a child to read an analog clock.\n")
                              .arg(program);
    // These two runs are not in the option table, so their rows are written out here. Their long
    // left sides make row() put the text on the lines below.
    const QString server =
        row(said("--server-setup-sql --database NAME --role ROLE [--owner ROLE]"),
            said("print the SQL that sets the database up, or upgrades it, for psql -d NAME: the "
                 "tables owned by --owner (default: the role running psql), ROLE only reading "
                 "and adding")) +
        row(said("--check-server [--host H] [--port P] [--database NAME] [--user ROLE]"),
            said("say what works and what is missing (default: the server in the settings); "
                 "status 0 when everything is there"));
    // Translates the heading itself, so it is passed the marked source text; wrapped() then ends
    // it with the line break that the following part needs.
    const auto heading = [](const char* text) { return wrapped(said(text), 0, 0); };
    return usage + QLatin1Char('\n') + part(Part::Program) + QLatin1Char('\n') +
           heading(QT_TRANSLATE_NOOP("commandline", "Worksheets, written to a PDF file without "
                                                    "opening a window (each option once):")) +
           part(Part::Worksheet) + QLatin1Char('\n') +
           heading(QT_TRANSLATE_NOOP("commandline", "A class list, its children added to the "
                                                    "class record without opening a window:")) +
           part(Part::ClassList) +
           heading(QT_TRANSLATE_NOOP("commandline",
                                     "Reports for parents, one page a child, from the class "
                                     "record (the worksheet's --language and --paper too):")) +
           part(Part::Report) +
           heading(QT_TRANSLATE_NOOP("commandline", "The school's server, for IT (see "
                                                    "/usr/share/doc/horavio/school-server.md):")) +
           server + QLatin1Char('\n') +
           heading(QT_TRANSLATE_NOOP("commandline",
                                     "A value follows its option, as in --level 3, or is joined "
                                     "to it by =, as in --level=3. Qt's own options work as "
                                     "well, for instance -platform offscreen, -geometry "
                                     "1280x800 or -reverse."));
}

} // namespace commandline
