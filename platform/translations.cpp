#include "platform/translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace platform {
namespace {

QString& currentLanguage() {
    static QString language = QStringLiteral("en");
    return language;
}

QString ourTranslation(const QString& language) {
    return QStringLiteral(":/i18n/horavio_%1.qm").arg(language);
}

} // namespace

void installTranslations() {
    installTranslations(userLanguages());
}

void installTranslations(const QStringList& languages) {
    static std::unique_ptr<QTranslator> ours, qt;
    for (auto* old : {&ours, &qt}) {
        if (*old) QCoreApplication::removeTranslator(old->get());
        old->reset();
    }
    currentLanguage() = QStringLiteral("en");
    // The first of the user's languages that the program speaks; English is its own.
    for (const QString& language : languages) {
        if (language == QLatin1String("en")) break;
        auto mine = std::make_unique<QTranslator>();
        if (!QFileInfo::exists(ourTranslation(language)) || !mine->load(ourTranslation(language)))
            continue;
        QCoreApplication::installTranslator(mine.get());
        ours = std::move(mine);
        currentLanguage() = language;
        // Qt's own texts (standard buttons) in the same language.
        auto theirs = std::make_unique<QTranslator>();
        if (theirs->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(theirs.get());
            qt = std::move(theirs);
        }
        return;
    }
    // The sources are English, but a count's words are chosen by number: English has its plural
    // forms in a translation of their own.
    auto english = std::make_unique<QTranslator>();
    if (english->load(ourTranslation(QStringLiteral("en")))) {
        QCoreApplication::installTranslator(english.get());
        ours = std::move(english);
    }
}

QString programLanguage() {
    return currentLanguage();
}

QLocale programLocale() {
    const QLocale user;
    if (QLocale::languageToCode(user.language()) == currentLanguage()) return user;
    return QLocale(currentLanguage());
}

QString shortDay(const QDate& day) {
    const QLocale locale = programLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The year and what parts it from the day and the month: "dd.MM.yy" is "dd.MM", "y-MM-dd" is
    // "MM-dd".
    static const QRegularExpression year(QStringLiteral("[^dM]*y+[^dM]*$|^y+[^dM]*"));
    format.remove(year);
    return locale.toString(day, format.isEmpty() ? QStringLiteral("d MMM") : format);
}

QStringList userLanguages() {
    QStringList out;
    for (const QString& name : QLocale().uiLanguages()) {
        // Both "de-AT" and "de_DE" become "de", which is listed once, at its first place.
        const QString code = name.section('-', 0, 0).section('_', 0, 0).toLower();
        if (!code.isEmpty() && !out.contains(code)) out << code;
    }
    return out;
}

} // namespace platform
