// The user's remembered choices in an INI file as QSettings writes it (horavio.conf). The file
// is read once, up to a bound, and written whole through the file channel (a new file that then
// takes the old one's place), so there is no lock file to wait for and a save never blocks. A
// file that is there but cannot be read is left as it is: the choices then hold until the
// program ends, and the status line says so once. Any text written reads back the same: in the
// plain form where that carries it (as a person types it: a backslash is a backslash), else as
// QSettings writes a byte array, so that QSettings reads it the same too. A file opened read-only
// (the system-wide one) is never written, and one that cannot be read says nothing.
#pragma once

#include "platform/settings.h"

#include <QString>
#include <vector>

namespace platform {

class SettingsFile : public Settings {
  public:
    // A handful of choices take a few hundred bytes.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    enum class Access { ReadWrite, ReadOnly };

    explicit SettingsFile(QString path, Access access = Access::ReadWrite);

    bool flag(const QString& key, bool otherwise) override;
    void setFlag(const QString& key, bool on) override;
    int number(const QString& key, int otherwise) override;
    void setNumber(const QString& key, int value) override;
    QString text(const QString& key, const QString& otherwise) override;
    void setText(const QString& key, const QString& value) override;

  private:
    // Names as they are (the file's escapes read), values as the file has them (QSettings'
    // escapes left alone), so that entries the program does not know are written back as
    // QSettings reads them.
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    void load();
    void parse(const QString& text);
    const QString* find(const QString& key);
    void set(const QString& key, const QString& value);
    void save();
    void tell(const QString& problem);

    QString path;
    bool readOnly;
    bool loaded = false;
    bool writable;
    bool told = false;
    std::vector<Section> sections;
};

} // namespace platform
