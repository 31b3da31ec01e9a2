// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each firmware does badly with a table, for check --firmware.
#include "tabletool/firmwarefindings.h"

#include "table/textformat.h"
#include "tabletool/chordkeys.h"
#include "tabletool/escaping.h"
#include "tabletool/filelayout.h"
#include "tabletool/firmwareplan.h"

#include <QCoreApplication>
#include <QMap>
#include <algorithm>

namespace chordmap {

namespace {

const QString kContainedChord = QStringLiteral("contained-chord");
const QString kComboTooLong = QStringLiteral("combo-too-long");
const QString kSingleKeyCombo = QStringLiteral("single-key-combo");
const QString kNotExportable = QStringLiteral("not-exportable");
const QString kTooManyCombosPerKey = QStringLiteral("too-many-combos-per-key");
const QString kUnboundChord = QStringLiteral("unbound-chord");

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

// "keys 0+5", or "key 3" for a single key.
QString keysOf(const QList<int>& keys) {
    return (keys.size() == 1 ? QStringLiteral("key ") : QStringLiteral("keys ")) + keysText(keys);
}

class FirmwareChecker {
public:
    FirmwareChecker(const QByteArray& bytes, Firmware firmware)
        : m_layout(layoutOf(bytes)), m_plan(planFirmware(readTable(bytes))), m_firmware(firmware),
          m_name(firmwareName(firmware)) {}

    QList<Finding> run() {
        checkContained();
        for (const FirmwareChord& chord : m_plan.chords)
            checkLength(chord);
        checkCombosPerKey();
        checkUnbound();
        checkNames();
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        return m_findings;
    }

private:
    int patternLine(int slot) const {
        if (const int line = m_layout.patternLineOf(slot))
            return line;
        return m_layout.lastLineOrFirst();
    }
    QList<int> patternLines(int slot) const {
        const int line = m_layout.patternLineOf(slot);
        return line ? QList<int>{line} : QList<int>();
    }
    void add(const QString& kind, Severity severity, QList<int> slotList, QList<int> lines,
             int line, const QString& message) {
        m_findings.append({kind, severity, std::move(slotList), std::move(lines), line, message});
    }

    // One finding per shorter chord, naming every chord it lies inside.
    void checkContained() {
        QMap<int, QList<int>> longerOf;
        for (const auto& [a, b] : containedChords(m_plan)) {
            // A chord that types nothing cannot be typed by mistake.
            const FirmwareChord& shorter = m_plan.chords[a];
            if (!shorter.typesNothing(false) || !shorter.typesNothing(true))
                longerOf[a] << b;
        }
        for (auto it = longerOf.cbegin(); it != longerOf.cend(); ++it) {
            const FirmwareChord& shorter = m_plan.chords[it.key()];
            QList<int> slotList{shorter.slot};
            QList<int> lines = patternLines(shorter.slot);
            QStringList longer;
            for (int b : it.value()) {
                const FirmwareChord& chord = m_plan.chords[b];
                slotList << chord.slot;
                lines += patternLines(chord.slot);
                longer << QStringLiteral("slot %1 (%2)").arg(chord.slot).arg(keysOf(chord.keys));
            }
            add(kContainedChord, Severity::Warning, slotList, lines, patternLine(shorter.slot),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "the chord of slot %1 (%2) lies inside the chord%5 of %3; %4 waits "
                    "for the timeout before it types slot %1, and may type it when "
                    "a longer chord is meant")
                    .arg(QString::number(shorter.slot), keysOf(shorter.keys),
                         longer.join(QStringLiteral(", ")), m_name,
                         longer.size() == 1 ? QString() : QStringLiteral("s")));
        }
    }

    void checkLength(const FirmwareChord& chord) {
        const int keys = static_cast<int>(chord.keys.size());
        const QList<int> lines = patternLines(chord.slot);
        const int line = patternLine(chord.slot);
        if (keys == 1) {
            // Vial's combos are edited as two to four keys
            // (get.vial.today/manual, "Combos"); the QMK export binds a
            // single key on the layer instead, so only Vial is told.
            if (m_firmware == Firmware::Vial && !chord.typesNothing(false))
                add(kSingleKeyCombo, Severity::Warning, {chord.slot}, lines, line,
                    QCoreApplication::translate(
                        "chordmap::Check",
                        "the chord of slot %1 is the single key %2; a Vial combo "
                        "needs two keys or more, so give the key this binding in the "
                        "keymap instead")
                        .arg(chord.slot)
                        .arg(chord.keys[0]));
            return;
        }
        int limit = 0;
        QString setting;
        switch (m_firmware) {
        case Firmware::Zmk:
            limit = kZmkKeysPerCombo;
            setting =
                QCoreApplication::translate(
                    "chordmap::Check", "; ZMK releases with CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO "
                                       "need it set to %1 or more")
                    .arg(keys);
            break;
        case Firmware::Qmk:
            limit = kQmkKeysPerCombo;
            setting = QCoreApplication::translate(
                "chordmap::Check", "; QMK needs #define EXTRA_LONG_COMBOS in config.h, which "
                                   "the exported file lists");
            break;
        case Firmware::Vial:
            limit = kVialKeysPerCombo;
            setting = QCoreApplication::translate("chordmap::Check",
                                                  "; Vial's combos hold %1 keys at most")
                          .arg(limit);
            break;
        case Firmware::Kanata:
            return;
        }
        if (keys > limit)
            add(kComboTooLong, Severity::Warning, {chord.slot}, lines, line,
                QCoreApplication::translate(
                    "chordmap::Check", "the chord of slot %1 has %2 keys, more than the %3 of a %4 "
                                       "combo%5")
                    .arg(QString::number(chord.slot), QString::number(keys), QString::number(limit),
                         m_name, setting));
    }

