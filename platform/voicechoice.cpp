/*
 * Sorts speech engines into a fixed order and picks the first that has a voice for a language. The
 * caller's order decides before the country does: an earlier engine with only de_AT wins over a
 * later one with de_DE.
 */
#include "platform/voicechoice.h"

#include <algorithm>

namespace platform {

QStringList engineOrder(QStringList engines) {
    const auto rank = [](const QString& name) {
        if (name == QLatin1String("flite")) return 0;
        if (name == QLatin1String("speechd")) return 1;
        return 2;
    };
    // Ranks decide first; names break ties, so the result doesn't depend on the input order.
    std::sort(engines.begin(), engines.end(), [&](const QString& a, const QString& b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
    });
    engines.removeDuplicates();
    return engines;
}

std::optional<VoiceChoice> chooseVoice(const QString& language,
                                       const QList<EngineVoices>& engines) {
    const QLocale wanted(language);
    // QLocale("xx") of a language Qt does not know is C, which no voice speaks.
    if (wanted.language() == QLocale::C || language.isEmpty()) return std::nullopt;
    for (const EngineVoices& e : engines) {
        std::optional<QLocale> first;
        for (const QLocale& locale : e.locales) {
            if (locale.language() != wanted.language()) continue;
            if (locale.territory() == wanted.territory()) return VoiceChoice{e.engine, locale};
            // Remembered while the search for the country's own locale goes on.
            if (!first) first = locale;
        }
        if (first) return VoiceChoice{e.engine, *first};
    }
    return std::nullopt;
}

} // namespace platform
