/*
 * Holds an input file in memory as bytes with one read position, and an output file as an open
 * descriptor on a temporary file beside its target. Fields, lines and the remaining bytes all
 * advance that same position, so a caller may mix them and each call goes on where the last one
 * stopped. When the bound cuts a file short, cut and next let the readers tell a piece that ends
 * at the bound from one severed by it. Errors leave through fail() as a Failure. Written lines
 * reach the target only through close().
 */
#include "platform/filechannel.h"

#include "platform/numbers.h"
#include "platform/programdir.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Reads errno as it stands, so it is meaningful only directly after the call that failed.
QString lastError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Uses the largest unit that divides the size exactly: 1048576 gives 1 MB, 1572864 gives 1536 KB,
// and 1536 stays in bytes.
QString sizeText(qint64 bytes) {
    if (bytes >= (1 << 20) && bytes % (1 << 20) == 0)
        return QCoreApplication::translate("platform", "%1 MB").arg(bytes >> 20);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QCoreApplication::translate("platform", "%1 KB").arg(bytes >> 10);
    // The bounds are the program's own, far below 2 GB.
    return QCoreApplication::translate("platform", "%n byte(s)", nullptr, int(bytes));
}

} // namespace

FileChannel::FileChannel() = default;
// An output file still open here is discarded, not committed.
FileChannel::~FileChannel() {
    dropTemporary();
}

QString FileChannel::fileName() const {
    return QFileInfo(filePath).fileName();
}

void FileChannel::fail(const QString& what) const {
    // All three places are filled in one call, so a percent sign in a file name is not taken for a
    // place marker.
    throw Failure(QStringLiteral("%1: %2\n(%3)").arg(fileName(), what, shownPath(filePath)), what);
}

void FileChannel::failTooLarge() const {
    fail(QCoreApplication::translate("platform", "the file is too large (more than %1).")
             .arg(sizeText(bound)));
}

void FileChannel::open(const QString& path, Mode m, qint64 maxBytes, Beyond beyond) {
    // A pending output file is committed first; if that throws, the new path has not been taken
    // over yet.
    if (opened) close();
    filePath = path;
    mode = m;
    data.clear();
    pos = 0;
    fieldsRead = 0;
    bound = maxBytes;
    cut = false;
    if (m == Mode::Input) {
        const QFileInfo info(path);
        // exists() follows links, so a dangling link would be reported as not found if the next
        // test came first.
        if (info.isSymLink() && !info.exists())
            fail(QCoreApplication::translate("platform", "it is a link that leads to no file."));
        if (!info.exists())
            fail(QCoreApplication::translate("platform", "the file was not found."));
        if (info.isDir())
            fail(QCoreApplication::translate("platform", "this is a folder, not a file."));
        // A pipe or device would block or never end.
        if (!info.isFile())
            fail(QCoreApplication::translate("platform", "this is not an ordinary file."));
        readAll(maxBytes, beyond);
    } else {
        createTemporary();
    }
    // Set last, so a failure while reading or creating leaves the channel closed.
    opened = true;
}

// Reads no more than maxBytes, whatever the file claims: files under /proc say they are empty
// and never end, and a sparse file can be far larger than the disk space it takes.
void FileChannel::readAll(qint64 maxBytes, Beyond beyond) {
    const QByteArray native = QFile::encodeName(filePath);
    // Non-blocking, in case a pipe was put in the file's place since it was looked at.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        fail(QCoreApplication::translate("platform", "the file could not be opened: %1.")
                 .arg(lastError()));
    // Asks the descriptor rather than the path, so the answer is about the very file that was
    // opened.
    struct stat st {};
    // Errors are collected here instead of thrown, so that the descriptor is closed before fail()
    // leaves.
    QString problem;
    if (::fstat(fd, &st) != 0)
        problem = QCoreApplication::translate("platform", "the file could not be read: %1.")
                      .arg(lastError());
    else if (!S_ISREG(st.st_mode))
        problem = QCoreApplication::translate("platform", "this is not an ordinary file.");
    else if (st.st_size > maxBytes && beyond == Beyond::Refuse)
        problem = QCoreApplication::translate("platform", "the file is too large (more than %1).")
                      .arg(sizeText(maxBytes));
    // Whole blocks, which files under /proc may insist on; at most one block past the bound.
    constexpr qsizetype kBlock = 64 * 1024;
    while (problem.isEmpty()) {
        // Only a byte past the bound counts as too much. With a bound of 1048576, sixteen full
        // blocks fit exactly, and the seventeenth read decides: no bytes means the file fits.
        if (data.size() > maxBytes) {
            if (beyond == Beyond::Refuse) {
                problem =
                    QCoreApplication::translate("platform", "the file is too large (more than %1).")
                        .arg(sizeText(maxBytes));
                break;
            }
            // The byte after the bound still tells whether a field ends right at it.
            cut = true;
            // Must be taken before truncate() removes it.
            next = data[maxBytes];
            data.truncate(maxBytes);
            break;
        }
        const qsizetype have = data.size();
        data.resize(have + kBlock);
        const ssize_t got = ::read(fd, data.data() + have, kBlock);
        // Shrinks the buffer to what really arrived; an error gives -1, which counts as no bytes.
        data.resize(have + std::max<ssize_t>(got, 0));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            problem = QCoreApplication::translate("platform", "the file could not be read: %1.")
                          .arg(lastError());
        if (got <= 0) break;
    }
    ::close(fd);
    if (!problem.isEmpty()) {
        data.clear();
        fail(problem);
    }
}

