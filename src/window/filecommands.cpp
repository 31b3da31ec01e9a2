// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's commands and the default table.
#include "window/main.h"

#include "table/files.h"
#include "window/filechooser.h"
#include "window/tableedits.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace chordmap {

namespace {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

void main::setFileChooser(std::unique_ptr<TableFileChooser> chooser) {
    m_chooser = chooser ? std::move(chooser) : std::make_unique<DialogFileChooser>();
}

QString main::opencbtfile() {
    return m_chooser->chooseTableToOpen(this);
}

QString main::saveascbtfile(const QString& name) {
    const QString chosen = m_chooser->chooseTableToSave(this, name + QStringLiteral(".cbt"));
    return chosen.isEmpty() ? QString() : withCbtExtension(chosen);
}

bool main::_Fileload_Action() {
    const QString path = opencbtfile();
    // A broken or looping link is not "nothing": reading it says what is wrong.
    if (path.isEmpty() || nothingAt(path))
        return false;
    return loadTableFile(path);
}

bool main::loadTableFile(const QString& path) {
    QString error;
    const auto table = readTableFile(path, &error);
    if (!table) {
        const QString text = tr("The table %1 could not be read: %2").arg(shownPath(path), error);
        // Whoever started the program from a terminal reads it there too.
        if (m_startingWithFile)
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(text));
        showMessage(text);
        return false;
    }
    //: Undo/redo text: the table named on the command line, read at start.
    showTable(*table, m_startingWithFile ? tr("Start-up table") : QString());
    return true;
}

bool main::openStartFile() {
    // Unlike a file picked in the dialog, a named file that is not there is
    // worth a message: the reader says what is wrong.
    m_startingWithFile = true;
    const bool loaded = loadTableFile(m_startFile);
    m_startingWithFile = false;
    // What the window opened with is what its file holds.
    if (loaded)
        m_edits->markSaved();
    return loaded;
}

bool main::_FileSave_Action() {
    const QString path = saveascbtfile(QStringLiteral("Vessmar"));
    if (path.isEmpty())
        return false;
    QString error;
    if (!saveTableFile(path, currentTable(), &error)) {
        showMessage(tr("The table could not be saved to %1: %2").arg(shownPath(path), error));
        return false;
    }
    // The history stays; only where the saved table lies in it moves.
    m_edits->markSaved();
    return true;
}

bool main::_FileSaveDefault_Action() {
    saveconfig();
    return true;
}

void main::saveconfig() {
    const QString folder = configFolder();
    if (folder.isEmpty()) {
        showMessage(tr("config directory missing ") + kConfigFileName);
        return;
    }
    const QString path = QDir(folder).filePath(kConfigFileName);
    QString error;
    if (!QDir().mkpath(folder)) {
        error = tr("the folder could not be created");
    } else if (saveTableFile(path, currentTable(), &error)) {
        m_edits->markSaved();
        return;
    }
    showMessage(tr("The default table could not be saved to %1: %2").arg(shownPath(path), error));
}

void main::initconfig() {
    const QString folder = configFolder();
    if (folder.isEmpty()) {
        showMessage(tr("config directory missing ") + kConfigFileName);
        return;
    }
    const QString path = QDir(folder).filePath(kConfigFileName);
    // A data folder that does not exist yet is normal for a new user; Save
    // Default creates it. Anything at the path, even a broken or looping
    // link, is read, so that the message says what is wrong with it.
    if (nothingAt(path)) {
        showMessage(tr("config file missing ") + shownPath(path));
        return;
    }
    QString error;
    const auto table = readTableFile(path, &error);
    if (!table) {
        showMessage(tr("The default table %1 could not be read: %2").arg(shownPath(path), error));
        return;
    }
    //: Undo/redo text: the default table, read at start.
    showTable(*table, tr("Start-up table"));
    m_edits->markSaved();
}

} // namespace chordmap
