#include "app/commandline.h"

#include "platform/version.h"

namespace commandline {
namespace {

QString program(const QStringList& args) {
    return args.isEmpty() ? QStringLiteral("horavio") : args.first().section('/', -1);
}

QString usage(const QString& name) {
    return QStringLiteral("Usage: %1 [Qt options]\n"
                          "Teaches a child to read an analog clock.\n"
                          "\n"
                          "  --help       show this help and exit\n"
                          "  --version    show the name and version and exit\n"
                          "\n"
                          "Qt's own options work as well, for instance -platform offscreen,\n"
                          "-geometry 1280x800 or -reverse.\n")
        .arg(name);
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
            QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(program(args), what)};
}

} // namespace

Answer read(const QStringList& args) {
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
            return {true, 0, usage(program(args)), {}};
        if (a == QLatin1String("--version"))
            return {true, 0, QStringLiteral("Horavio %1\n").arg(platform::versionNumber()), {}};
        const QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        if (qtJoined(name)) continue;
        const QtOption* qt = qtOption(name);
        if (!qt) return usageError(args, QStringLiteral("unknown option '%1'").arg(a));
        if (!qt->value) continue;
        if (++i == args.size())
            return usageError(args, QStringLiteral("option '%1' needs a value").arg(a));
    }
    return {};
}

QString notWritten(const QStringList& args, const QString& reason) {
    return QStringLiteral("%1: the answer could not be written to standard output: %2\n")
        .arg(program(args), reason);
}

} // namespace commandline
