// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/types.h>
#endif

namespace chordmap::testing {

// The whole content of the file at `path`, empty when it cannot be read.
QByteArray readAll(const QString& path);
// Replaces the content of the file at `path`; fails the test when it cannot.
void writeAll(const QString& path, const QByteArray& bytes);

#ifdef Q_OS_UNIX
// The permission bits of what `path` leads to, 0 when there is nothing.
mode_t modeOf(const QString& path);
// Sets the permission bits; fails the test when it cannot.
void setMode(const QString& path, mode_t mode);

// Makes every write past `bytes` fail while it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_saved {};
    void (*m_handler)(int) = nullptr;
};
#endif

} // namespace chordmap::testing
