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

} // namespace

Answer early(const QStringList& args) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--")) break;
        if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h"))
            return {true, 0, usage(program(args)), {}};
        if (args[i] == QLatin1String("--version"))
            return {true,
                    0,
                    QStringLiteral("Horavio %1.%2.%3\n")
                        .arg(HORAVIO_VERSION_MAJOR)
                        .arg(HORAVIO_VERSION_MINOR)
                        .arg(HORAVIO_VERSION_PATCH),
                    {}};
    }
    return {};
}

Answer leftover(const QStringList& args) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString what = a.startsWith('-') ? QStringLiteral("unknown option '%1'").arg(a)
                                               : QStringLiteral("unexpected argument '%1'").arg(a);
        return {
            true,
            2,
            {},
            QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(program(args), what)};
    }
    return {};
}

} // namespace commandline
