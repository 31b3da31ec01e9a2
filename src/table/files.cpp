// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and the one checked save of every file the programs write.
#include "table/files.h"

#include "table/textformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace chordmap {

namespace {

QString megabytes(qint64 bytes, int decimals) {
    return QLocale::c().formattedDataSize(bytes, decimals, QLocale::DataSizeTraditionalFormat);
}

QString tooBig(qint64 size, ReadKind kind) {
    QString shown = megabytes(size, 1);
    QString bound = megabytes(kMaxTableFileBytes, 0);
    // Just past the bound both would read "64 MB": then give the bytes.
    if (shown == megabytes(kMaxTableFileBytes, 1)) {
        shown = QCoreApplication::translate("chordmap::TableFiles", "%1 bytes").arg(size);
        bound += QCoreApplication::translate("chordmap::TableFiles", " (%1 bytes)")
                     .arg(kMaxTableFileBytes);
    }
    if (kind == ReadKind::Text)
        return QCoreApplication::translate("chordmap::TableFiles",
                                           "the file is %1, but a text file may be at most %2")
            .arg(shown, bound);
    return QCoreApplication::translate("chordmap::TableFiles",
                                       "the file is %1, but a table file may be at most %2")
        .arg(shown, bound);
}

QString failureOf(const QFileDevice& file, const QString& otherwise) {
    return file.error() != QFileDevice::NoError ? file.errorString() : otherwise;
}

// Reads `file` to its end, but never more than one byte past the bound, so
// that a file whose size was misreported, or that grows while it is read,
// cannot exhaust memory. `expected` is the size the file claims to have.
std::optional<QByteArray> readBounded(QFile& file, qint64 expected, ReadKind kind, QString* error) {
    QByteArray bytes;
    bytes.reserve(qsizetype(std::clamp<qint64>(expected, 0, kMaxTableFileBytes)) + 1);
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    while (bytes.size() <= kMaxTableFileBytes) {
        const qint64 room = kMaxTableFileBytes + 1 - bytes.size();
        const qint64 got = file.read(chunk.data(), std::min(kChunk, room));
        if (got < 0) {
            *error = failureOf(file, QCoreApplication::translate("chordmap::TableFiles",
                                                                 "the file could not be read"));
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        bytes.append(chunk.constData(), qsizetype(got));
    }
    *error =
        kind == ReadKind::Text
            ? QCoreApplication::translate("chordmap::TableFiles",
                                          "the file is larger than %1, the most a text file may be")
            : QCoreApplication::translate(
                  "chordmap::TableFiles",
                  "the file is larger than %1, the most a table file may be");
    *error = error->arg(megabytes(kMaxTableFileBytes, 0));
    return std::nullopt;
}

#ifdef Q_OS_UNIX

QString notRegular(mode_t mode) {
    const char* kind =
        S_ISDIR(mode)    ? QT_TRANSLATE_NOOP("chordmap::TableFiles", "a folder")
        : S_ISFIFO(mode) ? QT_TRANSLATE_NOOP("chordmap::TableFiles", "a named pipe")
        : S_ISCHR(mode)  ? QT_TRANSLATE_NOOP("chordmap::TableFiles", "a character device")
        : S_ISBLK(mode)  ? QT_TRANSLATE_NOOP("chordmap::TableFiles", "a block device")
        : S_ISSOCK(mode) ? QT_TRANSLATE_NOOP("chordmap::TableFiles", "a socket")
                         : QT_TRANSLATE_NOOP("chordmap::TableFiles", "a special file");
    return QCoreApplication::translate("chordmap::TableFiles", "not a regular file but %1")
        .arg(QCoreApplication::translate("chordmap::TableFiles", kind));
}

// What keeps `path` from being a regular file: "" when it is one, with its
// status in `st`. Symbolic links are followed. `missing` tells whether the
// only trouble is that nothing is there (a broken link included).
QString problemWith(const QByteArray& path, struct stat* st, bool* missing = nullptr) {
    if (missing)
        *missing = false;
    if (::stat(path.constData(), st) == 0)
        return S_ISREG(st->st_mode) ? QString() : notRegular(st->st_mode);
    const int err = errno;
    if (err == ELOOP)
        return QCoreApplication::translate("chordmap::TableFiles", "symbolic link loop");
    if (err == ENOENT || err == ENOTDIR) {
        if (missing)
            *missing = true;
        struct stat link;
        if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return QCoreApplication::translate("chordmap::TableFiles", "broken symbolic link");
    }
    return qt_error_string(err);
}

// The new file takes the old one's place: it gets the old one's owner where
// this user may give it, and its permission bits. Failures are ignored, as
// some file systems keep neither.
void takeOverOwnerAndMode(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
            // Not permitted: the file stays this user's.
        }
    }
    // Writing a set-user-ID file makes the kernel drop that bit; a replaced
    // file must not carry it over either. The other bits stay.
    if (::fchmod(fd, old.st_mode & 07777 & ~mode_t(S_ISUID)) != 0) {
        // As above: the permission bits QSaveFile chose stay.
    }
}

