// A program run as a school's script runs it: no display, English unless the environment given
// says otherwise; its status (-1 when it crashed or hung) and what it wrote.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct Run {
    int status;
    QString out, err;
};

inline Run run(const QString& program, const QStringList& args, const QStringList& env = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL"})
        e.remove(QString::fromLatin1(name));
    e.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    e.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const QString& pair : env)
        e.insert(pair.section('=', 0, 0), pair.section('=', 1));
    p.setProcessEnvironment(e);
    p.start(program, args);
    if (!p.waitForFinished(120000)) return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
