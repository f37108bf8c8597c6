#include "app/commandline.h"

#include "platform/version.h"

#include <limits>

namespace commandline {
namespace {

QString program(const QStringList& args) {
    return args.isEmpty() ? QStringLiteral("horavio") : args.first().section('/', -1);
}

// The worksheet kinds by their names: "read, draw, howlong, ... or compare".
QString kindNames() {
    QStringList names;
    for (const worksheet::Tasks& kind : worksheet::sheetKinds())
        names << worksheet::sheetKindKey(kind);
    const QString last = names.takeLast();
    return QStringLiteral("%1 or %2").arg(names.join(QStringLiteral(", ")), last);
}

// The kinds after "--worksheet KIND", wrapped under the options' column.
QString kindLines() {
    const QString indent(21, QLatin1Char(' '));
    QString lines = indent, line;
    for (const QString& word : kindNames().split(QLatin1Char(' '))) {
        if (!line.isEmpty() && indent.size() + line.size() + 1 + word.size() > 79) {
            lines += line + QLatin1Char('\n') + indent;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return (lines + line).mid(indent.size()) + QLatin1Char('\n');
}

QString usage(const QString& name) {
    return QStringLiteral(
               "Usage: %1 [Qt options]\n"
               "       %1 --worksheet KIND [worksheet options] -o FILE.pdf\n"
               "       %1 --import-class FILE\n"
               "       %1 --report NAME|all -o FILE.pdf\n"
               "Teaches a child to read an analog clock.\n"
               "\n"
               "  --help       show this help and exit\n"
               "  --version    show the name and version and exit\n"
               "\n"
               "Worksheets, written to a PDF file without opening a window (each option once):\n"
               "  --worksheet KIND   %2"
               "  -o, --output FILE  the PDF file to write (replaced whole, or left alone); a\n"
               "                     pipe or device is written in place, and - writes the PDF\n"
               "                     to standard output (the line saying so to standard error)\n"
               "  --level N          1 o'clock, 2 half past, 3 quarter hours, 4 five minutes,\n"
               "                     5 any minute (default 1)\n"
               "  --faces N          4, 6, 9 or 12 on a page (default 6)\n"
               "  --pages N          1 to 10 (default 1)\n"
               "  --seed N           0 to 4294967295, the sheet number in the footer: the same\n"
               "                     number and options give the same sheet (default: new)\n"
               "  --title TEXT       the sheet's title (default: the kind's name)\n"
               "  --answers          the answer key as the last page\n"
               "  --hour-help        shade the hour hand's place (first three levels)\n"
               "  --minute-numbers   5 to 55 around the faces\n"
               "  --words            draw the hands under times in words\n"
               "  --roman            Roman numerals, I to XII, on the faces\n"
               "  --no-name          no \"Name: ____ Date: ____\" line\n"
               "  --paper SIZE       a4 or letter (default: the locale's)\n"
               "  --language LANG    en, de or fr (default: the user's)\n"
               "  --for NAME         a sheet for that child of the class record: their name on\n"
               "                     it, their level (unless --level), and at least half of its\n"
               "                     times of the kinds they get wrong (read, draw, howlong,\n"
               "                     mixed)\n"
               "\n"
               "A class list, its children added to the class record without opening a window:\n"
               "  --import-class FILE  a CSV file (a column headed Name, or First name and\n"
               "                       Last name) or a text file with one name a line\n"
               "Reports for parents, one page a child, from the class record (the worksheet's\n"
               "--language and --paper too):\n"
               "  --report NAME      the child of that name, or all for the whole class\n"
               "The school's server, for IT (see /usr/share/doc/horavio/school-server.md):\n"
               "  --server-setup-sql --database NAME --role ROLE [--owner ROLE]\n"
               "                     print the SQL that sets the database up, or upgrades it,\n"
               "                     for psql -d NAME: the tables owned by --owner (default:\n"
               "                     the role running psql), ROLE only reading and adding\n"
               "  --check-server [--host H] [--port P] [--database NAME] [--user ROLE]\n"
               "                     say what works and what is missing (default: the server\n"
               "                     in the settings); status 0 when everything is there\n"
               "\n"
               "Qt's own options work as well, for instance -platform offscreen,\n"
               "-geometry 1280x800 or -reverse.\n")
        .arg(name, kindLines());
}

// The options that QApplication, QGuiApplication, QCoreApplication and the X11 platform take
// out of the command line themselves, as Qt 6 spells them: each with one dash or two.
struct QtOption {
    const char* name;
    bool value; // takes the next argument
};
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

const QtOption* qtOption(const QString& name) {
    for (const QtOption& option : kQtOptions)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

bool qtJoined(const QString& name) {
    for (const char* joined : kQtJoined)
        if (name.startsWith(QLatin1String(joined) + '=')) return true;
    return false;
}

Answer usageError(const QStringList& args, const QString& what) {
    return {true,
            2,
            {},
            QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(program(args), what),
            {}};
}

// The worksheet's options, read from the argument after a name that takes a value; false with
// the reason when the value is not one of the option's.
struct SheetOption {
    const char* name;
    bool value;
};
constexpr SheetOption kSheetOptions[] = {
    {"worksheet", true},
    {"o", true},
    {"output", true},
    {"level", true},
    {"faces", true},
    {"pages", true},
    {"seed", true},
    {"title", true},
    {"answers", false},
    {"hour-help", false},
    {"minute-numbers", false},
    {"words", false},
    {"roman", false},
    {"no-name", false},
    {"paper", true},
    {"language", true},
    {"for", true},
};

const SheetOption* sheetOption(const QString& a) {
    for (const SheetOption& option : kSheetOptions) {
        const QLatin1String name(option.name);
        // "-o" with one dash, the rest with two.
        if (a == (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name)
            return &option;
    }
    return nullptr;
}

// Digits only, as every number of the sheet is written: no sign, no blanks, no other base.
std::optional<qulonglong> digits(const QString& text) {
    if (text.isEmpty() || text.size() > 10) return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return text.toULongLong();
}

std::optional<int> wholeNumber(const QString& text, int low, int high) {
    const auto n = digits(text);
    if (!n || *n < qulonglong(low) || *n > qulonglong(high)) return std::nullopt;
    return int(*n);
}

// The reason a value does not fit, or empty.
QString setSheetOption(WorksheetJob& job, const QString& name, const QString& value) {
    worksheet::Settings& s = job.settings;
    if (name == QLatin1String("worksheet")) {
        for (const worksheet::Tasks& kind : worksheet::sheetKinds())
            if (value == worksheet::sheetKindKey(kind)) {
                s.tasks = kind;
                return {};
            }
        return QStringLiteral("unknown worksheet kind '%1' (%2)").arg(value, kindNames());
    }
    if (name == QLatin1String("o") || name == QLatin1String("output")) {
        if (value.isEmpty()) return QStringLiteral("the output file has no name");
        job.output = value;
    } else if (name == QLatin1String("level")) {
        const auto n = wholeNumber(value, 1, teaching::kLevels);
        if (!n)
            return QStringLiteral("level '%1' is not 1 to %2").arg(value).arg(teaching::kLevels);
        s.level = teaching::Level(*n - 1);
        job.levelGiven = true;
    } else if (name == QLatin1String("faces")) {
        const auto n = wholeNumber(value, 1, 12);
        if (!n || !worksheet::validFaces(*n))
            return QStringLiteral("faces '%1' is not 4, 6, 9 or 12").arg(value);
        s.faces = *n;
    } else if (name == QLatin1String("pages")) {
        const auto n = wholeNumber(value, 1, worksheet::kMaxPages);
        if (!n)
            return QStringLiteral("pages '%1' is not 1 to %2").arg(value).arg(worksheet::kMaxPages);
        s.pages = *n;
    } else if (name == QLatin1String("seed")) {
        const auto seed = digits(value);
        if (!seed || *seed > std::numeric_limits<quint32>::max())
            return QStringLiteral("seed '%1' is not a whole number from 0 to 4294967295")
                .arg(value);
        s.seed = quint32(*seed);
        job.seedGiven = true;
    } else if (name == QLatin1String("title")) {
        s.title = value;
    } else if (name == QLatin1String("paper")) {
        if (value.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
            job.paper = QPageSize::A4;
        else if (value.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
            job.paper = QPageSize::Letter;
        else
            return QStringLiteral("paper '%1' is not a4 or letter").arg(value);
    } else if (name == QLatin1String("language")) {
        if (value != QLatin1String("en") && value != QLatin1String("de") &&
            value != QLatin1String("fr"))
            return QStringLiteral("language '%1' is not en, de or fr").arg(value);
        job.language = value;
    } else if (name == QLatin1String("for")) {
        if (value.trimmed().isEmpty()) return QStringLiteral("option '--for' needs a name");
        job.child = value;
    }
    return {};
}

void setSheetSwitch(WorksheetJob& job, const QString& name) {
    worksheet::Settings& s = job.settings;
    if (name == QLatin1String("answers")) s.answers = true;
    if (name == QLatin1String("hour-help")) s.hourHelp = true;
    if (name == QLatin1String("minute-numbers")) s.minuteNumbers = true;
    if (name == QLatin1String("words")) s.words = true;
    if (name == QLatin1String("roman")) s.roman = true;
    if (name == QLatin1String("no-name")) s.nameLine = false;
}

// --report takes the worksheet's -o, --language and --paper, and nothing else of the sheet's.
Answer reportAnswer(const QStringList& args, const QString& name, const WorksheetJob& job,
                    const QStringList& given, bool importing) {
    if (importing || given.contains(QLatin1String("worksheet")))
        return usageError(args, QStringLiteral("--report is a run of its own"));
    for (const QString& option : given)
        if (option != QLatin1String("output") && option != QLatin1String("language") &&
            option != QLatin1String("paper"))
            return usageError(args, QStringLiteral("option '--%1' needs --worksheet").arg(option));
    if (job.output.isEmpty())
        return usageError(args, QStringLiteral("--report needs an output file: -o FILE.pdf"));
    Answer a;
    a.report = ReportJob{name, job.output, job.language, job.paper};
    return a;
}

} // namespace

Answer read(const QStringList& args) {
    WorksheetJob job;
    std::optional<QString> importClass, report;
    bool sheet = false;
    QString sheetOnly; // a worksheet option given without --worksheet
    QStringList given; // the worksheet options so far, -o as --output
    bool options = true;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (!options || !a.startsWith('-') || a == QLatin1String("-"))
            return usageError(args, QStringLiteral("unexpected argument '%1'").arg(a));
        if (a == QLatin1String("--")) {
            options = false;
            continue;
        }
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return {true, 0, usage(program(args)), {}, {}};
        if (a == QLatin1String("--version"))
            return {true, 0, QStringLiteral("Horavio %1\n").arg(platform::versionNumber()), {}, {}};
        if (a == QLatin1String("--import-class")) {
            if (importClass)
                return usageError(args, QStringLiteral("option '%1' given twice").arg(a));
            if (++i == args.size() || args[i].isEmpty())
                return usageError(args, QStringLiteral("option '%1' needs a file").arg(a));
            importClass = args[i];
            continue;
        }
        if (a == QLatin1String("--report")) {
            if (report) return usageError(args, QStringLiteral("option '%1' given twice").arg(a));
            if (++i == args.size() || args[i].trimmed().isEmpty())
                return usageError(args, QStringLiteral("option '%1' needs a name").arg(a));
            report = args[i];
            continue;
        }
        if (const SheetOption* option = sheetOption(a)) {
            const QString name = QLatin1String(option->name);
            // A second value would silently win over the first: say so instead.
            const QString same = name == QLatin1String("o") ? QStringLiteral("output") : name;
            if (given.contains(same))
                return usageError(args, QStringLiteral("option '%1' given twice").arg(a));
            given << same;
            if (name == QLatin1String("worksheet"))
                sheet = true;
            else if (sheetOnly.isEmpty())
                sheetOnly = a;
            if (!option->value) {
                setSheetSwitch(job, name);
                continue;
            }
            if (++i == args.size())
                return usageError(args, QStringLiteral("option '%1' needs a value").arg(a));
            if (const QString wrong = setSheetOption(job, name, args[i]); !wrong.isEmpty())
                return usageError(args, wrong);
            continue;
        }
        const QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        if (qtJoined(name)) continue;
        const QtOption* qt = qtOption(name);
        if (!qt) return usageError(args, QStringLiteral("unknown option '%1'").arg(a));
        if (!qt->value) continue;
        if (++i == args.size())
            return usageError(args, QStringLiteral("option '%1' needs a value").arg(a));
    }
    if (report) return reportAnswer(args, *report, job, given, importClass.has_value());
    if (!sheet && !sheetOnly.isEmpty())
        return usageError(args, QStringLiteral("option '%1' needs --worksheet").arg(sheetOnly));
    if (sheet && job.output.isEmpty())
        return usageError(args, QStringLiteral("--worksheet needs an output file: -o FILE.pdf"));
    if (importClass && (sheet || !sheetOnly.isEmpty()))
        return usageError(args, QStringLiteral("--import-class and --worksheet are two runs"));
    if (importClass) return {false, 0, {}, {}, {}, importClass};
    if (sheet) return {false, 0, {}, {}, job};
    return {};
}

QString notWritten(const QStringList& args, const QString& reason) {
    return QStringLiteral("%1: the answer could not be written to standard output: %2\n")
        .arg(program(args), reason);
}

} // namespace commandline
