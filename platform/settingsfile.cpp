#include "platform/settingsfile.h"

#include "platform/failure.h"
#include "platform/filechannel.h"
#include "platform/statusline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {

namespace {

// QSettings keeps keys outside any group in [General].
const QString kGeneral = QStringLiteral("General");

// The group, and the key within it (its subgroups joined by '/').
std::pair<QString, QString> split(const QString& key) {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0) return {kGeneral, key};
    return {key.left(slash), key.mid(slash + 1)};
}

int hexValue(QChar c);

// A group's or key's name as QSettings writes it: letters, digits and "_-." as they are, a
// subgroup's '/' as '\', anything else as %XX or %UXXXX. So no name can hold a sign the file
// gives a meaning ('=', ';', '#', '[', a line break), and every name reads back as it was.
QString escapedName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == '/')
            out += QLatin1Char('\\');
        else if (u < 0x80 && (std::isalnum(u) || u == '_' || u == '-' || u == '.'))
            out += c;
        else
            out += (u <= 0xff ? QStringLiteral("%") : QStringLiteral("%U")) +
                   QString::number(u, 16).toUpper().rightJustified(u <= 0xff ? 2 : 4, u'0');
    }
    return out;
}

// A name as the file has it, read as QSettings reads it: also one typed by hand, in UTF-8.
QString unescapedName(QStringView name) {
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        const bool wide = c == QLatin1Char('%') && i + 1 < name.size() && name[i + 1] == u'U';
        const qsizetype digits = wide ? 4 : 2, from = i + (wide ? 2 : 1);
        uint value = 0;
        bool escape = c == QLatin1Char('%') && from + digits <= name.size();
        for (qsizetype k = 0; escape && k < digits; ++k) {
            const int d = hexValue(name[from + k]);
            escape = d >= 0;
            value = (value << 4) + uint(d);
        }
        if (!escape) {
            out += c;
            continue;
        }
        out += QChar(char16_t(value));
        i = from + digits - 1;
    }
    return out;
}

// A text the plain form cannot carry: for our reader, a control character (a line break would end
// the entry); for QSettings, a backslash or a quote (its escapes) and an '@' first (its types).
bool needsBytes(const QString& text) {
    if (text.startsWith(QLatin1Char('@'))) return true;
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QLatin1Char('\\') ||
               c == QLatin1Char('"') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

const QLatin1String kBytesStart("@ByteArray(");

// The form QSettings gives a byte array: its UTF-8 with every byte outside plain ASCII as \xhh
// (and a hex digit right after one, which QSettings would take as part of it).
QString bytesForm(const QString& text) {
    QString out = kBytesStart;
    bool afterEscape = false;
    for (const char byte : text.toUtf8()) {
        const auto b = static_cast<unsigned char>(byte);
        const bool plain = b > 0x20 && b < 0x7f && !std::strchr("\\\",;=#", b) &&
                           !(afterEscape && hexValue(QLatin1Char(char(b))) >= 0);
        if (plain)
            out += QLatin1Char(char(b));
        else
            out += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
        afterEscape = !plain;
    }
    return out + QLatin1Char(')');
}

// Reads QSettings' escapes inside a byte array: \x and any number of hex digits, or one
// character after a backslash.
QString fromBytesForm(QStringView inside) {
    QByteArray bytes;
    for (qsizetype i = 0; i < inside.size(); ++i) {
        const QChar c = inside[i];
        if (c != QLatin1Char('\\') || i + 1 == inside.size()) {
            bytes += c.toLatin1();
            continue;
        }
        const QChar e = inside[++i];
        if (e != QLatin1Char('x')) {
            static const QString from = QStringLiteral("abfnrtv"),
                                 to = QStringLiteral("\a\b\f\n\r\t\v");
            const qsizetype k = from.indexOf(e);
            bytes += (k < 0 ? e : to[k]).toLatin1();
            continue;
        }
        uint value = 0;
        while (i + 1 < inside.size() && hexValue(inside[i + 1]) >= 0)
            value = (value << 4) + uint(hexValue(inside[++i]));
        bytes += char(value & 0xff);
    }
    return QString::fromUtf8(bytes);
}

} // namespace

SettingsFile::SettingsFile(QString path, Access access)
    : path(std::move(path)), readOnly(access == Access::ReadOnly), writable(!readOnly) {}

void SettingsFile::load() {
    if (loaded) return;
    loaded = true;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return;
    FileChannel& channel = fileChannel();
    try {
        channel.open(path, FileChannel::Mode::Input, kMaxBytes);
        // The channel's lines end at CR; QSettings ends them with LF, which stays in the text.
        QStringList lines;
        while (!channel.atEnd())
            lines << channel.readLine();
        channel.close();
        parse(lines.join(QLatin1Char('\n')));
    } catch (const Failure& failure) {
        writable = false;
        tell(failure.message());
    }
}

