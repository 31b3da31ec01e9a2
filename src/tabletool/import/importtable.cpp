// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A keymap as read, mapped onto the 16 pad keys and made into a table.
#include "tabletool/import/importtable.h"

#include "table/chords.h"
#include "tabletool/chordkeys.h"
#include "tabletool/import/keynames.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

QString keysWords(const QList<int>& keys) {
    return keys.size() == 1 ? tr("key %1").arg(keys[0]) : tr("keys %1").arg(keysText(keys));
}

class Builder {
public:
    Builder(const Keymap& keymap, const QStringList& positions, int baseLayer)
        : m_keymap(keymap), m_base(baseLayer) {
        for (int k = 0; k < positions.size() && k < kPadKeys; ++k)
            m_padOf.insert(positions[k], k);
        m_positions = positions;
    }

    KeymapImport build() {
        m_result.findings = m_keymap.findings;
        if (!m_keymap.layers.isEmpty() && m_base >= m_keymap.layers.size())
            report({QString(), 0}, tr("there is no layer %1; the keymap has %2 layers, 0 to %3")
                                       .arg(m_base)
                                       .arg(m_keymap.layers.size())
                                       .arg(m_keymap.layers.size() - 1));
        findShiftLayer();
        const KeymapLayer& base = layer(m_base);
        for (int k = 0; k < kPadKeys && k < m_positions.size(); ++k) {
            const auto it = base.keys.constFind(m_positions[k]);
            if (it != base.keys.constEnd())
                put({k}, 1, *it);
        }
        if (m_shift >= 0) {
            const KeymapLayer& shifted = layer(m_shift);
            for (int k = 0; k < kPadKeys && k < m_positions.size(); ++k) {
                const auto it = shifted.keys.constFind(m_positions[k]);
                if (it != shifted.keys.constEnd() && it->kind != KeymapBinding::Transparent)
                    put({k}, 0, *it);
            }
        }
        for (int k = 0; k < kPadKeys && k < m_positions.size(); ++k) {
            const auto it = m_keymap.whileShifted.keys.constFind(m_positions[k]);
            if (it != m_keymap.whileShifted.keys.constEnd())
                put({k}, 0, *it);
        }
        int otherLayers = 0;
        SourceSite firstOther;
        for (const KeymapCombo& combo : m_keymap.combos) {
            const bool onBase = combo.layers.isEmpty() || combo.layers.contains(m_base);
            const bool onShift = (m_shift >= 0 && combo.layers.contains(m_shift)) ||
                                 combo.layers.contains(kShiftLayer);
            if (!onBase && !onShift) {
                if (otherLayers++ == 0)
                    firstOther = combo.binding.site;
                continue;
            }
            const auto keys = padKeys(combo);
            if (!keys)
                continue;
            if (onBase)
                put(*keys, 1, combo.binding);
            if (onShift)
                put(*keys, 0, combo.binding);
        }
        if (otherLayers > 0)
            report(firstOther, tr("%1 combos of other layers than %2 and the Shift layer, the "
                                  "first here, are no part of the table; left out")
                                   .arg(otherLayers)
                                   .arg(m_base));
        deriveShiftedNames();
        fill();
        std::stable_sort(m_result.findings.begin(), m_result.findings.end(),
                         [](const ImportFinding& a, const ImportFinding& b) {
                             return a.site.file != b.site.file ? a.site.file < b.site.file
                                                               : a.site.line < b.site.line;
                         });
        m_result.shiftLayer = m_shift;
        return std::move(m_result);
    }

private:
    struct Entry {
        QList<int> keys;
        QString name[2];
        SourceSite site[2];
        FirmwareOutput output[2];
        bool set[2] = {false, false};
    };

    const KeymapLayer& layer(int index) const {
        static const KeymapLayer none;
        return index >= 0 && index < m_keymap.layers.size() ? m_keymap.layers[index] : none;
    }

