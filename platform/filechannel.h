// The program's one file channel: open a data file, read fields or lines (or write lines), close.
#pragma once

#include "platform/failure.h"

#include <QByteArray>
#include <QString>

namespace platform {

// One field as read: its text, and whether the file held nothing at all for it.
struct Field {
    QString text;
    bool empty = true;
};

class FileChannel {
  public:
    enum class Mode { Input, Output };
    // What a file larger than its bound gets: refused at once, or read up to the bound, the
    // rest ignored, for a reader that needs only what comes first.
    enum class Beyond { Refuse, Ignore };

    FileChannel();
    ~FileChannel();

    // Files larger than this are refused unless the reader names its own bound.
    static constexpr qint64 kDefaultMaxBytes = 1 << 20;

    // Opens for reading (the file, at most maxBytes of it, is taken in at once; a larger one is
    // refused, or with Beyond::Ignore read up to the bound, and then reading a field or line that
    // does not end within it fails as too large) or for writing (into a new file beside the
    // target). Throws Failure naming the file and the reason.
    void open(const QString& path, Mode mode, qint64 maxBytes = kDefaultMaxBytes,
              Beyond beyond = Beyond::Refuse);
    // Closing commits a written file by renaming the new file over the path: the old file, or
    // a link standing there, is replaced whole, and a link's target is never written. Throws
    // Failure if that fails; the path then holds what it held before.
    void close();
    bool isOpen() const;
    bool atEnd() const;

    // Field rule: leading blanks skipped; up to a comma or a line end (CR, CRLF or LF); a quoted
    // field loses its quotes; trailing blanks of an unquoted field are dropped. Reading past the
    // end throws.
    Field readField();
    // Reads a field as a number: empty is 0, anything but a whole number throws.
    double readNumber();
    // Line rule: up to CR or CRLF, which is dropped; a lone LF stays in the line. Reading past
    // the end throws.
    QString readLine();
    // The bytes not read yet, as they are, for a reader with rules of its own (a class list).
    QByteArray readRest();
    // Writes the text followed by CR LF.
    void writeLine(const QString& text);

    const QString& path() const { return filePath; }
    QString fileName() const;

  private:
    [[noreturn]] void fail(const QString& what) const;
    [[noreturn]] void failTooLarge() const;
    void readAll(qint64 maxBytes, Beyond beyond);
    // Whether a field or line that reaches the end of what was read ends there.
    bool endsAtEnd() const;
    void createTemporary();
    void dropTemporary();

    QString filePath;
    Mode mode = Mode::Input;
    bool opened = false;
    QByteArray data;
    qsizetype pos = 0;
    qint64 bound = 0;
    bool cut = false; // the file goes on past data, which holds only up to the bound
    char next = 0;    // when cut, the first byte past the bound
    int fieldsRead = 0;
    int out = -1; // the new file being written, or -1
    QByteArray tempPath;
};

// The single channel every file access goes through.
FileChannel& fileChannel();

} // namespace platform

namespace platform {
// True for an existing file that is neither a folder nor hidden.
bool plainFileExists(const QString& path);
} // namespace platform
