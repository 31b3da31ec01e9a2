// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finds chordmap-table-chart and replaces this process with it.
#include "tabletool/drawhelper.h"

#include "tabletool/exitstatus.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace chordmap {

namespace {

const QString kHelperName = QStringLiteral("chordmap-table-chart");

// The folder of this program's own file: /proc/self/exe names it whatever
// argv[0] says.
QString programFolder(const char* argv0) {
    QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (self.isEmpty())
        self = QFileInfo(QFile::decodeName(argv0)).absoluteFilePath();
    return QFileInfo(self).absolutePath();
}

} // namespace

int runDrawingHelper(char** argv) {
    const QString folder = programFolder(argv[0]);
    const QStringList candidates{
        folder + u'/' + kHelperName,
        QFileInfo(folder + QStringLiteral("/" CHORDMAP_DRAWING_HELPER_DIR "/") + kHelperName)
            .absoluteFilePath(),
    };
    QString failure;
    for (const QString& helper : candidates) {
        if (!QFileInfo(helper).isFile())
            continue;
        const QByteArray path = QFile::encodeName(helper);
        ::execv(path.constData(), argv);
        failure =
            QStringLiteral("%1: %2").arg(helper, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (failure.isEmpty())
        failure = QStringLiteral("it is neither %1 nor %2").arg(candidates[0], candidates[1]);
    std::fprintf(stderr,
                 "chordmap-table: chart needs its helper program %s, which cannot be run: %s\n",
                 qPrintable(kHelperName), qPrintable(failure));
    return kExitFailure;
}

} // namespace chordmap