void SettingsFile::parse(const QString& text) {
    Section* section = nullptr;
    // No entry goes on past its line: a backslash at the end is a part of the value (a user
    // name "DOMAIN\" once took the next entry with it).
    for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = unescapedName(QStringView(line).sliced(1, line.size() - 2));
            const auto it = std::find_if(sections.begin(), sections.end(),
                                         [&](const Section& s) { return s.name == name; });
            section = it != sections.end() ? &*it : &sections.emplace_back(Section{name, {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        if (!section) section = &sections.emplace_back(Section{kGeneral, {}});
        const QString key = unescapedName(QStringView(line).left(eq).trimmed());
        const QString value = line.mid(eq + 1).trimmed();
        const auto it = std::find_if(section->entries.begin(), section->entries.end(),
                                     [&](const Entry& e) { return e.key == key; });
        if (it != section->entries.end())
            it->value = value;
        else
            section->entries.push_back(Entry{key, value});
    }
}

const QString* SettingsFile::find(const QString& key) {
    load();
    const auto [group, name] = split(key);
    for (const Section& s : sections)
        if (s.name == group)
            for (const Entry& e : s.entries)
                if (e.key == name) return &e.value;
    return nullptr;
}

void SettingsFile::set(const QString& key, const QString& value) {
    if (readOnly) return;
    load();
    // Named copies: clang 14 lets no lambda capture a structured binding.
    const auto parts = split(key);
    const QString group = parts.first, name = parts.second;
    auto s = std::find_if(sections.begin(), sections.end(),
                          [&](const Section& x) { return x.name == group; });
    if (s == sections.end()) s = sections.insert(sections.end(), Section{group, {}});
    auto e = std::find_if(s->entries.begin(), s->entries.end(),
                          [&](const Entry& x) { return x.key == name; });
    if (e != s->entries.end() && e->value == value) return;
    if (e == s->entries.end())
        s->entries.push_back(Entry{name, value});
    else
        e->value = value;
    save();
}

bool SettingsFile::flag(const QString& key, bool otherwise) {
    const QString* value = find(key);
    if (!value) return otherwise;
    if (value->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (value->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const int n = value->toInt(&ok);
    return ok ? n != 0 : otherwise;
}

void SettingsFile::setFlag(const QString& key, bool on) {
    set(key, on ? QStringLiteral("true") : QStringLiteral("false"));
}

int SettingsFile::number(const QString& key, int otherwise) {
    const QString* value = find(key);
    bool ok = false;
    const int n = value ? value->toInt(&ok) : 0;
    return ok ? n : otherwise;
}

void SettingsFile::setNumber(const QString& key, int value) {
    set(key, QString::number(value));
}

QString SettingsFile::text(const QString& key, const QString& otherwise) {
    const QString* value = find(key);
    if (!value) return otherwise;
    if (value->startsWith(kBytesStart) && value->endsWith(QLatin1Char(')')))
        return fromBytesForm(
            QStringView(*value).sliced(kBytesStart.size(), value->size() - kBytesStart.size() - 1));
    // QSettings quotes a text holding a comma or a semicolon; inside the quotes, and in a text
    // set by hand, a backslash is itself (a Windows user name).
    if (value->size() >= 2 && value->startsWith(QLatin1Char('"')) &&
        value->endsWith(QLatin1Char('"')))
        return value->mid(1, value->size() - 2);
    return *value;
}

void SettingsFile::setText(const QString& key, const QString& value) {
    // The plain form where it carries the text, as earlier versions wrote it and a person would
    // type it: quoted where a comma or a semicolon would split it (QSettings), where blanks at
    // either end would be lost or a quote starts it. Anything else as QSettings writes bytes.
    QString line = value;
    if (needsBytes(value))
        line = bytesForm(value);
    else if (line.contains(QLatin1Char(',')) || line.contains(QLatin1Char(';')) ||
             line != line.trimmed())
        line = QLatin1Char('"') + line + QLatin1Char('"');
    set(key, line);
}

void SettingsFile::save() {
    if (!writable) return;
    QDir().mkpath(QFileInfo(path).path());
    FileChannel& channel = fileChannel();
    try {
        channel.open(path, FileChannel::Mode::Output);
        bool first = true;
        for (const Section& s : sections) {
            if (s.entries.empty()) continue;
            if (!first) channel.writeLine(QString());
            first = false;
            channel.writeLine(QLatin1Char('[') + escapedName(s.name) + QLatin1Char(']'));
            for (const Entry& e : s.entries)
                channel.writeLine(escapedName(e.key) + QLatin1Char('=') + e.value);
        }
        channel.close();
    } catch (const Failure& failure) {
        tell(failure.message());
    }
}

void SettingsFile::tell(const QString& problem) {
    if (told || readOnly) return;
    told = true;
    QString line = problem;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    statusLine().show(
        QCoreApplication::translate("platform::Settings", "Your choices cannot be remembered: %1")
            .arg(line));
}

} // namespace platform
