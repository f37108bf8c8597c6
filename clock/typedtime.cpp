#include "clock/typedtime.h"

#include "clock/timeofday.h"
#include "clock/timewords.h"

#include <QHash>
#include <QRegularExpression>

#include <vector>

namespace words {
namespace {

// What a typed word means. Numbers carry their value; noon and midnight are hours only.
// Fillers say nothing about the time ("it is", "Es ist", "Il est", "minutes", "pile").
enum class Word {
    Number,
    Hour,
    Clock,
    Past,
    To,
    Half,
    Quarter,
    ThreeQuarters,
    And,
    Minus,
    Oh,
    Mark,
    Filler
};

struct Token {
    Word word = Word::Number;
    int value = 0;
    int digits = 0; // how many digits were typed; 0 for a word
    bool operator==(const Token& o) const { return word == o.word && value == o.value; }
};

struct Entry {
    const char* spelling;
    Word word;
    int value = 0;
};

// Children type "fuenf", "funf" or "fünf": the German vowels are spelt out, so that one letter
// left out is one slip; elsewhere accents are dropped ("zero" for "zéro").
QString folded(const QString& language, QString text) {
    text = text.toLower();
    if (language == QLatin1String("de")) {
        text.replace(QChar(0xe4), QLatin1String("ae"));
        text.replace(QChar(0xf6), QLatin1String("oe"));
        text.replace(QChar(0xfc), QLatin1String("ue"));
        text.replace(QChar(0xdf), QLatin1String("ss"));
    }
    text = text.normalized(QString::NormalizationForm_D);
    text.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return text;
}

QHash<QString, Token> lexiconOf(const QString& language) {
    static const Entry english[] = {
        {"oclock", Word::Clock},     {"h", Word::Clock},       {"past", Word::Past},
        {"after", Word::Past},       {"to", Word::To},         {"till", Word::To},
        {"before", Word::To},        {"of", Word::To},         {"half", Word::Half},
        {"quarter", Word::Quarter},  {"noon", Word::Hour, 12}, {"midday", Word::Hour, 12},
        {"midnight", Word::Hour, 0}, {"oh", Word::Oh},         {"o", Word::Oh},
        {"a", Word::Filler},         {"it", Word::Filler},     {"is", Word::Filler},
        {"its", Word::Filler},       {"minute", Word::Filler}, {"minutes", Word::Filler}};
    static const Entry german[] = {{"uhr", Word::Clock},
                                   {"h", Word::Clock},
                                   {"nach", Word::Past},
                                   {"vor", Word::To},
                                   {"halb", Word::Half},
                                   {"viertel", Word::Quarter},
                                   {"dreiviertel", Word::ThreeQuarters},
                                   {"und", Word::And},
                                   {"ein", Word::Number, 1},
                                   {"eine", Word::Number, 1},
                                   {"mittag", Word::Hour, 12},
                                   {"mitternacht", Word::Hour, 0},
                                   {"es", Word::Filler},
                                   {"ist", Word::Filler},
                                   {"um", Word::Filler},
                                   {"genau", Word::Filler},
                                   {"minute", Word::Filler},
                                   {"minuten", Word::Filler}};
    static const Entry french[] = {
        {"heure", Word::Clock},   {"heures", Word::Clock},   {"h", Word::Clock},
        {"et", Word::And},        {"quart", Word::Quarter},  {"demie", Word::Half},
        {"demi", Word::Half},     {"moins", Word::Minus},    {"un", Word::Number, 1},
        {"midi", Word::Hour, 12}, {"minuit", Word::Hour, 0}, {"le", Word::Filler},
        {"il", Word::Filler},     {"est", Word::Filler},     {"pile", Word::Filler},
        {"minute", Word::Filler}, {"minutes", Word::Filler}};
    QHash<QString, Token> out;
    // The number words are the ones the program says; those of two words ("twenty-five",
    // "vingt et une") are put together after the words are read.
    for (int n = 0; n <= 59; ++n) {
        const QString said = folded(language, numberInWords(language, n));
        if (!said.contains(QLatin1Char(' ')) && !said.contains(QLatin1Char('-')))
            out.insert(said, {Word::Number, n});
    }
    const auto add = [&out, &language](const auto& entries) {
        for (const Entry& e : entries)
            out.insert(folded(language, QString::fromUtf8(e.spelling)), {e.word, e.value});
    };
    if (language == QLatin1String("de"))
        add(german);
    else if (language == QLatin1String("fr"))
        add(french);
    else
        add(english);
    return out;
}

// One letter too many, too few or changed.
bool oneSlipApart(QStringView a, QStringView b) {
    if (a.size() < b.size()) std::swap(a, b);
    if (a.size() - b.size() > 1) return false;
    qsizetype i = 0;
    while (i < b.size() && a[i] == b[i])
        ++i;
    if (a.size() == b.size()) return i < a.size() && a.mid(i + 1) == b.mid(i + 1);
    return a.mid(i + 1) == b.mid(i);
}

// The word as typed, or the one word it is a slip of. Two words with different meanings one
// slip away ("ine": one or nine?) leave it unread; so do words of one or two letters.
std::optional<Token> meaningOf(const QHash<QString, Token>& lexicon, const QString& word) {
    if (const auto it = lexicon.constFind(word); it != lexicon.constEnd()) return *it;
    if (word.size() < 3) return std::nullopt;
    std::optional<Token> found;
    for (auto it = lexicon.constBegin(); it != lexicon.constEnd(); ++it) {
        if (it.key().size() < 2 || !oneSlipApart(word, it.key())) continue;
        if (found && !(*found == *it)) return std::nullopt;
        found = *it;
    }
    return found;
}

// "twenty five", "vingt et une", "dix-sept", "fünf und zwanzig": two number words as one.
std::vector<Token> joinedNumbers(const QString& language, const std::vector<Token>& in) {
    const auto word = [](const Token& t) { return t.word == Word::Number && t.digits == 0; };
    const auto tens = [&](const Token& t) { return word(t) && t.value >= 20 && t.value % 10 == 0; };
    const auto unit = [&](const Token& t) { return word(t) && t.value >= 1 && t.value <= 9; };
    const bool de = language == QLatin1String("de"), fr = language == QLatin1String("fr");
    std::vector<Token> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const Token& a = in[i];
        const Token* b = i + 1 < in.size() ? &in[i + 1] : nullptr;
        const Token* c = i + 2 < in.size() ? &in[i + 2] : nullptr;
        if (de && c && unit(a) && b->word == Word::And && tens(*c)) {
            out.push_back({Word::Number, a.value + c->value});
            i += 2;
        } else if (fr && c && tens(a) && b->word == Word::And && unit(*c) && c->value == 1) {
            out.push_back({Word::Number, a.value + 1});
            i += 2;
        } else if (!de && b && tens(a) && unit(*b)) {
            out.push_back({Word::Number, a.value + b->value});
            ++i;
        } else if (fr && b && word(a) && a.value == 10 && unit(*b) && b->value >= 7) {
            out.push_back({Word::Number, 10 + b->value});
            ++i;
        } else {
            out.push_back(a);
        }
    }
    return out;
}

std::optional<std::vector<Token>> tokensOf(const QString& language, QStringView text) {
    static const QRegularExpression oClock(QStringLiteral(R"(\bo\s*['’`´]?\s*clock\b)"));
    static const QRegularExpression piece(QStringLiteral(R"(\d+|[^\W\d_]+|[:.])"));
    static const QRegularExpression apostrophe(QStringLiteral("['’`´]"));
    QString s = folded(language, text.toString());
    s.replace(oClock, QStringLiteral("oclock"));
    s.remove(apostrophe);
    // A full stop at the end closes the sentence.
    while (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    static QHash<QString, QHash<QString, Token>> lexicons;
    if (!lexicons.contains(language)) lexicons.insert(language, lexiconOf(language));
    const QHash<QString, Token>& lexicon = lexicons[language];
    std::vector<Token> out;
    for (const auto& m : piece.globalMatch(s)) {
        const QString p = m.captured();
        if (p.front().isDigit()) {
            if (p.size() > 4) return std::nullopt;
            out.push_back({Word::Number, p.toInt(), int(p.size())});
        } else if (p == QLatin1String(":") || p == QLatin1String(".")) {
            out.push_back({Word::Mark});
        } else if (const auto t = meaningOf(lexicon, p)) {
            if (t->word != Word::Filler) out.push_back(*t);
        } else {
            return std::nullopt;
        }
    }
    return joinedNumbers(language, out);
}

// Hour 0 to 23, minute 0 to 59, possibly one hour back from the hour named.
struct Clock {
    int hour, minute;
    TypedForm form = TypedForm::Digits;
};

bool isHour(const Token& t) {
    return (t.word == Word::Number || t.word == Word::Hour) && t.value <= 23 && t.digits <= 2;
}
bool isMinute(const Token& t) {
    return t.word == Word::Number && t.value <= 59 && t.digits <= 2;
}
// Counted to or from the hour or the half: "twenty-five", "Viertel".
std::optional<int> stepOf(const Token& t, int most) {
    if (t.word == Word::Quarter) return 15;
    if (t.word == Word::Number && t.digits <= 2 && t.value >= 1 && t.value <= most) return t.value;
    return std::nullopt;
}

bool shaped(const std::vector<Token>& t, std::initializer_list<Word> words) {
    if (t.size() != words.size()) return false;
    size_t i = 0;
    for (Word w : words) {
        const Word at = t[i++].word;
        if (at != w && !(w == Word::Number && at == Word::Hour)) return false;
    }
    return true;
}

// The forms every language writes: "3:15", "3.15 Uhr", "8 h 45", "315", "8 Uhr", "drei Uhr
// zwanzig", "huit heures quarante-cinq", "three fifteen", "three oh five", "midi vingt".
std::optional<Clock> plainForm(const std::vector<Token>& t) {
    using W = Word;
    if (t.size() == 1 && t[0].word == W::Number && t[0].digits >= 3)
        return Clock{t[0].value / 100, t[0].value % 100};
    if ((shaped(t, {W::Number}) || shaped(t, {W::Number, W::Clock})) && isHour(t[0]))
        return Clock{t[0].value, 0};
    const bool markedDigits = shaped(t, {W::Number, W::Mark, W::Number}) ||
                              shaped(t, {W::Number, W::Mark, W::Number, W::Clock});
    if (markedDigits && t[0].digits > 0 && t[2].digits > 0 && isHour(t[0]) && isMinute(t[2]))
        return Clock{t[0].value, t[2].value};
    if ((shaped(t, {W::Number, W::Number}) || shaped(t, {W::Number, W::Clock, W::Number})) &&
        isHour(t[0]) && isMinute(t.back()) && t.back().word == W::Number)
        return Clock{t[0].value, t.back().value};
    if (shaped(t, {W::Number, W::Oh, W::Number}) && isHour(t[0]) && t[2].digits == 0 &&
        t[2].value >= 1 && t[2].value <= 9)
        return Clock{t[0].value, t[2].value};
    return std::nullopt;
}

Clock before(int hour, int minutes) {
    return {hour - 1, 60 - minutes, TypedForm::To};
}

// "quarter past three", "ten to four", "half past three", and the British "half three".
std::optional<Clock> englishForm(const std::vector<Token>& t) {
    using W = Word;
    if (t.size() == 3 && isHour(t[2])) {
        const int h = t[2].value;
        if (t[1].word == W::Past && t[0].word == W::Half) return Clock{h, 30, TypedForm::Past};
        if (const auto m = stepOf(t[0], 30); m && t[1].word == W::Past)
            return Clock{h, *m, TypedForm::Past};
        if (const auto m = stepOf(t[0], 29); m && t[1].word == W::To) return before(h, *m);
    }
    if (shaped(t, {W::Half, W::Number}) && isHour(t[1]))
        return Clock{t[1].value, 30, TypedForm::Past};
    return std::nullopt;
}

// "Viertel nach drei", "zehn vor vier", "halb vier" (3:30), "fünf vor halb vier", "zehn nach
// halb vier", and the regional "viertel vier" (3:15) and "dreiviertel vier" (3:45).
std::optional<Clock> germanForm(std::vector<Token> t) {
    using W = Word;
    if (t.size() >= 2 && t.back().word == W::Clock) t.pop_back(); // "halb vier Uhr"
    if (t.empty() || !isHour(t.back())) return std::nullopt;
    const int h = t.back().value;
    if (shaped(t, {W::Half, W::Number})) return Clock{h - 1, 30, TypedForm::Half};
    if (shaped(t, {W::Quarter, W::Number})) return Clock{h - 1, 15, TypedForm::To};
    if (shaped(t, {W::ThreeQuarters, W::Number})) return Clock{h - 1, 45, TypedForm::To};
    if (shaped(t, {W::Number, W::Quarter, W::Number}) && t[0].value == 3 && t[0].digits == 0)
        return Clock{h - 1, 45, TypedForm::To};
    if (t.size() == 3) {
        if (const auto m = stepOf(t[0], 30); m && t[1].word == W::Past)
            return Clock{h, *m, TypedForm::Past};
        if (const auto m = stepOf(t[0], 29); m && t[1].word == W::To) return before(h, *m);
    }
    if (t.size() == 4 && t[2].word == W::Half) {
        const auto m = stepOf(t[0], 14);
        if (m && *m != 15 && t[1].word == W::Past) return Clock{h - 1, 30 + *m, TypedForm::Half};
        if (m && *m != 15 && t[1].word == W::To) return Clock{h - 1, 30 - *m, TypedForm::Half};
    }
    return std::nullopt;
}

// "trois heures et quart", "huit heures et demie", "quatre heures moins le quart" (3:45),
// "midi moins cinq"; the word "heures" may be left out.
std::optional<Clock> frenchForm(std::vector<Token> t) {
    using W = Word;
    if (t.size() >= 2 && t[1].word == W::Clock) t.erase(t.begin() + 1);
    if (t.size() != 3 || !isHour(t[0])) return std::nullopt;
    const int h = t[0].value;
    if (t[1].word == W::And && t[2].word == W::Quarter) return Clock{h, 15, TypedForm::Past};
    if (t[1].word == W::And && t[2].word == W::Half) return Clock{h, 30, TypedForm::Past};
    if (t[1].word == W::Minus) {
        if (const auto m = stepOf(t[2], 30)) return before(h, *m);
    }
    return std::nullopt;
}

} // namespace

std::optional<TypedTime> readTypedTime(const QString& language, QStringView text) {
    const auto tokens = tokensOf(language, text);
    if (!tokens || tokens->empty()) return std::nullopt;
    std::optional<Clock> c = plainForm(*tokens);
    if (!c && language == QLatin1String("de")) c = germanForm(*tokens);
    if (!c && language == QLatin1String("fr")) c = frenchForm(*tokens);
    if (!c && language != QLatin1String("de") && language != QLatin1String("fr"))
        c = englishForm(*tokens);
    if (!c || c->hour < -1 || c->hour > 23 || c->minute < 0 || c->minute > 59) return std::nullopt;
    return TypedTime{TimeOfDay::twelveHour((c->hour + 24) % 24), c->minute, c->form};
}

std::optional<TypedTime> readTwentyFourHours(const QString&, QStringView text) {
    // Digits alone: the words of a time are the dial's twelve hours.
    static const QRegularExpression marked(
        QStringLiteral(R"(^\s*(\d{1,2})\s*(?:[:.]|h)?\s*(\d{2})\s*(?:uhr)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = marked.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int hour = m.captured(1).toInt(), minute = m.captured(2).toInt();
    if (hour > 24 || minute > 59) return std::nullopt;
    return TypedTime{hour, minute};
}

} // namespace words
