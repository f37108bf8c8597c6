#include "app/commandline.h"

#include "app/commandoptions.h"
#include "platform/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <limits>

namespace commandline {
namespace {

QString said(const char* text) {
    return QCoreApplication::translate("commandline", text);
}

QString program(const QStringList& args) {
    // Only the part after the last slash is kept: "/usr/bin/horavio" gives "horavio". An empty
    // list has no first element, hence the fixed name.
    return args.isEmpty() ? QStringLiteral("horavio") : args.first().section('/', -1);
}

Answer usageError(const QStringList& args, const QString& what) {
    return {true,
            2,
            {},
            said("%1: %2\nTry '%1 --help' for the options.\n").arg(program(args), what),
            {}};
}

const Option* ownOption(const QString& name) {
    for (const Option& option : options())
        if (option.names.contains(name)) return &option;
    return nullptr;
}

// One argument as it was typed. The parser keeps the values; this keeps what the parser
// forgets and the messages need: the order, and how each option was spelled ("-o" or
// "--output"; -title is the toolkit's, --title the sheet's).
struct Typed {
    QString name;  // without dashes and value: "level"
    QString text;  // as typed: "--level=3"
    QString wrong; // why it cannot be read, or empty
    bool own = false;
};

QString missing(const QString& name, const QString& text) {
    if (name == QLatin1String("import-class")) return said("option '%1' needs a file").arg(text);
    if (name == QLatin1String("report")) return said("option '%1' needs a name").arg(text);
    return said("option '%1' needs a value").arg(text);
}

// The arguments in order, up to the first that is wrong. They are taken as the parser takes
// them: a value after "=" in the same argument, or else the whole next argument.
std::vector<Typed> typedArguments(const QStringList& args) {
    std::vector<Typed> all;
    bool options = true;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (options && a == QLatin1String("--")) {
            options = false;
            continue;
        }
        if (!options || !a.startsWith('-') || a == QLatin1String("-")) {
            all.push_back({{}, a, said("unexpected argument '%1'").arg(a)});
            break;
        }
        const int dashes = a.startsWith(QLatin1String("--")) ? 2 : 1;
        const QString name = a.mid(dashes).section('=', 0, 0);
        const bool joined = a.size() > dashes + name.size();
        const Option* own = ownOption(name);
        Typed t{name, a, {}, own && dashes == (name.size() == 1 ? 1 : 2)};
        const bool value = t.own ? own->value != nullptr : qtTakesValue(name);
        if ((!t.own && !isQtOption(name)) ||
            (joined && (!value || (!t.own && !qtTakesJoined(name)))))
            t.wrong = said("unknown option '%1'").arg(a);
        else if (value && !joined && ++i == args.size())
            t.wrong = missing(name, a);
        all.push_back(t);
        if (!t.wrong.isEmpty()) break;
    }
    return all;
}

// The value the parser read for the option typed at `at`.
QString valueAt(const QCommandLineParser& parser, const std::vector<Typed>& typed, size_t at) {
    qsizetype before = 0;
    for (size_t i = 0; i < at; ++i)
        if (typed[i].name == typed[at].name) ++before;
    return parser.values(typed[at].name).value(before);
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
        return said("unknown worksheet kind '%1' (%2)").arg(value, kindNames());
    }
    if (name == QLatin1String("o") || name == QLatin1String("output")) {
        if (value.isEmpty()) return said("the output file has no name");
        job.output = value;
    } else if (name == QLatin1String("level")) {
        const auto n = wholeNumber(value, 1, teaching::kLevels);
        if (!n) return said("level '%1' is not 1 to %2").arg(value).arg(teaching::kLevels);
        s.level = teaching::Level(*n - 1);
        job.levelGiven = true;
    } else if (name == QLatin1String("faces")) {
        const auto n = wholeNumber(value, 1, 12);
        if (!n || !worksheet::validFaces(*n))
            return said("faces '%1' is not 4, 6, 9 or 12").arg(value);
        s.faces = *n;
    } else if (name == QLatin1String("pages")) {
        const auto n = wholeNumber(value, 1, worksheet::kMaxPages);
        if (!n) return said("pages '%1' is not 1 to %2").arg(value).arg(worksheet::kMaxPages);
        s.pages = *n;
    } else if (name == QLatin1String("seed")) {
        const auto seed = digits(value);
        if (!seed || *seed > std::numeric_limits<quint32>::max())
            return said("seed '%1' is not a whole number from 0 to 4294967295").arg(value);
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
            return said("paper '%1' is not a4 or letter").arg(value);
    } else if (name == QLatin1String("language")) {
        if (value != QLatin1String("en") && value != QLatin1String("de") &&
            value != QLatin1String("fr"))
            return said("language '%1' is not en, de or fr").arg(value);
        job.language = value;
    } else if (name == QLatin1String("for")) {
        if (value.trimmed().isEmpty()) return said("option '--for' needs a name");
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
        return usageError(args, said("--report is a run of its own"));
    for (const QString& option : given)
        if (option != QLatin1String("output") && option != QLatin1String("language") &&
            option != QLatin1String("paper"))
            return usageError(args, said("option '--%1' needs --worksheet").arg(option));
    if (job.output.isEmpty())
        return usageError(args, said("--report needs an output file: -o FILE.pdf"));
    Answer a;
    a.report = ReportJob{name, job.output, job.language, job.paper};
    return a;
}

// The runs the options ask for, once every option has been read.
Answer runs(const QStringList& args, const WorksheetJob& job, const QStringList& given,
            const std::optional<QString>& importClass, const std::optional<QString>& report,
            const QString& sheetOnly) {
    const bool sheet = given.contains(QLatin1String("worksheet"));
    if (report) return reportAnswer(args, *report, job, given, importClass.has_value());
    if (!sheet && !sheetOnly.isEmpty())
        return usageError(args, said("option '%1' needs --worksheet").arg(sheetOnly));
    if (sheet && job.output.isEmpty())
        return usageError(args, said("--worksheet needs an output file: -o FILE.pdf"));
    if (importClass && (sheet || !sheetOnly.isEmpty()))
        return usageError(args, said("--import-class and --worksheet are two runs"));
    if (importClass) return {false, 0, {}, {}, {}, importClass};
    if (sheet) return {false, 0, {}, {}, job};
    return {};
}

} // namespace

