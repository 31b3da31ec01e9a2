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

// "keys 0+5", or "key 3" for a single key.
QString keysOf(const QList<int>& keys) {
    return (keys.size() == 1 ? QStringLiteral("key ") : QStringLiteral("keys ")) + keysText(keys);
}

class FirmwareChecker {
public:
    FirmwareChecker(const QByteArray& bytes, const FirmwareDescriptor& firmware)
        : m_layout(layoutOf(bytes)), m_plan(planFirmware(readTable(bytes))),
          m_limits(firmware.limits), m_name(QLatin1String(firmware.displayName)) {}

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
            // (get.vial.today/manual, "Combos"); the exports bind a single
            // key on the layer instead, so only such a firmware is told, and
            // not of a key that types nothing.
            if (!m_limits.singleKeyCombos && !chord.typesNothing(false))
                add(kSingleKeyCombo, Severity::Warning, {chord.slot}, lines, line,
                    QCoreApplication::translate(
                        "chordmap::Check",
                        "the chord of slot %1 is the single key %2; a %3 combo "
                        "needs two keys or more, so give the key this binding in the "
                        "keymap instead")
                        .arg(QString::number(chord.slot), QString::number(chord.keys[0]), m_name));
            return;
        }
        const int limit = m_limits.keysPerCombo;
        if (limit == 0)
            return;
        if (keys > limit)
            add(kComboTooLong, Severity::Warning, {chord.slot}, lines, line,
                QCoreApplication::translate(
                    "chordmap::Check", "the chord of slot %1 has %2 keys, more than the %3 of a %4 "
                                       "combo%5")
                    .arg(QString::number(chord.slot), QString::number(keys), QString::number(limit),
                         m_name, m_limits.longComboNote(keys, limit)));
    }

    // The combos at each pad key, as the firmware counts them (ZMK: the
    // combo nodes its export writes, one per chord and layer), against its
    // limit.
    void checkCombosPerKey() {
        if (m_limits.combosPerKey == 0)
            return;
        for (int k = 0; k < 16; ++k) {
            const int count = m_limits.combosAtKey(m_plan, k);
            QList<int> slotList;
            for (const FirmwareChord& chord : m_plan.chords) {
                if (chord.keys.size() >= 2 && chord.keys.contains(k))
                    slotList << chord.slot;
            }
            if (count <= m_limits.combosPerKey)
                continue;
            QList<int> lines;
            for (int slot : slotList)
                lines += patternLines(slot);
            add(kTooManyCombosPerKey, Severity::Warning, slotList, lines, patternLine(slotList[0]),
                m_limits.tooManyCombosNote(k, count, m_limits.combosPerKey));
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
                         m_limits.unboundNote(chord.keys.size() == 1, !plain)));
        }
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
    FirmwareLimits m_limits;
    QString m_name;
    QList<Finding> m_findings;
};

} // namespace

QList<Finding> firmwareFindings(const QByteArray& bytes, const FirmwareDescriptor& firmware) {
    return FirmwareChecker(bytes, firmware).run();
}

} // namespace chordmap
