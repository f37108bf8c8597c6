// The program's texts in the user's language (LANGUAGE, LANG), and Qt's own for its dialogs.
#pragma once

#include <QLocale>
#include <QString>

class QDate;

namespace platform {

// Loads the translations for the system locale; with none for it the texts are English (with
// English's plural forms, which come from a translation too).
// Call again after the locale changes (tests do).
void installTranslations();
// The same for the given languages, most wanted first ("de", "fr", "en").
void installTranslations(const QStringList& languages);
// The language the program speaks after installTranslations(): "en", "de", "fr".
QString programLanguage();
// The program's language as a locale, for sorting names and writing dates: the user's own when
// it is of that language (so en_GB writes days first), otherwise the language's own.
QLocale programLocale();
// A day as the program's language writes it in short, without the year: 3 January is "1/3" in
// American English, "03/01" in British English and in French, "03.01" in German.
QString shortDay(const QDate& day);
// The user's languages as two-letter codes, most wanted first ("de", "fr", "en").
QStringList userLanguages();

} // namespace platform
