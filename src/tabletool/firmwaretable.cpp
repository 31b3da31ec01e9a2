// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware descriptors: names, files, positions, writers and combo limits.
#include "tabletool/firmwaretable.h"

#include "tabletool/firmwarekeys.h"

#include <QCoreApplication>
#include <QSet>

namespace chordmap {

namespace {

// ZMK's default for CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO and for
// CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY (zmk.dev/docs/config/combos, the
// Kconfig table; releases before the settings were dropped).
constexpr int kZmkKeysPerCombo = 4;
constexpr int kZmkCombosPerKey = 5;
// QMK's MAX_COMBO_LENGTH without EXTRA_LONG_COMBOS
// (docs.qmk.fm/features/combo; quantum/process_keycode/process_combo.h).
constexpr int kQmkKeysPerCombo = 8;
// Vial's combo editor takes four keys per combo (get.vial.today/manual,
// "Combos").
constexpr int kVialKeysPerCombo = 4;

QStringList padKeyNumbers() {
    QStringList positions;
    for (int k = 0; k < 16; ++k)
        positions << QString::number(k);
    return positions;
}

// The 4 x 4 block at the left of a US keyboard.
QStringList kanataPositions() {
    return QStringLiteral("1 2 3 4 q w e r a s d f z x c v").split(u' ');
}

std::optional<int> numberIn(const QString& entry, int highest) {
    bool ok = false;
    const int n = entry.toInt(&ok);
    if (!ok || n < 0 || n > highest)
        return std::nullopt;
    return n;
}

std::optional<QString> zmkPosition(const QString& entry, QString* error) {
    if (const auto n = numberIn(entry, 9999))
        return QString::number(*n);
    *error = QCoreApplication::translate("chordmap::Firmware",
                                         "--positions: '%1' is no key position number")
                 .arg(entry);
    return std::nullopt;
}

std::optional<QString> qmkPosition(const QString& entry, QString* error) {
    if (const auto n = numberIn(entry, 15))
        return QString::number(*n);
    *error = QCoreApplication::translate("chordmap::Firmware",
                                         "--positions: '%1' is no place 0 to 15 of the layout "
                                         "macro")
                 .arg(entry);
    return std::nullopt;
}

std::optional<QString> kanataPosition(const QString& entry, QString* error) {
    if (isKanataSourceName(entry))
        return entry;
    *error =
        QCoreApplication::translate("chordmap::Firmware", "--positions: '%1' is no kanata key name")
            .arg(entry);
    return std::nullopt;
}

QString zmkLongCombo(int keys, int) {
    return QCoreApplication::translate(
               "chordmap::Check", "; ZMK up to v0.2.1 needs CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO "
                                  "set to %1 or more")
        .arg(keys);
}

// ZMK up to v0.2.1 keeps CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY combo nodes per
// key position and leaves the others out with only a log line (app/src/
// combo.c, initialize_combo()); it counts nodes, which the export writes one
// per chord and layer.
int zmkCombosAtKey(const FirmwarePlan& plan, int padKey) {
    int count = 0;
    for (const ZmkComboNode& node : zmkComboNodes(plan))
        count += plan.chords[node.chord].keys.contains(padKey) ? 1 : 0;
    return count;
}

QString zmkTooManyCombos(int padKey, int count, int limit) {
    return QCoreApplication::translate(
               "chordmap::Check",
               "pad key %1 is in %2 combo nodes of the ZMK export (one per chord and layer), "
               "more than the %3 per key position that ZMK up to v0.2.1 keeps "
               "(CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY); those releases leave the others out, so "
               "set it to %2 or more there; later releases have no such limit")
        .arg(padKey)
        .arg(count)
        .arg(limit);
}

QString zmkUnbound(bool, bool afterShift) {
    return afterShift ? QCoreApplication::translate(
                            "chordmap::Check",
                            "the ZMK export binds it to &to 0 on the Shift layer, which types "
                            "nothing and ends the Shift layer")
                      : QCoreApplication::translate("chordmap::Check",
                                                    "the ZMK export binds it to &none, so that "
                                                    "its keys do not type on their own");
}

QString qmkUnbound(bool singleKey, bool) {
    return singleKey ? QCoreApplication::translate("chordmap::Check",
                                                   "the QMK export gives the key a keycode that "
                                                   "sends nothing and uses Shift up")
                     : QCoreApplication::translate("chordmap::Check",
                                                   "the QMK export gives it a combo that sends "
                                                   "nothing and uses Shift up, so that its keys "
                                                   "do not type on their own");
}

QString kanataUnbound(bool, bool) {
    return QCoreApplication::translate("chordmap::Check",
                                       "the kanata export gives it an XX chord, so that its keys "
                                       "do not type on their own");
}

QString vialUnbound(bool, bool) {
    return QCoreApplication::translate("chordmap::Check",
                                       "give it a combo of KC_NO in Vial, or its keys type on "
                                       "their own");
}

QString qmkLongCombo(int, int) {
    return QCoreApplication::translate("chordmap::Check",
                                       "; QMK needs #define EXTRA_LONG_COMBOS in config.h, which "
                                       "the exported file lists");
}

QString vialLongCombo(int, int limit) {
    return QCoreApplication::translate("chordmap::Check", "; Vial's combos hold %1 keys at most")
        .arg(limit);
}

} // namespace

const QList<FirmwareDescriptor>& firmwareTable() {
    static const QList<FirmwareDescriptor> table = {
        {Firmware::Zmk,
         "zmk",
         "ZMK",
         "keymap",
         padKeyNumbers,
         zmkPosition,
         zmkKeymap,
         {kZmkKeysPerCombo, kZmkCombosPerKey, true, zmkLongCombo, zmkCombosAtKey, zmkTooManyCombos,
          zmkUnbound},
         nullptr,
         readZmkKeymap,
         "dtsi"},
        {Firmware::Qmk,
         "qmk",
         "QMK",
         "c",
         padKeyNumbers,
         qmkPosition,
         qmkKeymap,
         {kQmkKeysPerCombo, 0, true, qmkLongCombo, nullptr, nullptr, qmkUnbound},
         qmkKeymapFolder,
         readQmkKeymap,
         "def"},
        {Firmware::Kanata,
         "kanata",
         "kanata",
         "kbd",
         kanataPositions,
         kanataPosition,
         kanataConfig,
         {0, 0, true, nullptr, nullptr, nullptr, kanataUnbound},
         nullptr,
         readKanataConfig},
        // Vial is QMK with its combos edited on the board: check knows its
        // limits, export writes nothing for it.
        {Firmware::Vial,
         "vial",
         "Vial",
         nullptr,
         padKeyNumbers,
         qmkPosition,
         nullptr,
         {kVialKeysPerCombo, 0, false, vialLongCombo, nullptr, nullptr, vialUnbound},
         nullptr,
         readVialLayout,
         "vil"},
    };
    return table;
}

const FirmwareDescriptor& firmwareOf(Firmware id) {
    for (const FirmwareDescriptor& firmware : firmwareTable()) {
        if (firmware.id == id)
            return firmware;
    }
    Q_UNREACHABLE();
}

const FirmwareDescriptor* firmwareNamed(const QString& name) {
    for (const FirmwareDescriptor& firmware : firmwareTable()) {
        if (name.compare(QLatin1String(firmware.name), Qt::CaseInsensitive) == 0)
            return &firmware;
    }
    return nullptr;
}

const FirmwareDescriptor* firmwareWithExtension(const QString& extension) {
    for (const FirmwareDescriptor& firmware : firmwareTable()) {
        if (firmware.extension &&
            extension.compare(QLatin1String(firmware.extension), Qt::CaseInsensitive) == 0)
            return &firmware;
    }
    return nullptr;
}

const FirmwareDescriptor* firmwareOfKeymapExtension(const QString& extension) {
    if (const FirmwareDescriptor* exported = firmwareWithExtension(extension))
        return exported;
    for (const FirmwareDescriptor& firmware : firmwareTable()) {
        const QString others = QString::fromLatin1(firmware.importExtensions);
        for (const QString& other : others.split(u' ', Qt::SkipEmptyParts)) {
            if (extension.compare(other, Qt::CaseInsensitive) == 0)
                return &firmware;
        }
    }
    return nullptr;
}

std::optional<QStringList> parsePositions(const FirmwareDescriptor& firmware, const QString& text,
                                          QString* error) {
    QStringList positions = text.split(u',');
    if (positions.size() != 16) {
        *error = QCoreApplication::translate(
                     "chordmap::Firmware", "--positions needs 16 entries, one per pad key, not %1")
                     .arg(positions.size());
        return std::nullopt;
    }
    QSet<QString> seen;
    for (QString& p : positions) {
        const auto position = firmware.parsePosition(p.trimmed(), error);
        if (!position)
            return std::nullopt;
        p = *position;
        if (seen.contains(p)) {
            *error = QCoreApplication::translate("chordmap::Firmware", "--positions names %1 twice")
                         .arg(p);
            return std::nullopt;
        }
        seen.insert(p);
    }
    return positions;
}

} // namespace chordmap
