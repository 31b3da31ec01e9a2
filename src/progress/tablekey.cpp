// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hashing a table's content into the key of its progress.
#include "progress/tablekey.h"

#include <QCryptographicHash>

namespace chordmap {

QString tableContentKey(const ChordTable& table) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QString line = table.chord(slot);
        for (int row = 0; row < kNameRows; ++row)
            line += QLatin1Char('\t') + table.name(slot, row);
        line += QLatin1Char('\n');
        hash.addData(line.toUtf8());
    }
    return QStringLiteral("sha256:") + QString::fromLatin1(hash.result().toHex());
}

QString tablePathKey(const QString& absolutePath) {
    return QStringLiteral("path-sha256:") +
           QString::fromLatin1(
               QCryptographicHash::hash(absolutePath.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace chordmap