    void report(const SourceSite& site, const QString& message) {
        if (m_result.findings.size() < 100000)
            m_result.findings.append({site, message});
    }

    // A layer is the Shift layer when a chord of the base layer switches
    // to it for the next chord and most of what it types is shifted.
    void findShiftLayer() {
        QList<const KeymapBinding*> candidates;
        const KeymapLayer& base = layer(m_base);
        for (int k = 0; k < kPadKeys && k < m_positions.size(); ++k) {
            const auto it = base.keys.constFind(m_positions[k]);
            if (it != base.keys.constEnd())
                candidates << &*it;
        }
        for (const KeymapCombo& c : m_keymap.combos) {
            if (c.layers.isEmpty() || c.layers.contains(m_base))
                candidates << &c.binding;
        }
        for (const KeymapBinding* b : candidates) {
            if (b->kind != KeymapBinding::Output)
                continue;
            if (b->output.kind == FirmwareOutput::ShiftLayer && m_shift < 0 && b->layer != m_base &&
                b->layer < m_keymap.layers.size() && isShiftLike(b->layer))
                m_shift = b->layer;
            if ((b->output.kind == FirmwareOutput::OneShotModifier ||
                 b->output.kind == FirmwareOutput::Key) &&
                b->output.key && b->output.key->usage == 0xE1)
                m_stickyShift = true;
        }
        for (const KeymapBinding* b : candidates) {
            if (b->kind == KeymapBinding::Output && b->output.kind == FirmwareOutput::ShiftLayer &&
                b->layer != m_shift)
                m_otherLayerSwitches.insert(b);
        }
    }

    bool isShiftLike(int layer) const {
        int shifted = 0;
        int plain = 0;
        const auto count = [&](const KeymapBinding& b) {
            if (b.kind == KeymapBinding::Output && b.output.kind == FirmwareOutput::Key)
                ++(b.output.shift ? shifted : plain);
        };
        const KeymapLayer& l = this->layer(layer);
        for (int k = 0; k < kPadKeys && k < m_positions.size(); ++k) {
            const auto it = l.keys.constFind(m_positions[k]);
            if (it != l.keys.constEnd())
                count(*it);
        }
        for (const KeymapCombo& c : m_keymap.combos) {
            if (c.layers.contains(layer))
                count(c.binding);
        }
        return shifted >= plain;
    }

