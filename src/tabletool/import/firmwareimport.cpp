// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Import from firmware: a keymap file read with its format's reader and
// made into a table, and the messages for what was left out.
#include "tabletool/import/firmwareimport.h"

#include "table/files.h"
#include "tabletool/escaping.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace chordmap {

namespace {

// A message quotes the input, which may be anything; a long one is cut.
QString cutLong(const QString& message) {
    constexpr qsizetype kMost = 400;
    return message.size() > kMost ? message.left(kMost) + QStringLiteral("…") : message;
}

} // namespace

const FirmwareDescriptor* firmwareOfImportFile(const QString& path) {
    return firmwareOfKeymapExtension(QFileInfo(path).suffix());
}

KeymapImport importKeymap(const FirmwareDescriptor& firmware, const QString& file,
                          const QString& path, const QByteArray& bytes,
                          const QStringList& positions, int baseLayer) {
    KeymapSource source;
    source.file = file;
    source.path = path;
    source.bytes = bytes;
    source.positions = positions;
    source.baseLayer = baseLayer;
    if (!path.isEmpty())
        source.readInclude = [](const QString& include, QString* error) {
            return readBoundedFileBytes(include, ReadKind::Text, error);
        };
    const Keymap keymap = firmware.read(source);
    return tableFromKeymap(keymap, positions, baseLayer);
}

QByteArray importFindingsText(const QList<ImportFinding>& findings, const QString& input,
                              int limit) {
    QString text;
    int shown = 0;
    for (const ImportFinding& f : findings) {
        if (shown++ >= limit)
            break;
        const QString file = f.site.file.isEmpty() ? input : f.site.file;
        const QString place =
            f.site.line > 0 ? QStringLiteral("%1:%2").arg(file).arg(f.site.line) : file;
        text += escapedControls(QCoreApplication::translate("chordmap::Import", "%1: warning: %2")
                                    .arg(place, cutLong(f.message))) +
                u'\n';
    }
    if (findings.size() > limit)
        text += QCoreApplication::translate("chordmap::Import", "%1: %2 more findings not shown\n")
                    .arg(input)
                    .arg(findings.size() - limit);
    return text.toUtf8();
}

} // namespace chordmap
