// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware names, default positions and export entry point.
#include "tabletool/firmwareexport.h"

#include "tabletool/firmwarekeys.h"

#include <QCoreApplication>
#include <QSet>

namespace chordmap {

std::optional<Firmware> firmwareNamed(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("zmk"))
        return Firmware::Zmk;
    if (lower == QLatin1String("qmk"))
        return Firmware::Qmk;
    if (lower == QLatin1String("kanata"))
        return Firmware::Kanata;
    if (lower == QLatin1String("vial"))
        return Firmware::Vial;
    return std::nullopt;
}

QString firmwareName(Firmware firmware) {
    switch (firmware) {
    case Firmware::Zmk:
        return QStringLiteral("ZMK");
    case Firmware::Qmk:
        return QStringLiteral("QMK");
    case Firmware::Kanata:
        return QStringLiteral("kanata");
    case Firmware::Vial:
        return QStringLiteral("Vial");
    }
    return QString();
}

QStringList defaultPositions(Firmware firmware) {
    if (firmware == Firmware::Kanata)
        return QStringLiteral("1 2 3 4 q w e r a s d f z x c v").split(u' ');
    QStringList positions;
    for (int k = 0; k < 16; ++k)
        positions << QString::number(k);
    return positions;
}

std::optional<QStringList> parsePositions(Firmware firmware, const QString& text, QString* error) {
    QStringList positions = text.split(u',');
    for (QString& p : positions)
        p = p.trimmed();
    if (positions.size() != 16) {
        *error = QCoreApplication::translate(
                     "chordmap::Firmware", "--positions needs 16 entries, one per pad key, not %1")
                     .arg(positions.size());
        return std::nullopt;
    }
    QSet<QString> seen;
    for (QString& p : positions) {
        if (firmware == Firmware::Kanata) {
            if (!isKanataSourceName(p)) {
                *error = QCoreApplication::translate("chordmap::Firmware",
                                                     "--positions: '%1' is no kanata key name")
                             .arg(p);
                return std::nullopt;
            }
        } else {
            bool ok = false;
            const int n = p.toInt(&ok);
            const int limit = firmware == Firmware::Qmk ? 15 : 9999;
            if (!ok || n < 0 || n > limit) {
                *error =
                    firmware == Firmware::Qmk
                        ? QCoreApplication::translate("chordmap::Firmware",
                                                      "--positions: '%1' is no place 0 to 15 "
                                                      "of the layout macro")
                              .arg(p)
                        : QCoreApplication::translate("chordmap::Firmware",
                                                      "--positions: '%1' is no key position number")
                              .arg(p);
                return std::nullopt;
            }
            p = QString::number(n);
        }
        if (seen.contains(p)) {
            *error = QCoreApplication::translate("chordmap::Firmware", "--positions names %1 twice")
                         .arg(p);
            return std::nullopt;
        }
        seen.insert(p);
    }
    return positions;
}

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
    if (c == u' ')
        return QStringLiteral("Space");
    if (c == u'\t')
        return QStringLiteral("Tab");
    if (c == u'\n')
        return QStringLiteral("Enter");
    if (c > 0x20 && c < 0x7F)
        return commentSafe(QString(QChar(c)));
    // A key that types no character: the table's name for it.
    return commentSafe((output.shift ? QStringLiteral("Shift+") : QString()) + name);
}

} // namespace chordmap