    std::optional<QList<int>> padKeys(const KeymapCombo& combo) {
        const SourceSite& site = combo.binding.site;
        if (combo.positions.isEmpty()) {
            report(site, tr("a combo of no keys; left out"));
            return std::nullopt;
        }
        if (combo.positions.size() > kPadKeys) {
            report(site, tr("a combo of %1 keys, but a chord has 1 to 16; left out")
                             .arg(combo.positions.size()));
            return std::nullopt;
        }
        QList<int> keys;
        QStringList outside;
        for (const QString& p : combo.positions) {
            const int k = m_padOf.value(p, -1);
            if (k < 0)
                outside << p;
            else if (keys.contains(k)) {
                report(site, tr("a combo that names position %1 twice; left out").arg(p));
                return std::nullopt;
            } else
                keys << k;
        }
        if (!outside.isEmpty()) {
            report(site, tr("a combo of positions outside the 16 pad keys (%1); left out")
                             .arg(outside.join(QStringLiteral(", "))));
            return std::nullopt;
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    void put(const QList<int>& keys, int row, const KeymapBinding& b) {
        if (b.kind == KeymapBinding::Transparent)
            return;
        const QString rowWords = row == 1 ? tr("row 1") : tr("row 0");
        if (b.kind == KeymapBinding::Unreadable) {
            report(b.site, tr("%1 for %2 (%3) cannot be read: %4; left out")
                               .arg(keysWords(keys), rowWords, placeWords(row), b.text));
            return;
        }
        if (m_otherLayerSwitches.contains(&b)) {
            report(b.site, tr("%1 switches to layer %2 for one chord, which is no Shift layer "
                              "(most of what it types is not shifted); left out")
                               .arg(keysWords(keys))
                               .arg(b.layer));
            return;
        }
        QString why;
        const QString name = nameOfOutput(b.output, row, &why);
        if (!why.isEmpty()) {
            report(b.site, tr("%1: %2; left out").arg(keysWords(keys), why));
            return;
        }
        if (name.isEmpty())
            return;
        int mask = 0;
        for (int k : keys)
            mask |= 1 << k;
        auto it = m_index.constFind(mask);
        if (it == m_index.constEnd()) {
            m_entries.append(Entry{keys, {}, {}, {}, {}});
            it = m_index.insert(mask, static_cast<int>(m_entries.size() - 1));
        }
        Entry& e = m_entries[*it];
        if (e.set[row]) {
            if (e.name[row] != name) {
                const SourceSite& first = e.site[row];
                const QString where = first.file == b.site.file
                                          ? tr("line %1").arg(first.line)
                                          : QStringLiteral("%1:%2").arg(first.file).arg(first.line);
                report(b.site, tr("%1 types \"%2\" here but \"%3\" at %4; the first is kept")
                                   .arg(keysWords(keys), name, e.name[row], where));
            }
            return;
        }
        e.set[row] = true;
        e.name[row] = name;
        e.site[row] = b.site;
        e.output[row] = b.output;
    }

    QString placeWords(int row) const {
        return row == 1 ? tr("the base layer") : tr("the Shift layer");
    }

    // With a Shift key rather than a Shift layer, every chord types its
    // shifted key after it.
    void deriveShiftedNames() {
        if (m_shift >= 0 || !m_stickyShift)
            return;
        for (Entry& e : m_entries) {
            if (!e.set[1] || e.set[0])
                continue;
            FirmwareOutput shifted = e.output[1];
            if (shifted.kind == FirmwareOutput::Key ||
                shifted.kind == FirmwareOutput::OneShotModifier)
                shifted.shift = true;
            QString why;
            const QString name = nameOfOutput(shifted, 0, &why);
            if (!name.isEmpty()) {
                e.name[0] = name;
                e.site[0] = e.site[1];
                e.set[0] = true;
            }
        }
    }

    void fill() {
        ChordTable& table = m_result.table;
        table.hasNames = true;
        for (int slot = 0; slot < kSlotCount; ++slot)
            table.chords.append(PatternList::zero());
        int slot = 0;
        int left = 0;
        SourceSite firstLeft;
        for (const Entry& e : m_entries) {
            if (slot >= kSlotCount) {
                if (left++ == 0)
                    firstLeft = e.site[e.set[1] ? 1 : 0];
                continue;
            }
            QString chord(kPadKeys, u'0');
            for (int k : e.keys)
                chord[k] = u'1';
            table.chords.set(slot, chord);
            table.setName(slot, 3, e.name[1]);
            table.setName(slot, 2, e.name[0]);
            table.setName(slot, 1, e.name[1]);
            table.setName(slot, 0, e.name[0]);
            m_result.chords.append({e.keys, e.name[1], e.name[0], e.site[1], e.site[0]});
            ++slot;
        }
        if (left > 0)
            report(firstLeft, tr("%1 more chords than the table's 32 slots hold, from here on; "
                                 "left out")
                                  .arg(left));
    }

    const Keymap& m_keymap;
    int m_base = 0;
    int m_shift = -1;
    bool m_stickyShift = false;
    QSet<const KeymapBinding*> m_otherLayerSwitches;
    QHash<QString, int> m_padOf;
    QStringList m_positions;
    QList<Entry> m_entries;
    QHash<int, int> m_index;
    KeymapImport m_result;
};

} // namespace

KeymapImport tableFromKeymap(const Keymap& keymap, const QStringList& positions, int baseLayer) {
    Builder builder(keymap, positions, baseLayer);
    return builder.build();
}

} // namespace chordmap
