#include "platform/filechannel.h"

#include "platform/numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

FileChannel::FileChannel() = default;
FileChannel::~FileChannel() = default;

QString FileChannel::fileName() const {
    return QFileInfo(filePath).fileName();
}

void FileChannel::fail(const QString& what) const {
    throw Failure(QStringLiteral("%1: %2\n(%3)").arg(fileName(), what, filePath));
}

void FileChannel::open(const QString& path, Mode m) {
    if (opened) close();
    filePath = path;
    mode = m;
    data.clear();
    pos = 0;
    fieldsRead = 0;
    const QFileInfo info(path);
    if (m == Mode::Input) {
        if (info.isSymLink() && !info.exists())
            fail(QStringLiteral("it is a link that leads to no file."));
        if (!info.exists()) fail(QStringLiteral("the file was not found."));
        if (info.isDir()) fail(QStringLiteral("this is a folder, not a file."));
        // A pipe or device would block or never end.
        if (!info.isFile()) fail(QStringLiteral("this is not an ordinary file."));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("the file could not be opened: %1.").arg(file.errorString()));
        data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            fail(QStringLiteral("the file could not be read: %1.").arg(file.errorString()));
    } else {
        out = std::make_unique<QSaveFile>(path);
        // Unbuffered: a buffered write that fails only at commit's flush goes unreported and
        // would replace the file with a truncated copy.
        if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QString why = out->errorString();
            out.reset();
            fail(QStringLiteral("the file could not be written: %1.").arg(why));
        }
    }
    opened = true;
}

void FileChannel::close() {
    if (!opened) return;
    opened = false;
    data.clear();
    if (out) {
        auto file = std::move(out);
        if (!file->flush() || file->error() != QFileDevice::NoError) {
            const QString why = file->errorString();
            file->cancelWriting();
            file->commit();
            fail(QStringLiteral("the file could not be written: %1. It was left as it was.")
                     .arg(why));
        }
        if (!file->commit())
            fail(QStringLiteral("the file could not be written: %1. It was left as it was.")
                     .arg(file->errorString()));
    }
}

bool FileChannel::isOpen() const {
    return opened;
}

bool FileChannel::atEnd() const {
    return pos >= data.size();
}

Field FileChannel::readField() {
    if (!opened || mode != Mode::Input) fail(QStringLiteral("the file is not open for reading."));
    if (atEnd()) {
        fail(fieldsRead == 0 ? QStringLiteral("the file is empty.")
                             : QStringLiteral("the file ends after %1 fields.").arg(fieldsRead));
    }
    const qsizetype n = data.size();
    while (pos < n && (data[pos] == ' ' || data[pos] == '\t'))
        ++pos;

    QByteArray raw;
    bool quoted = false;
    if (pos < n && data[pos] == '"') {
        quoted = true;
        const qsizetype close = data.indexOf('"', pos + 1);
        const qsizetype end = close < 0 ? n : close;
        raw = data.mid(pos + 1, end - pos - 1);
        pos = close < 0 ? n : close + 1;
        // Whatever follows the closing quote up to the separator is not part of the field.
        while (pos < n && data[pos] != ',' && data[pos] != '\r' && data[pos] != '\n')
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < n && data[pos] != ',' && data[pos] != '\r' && data[pos] != '\n')
            ++pos;
        raw = data.mid(start, pos - start);
        while (!raw.isEmpty() && (raw.back() == ' ' || raw.back() == '\t'))
            raw.chop(1);
    }
    if (pos < n) {
        if (data[pos] == '\r' && pos + 1 < n && data[pos + 1] == '\n') ++pos;
        ++pos;
    }
    ++fieldsRead;
    return Field{QString::fromUtf8(raw), raw.isEmpty() && !quoted};
}

double FileChannel::readNumber() {
    const Field f = readField();
    if (f.empty) return 0;
    const auto value = strictNumber(f.text);
    if (!value) {
        QString shown = f.text.left(40);
        if (f.text.size() > 40) shown += QStringLiteral("...");
        fail(QStringLiteral("field %1 (\"%2\") is not a number.").arg(fieldsRead).arg(shown));
    }
    return *value;
}

QString FileChannel::readLine() {
    if (!opened || mode != Mode::Input) fail(QStringLiteral("the file is not open for reading."));
    if (atEnd()) fail(QStringLiteral("there is no more text to read."));
    const qsizetype cr = data.indexOf('\r', pos);
    const qsizetype end = cr < 0 ? data.size() : cr;
    const QString line = QString::fromUtf8(data.constData() + pos, end - pos);
    pos = end;
    if (pos < data.size()) {
        ++pos;
        if (pos < data.size() && data[pos] == '\n') ++pos;
    }
    return line;
}

void FileChannel::writeLine(const QString& text) {
    if (!opened || !out) fail(QStringLiteral("the file is not open for writing."));
    const QByteArray bytes = text.toUtf8() + "\r\n";
    if (out->write(bytes) != bytes.size()) {
        // Drop the half-written copy so the file on disk stays as it was.
        const QString why = out->errorString();
        out->cancelWriting();
        out.reset();
        opened = false;
        fail(QStringLiteral("the file could not be written: %1. It was left as it was.").arg(why));
    }
}

FileChannel& fileChannel() {
    static FileChannel channel;
    return channel;
}

} // namespace platform

namespace platform {

bool plainFileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

} // namespace platform
