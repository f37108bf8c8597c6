#include "platform/settingsfile.h"

#include "platform/failure.h"
#include "platform/filechannel.h"
#include "platform/statusline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {

namespace {

// QSettings keeps keys outside any group in [General].
const QString kGeneral = QStringLiteral("General");

// The group, and the key within it as QSettings writes it (its subgroups joined by '\').
std::pair<QString, QString> split(const QString& key) {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    if (slash < 0) return {kGeneral, key};
    return {key.left(slash), key.mid(slash + 1).replace(QLatin1Char('/'), QLatin1Char('\\'))};
}

// QSettings escapes a backslash with a backslash; one left over escapes the line break.
bool continues(const QString& value) {
    qsizetype n = 0;
    while (n < value.size() && value[value.size() - 1 - n] == QLatin1Char('\\'))
        ++n;
    return n % 2 == 1;
}

} // namespace

SettingsFile::SettingsFile(QString path) : path(std::move(path)) {}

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
    Entry* last = nullptr;
    for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        // A value ending in an unpaired backslash goes on on the next line.
        if (last && continues(last->value)) {
            last->value += QLatin1Char('\n') + raw;
            continue;
        }
        last = nullptr;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2);
            const auto it = std::find_if(sections.begin(), sections.end(),
                                         [&](const Section& s) { return s.name == name; });
            section = it != sections.end() ? &*it : &sections.emplace_back(Section{name, {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        if (!section) section = &sections.emplace_back(Section{kGeneral, {}});
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        const auto it = std::find_if(section->entries.begin(), section->entries.end(),
                                     [&](const Entry& e) { return e.key == key; });
        last = it != section->entries.end() ? &(it->value = value, *it)
                                            : &section->entries.emplace_back(Entry{key, value});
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
    // QSettings quotes a text holding a comma or a semicolon.
    if (value->size() >= 2 && value->startsWith(QLatin1Char('"')) &&
        value->endsWith(QLatin1Char('"')))
        return value->mid(1, value->size() - 2);
    return *value;
}

void SettingsFile::setText(const QString& key, const QString& value) {
    // One line each: a line break would end the entry and start a made-up one.
    QString line = value;
    line.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    // Quoted as QSettings does where a comma or a semicolon would split it, and where blanks at
    // either end would be lost; the quotes are read back off by text().
    if (line.contains(QLatin1Char(',')) || line.contains(QLatin1Char(';')) ||
        line != line.trimmed() || line.startsWith(QLatin1Char('"')))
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
            channel.writeLine(QLatin1Char('[') + s.name + QLatin1Char(']'));
            for (const Entry& e : s.entries)
                channel.writeLine(e.key + QLatin1Char('=') + e.value);
        }
        channel.close();
    } catch (const Failure& failure) {
        tell(failure.message());
    }
}

void SettingsFile::tell(const QString& problem) {
    if (told) return;
    told = true;
    QString line = problem;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    statusLine().show(
        QCoreApplication::translate("platform::Settings", "Your choices cannot be remembered: %1")
            .arg(line));
}

} // namespace platform