    // ZMK up to v0.2.1 keeps CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY combo nodes
    // per key position and leaves the others out with only a log line
    // (app/src/combo.c initialize_combo()); it counts nodes, and the export
    // writes one per chord and layer. QMK and kanata have no such limit.
    void checkCombosPerKey() {
        if (m_firmware != Firmware::Zmk)
            return;
        const QList<ZmkComboNode> nodes = zmkComboNodes(m_plan);
        for (int k = 0; k < 16; ++k) {
            QList<int> slotList;
            int count = 0;
            for (const ZmkComboNode& node : nodes) {
                const FirmwareChord& chord = m_plan.chords[node.chord];
                if (!chord.keys.contains(k))
                    continue;
                ++count;
                if (!slotList.contains(chord.slot))
                    slotList << chord.slot;
            }
            if (count <= kZmkCombosPerKey)
                continue;
            QList<int> lines;
            for (int slot : slotList)
                lines += patternLines(slot);
            add(kTooManyCombosPerKey, Severity::Warning, slotList, lines, patternLine(slotList[0]),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "pad key %1 is in %2 combo nodes of the ZMK export (one per chord and "
                    "layer), more than the %3 per key position that ZMK up to v0.2.1 keeps "
                    "(CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY); those releases leave the others "
                    "out, so set it to %2 or more there; later releases have no such limit")
                    .arg(k)
                    .arg(count)
                    .arg(kZmkCombosPerKey));
        }
    }

    // A chord that Test types nothing for: the exports bind it to nothing,
    // or its keys would type what they type alone.
    void checkUnbound() {
        for (const FirmwareChord& chord : m_plan.chords) {
            const bool plain = chord.typesNothing(false);
            const bool shifted = m_plan.hasShiftLayer && chord.typesNothing(true);
            if (!plain && !shifted)
                continue;
            const QString where =
                plain ? (shifted || !m_plan.hasShiftLayer
                             ? QCoreApplication::translate("chordmap::Check",
                                                           "types nothing on the keyboard")
                             : QCoreApplication::translate(
                                   "chordmap::Check",
                                   "types nothing on the keyboard unless after Shift"))
                      : QCoreApplication::translate("chordmap::Check", "types nothing after Shift");
            add(kUnboundChord, Severity::Warning, {chord.slot}, patternLines(chord.slot),
                patternLine(chord.slot),
                QCoreApplication::translate("chordmap::Check", "the chord of slot %1 (%2) %3; %4")
                    .arg(QString::number(chord.slot), keysOf(chord.keys), where,
                         unboundHandling(chord.keys.size() == 1, plain ? 0 : 1)));
        }
    }

    // What the export does with a chord that types nothing on `layer`.
    QString unboundHandling(bool singleKey, int layer) const {
        switch (m_firmware) {
        case Firmware::Zmk:
            return layer == 0 ? QCoreApplication::translate(
                                    "chordmap::Check",
                                    "the ZMK export binds it to &none, so that its keys do not "
                                    "type on their own")
                              : QCoreApplication::translate(
                                    "chordmap::Check",
                                    "the ZMK export binds it to &to 0 on the Shift layer, which "
                                    "types nothing and ends the Shift layer");
        case Firmware::Qmk:
            return singleKey ? QCoreApplication::translate(
                                   "chordmap::Check",
                                   "the QMK export gives the key a keycode that sends nothing "
                                   "and uses Shift up")
                             : QCoreApplication::translate(
                                   "chordmap::Check",
                                   "the QMK export gives it a combo that sends nothing and uses "
                                   "Shift up, so that its keys do not type on their own");
        case Firmware::Kanata:
            return QCoreApplication::translate("chordmap::Check",
                                               "the kanata export gives it an XX chord, so that "
                                               "its keys do not type on their own");
        case Firmware::Vial:
            break;
        }
        return QCoreApplication::translate("chordmap::Check",
                                           "give it a combo of KC_NO in Vial, or its keys type "
                                           "on their own");
    }

    void checkNames() {
        for (const UnexportedName& u : m_plan.unexported) {
            const int nameLine = m_layout.nameLineOf(u.slot);
            const QString why =
                u.reason == UnexportedName::NeedsOption
                    ? QCoreApplication::translate(
                          "chordmap::Check",
                          "Test types it with Option held, which a US layout has no "
                          "key for")
                    : QCoreApplication::translate("chordmap::Check",
                                                  "no key of a US layout types it");
            add(kNotExportable, Severity::Warning, {u.slot},
                nameLine ? QList<int>{nameLine} : QList<int>(),
                nameLine ? nameLine : patternLine(u.slot),
                QCoreApplication::translate(
                    "chordmap::Check", "%1 in row %2 of slot %3 is left out of the %4 export: %5")
                    .arg(quotedText(u.name), QString::number(u.row), QString::number(u.slot),
                         m_name, why));
        }
    }

    FileLayout m_layout;
    FirmwarePlan m_plan;
    Firmware m_firmware;
    QString m_name;
    QList<Finding> m_findings;
};

} // namespace

QList<Finding> firmwareFindings(const QByteArray& bytes, Firmware firmware) {
    return FirmwareChecker(bytes, firmware).run();
}

} // namespace chordmap
