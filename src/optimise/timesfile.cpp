// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The times file reader: every fault named with its line.
#include "optimise/timesfile.h"

#include "table/chords.h"
#include "table/patternlist.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::TimesFile", text);
}

bool fail(TimesFault* fault, int line, const QString& message) {
    if (fault)
        *fault = {line, message};
    return false;
}

} // namespace

int parseChordText(QStringView text) {
    text = text.trimmed();
    if (text.size() == kPadKeys) {
        const int bits = encodePattern(text);
        if (bits >= 0)
            return bits;
    }
    if (text.isEmpty())
        return -1;
    int bits = 0;
    for (const QStringView part : text.split(u'+')) {
        bool ok = false;
        const int k = part.trimmed().toInt(&ok);
        if (!ok || k < 0 || k >= kPadKeys)
            return -1;
        const int bit = 1 << (kPadKeys - 1 - k);
        if (bits & bit)
            return -1;
        bits |= bit;
    }
    return bits;
}

std::optional<Measurements> readTimes(const QByteArray& bytes, TimesFault* fault) {
    Measurements result;
    QHash<quint32, int> firstLine; // chord (to = 0) or pair -> the line that gave it
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        ++lineNumber;
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        if (end >= kMaxTimesFileBytes) {
            fail(fault, lineNumber,
                 tr("the file goes on past %1 MiB; a times file is smaller")
                     .arg(kMaxTimesFileBytes / (1024 * 1024)));
            return std::nullopt;
        }
        const QString line = QString::fromUtf8(bytes.constData() + start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (lineNumber == 1 && line.compare(QLatin1String("chord,ms"), Qt::CaseInsensitive) == 0)
            continue;
        const QStringList fields = line.split(u',');
        if (fields.size() != 2 && fields.size() != 3) {
            fail(fault, lineNumber, tr("give CHORD,MS or CHORD,CHORD,MS"));
            return std::nullopt;
        }
        int chords[2] = {0, 0};
        for (int i = 0; i + 1 < fields.size(); ++i) {
            chords[i] = parseChordText(fields[i]);
            if (chords[i] < 0) {
                fail(fault, lineNumber,
                     tr("'%1' is not a chord: give 16 characters of 0 and 1, or key numbers "
                        "0 to 15 joined by + (0+5)")
                         .arg(fields[i].trimmed()));
                return std::nullopt;
            }
            if (chords[i] == 0) {
                fail(fault, lineNumber, tr("'%1' is the chord of no key").arg(fields[i].trimmed()));
                return std::nullopt;
            }
        }
        bool ok = false;
        const QString msText = fields.last().trimmed();
        const double ms = msText.toDouble(&ok);
        if (!ok || !std::isfinite(ms)) {
            fail(fault, lineNumber, tr("'%1' is not a time in milliseconds").arg(msText));
            return std::nullopt;
        }
        if (ms < 0) {
            fail(fault, lineNumber, tr("the time %1 is negative").arg(msText));
            return std::nullopt;
        }
        const bool isPair = fields.size() == 3;
        const quint32 key = isPair ? pairKey(chords[0], chords[1]) : quint32(chords[0]);
        // A pair's key always has a high half; a chord's never does.
        const auto seen = firstLine.constFind(key);
        if (seen != firstLine.cend()) {
            fail(fault, lineNumber,
                 isPair ? tr("this transition was given already on line %1").arg(*seen)
                        : tr("this chord was given already on line %1").arg(*seen));
            return std::nullopt;
        }
        firstLine.insert(key, lineNumber);
        if (isPair)
            result.pairs.insert(key, ms);
        else
            result.chords.insert(chords[0], ChordMeasure{ms, 0, 0});
    }
    return result;
}

} // namespace chordmap
