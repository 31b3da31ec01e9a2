// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Works out the layout figures of a table over a text or letter shares.
#include "tabletool/layoutstats.h"

#include "table/typedletters.h"
#include "tabletool/escaping.h"
#include "tabletool/firmwareplan.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <bit>

namespace chordmap {

namespace {

// How the table types one character: its key count, and the pad keys of
// its first and last chord as bit masks.
struct Stroke {
    int keys = 0;
    quint16 first = 0;
    quint16 last = 0;
};

quint16 maskOf(const QList<int>& keys) {
    quint16 mask = 0;
    for (int k : keys)
        mask |= quint16(1u << k);
    return mask;
}

char16_t typedChar(const FirmwareOutput& output) {
    if (output.kind != FirmwareOutput::Key)
        return 0;
    return output.shift ? output.key->shifted : output.key->plain;
}

// Every character the table types, by the fewest keys (then the lowest slot).
class Strokes {
public:
    explicit Strokes(const ChordTable& table) : m_plan(typingChords(planFirmware(table))) {
        const FirmwareChord* shift = nullptr;
        for (const FirmwareChord& chord : m_plan.chords) {
            if (chord.plain.kind == FirmwareOutput::ShiftLayer &&
                (!shift || chord.keys.size() < shift->keys.size()))
                shift = &chord;
        }
        for (const FirmwareChord& chord : m_plan.chords) {
            const quint16 mask = maskOf(chord.keys);
            const int keys = static_cast<int>(chord.keys.size());
            offer(typedChar(chord.plain), {keys, mask, mask});
            if (shift)
                offer(typedChar(chord.shifted),
                      {keys + static_cast<int>(shift->keys.size()), maskOf(shift->keys), mask});
        }
    }

    const Stroke* find(char32_t c) const {
        if (c < 128)
            return m_ascii[c].keys ? &m_ascii[c] : nullptr;
        return nullptr; // the exports type nothing beyond ASCII
    }
    int containedPairs() const { return static_cast<int>(containedChords(m_plan).size()); }

private:
    void offer(char16_t c, const Stroke& stroke) {
        if (c == 0 || c >= 128)
            return;
        Stroke& best = m_ascii[c];
        if (!best.keys || stroke.keys < best.keys)
            best = stroke;
    }

    FirmwarePlan m_plan;
    std::array<Stroke, 128> m_ascii{};
};

// Adds up the figures; `finish` turns the sums into means and shares.
struct Sums {
    double weight = 0;
    double keys = 0;
    std::array<double, 4> counts{};
    double changed = 0;
    double transitions = 0;
    QHash<QString, qsizetype> untypableIndex;
    QList<CharWeight> untypable;

