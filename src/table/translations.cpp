// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and loading the programs' translations and Qt's own.
#include "table/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QTranslator>

namespace chordmap {

namespace {

QStringList translationFolders() {
    const QString sub = QStringLiteral("chordmap/translations");
    QStringList folders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, sub,
                                                    QStandardPaths::LocateDirectory);
    const QDir programDir(QCoreApplication::applicationDirPath());
    folders << programDir.filePath(QStringLiteral("../share/") + sub)
            << programDir.filePath(QStringLiteral("translations"));
    return folders;
}

// A translator owned by the application, so that it lives as long as the
// texts it translates.
bool load(const QString& name, const QStringList& folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

} // namespace

void installTranslations() {
    if (!QCoreApplication::instance())
        return;
    // English is what the sources hold; nothing to look for.
    if (QLocale().language() == QLocale::English || QLocale().language() == QLocale::C)
        return;
    load(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    load(QStringLiteral("chordmap"), translationFolders());
}

} // namespace chordmap
