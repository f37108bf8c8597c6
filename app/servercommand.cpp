/*
 * Runs the two database commands of the command line and turns each outcome into an exit status.
 * runServerCommand has readOptions parse the arguments into a Given, then hands that to
 * printSetup, which prints SQL, or to check, which tests a connection. Anything wrong with the
 * arguments ends in usageError, with its text on standard error and status 2. Ask isServerCommand
 * first: a line with neither command is not refused here and goes to check.
 */
#include "app/servercommand.h"

#include "platform/console.h"
#include "platform/settings.h"
#include "teacher/servercheck.h"
#include "teacher/serversetup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <map>

namespace {

// The leading dashes stay on, as these are compared with raw arguments and shown in messages;
// readOptions cuts them off for the parser.
const QString kSetup = QStringLiteral("--server-setup-sql");
const QString kCheck = QStringLiteral("--check-server");
const QStringList kSetupValues = {QStringLiteral("--database"), QStringLiteral("--role"),
                                  QStringLiteral("--owner")};
const QStringList kCheckValues = {QStringLiteral("--host"), QStringLiteral("--port"),
                                  QStringLiteral("--database"), QStringLiteral("--user")};

QString said(const char* text) {
    return QCoreApplication::translate("commandline", text);
}

QString program(const QStringList& args) {
    return args.isEmpty() ? QStringLiteral("horavio") : args.first().section('/', -1);
}

int say(platform::Stream stream, const QString& text) {
    return platform::writeTo(stream, text.toLocal8Bit()).isEmpty() ? 0 : 1;
}

int usageError(const QStringList& args, const QString& what) {
    say(platform::Stream::Err,
        said("%1: %2\nTry '%1 --help' for the options.\n").arg(program(args), what));
    return 2;
}

struct Given {
    QString command;
    // Keyed by the option with its dashes and kept sorted, so of several bad values the
    // alphabetically first option is the one reported.
    std::map<QString, QString> values;
};

// The argument the parser read `name` from, as typed.
QString typed(const QStringList& args, const QString& name) {
    // The parser reports bare names: for hots this finds "--hots=db1" or "-hots" and returns the
    // whole argument, value included.
    for (const QString& a : args.mid(1))
        if (a.startsWith('-') &&
            a.section('=', 0, 0).mid(a.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return a;
    return QStringLiteral("--") + name;
}

// The command and its options, each once, each value after it or after "="; the reason when
// they are not.
QString readOptions(const QStringList& args, Given& given) {
    QCommandLineParser parser;
    // Without this, -port would be read as the four short options p, o, r and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& command : {kSetup, kCheck})
        parser.addOption(QCommandLineOption(command.mid(2)));
    QStringList values = kSetupValues + kCheckValues;
    // --database goes with both commands, and the parser refuses a second option of the same name.
    values.removeDuplicates();
    for (const QString& option : values)
        parser.addOption(QCommandLineOption(option.mid(2), {}, QStringLiteral("value")));
    const bool parsed = parser.parse(args);
    const auto unknown = [&](const QString& a) {
        return said("unknown option '%1' with %2 or %3").arg(a, kSetup, kCheck);
    };
    // Unknown options and stray words are looked at before the parse result, which is also false
    // for an unknown option and would then be reported as a missing value.
    if (!parser.unknownOptionNames().isEmpty())
        return unknown(typed(args, parser.unknownOptionNames().first()));
    if (!parser.positionalArguments().isEmpty())
        return unknown(parser.positionalArguments().first());
    if (!parsed) {
        // A value given to a command that takes none, or else one missing at the end.
        for (const QString& a : args.mid(1))
            if (a.startsWith(kSetup + '=') || a.startsWith(kCheck + '=')) return unknown(a);
        return said("option '%1' needs a value").arg(args.last());
    }
    QStringList seen;
    // Names come once per occurrence, so "--host a --host b" yields host twice and the second is
    // refused.
    for (const QString& name : parser.optionNames()) {
        const QString option = QStringLiteral("--") + name;
        if (option == kSetup || option == kCheck) {
            if (!given.command.isEmpty())
                return said("give either %1 or %2, once").arg(kSetup, kCheck);
            given.command = option;
            continue;
        }
        if (seen.contains(name)) return said("option '%1' given twice").arg(option);
        given.values[option] = parser.value(name);
        seen << name;
    }
    // Checked after the loop because the command may stand after its options on the line.
    const QStringList& allowed = given.command == kSetup ? kSetupValues : kCheckValues;
    for (const auto& [option, value] : given.values)
        if (!allowed.contains(option))
            return said("option '%1' does not go with %2").arg(option, given.command);
    return {};
}

int printSetup(const QStringList& args, const Given& given) {
    teacher::ServerSetup setup;
    for (const auto& [option, value] : given.values) {
        if (const QString wrong = teacher::identifierProblem(value); !wrong.isEmpty())
            return usageError(args, QStringLiteral("%1: %2").arg(option, wrong));
    }
    const auto value = [&](const QString& option) {
        const auto v = given.values.find(option);
        return v == given.values.end() ? QString() : v->second;
    };
    setup.database = value(QStringLiteral("--database"));
    setup.role = value(QStringLiteral("--role"));
    setup.owner = value(QStringLiteral("--owner"));
    if (setup.database.isEmpty() || setup.role.isEmpty())
        return usageError(args, said("%1 needs --database NAME and --role ROLE").arg(kSetup));
    // The role is known to be non-empty by now, so an owner left out never matches it.
    if (setup.owner == setup.role)
        return usageError(
            args, said("the classroom role must not own the tables: --owner names another role"));
    return say(platform::Stream::Out, teacher::serverSetupSql(setup));
}

int check(const QStringList& args, const Given& given) {
    // The saved address is the starting point and options replace parts of this copy, so --host
    // alone keeps the saved database.
    teacher::ServerAddress address = teacher::ServerAddress::fromSettings(platform::settings());
    for (const auto& [option, value] : given.values) {
        if (option == QLatin1String("--host")) address.host = value;
        if (option == QLatin1String("--database")) address.database = value;
        if (option == QLatin1String("--user")) address.user = value;
        if (option == QLatin1String("--port")) {
            bool number = false;
            address.port = value.toInt(&number);
            if (!number || address.port < 1 || address.port > 65535)
                return usageError(args, said("port '%1' is not 1 to 65535").arg(value));
        }
    }
    if (!address.set())
        return usageError(
            args,
            said("no school's server is set: give --host and --database, or set them in Settings"));
    const teacher::ServerCheck result = teacher::checkServer(address);
    // The report is printed whether or not the check passed; if it cannot be written, the status
    // is 1 even when the check found everything in order.
    if (say(platform::Stream::Out, result.report()) != 0) return 1;
    return result.ok() ? 0 : 1;
}

} // namespace

bool isServerCommand(const QStringList& args) {
    // Starts past the program name and stops at "--", after which arguments are no longer options.
    for (qsizetype i = 1; i < args.size() && args[i] != QLatin1String("--"); ++i)
        if (args[i] == kSetup || args[i] == kCheck) return true;
    return false;
}

int runServerCommand(const QStringList& args) {
    Given given;
    if (const QString wrong = readOptions(args, given); !wrong.isEmpty())
        return usageError(args, wrong);
    if (given.command == kSetup) return printSetup(args, given);
    return check(args, given);
}
