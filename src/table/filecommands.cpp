// The File menu's commands and the default table.
#include "window/main.h"

#include "table/files.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextStream>
#include <memory>

namespace chordmap {

namespace {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Table files are UTF-8 whatever their first bytes look like; a leading
// byte-order mark is still dropped by the decoder.
std::unique_ptr<QTextStream> utf8Reader(QIODevice* device) {
    auto in = std::make_unique<QTextStream>(device);
    in->setEncoding(QStringConverter::Utf8);
    in->setAutoDetectUnicode(false);
    return in;
}

} // namespace

QString main::opencbtfile() {
    QFileDialog dialog(this, QStringLiteral("Select a ORN-5 file"), dialogStartFolder(),
                       kTableFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(QStringLiteral("orn5.cbt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString main::saveascbtfile(const QString& name) {
    QFileDialog dialog(this, QStringLiteral("Select a cbt file"), dialogStartFolder(),
                       kTableFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(name + QStringLiteral(".cbt"));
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
            this, QStringLiteral("Replace file"),
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(shownPath(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return path;
    }
}

bool main::_Fileload_Action() {
    const QString path = opencbtfile();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(QStringLiteral("The table %1 could not be read: %2")
                        .arg(shownPath(path), file.errorString()));
        return false;
    }
    kbdload(*utf8Reader(&file));
    return true;
}

bool main::_FileSave_Action() {
    const QString path = saveascbtfile(QStringLiteral("Vessmar"));
    if (path.isEmpty())
        return false;
    QString error;
    if (!writeTextFileSafely(
            path, [this](QTextStream& out) { kbdsave(out); }, &error)) {
        showMessage(
            QStringLiteral("The table could not be saved to %1: %2").arg(shownPath(path), error));
        return false;
    }
    return true;
}

bool main::_FileSaveDefault_Action() {
    saveconfig();
    return true;
}

void main::saveconfig() {
    const QString folder = configFolder();
    if (folder.isEmpty()) {
        showMessage(QStringLiteral("config directory missing ") + kConfigFileName);
        return;
    }
    const QString path = QDir(folder).filePath(kConfigFileName);
    QString error;
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("the folder could not be created");
    } else if (writeTextFileSafely(
                   path, [this](QTextStream& out) { kbdsave(out); }, &error)) {
        return;
    }
    showMessage(QStringLiteral("The default table could not be saved to %1: %2")
                    .arg(shownPath(path), error));
}

void main::initconfig() {
    const QString folder = configFolder();
    if (folder.isEmpty()) {
        showMessage(QStringLiteral("config directory missing ") + kConfigFileName);
        return;
    }
    const QString path = QDir(folder).filePath(kConfigFileName);
    // A data folder that does not exist yet is normal for a new user; Save
    // Default creates it.
    if (!QFileInfo::exists(path)) {
        showMessage(QStringLiteral("config file missing ") + shownPath(path));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(QStringLiteral("The default table %1 could not be read: %2")
                        .arg(shownPath(path), file.errorString()));
        return;
    }
    kbdload(*utf8Reader(&file));
}

} // namespace chordmap