    void typed(const Stroke& s, double w) {
        weight += w;
        keys += s.keys * w;
        counts[std::min(s.keys, 4) - 1] += w;
    }
    void missing(const QString& c, double w) {
        auto found = untypableIndex.find(c);
        if (found == untypableIndex.end()) {
            found = untypableIndex.insert(c, untypable.size());
            untypable.append({c, 0});
        }
        untypable[*found].weight += w;
    }
    LayoutStats finish(int contained) {
        LayoutStats stats;
        stats.containedChords = contained;
        if (weight > 0) {
            stats.keysPerChar = keys / weight;
            for (int i = 0; i < 4; ++i)
                stats.keyCountShare[i] = counts[i] / weight;
        }
        if (transitions > 0)
            stats.meanChangedKeys = changed / transitions;
        std::stable_sort(
            untypable.begin(), untypable.end(),
            [](const CharWeight& a, const CharWeight& b) { return a.weight > b.weight; });
        stats.untypable = untypable;
        return stats;
    }
};

int changedKeys(const Stroke& from, const Stroke& to) {
    return std::popcount(static_cast<unsigned>(from.last ^ to.first));
}

QString numberText(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

LayoutStats layoutStatsOfText(const ChordTable& table, QStringView text) {
    const Strokes strokes(table);
    Sums sums;
    const Stroke* previous = nullptr;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (const Stroke* stroke = strokes.find(c)) {
            sums.typed(*stroke, 1);
            if (previous) {
                sums.changed += changedKeys(*previous, *stroke);
                sums.transitions += 1;
            }
            previous = stroke;
        } else if (!QChar::isSpace(c)) {
            sums.missing(text.mid(i, length).toString(), 1);
        }
        i += length - 1;
    }
    LayoutStats stats = sums.finish(strokes.containedPairs());
    stats.noLetters = noLettersNote(table);
    return stats;
}

LayoutStats layoutStatsOfWeights(const ChordTable& table, const QList<CharWeight>& weights) {
    const Strokes strokes(table);
    Sums sums;
    QList<std::pair<const Stroke*, double>> typed;
    for (const CharWeight& w : weights) {
        const QList<uint> points = w.text.toUcs4();
        const Stroke* stroke = points.size() == 1 ? strokes.find(points[0]) : nullptr;
        if (stroke) {
            sums.typed(*stroke, w.weight);
            typed.append({stroke, w.weight});
        } else if (!(points.size() == 1 && QChar::isSpace(points[0]))) {
            sums.missing(w.text, w.weight);
        }
    }
    // Independent draws: every ordered pair, weighted by both shares.
    for (const auto& [from, wFrom] : typed) {
        for (const auto& [to, wTo] : typed) {
            sums.changed += changedKeys(*from, *to) * wFrom * wTo;
            sums.transitions += wFrom * wTo;
        }
    }
    LayoutStats stats = sums.finish(strokes.containedPairs());
    stats.noLetters = noLettersNote(table);
    return stats;
}

QByteArray layoutStatsJson(const LayoutStats& stats) {
    QJsonObject shares{
        {QStringLiteral("1"), stats.keyCountShare[0]},
        {QStringLiteral("2"), stats.keyCountShare[1]},
        {QStringLiteral("3"), stats.keyCountShare[2]},
        {QStringLiteral("4+"), stats.keyCountShare[3]},
    };
    QJsonObject untypable;
    for (const CharWeight& c : stats.untypable)
        untypable.insert(c.text, c.weight);
    const QJsonObject root{
        {QStringLiteral("keys_per_char"), stats.keysPerChar},
        {QStringLiteral("key_count_share"), shares},
        {QStringLiteral("contained_chords"), stats.containedChords},
        {QStringLiteral("mean_changed_keys"), stats.meanChangedKeys},
        {QStringLiteral("untypable"), untypable},
    };
    QJsonObject doc = root;
    if (!stats.noLetters.isEmpty())
        doc.insert(QStringLiteral("note"), stats.noLetters);
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

QByteArray layoutStatsText(const LayoutStats& stats) {
    const auto percent = [&](int i) {
        return QString::number(stats.keyCountShare[i] * 100, 'f', 1) + u'%';
    };
    QString text;
    // A table that types no letters gets its figures all the same, after
    // a line that says why they are what they are.
    if (!stats.noLetters.isEmpty())
        text += QCoreApplication::translate("chordmap::Stats", "note: %1\n").arg(stats.noLetters);
    text += QCoreApplication::translate("chordmap::Stats", "keys per character: %1\n")
                .arg(numberText(stats.keysPerChar));
    text += QCoreApplication::translate("chordmap::Stats",
                                        "characters by keys: 1: %1, 2: %2, 3: %3, 4 or more: %4\n")
                .arg(percent(0), percent(1), percent(2), percent(3));
    text += QCoreApplication::translate("chordmap::Stats", "contained chords: %1\n")
                .arg(stats.containedChords);
    text += QCoreApplication::translate("chordmap::Stats", "mean changed keys: %1\n")
                .arg(numberText(stats.meanChangedKeys));
    QStringList missing;
    for (const CharWeight& c : stats.untypable)
        missing << QStringLiteral("%1 %2").arg(quotedText(c.text), QString::number(c.weight));
    text +=
        QStringLiteral("untypable: %1\n")
            .arg(missing.isEmpty() ? QStringLiteral("none") : missing.join(QStringLiteral(", ")));
    return text.toUtf8();
}

} // namespace chordmap
