// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "practicefixture.h"

#include "table/chords.h"
#include "table/files.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

namespace chordmap::bench {

QString writeLettersTable() {
    const QString letters = QStringLiteral("etaoinshrdlucmfwypvbgkjqxz");
    QStringList patterns;
    QStringList names;
    for (int i = 0; i < 32; ++i) {
        // Keys 0-15 alone, then the horizontal pairs, by the label numbering.
        QString chord = i < kPadKeys ? keyChord(i) : labelChord(i - kPadKeys);
        const bool used = i < letters.size();
        patterns << (used ? chord : QString(16, QLatin1Char('0')));
        const QString c = used ? QString(letters[i]) : QString();
        names << QStringList({c, c.toUpper(), c, QString()}).join(QLatin1Char('\t'));
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("bench-letters.cbt"));
    QString error;
    const bool written = writeTextFileSafely(
        path,
        [&](QTextStream& out) {
            out << patterns.join(QLatin1Char('\n')) << "\n<Char>\n"
                << names.join(QLatin1Char('\n')) << '\n';
        },
        &error);
    if (!written)
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
    return path;
}

} // namespace chordmap::bench