// The new content goes to a file of its own beside the target, made afresh (never through a
// link), and takes the target's place only once it is whole.
void FileChannel::createTemporary() {
    const QByteArray native = QFile::encodeName(filePath);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The same folder keeps both names on one file system, which rename needs.
        const QByteArray candidate =
            native + ".new-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(candidate.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            out = fd;
            tempPath = candidate;
            return;
        }
        // Only a name already in use is worth another random suffix; a missing folder or denied
        // permission would fail the same way each time.
        if (errno != EEXIST) break;
    }
    fail(QCoreApplication::translate("platform", "the file could not be written: %1.")
             .arg(lastError()));
}

void FileChannel::dropTemporary() {
    // Nothing to drop for an input file, or once close() has taken the descriptor over.
    if (out < 0) return;
    ::close(out);
    ::unlink(tempPath.constData());
    out = -1;
    tempPath.clear();
}

void FileChannel::close() {
    if (!opened) return;
    // Cleared before anything can fail, so the channel can be opened again after an error.
    opened = false;
    data.clear();
    if (out < 0) return;
    // The members give up the descriptor and name at once, so a later dropTemporary() can neither
    // close the descriptor twice nor delete by the old name.
    const int fd = std::exchange(out, -1);
    const QByteArray temp = std::exchange(tempPath, {});
    QString problem;
    // A full disk may only show when the data reaches it.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) problem = lastError();
    // Closes even when fsync failed, but keeps the first error as the reason.
    if (::close(fd) != 0 && problem.isEmpty()) problem = lastError();
    // rename replaces the directory entry itself: a link there is replaced, not followed.
    if (problem.isEmpty() &&
        ::rename(temp.constData(), QFile::encodeName(filePath).constData()) != 0)
        problem = lastError();
    if (!problem.isEmpty()) {
        ::unlink(temp.constData());
        fail(QCoreApplication::translate(
                 "platform", "the file could not be written: %1. It was left as it was.")
                 .arg(problem));
    }
}

bool FileChannel::isOpen() const {
    return opened;
}

// Also true when closed or writing, since data is then empty; for a cut file it means the bound
// was reached.
bool FileChannel::atEnd() const {
    return pos >= data.size();
}

bool FileChannel::endsAtEnd() const {
    // With a bound of 3, "abc,d" leaves next as a comma and the field abc is whole; "abcd" leaves
    // d, so the field was severed.
    return !cut || next == ',' || next == '\r' || next == '\n';
}