// The rename is durable only once the folder that holds the entry is on the
// disk too; without this a power cut could bring back the old file.
bool flushFolder(const QString& folder, QString* error) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true; // a folder this user may not list cannot be flushed by them
    int rc = 0;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    const int err = errno;
    ::close(fd);
    // Some file systems cannot flush a folder at all; that is no failure.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) {
        *error = QCoreApplication::translate(
                     "chordmap::TableFiles",
                     "the new file is in place but could not be flushed to disk: %1")
                     .arg(qt_error_string(err));
        return false;
    }
    return true;
}

#endif // Q_OS_UNIX

// What a save needs to know of the file it replaces.
struct TargetState {
#ifdef Q_OS_UNIX
    bool exists = false;
    struct stat st {};
#endif
};

// Why the file at `path` must not be replaced, "" when it may be. QSaveFile
// alone would put a regular file in place of a named pipe, a device or a
// link loop, and as root it would replace a read-only file. The owner's
// write bit decides for every user alike, root included.
QString refusalToReplace(const QString& path, TargetState* old) {
#ifdef Q_OS_UNIX
    bool missing = false;
    const QString problem = problemWith(QFile::encodeName(path), &old->st, &missing);
    if (missing)
        return QString(); // a new file, possibly through a broken link
    if (!problem.isEmpty())
        return problem;
    old->exists = true;
    if (!(old->st.st_mode & S_IWUSR))
        return QCoreApplication::translate("chordmap::TableFiles", "the file is read-only");
#else
    Q_UNUSED(old);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("chordmap::TableFiles", "not a regular file");
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return QCoreApplication::translate("chordmap::TableFiles", "the file is read-only");
#endif
    return QString();
}

// Puts `bytes` into the still hidden new file and makes sure they reached
// the disk, so that a failure is known, with its cause, before the rename.
bool writeContent(QSaveFile& file, const QByteArray& bytes, const TargetState& old,
                  QString* error) {
#ifdef Q_OS_UNIX
    // Written past QSaveFile, whose buffered writes can lose the system's
    // reason for a short write.
    const int fd = file.handle();
    if (old.exists)
        takeOverOwnerAndMode(fd, old.st);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? qt_error_string(errno)
                           : QCoreApplication::translate("chordmap::TableFiles",
                                                         "the file could not be written");
            return false;
        }
        data += n;
        left -= n;
    }
    if (::fsync(fd) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
#else
    Q_UNUSED(old);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = failureOf(file, QCoreApplication::translate("chordmap::TableFiles",
                                                             "the file could not be written"));
        return false;
    }
    return true;
#endif
}

} // namespace

