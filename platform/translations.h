// The program's texts in the user's language (LANGUAGE, LANG), and Qt's own for its dialogs.
#pragma once

#include <QString>

namespace platform {

// Loads the translations for the system locale; with none for it the texts are English (with
// English's plural forms, which come from a translation too).
// Call again after the locale changes (tests do).
void installTranslations();
// The same for the given languages, most wanted first ("de", "fr", "en").
void installTranslations(const QStringList& languages);
// The language the program speaks after installTranslations(): "en", "de", "fr".
QString programLanguage();
// The user's languages as two-letter codes, most wanted first ("de", "fr", "en").
QStringList userLanguages();

} // namespace platform
