// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs of Load and Save.
#include "window/filechooser.h"

#include "table/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace chordmap {

QString DialogFileChooser::chooseTableToOpen(QWidget* parent) {
    QFileDialog dialog(parent, QCoreApplication::translate("chordmap::main", "Select a ORN-5 file"),
                       dialogStartFolder(), kTableFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(QStringLiteral("orn5.cbt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString DialogFileChooser::chooseTableToSave(QWidget* parent, const QString& suggestedName) {
    QFileDialog dialog(parent, QCoreApplication::translate("chordmap::main", "Select a cbt file"),
                       dialogStartFolder(), kTableFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggestedName);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().constFirst();
        const QString path = withCbtExtension(chosen);
        // The dialog confirmed replacing the file it showed, not the one the
        // extension rule leads to. "No" goes back to the dialog.
        if (path == chosen || !QFileInfo::exists(path))
            return path;
        const auto answer = QMessageBox::question(
            parent, QCoreApplication::translate("chordmap::main", "Replace file"),
            QCoreApplication::translate("chordmap::main",
                                        "%1 already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return path;
    }
}

} // namespace chordmap
