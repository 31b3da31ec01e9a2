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

QString notes(const FirmwarePlan& plan, const FirmwareOptions& options) {
    QString out;
    for (const QString& line : exportNotes(plan))
        out += QStringLiteral(";; ") + line + u'\n';
    return out + QStringLiteral(";; Chords must be pressed within %1 ms (the chord groups' "
                                "timeout).\n\n")
                     .arg(options.timeoutMs);
}

// Kanata takes over every keyboard it can read unless defcfg names the
// ones to use (kanata's guide, "defcfg": linux-dev, macos-dev-names-include),
// and it passes keys outside defsrc through only with process-unmapped-keys
// off, which it asks to be said.
QString defcfg() {
    return QStringLiteral(
        ";; Without a device line kanata takes over every keyboard it finds, so the 16\n"
        ";; keys below would change on the computer's own keyboard too: put the pad's\n"
        ";; name into the line for your system and remove its \";;\".\n"
        "(defcfg\n"
        "  process-unmapped-keys no\n"
        "  ;; linux-dev /dev/input/by-id/usb-YOUR_PAD-event-kbd\n"
        "  ;; macos-dev-names-include (\"YOUR PAD\")\n"
        "  ;; Windows: kanata takes every keyboard; only its Interception build can pick\n"
        "  ;; one, with windows-interception-keyboard-hwids.\n"
        ")\n\n");
}

QString defsrc(const QStringList& names) {
    QString out = QStringLiteral("(defsrc\n");
    for (int row = 0; row < 4; ++row)
        out += QStringLiteral("  ") + names.mid(row * 4, 4).join(u' ') + u'\n';
    return out + QStringLiteral(")\n");
}

// One layer and its chord group: every chord of the table, XX where it
// types nothing, so that no chord's keys type on their own.
QString group(const FirmwarePlan& plan, const QStringList& names, const QString& name, bool shifted,
              int timeoutMs) {
    QSet<int> used;
    QString chords;
    for (const FirmwareChord& chord : plan.chords) {
        const FirmwareOutput& output = shifted ? chord.shifted : chord.plain;
        QStringList keys;
        for (int k : chord.keys) {
            keys << names[k];
            used.insert(k);
        }
        const QString comment = chordInWords(chord) +
                                (shifted ? QStringLiteral(" after Shift") : QString()) +
                                QStringLiteral(": ") +
                                typedInWords(output, shifted ? chord.shiftedName : chord.plainName);
        chords +=
            QStringLiteral("  (%1) %2 ;; %3\n").arg(keys.join(u' '), kanataAction(output), comment);
    }
    // A key in no chord of the group does nothing on this layer.
    QString out = QStringLiteral("\n(deflayer %1\n").arg(name);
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
                   .arg(name, QString::number(timeoutMs), chords);
    return out;
}

} // namespace

QByteArray kanataConfig(const FirmwarePlan& plan, const FirmwareOptions& options) {
    const QStringList& names = options.positions;
    QString out = notes(plan, options) + defcfg() + defsrc(names);
    out += group(plan, names, kBase, false, options.timeoutMs);
    if (plan.hasShiftLayer)
        out += group(plan, names, kShifted, true, options.timeoutMs);
    return out.toUtf8();
}

} // namespace chordmap
