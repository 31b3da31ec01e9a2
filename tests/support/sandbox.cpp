// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace chordmap::testing {

namespace {
// Points HOME and the XDG folders at a temporary directory, then finds, writes or removes the
// default table inside it. This pointer keeps the directory alive for the whole process; resetting
// it would delete the folder while the environment variables still name it. configPath depends on
// that environment, so prepareTestEnvironment has to run first.
std::unique_ptr<QTemporaryDir> g_home;
}

void prepareTestEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_home = std::make_unique<QTemporaryDir>();
    const QByteArray home = g_home->path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_RUNTIME_DIR", home + "/.runtime");
    QDir().mkpath(g_home->path() + "/.runtime");
    // The XDG rules require a runtime folder that only its owner can access.
    QFile::setPermissions(g_home->path() + "/.runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
}

QString configPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vrdn3.ini");
}

void writeConfig(const QString& text) {
    const QString path = configPath();
    // Null removes the file, while an empty string that is not null writes an empty file.
    if (text.isNull()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(text.toUtf8());
}

} // namespace chordmap::testing
