// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recent list's file and the search for the shipped examples.
#include "practice/core/recenttables.h"

#include "progress/progressfile.h"
#include "table/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::RecentTables", text);
}

} // namespace

QString recentTablesFile() {
    return QDir(progressFolder()).filePath(QStringLiteral("recent-tables"));
}

QStringList readRecentTables(const QString& file) {
    QString why;
    // The same bounded read as a table: the list is a few lines.
    const auto bytes = readBoundedFileBytes(file, ReadKind::Table, &why);
    if (!bytes)
        return {};
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(*bytes);
    QStringList tables;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (tables.size() >= kRecentTables)
            break;
        if (!tables.contains(line) && QFileInfo(line).isFile() && QFileInfo(line).isAbsolute())
            tables << line;
    }
    return tables;
}

bool rememberRecentTable(const QString& table, QString* error, const QString& file) {
    QStringList tables = readRecentTables(file);
    const QString absolute = QFileInfo(table).absoluteFilePath();
    // The same table as last time: nothing to write, which keeps a start
    // on it quick.
    if (!tables.isEmpty() && tables.first() == absolute)
        return true;
    tables.removeAll(absolute);
    tables.prepend(absolute);
    while (tables.size() > kRecentTables)
        tables.removeLast();
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        *error = tr("the folder of %1 could not be made").arg(QDir::toNativeSeparators(file));
        return false;
    }
    return writeFileSafely(file, (tables.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                           error);
}

QString firstExamplesFolder(const QStringList& candidates) {
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && !exampleTables(folder).isEmpty())
            return QDir(folder).absolutePath();
    }
    return QString();
}

QString shippedExamplesFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList candidates;
    // An installed program: bin/ beside share/.
    candidates << QDir(program).filePath(QStringLiteral("../share/chordmap/examples"));
    candidates << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                            QStringLiteral("chordmap/examples"),
                                            QStandardPaths::LocateDirectory);
    // A build folder of the source tree: build/<preset>/chordmap-practice.
    candidates << QDir(program).filePath(QStringLiteral("../../examples"));
    return firstExamplesFolder(candidates);
}

QStringList exampleTables(const QString& folder) {
    const QDir dir(folder);
    QStringList tables;
    for (const QString& name :
         dir.entryList({QStringLiteral("*.cbt")}, QDir::Files | QDir::Readable, QDir::Name))
        tables << dir.absoluteFilePath(name);
    return tables;
}

QString exampleDescription(const QString& fileName) {
    if (fileName == QLatin1String("first.cbt"))
        return tr("six common letters, Space and Enter: a first try");
    if (fileName == QLatin1String("full.cbt"))
        return tr("the 26 letters, small and with Shift capital, and Space, Enter, Del and Tab");
    if (fileName == QLatin1String("digits-and-punctuation.cbt"))
        return tr("the digits and punctuation, the arrows and Esc");
    return QString();
}

} // namespace chordmap