Field FileChannel::readField() {
    if (!opened || mode != Mode::Input)
        fail(QCoreApplication::translate("platform", "the file is not open for reading."));
    // A separator at the very end starts no further field: "1,2," yields two fields and the third
    // read throws.
    if (atEnd()) {
        if (cut) failTooLarge();
        fail(fieldsRead == 0
                 ? QCoreApplication::translate("platform", "the file is empty.")
                 : QCoreApplication::translate("platform", "the file ends after %n field(s).",
                                               nullptr, fieldsRead));
    }
    const qsizetype n = data.size();
    // Line ends are not skipped, so a blank line reads as one empty field.
    while (pos < n && (data[pos] == ' ' || data[pos] == '\t'))
        ++pos;

    QByteArray raw;
    bool quoted = false;
    if (pos < n && data[pos] == '"') {
        quoted = true;
        // The next quote closes the field, with no escape for doubled ones; commas and line ends
        // before it belong to the text. Without a closing quote the field takes everything left.
        const qsizetype close = data.indexOf('"', pos + 1);
        if (close < 0 && cut) failTooLarge();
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
        // CR LF counts as one separator; otherwise the LF would produce an extra empty field.
        if (data[pos] == '\r' && pos + 1 < n && data[pos + 1] == '\n') ++pos;
        ++pos;
    } else if (!endsAtEnd()) {
        failTooLarge();
    }
    ++fieldsRead;
    // A quoted empty field is not marked empty, so readNumber() gives 0 for nothing between two
    // commas but rejects "".
    return Field{QString::fromUtf8(raw), raw.isEmpty() && !quoted};
}

double FileChannel::readNumber() {
    const Field f = readField();
    if (f.empty) return 0;
    // Decimals and exponents are accepted: 2.5E3 gives 2500, while 12abc is refused.
    const auto value = strictNumber(f.text);
    if (!value) {
        QString shown = f.text.left(40);
        if (f.text.size() > 40) shown += QStringLiteral("...");
        // readField() has already counted this field, so the number shown starts at 1.
        fail(QCoreApplication::translate("platform", "field %1 (\"%2\") is not a number.")
                 .arg(fieldsRead)
                 .arg(shown));
    }
    return *value;
}

QString FileChannel::readLine() {
    if (!opened || mode != Mode::Input)
        fail(QCoreApplication::translate("platform", "the file is not open for reading."));
    if (atEnd() && cut) failTooLarge();
    if (atEnd()) fail(QCoreApplication::translate("platform", "there is no more text to read."));
    const qsizetype cr = data.indexOf('\r', pos);
    // endsAtEnd() would be wrong here, because a comma or a lone LF does not end a line.
    if (cr < 0 && cut && next != '\r') failTooLarge();
    const qsizetype end = cr < 0 ? data.size() : cr;
    const QString line = QString::fromUtf8(data.constData() + pos, end - pos);
    pos = end;
    // The last line may lack its CR; then the position already stands at the end.
    if (pos < data.size()) {
        ++pos;
        if (pos < data.size() && data[pos] == '\n') ++pos;
    }
    return line;
}

QByteArray FileChannel::readRest() {
    if (!opened || mode != Mode::Input)
        fail(QCoreApplication::translate("platform", "the file is not open for reading."));
    // A cut file has no complete rest to give. At the end of a whole file the result is simply
    // empty, unlike the other readers, which throw.
    if (cut) failTooLarge();
    const QByteArray rest = data.mid(pos);
    pos = data.size();
    return rest;
}

void FileChannel::writeLine(const QString& text) {
    if (!opened || out < 0)
        fail(QCoreApplication::translate("platform", "the file is not open for writing."));
    const QByteArray bytes = text.toUtf8() + "\r\n";
    qsizetype done = 0;
    // write() may take only part of the bytes, so it is repeated from where it stopped.
    while (done < bytes.size()) {
        const ssize_t n = ::write(out, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Drop the half-written copy so the file on disk stays as it was.
            const QString why =
                n < 0 ? lastError()
                      : QCoreApplication::translate("platform", "nothing could be written");
            // The reason is fetched before this, since closing and unlinking may change errno.
            dropTemporary();
            // A later close() then does nothing, and further writes are refused until the next
            // open().
            opened = false;
            fail(QCoreApplication::translate(
                     "platform", "the file could not be written: %1. It was left as it was.")
                     .arg(why));
        }
        done += n;
    }
}

FileChannel& fileChannel() {
    // Built at the first call and destroyed at normal program exit, which drops an output file
    // left unfinished.
    static FileChannel channel;
    return channel;
}

} // namespace platform

namespace platform {

bool plainFileExists(const QString& path) {
    const QFileInfo info(path);
    // Links are followed, so a link to an ordinary file counts; hidden means a name that starts
    // with a dot.
    return info.exists() && info.isFile() && !info.isHidden();
}

} // namespace platform