Answer read(const QStringList& args) {
    QCommandLineParser parser;
    addOptions(parser);
    const bool parsed = parser.parse(args);
    const std::vector<Typed> typed = typedArguments(args);
    WorksheetJob job;
    std::optional<QString> importClass, report;
    QString sheetOnly; // a worksheet option given without --worksheet
    QStringList given; // the worksheet options so far, -o as output
    // In the order typed: what comes first is answered first.
    for (size_t i = 0; i < typed.size(); ++i) {
        const Typed& t = typed[i];
        if (!t.wrong.isEmpty()) return usageError(args, t.wrong);
        if (!t.own) continue; // the toolkit's
        if (t.name == QLatin1String("h") || t.name == QLatin1String("help"))
            return {true, 0, help(program(args)), {}, {}};
        if (t.name == QLatin1String("version"))
            return {true, 0, QStringLiteral("Horavio %1\n").arg(platform::versionNumber()), {}, {}};
        const QString value = valueAt(parser, typed, i);
        // A second value would silently win over the first: say so instead.
        const QString same = t.name == QLatin1String("o") ? QStringLiteral("output") : t.name;
        if (given.contains(same) || (same == QLatin1String("import-class") && importClass) ||
            (same == QLatin1String("report") && report))
            return usageError(args, said("option '%1' given twice").arg(t.text));
        if (same == QLatin1String("import-class")) {
            if (value.isEmpty()) return usageError(args, missing(same, t.text));
            importClass = value;
            continue;
        }
        if (same == QLatin1String("report")) {
            if (value.trimmed().isEmpty()) return usageError(args, missing(same, t.text));
            report = value;
            continue;
        }
        given << same;
        if (same != QLatin1String("worksheet") && sheetOnly.isEmpty())
            sheetOnly = t.text.section('=', 0, 0);
        if (!ownOption(t.name)->value) {
            setSheetSwitch(job, t.name);
            continue;
        }
        if (const QString wrong = setSheetOption(job, t.name, value); !wrong.isEmpty())
            return usageError(args, wrong);
    }
    // Nothing found wrong above that the parser found: it has the last word.
    if (!parsed) return usageError(args, parser.errorText());
    return runs(args, job, given, importClass, report, sheetOnly);
}

QString notWritten(const QStringList& args, const QString& reason) {
    return said("%1: the answer could not be written to standard output: %2\n")
        .arg(program(args), reason);
}

} // namespace commandline
