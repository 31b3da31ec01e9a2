// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table as a kanata configuration: every pad key goes into a chord
// group, and the Shift layer is a second group.
#include "tabletool/firmwareexport.h"

#include <QSet>

namespace chordmap {

namespace {

const QString kBase = QStringLiteral("base");
const QString kShifted = QStringLiteral("shifted");

QString kanataAction(const FirmwareOutput& output) {
    switch (output.kind) {
    case FirmwareOutput::Nothing:
        return QStringLiteral("XX");
    case FirmwareOutput::Key: {
        const QString key = QString::fromLatin1(output.key->kanata);
        return output.shift ? QStringLiteral("S-") + key : key;
    }
    case FirmwareOutput::OneShotModifier: {
        // A one-shot holds a layer, a key or a key with modifiers such as
        // S-lctl, not a multi (kanata's parser: "one-shot is only allowed to
        // contain layer-while-held, a keycode, or a chord").
        const QString key = QString::fromLatin1(output.key->kanata);
        return QStringLiteral("(one-shot %1 %2)")
            .arg(QString::number(kOneShotTimeoutMs),
                 output.shift ? QStringLiteral("S-") + key : key);
    }
    case FirmwareOutput::ShiftLayer:
        return QStringLiteral("(one-shot %1 (layer-while-held %2))")
            .arg(QString::number(kOneShotTimeoutMs), kShifted);
    }
    return QString();
}

} // namespace

QByteArray kanataConfig(const FirmwarePlan& plan, const FirmwareOptions& options) {
    const QStringList& names = options.positions;
    QString out;
    for (const QString& line : exportNotes(plan))
        out += QStringLiteral(";; ") + line + u'\n';
    out += QStringLiteral(";; Chords must be pressed within %1 ms (the chord groups' timeout).\n\n")
               .arg(options.timeoutMs);
    out += QStringLiteral("(defcfg)\n\n(defsrc\n");
    for (int row = 0; row < 4; ++row)
        out += QStringLiteral("  ") + names.mid(row * 4, 4).join(u' ') + u'\n';
    out += QStringLiteral(")\n");

    const auto group = [&](const QString& name, bool shifted) {
        QSet<int> used;
        QString chords;
        for (const FirmwareChord& chord : plan.chords) {
            const FirmwareOutput& output = shifted ? chord.shifted : chord.plain;
            if (output.kind == FirmwareOutput::Nothing)
                continue;
            QStringList keys;
            for (int k : chord.keys) {
                keys << names[k];
                used.insert(k);
            }
            chords += QStringLiteral("  (%1) %2 ;; slot %3\n")
                          .arg(keys.join(u' '), kanataAction(output), QString::number(chord.slot));
        }
        // A key in no chord of the group does nothing on this layer.
        out += QStringLiteral("\n(deflayer %1\n").arg(name);
        for (int row = 0; row < 4; ++row) {
            QStringList cells;
            for (int k = row * 4; k < row * 4 + 4; ++k)
                cells << (used.contains(k) ? QStringLiteral("(chord %1 %2)").arg(name, names[k])
                                           : QStringLiteral("XX"));
            out += QStringLiteral("  ") + cells.join(u' ') + u'\n';
        }
        out += QStringLiteral(")\n");
        if (!chords.isEmpty())
            out += QStringLiteral("\n(defchords %1 %2\n%3)\n")
                       .arg(name, QString::number(options.timeoutMs), chords);
    };
    group(kBase, false);
    if (plan.hasShiftLayer)
        group(kShifted, true);
    return out.toUtf8();
}

} // namespace chordmap