QString dialogStartFolder() {
    const QString rootDocuments = QDir(QDir::rootPath()).filePath(QStringLiteral("Documents"));
    if (QFileInfo(rootDocuments).isDir())
        return rootDocuments;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString withCbtExtension(const QString& path) {
    if (QFileInfo(path).fileName().contains(QLatin1String(".cbt"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".cbt");
}

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool nothingAt(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0)
        return false;
    return errno == ENOENT || errno == ENOTDIR;
#else
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
#endif
}

bool writeTextFileSafely(const QString& path, const std::function<void(QTextStream&)>& write,
                         QString* error) {
    return writeFileSafely(path, utf8Text(write), error);
}

#ifdef Q_OS_UNIX
namespace {

// A save killed between writing its temporary file and the rename leaves
// that file behind ("NAME.XXXXXX", where the file system cannot make
// unnamed temporaries). The next save of the same file removes such
// leftovers; one written in the last minute may be another program's save
// in progress and is left alone.
void removeLeftTemporaries(const QString& path) {
    const QFileInfo target(path);
    const QString written = target.isSymLink() ? target.canonicalFilePath() : path;
    if (written.isEmpty())
        return;
    const QFileInfo info(written);
    QDir folder = info.absoluteDir();
    const QDateTime recent = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QStringList names = folder.entryList({info.fileName() + QStringLiteral(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QFileInfo left(folder.filePath(name));
        // Six random letters and digits: a plain word such as "backup"
        // (no capital, no digit) is the user's, not a temporary file.
        const QString tail = name.right(6);
        const bool ascii = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return c.unicode() < 0x80 && c.isLetterOrNumber();
        });
        const bool mixed = std::any_of(tail.begin(), tail.end(),
                                       [](QChar c) { return c.isUpper() || c.isDigit(); });
        const bool looksTemporary = ascii && mixed;
        if (looksTemporary && left.isFile() && left.lastModified().toUTC() < recent &&
            left.ownerId() == ::geteuid())
            folder.remove(name);
    }
}

} // namespace
#endif

bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* error) {
    TargetState old;
    if (const QString why = refusalToReplace(path, &old); !why.isEmpty()) {
        *error = why;
        return false;
    }
#ifdef Q_OS_UNIX
    removeLeftTemporaries(path);
#endif
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (!writeContent(file, bytes, old, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = failureOf(file, QCoreApplication::translate("chordmap::TableFiles",
                                                             "the file could not be written"));
        return false;
    }
#ifdef Q_OS_UNIX
    // QSaveFile wrote to the link's target; its folder holds the new entry.
    const QString written = QFileInfo(path).canonicalFilePath();
    return flushFolder(QFileInfo(written.isEmpty() ? path : written).absolutePath(), error);
#else
    return true;
#endif
}

void ignoreFileSizeSignal() {
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

std::optional<QByteArray> readTableFileBytes(const QString& path, QString* error) {
    return readBoundedFileBytes(path, ReadKind::Table, error);
}

std::optional<QByteArray> readBoundedFileBytes(const QString& path, ReadKind kind, QString* error) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (const QString why = problemWith(native, &st); !why.isEmpty()) {
        *error = why;
        return std::nullopt;
    }
    // Checked before opening, since opening a device can have effects of its
    // own. Without O_NONBLOCK, a named pipe put in the file's place since the
    // check would keep open() waiting for a writer; fstat then sees it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = qt_error_string(errno);
        return std::nullopt;
    }
    QString problem;
    if (::fstat(fd, &st) != 0)
        problem = qt_error_string(errno);
    else if (!S_ISREG(st.st_mode))
        problem = notRegular(st.st_mode);
    else if (st.st_size > kMaxTableFileBytes)
        problem = tooBig(st.st_size, kind);
    if (!problem.isEmpty()) {
        ::close(fd);
        *error = problem;
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = failureOf(file, QCoreApplication::translate("chordmap::TableFiles",
                                                             "the file could not be opened"));
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK); // ordinary reads from here on
    return readBounded(file, st.st_size, kind, error);
#else
    const QFileInfo info(path);
    if (info.isSymLink() && info.canonicalFilePath().isEmpty()) {
        *error = QCoreApplication::translate("chordmap::TableFiles",
                                             "broken symbolic link or symbolic link loop");
        return std::nullopt;
    }
    if (info.exists() && !info.isFile()) {
        *error = QCoreApplication::translate("chordmap::TableFiles", "not a regular file");
        return std::nullopt;
    }
    if (info.size() > kMaxTableFileBytes) {
        *error = tooBig(info.size(), kind);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return readBounded(file, file.size(), kind, error);
#endif
}

std::optional<ChordTable> readTableFile(const QString& path, QString* error) {
    const auto bytes = readTableFileBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return readTable(*bytes);
}

bool saveTableFile(const QString& path, const ChordTable& table, QString* error) {
    return writeTextFileSafely(
        path, [&table](QTextStream& out) { writeTable(out, table); }, error);
}

} // namespace chordmap
