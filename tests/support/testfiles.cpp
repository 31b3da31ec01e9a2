// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testfiles.h"

#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#endif

namespace chordmap::testing {

// Reads and writes whole files for tests and, on Unix, handles permission bits and a temporary
// file size limit. The checks in writeAll and setMode record a failure and return from the helper
// only, so the calling test goes on.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

#ifdef Q_OS_UNIX
// The mask drops the file type and keeps the set-id and sticky bits.
mode_t modeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void setMode(const QString& path, mode_t mode) {
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    // Past the limit the system sends SIGXFSZ, which would end the test.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = m_saved;
    // Only the soft limit changes; the hard limit stays, so the destructor can raise it again
    // without privileges.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_handler);
}
#endif

} // namespace chordmap::testing
