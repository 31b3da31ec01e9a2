#include "table/files.h"

#include "table/textformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace chordmap {

QString dialogStartFolder() {
    const QString rootDocuments = QDir(QDir::rootPath()).filePath(QStringLiteral("Documents"));
    if (QFileInfo(rootDocuments).isDir())
        return rootDocuments;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString withCbtExtension(const QString& path) {
    if (QFileInfo(path).fileName().contains(QLatin1String(".cbt"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".cbt");
}

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool writeTextFileSafely(const QString& path, const std::function<void(QTextStream&)>& write,
                         QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        out.setGenerateByteOrderMark(false);
        write(out);
        out.flush();
        if (out.status() != QTextStream::Ok) {
            *error = QStringLiteral("the file could not be written");
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<QByteArray> readTableFileBytes(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<ChordTable> readTableFile(const QString& path, QString* error) {
    const auto bytes = readTableFileBytes(path, error);
    if (!bytes)
        return std::nullopt;
    return readTable(*bytes);
}

bool saveTableFile(const QString& path, const ChordTable& table, QString* error) {
    return writeTextFileSafely(
        path, [&table](QTextStream& out) { writeTable(out, table); }, error);
}

} // namespace chordmap
