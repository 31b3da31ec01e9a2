// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads FILE or standard input within the bound; writes standard output.
#include "tabletool/toolio.h"

#include "table/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace chordmap {

namespace {

std::optional<QByteArray> readStandardInput(ReadKind kind, QString* error) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        *error = in.errorString();
        return std::nullopt;
    }
    // One byte beyond the bound tells a file that is too big from one that
    // just fits, without reading the rest of it.
    constexpr qint64 kChunk = qint64(1) << 20;
    QByteArray bytes;
    while (bytes.size() <= kMaxTableFileBytes) {
        const QByteArray chunk = in.read(std::min(kChunk, kMaxTableFileBytes + 1 - bytes.size()));
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError) {
                *error = in.errorString();
                return std::nullopt;
            }
            break;
        }
        bytes += chunk;
    }
    if (bytes.size() > kMaxTableFileBytes) {
        *error = kind == ReadKind::Text
                     ? QCoreApplication::translate(
                           "chordmap::TableTool",
                           "it holds more than %1 bytes (64 MiB), the most a text may have")
                     : QCoreApplication::translate(
                           "chordmap::TableTool",
                           "it holds more than %1 bytes (64 MiB), the most a table may have");
        *error = error->arg(kMaxTableFileBytes);
        return std::nullopt;
    }
    return bytes;
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

QString inputName(const QString& file) {
    return file == kStdStream ? QCoreApplication::translate("chordmap::TableTool", "standard input")
                              : file;
}

std::optional<QByteArray> readInput(const QString& file, QString* error, ReadKind kind) {
    if (file == kStdStream)
        return readStandardInput(kind, error);
    return readBoundedFileBytes(file, kind, error);
}

QString outputName(const QString& out) {
    return out == kStdStream ? QCoreApplication::translate("chordmap::TableTool", "standard output")
                             : out;
}

bool writeStandardOutput(const QByteArray& bytes, QString* error) {
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()),
                                     stdout) == static_cast<size_t>(bytes.size());
    if (!written || std::fflush(stdout) != 0) {
        // The system's reason is the useful part; a failure without one
        // (which stdio does not promise) still gets words.
        *error = errno != 0 ? qt_error_string(errno)
                            : QCoreApplication::translate("chordmap::TableTool",
                                                          "standard output could not be written");
        return false;
    }
    return true;
}

bool standardOutputIsTerminal() {
#ifdef Q_OS_UNIX
    return ::isatty(STDOUT_FILENO) == 1;
#else
    return false;
#endif
}

bool writeOutput(const QString& out, const QByteArray& bytes, QString* error) {
    if (out == kStdStream)
        return writeStandardOutput(bytes, error);
    return writeFileSafely(out, bytes, error);
}

bool sameFile(const QString& in, const QString& out) {
    if (in == kStdStream || out == kStdStream)
        return false;
    if (QDir::cleanPath(QFileInfo(in).absoluteFilePath()) ==
        QDir::cleanPath(QFileInfo(out).absoluteFilePath()))
        return true;
    // Links and other names of one file; false when either does not exist.
    std::error_code failed;
    return std::filesystem::equivalent(fsPath(in), fsPath(out), failed);
}

} // namespace chordmap
