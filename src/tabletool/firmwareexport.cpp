// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every firmware file holds: comments that cannot break, and the opening notes.
#include "tabletool/firmwareexport.h"

namespace chordmap {

QString commentSafe(const QString& text) {
    QString safe;
    for (const char32_t c : text.toUcs4()) {
        const bool plain = c >= 0x20 && c < 0x7F && c != u'*' && c != u'/' && c != u'\\';
        if (plain)
            safe += QChar(c);
        else
            safe +=
                QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return safe;
}

QStringList exportNotes(const FirmwarePlan& plan) {
    QStringList lines;
    lines << QStringLiteral("Written by chordmap-table. Each chord types what the window's Test "
                            "types for it,")
          << QStringLiteral("with the host set to the US layout: name row 1, and row 0 after the "
                            "Shift chord.");
    if (plan.usesNum)
        lines << QStringLiteral("Num has no meaning on the keyboard: in the window it only changes "
                                "the captions of the pad,")
              << QStringLiteral("so chords named Num are left without a binding.");
    for (const UnexportedName& u : plan.unexported) {
        lines << QStringLiteral("Left out: slot %1, row %2, \"%3\": %4.")
                     .arg(u.slot)
                     .arg(u.row)
                     .arg(commentSafe(u.name),
                          u.reason == UnexportedName::NeedsOption
                              ? QStringLiteral("Test types it with Option held")
                              : QStringLiteral("no key on a US layout types it"));
    }
    return lines;
}

QString chordInWords(const FirmwareChord& chord) {
    return commentSafe(
        QStringLiteral("slot %1 \"%2\"").arg(QString::number(chord.slot), chord.name));
}

QString typedInWords(const FirmwareOutput& output, const QString& name) {
    switch (output.kind) {
    case FirmwareOutput::Nothing:
        return QStringLiteral("nothing");
    case FirmwareOutput::ShiftLayer:
        return QStringLiteral("the Shift layer for the next chord");
    case FirmwareOutput::OneShotModifier:
        return commentSafe((output.shift ? QStringLiteral("Shift+") : QString()) + name +
                           QStringLiteral(" for the next key"));
    case FirmwareOutput::Key:
        break;
    }
    const char16_t c = output.shift ? output.key->shifted : output.key->plain;
    const QString shift = output.shift ? QStringLiteral("Shift+") : QString();
    if (c == u' ')
        return shift + QStringLiteral("Space");
    if (c == u'\t')
        return shift + QStringLiteral("Tab");
    if (c == u'\n')
        return shift + QStringLiteral("Enter");
    if (c > 0x20 && c < 0x7F)
        return commentSafe(QString(QChar(c)));
    // A key that types no character: the table's name for it.
    return commentSafe((output.shift ? QStringLiteral("Shift+") : QString()) + name);
}

} // namespace chordmap
