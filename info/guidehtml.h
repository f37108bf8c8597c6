// The guide's small pieces of HTML, shared by the files that write its parts.
#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace guidehtml {

// A menu item or button named exactly as its window shows it, in the same language: the guide
// looks the name up where that window's translation keeps it.
inline QString shown(const char* context, const char* text) {
    return QStringLiteral("<b>") + QCoreApplication::translate(context, text).toHtmlEscaped() +
           QStringLiteral("</b>");
}

// A label named as its window shows it, without the colon that ends it there ("Separator:",
// in French "Séparateur :").
inline QString shownLabel(const char* context, const char* text) {
    QString name = QCoreApplication::translate(context, text);
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar::Nbsp) || name.endsWith(u' '))
        name.chop(1);
    return QStringLiteral("<b>") + name.toHtmlEscaped() + QStringLiteral("</b>");
}

// A shortcut as the menus write it ("Ctrl+N", in German "Strg+N").
inline QString keys(const QKeySequence& sequence) {
    return QStringLiteral("<b>") + sequence.toString(QKeySequence::NativeText).toHtmlEscaped() +
           QStringLiteral("</b>");
}

// A command typed in a terminal, as it is typed in every language.
inline QString command(const char* text) {
    return QStringLiteral("<code>") + QString::fromLatin1(text).toHtmlEscaped() +
           QStringLiteral("</code>");
}

inline QString paragraph(const QString& escaped) {
    return QStringLiteral("<p>") + escaped + QStringLiteral("</p>");
}

inline QString list(const QStringList& items) {
    QString html = QStringLiteral("<ul>");
    for (const QString& item : items)
        html += QStringLiteral("<li>") + item + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

// Steps in the order they are done.
inline QString steps(const QStringList& items) {
    QString html = QStringLiteral("<ol>");
    for (const QString& item : items)
        html += QStringLiteral("<li>") + item + QStringLiteral("</li>");
    return html + QStringLiteral("</ol>");
}

} // namespace guidehtml
