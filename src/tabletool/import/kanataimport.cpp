// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a kanata configuration: defsrc, the deflayers, defalias, and the
// chords of defchords groups and of defchordsv2.
#include "tabletool/import/keymap.h"
#include "tabletool/import/keynames.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

// An atom or a list of the configuration.
struct Expr {
    bool list = false;
    QString atom;
    int line = 0;
    QList<int> items; // indexes into the parser's expressions
};

// Lists nest; deeper than this is refused as broken, which also bounds the
// recursion of the readers below.
constexpr int kMaxNesting = 64;

class Parser {
public:
    Parser(const QString& text, const QString& file, QList<ImportFinding>* findings)
        : m_file(file), m_findings(findings) {
        parse(text);
    }

    QList<Expr> exprs;
    QList<int> top;

private:
    void report(int line, const QString& message) {
        if (m_findings->size() < 1000)
            m_findings->append({{m_file, line}, message});
    }

    void parse(const QString& text) {
        QList<int> open; // the lists being read
        const qsizetype n = text.size();
        int line = 1;
        qsizetype i = 0;
        const auto add = [&](Expr e) {
            exprs.append(std::move(e));
            const int index = static_cast<int>(exprs.size() - 1);
            if (open.isEmpty())
                top.append(index);
            else
                exprs[open.last()].items.append(index);
            return index;
        };
        bool tooDeep = false;
        while (i < n) {
            const QChar c = text[i];
            if (c == u'\n') {
                ++line;
                ++i;
            } else if (c.isSpace()) {
                ++i;
            } else if (c == u';' && i + 1 < n && text[i + 1] == u';') {
                while (i < n && text[i] != u'\n')
                    ++i;
            } else if (c == u'#' && i + 1 < n && text[i + 1] == u'|') {
                const int start = line;
                i += 2;
                bool closed = false;
                while (i < n) {
                    if (text[i] == u'|' && i + 1 < n && text[i + 1] == u'#') {
                        i += 2;
                        closed = true;
                        break;
                    }
                    if (text[i] == u'\n')
                        ++line;
                    ++i;
                }
                if (!closed) {
                    report(start, tr("a comment opened here is never closed; the rest of the "
                                     "file is not read"));
                    break;
                }
            } else if (c == u'(') {
                ++i;
                if (open.size() >= kMaxNesting) {
                    if (!tooDeep)
                        report(line, tr("lists nested more than %1 deep; the rest is not read")
                                         .arg(kMaxNesting));
                    tooDeep = true;
                    open.clear();
                    break;
                }
                Expr e;
                e.list = true;
                e.line = line;
                open.append(add(e));
            } else if (c == u')') {
                ++i;
                if (open.isEmpty())
                    report(line, tr("a \")\" that closes nothing"));
                else
                    open.removeLast();
            } else if (c == u'"') {
                const int start = line;
                const qsizetype from = ++i;
                while (i < n && text[i] != u'"') {
                    if (text[i] == u'\n')
                        ++line;
                    ++i;
                }
                if (i >= n) {
                    report(start, tr("a string opened here is never closed"));
                    break;
                }
                Expr e;
                e.atom = text.mid(from, i - from);
                e.line = start;
                add(e);
                ++i;
            } else {
                const qsizetype from = i;
                while (i < n && !text[i].isSpace() && text[i] != u'(' && text[i] != u')')
                    ++i;
                Expr e;
                e.atom = text.mid(from, i - from);
                e.line = line;
                add(e);
            }
        }
        for (int o : open)
            report(exprs[o].line, tr("the list opened here is never closed"));
    }

    QString m_file;
    QList<ImportFinding>* m_findings;
};

class Reader {
public:
    Reader(const KeymapSource& source, Keymap* keymap)
        : m_source(source), m_keymap(keymap),
          m_p(QString::fromUtf8(source.bytes), source.file, &keymap->findings) {}

    void read() {
        // Names first: the layers, the aliases and the chord groups.
        for (int t : m_p.top) {
            const Expr& e = m_p.exprs[t];
            const QString head = headOf(e);
            if (head == QLatin1String("deflayer") && e.items.size() >= 2)
                m_layerIndex.insert(atomAt(e, 1), static_cast<int>(m_layerIndex.size()));
            else if (head == QLatin1String("defalias")) {
                for (qsizetype i = 1; i + 1 < e.items.size(); i += 2)
                    m_aliases.insert(atomAt(e, i), e.items[i + 1]);
            } else if (head == QLatin1String("defchords") && e.items.size() >= 3)
                m_groups.insert(atomAt(e, 1), t);
        }
        for (int t : m_p.top) {
            const Expr& e = m_p.exprs[t];
            const QString head = headOf(e);
            if (head == QLatin1String("defsrc")) {
                for (qsizetype i = 1; i < e.items.size(); ++i)
                    m_source_keys << atomAt(e, i);
            } else if (head == QLatin1String("deflayer")) {
                readLayer(e);
            } else if (head == QLatin1String("defchordsv2") ||
                       head == QLatin1String("defchordsv2-experimental")) {
                readChordsV2(e);
            } else if (head == QLatin1String("include")) {
                m_keymap->findings.append(
                    {site(e), tr("(include %1) is not read; its definitions are left out")
                                  .arg(atomAt(e, 1))});
            } else if (!e.list) {
                m_keymap->findings.append(
                    {site(e), tr("\"%1\" outside any list; skipped").arg(e.atom)});
            }
        }
    }

private:
    SourceSite site(const Expr& e) const { return {m_source.file, e.line}; }

    QString headOf(const Expr& e) const {
        return e.list && !e.items.isEmpty() && !m_p.exprs[e.items[0]].list
                   ? m_p.exprs[e.items[0]].atom
                   : QString();
    }
    QString atomAt(const Expr& e, qsizetype i) const {
        return i < e.items.size() && !m_p.exprs[e.items[i]].list ? m_p.exprs[e.items[i]].atom
                                                                 : QString();
    }
    QString textOf(const Expr& e, int depth = 0) const {
        if (!e.list)
            return e.atom;
        if (depth > 4)
            return QStringLiteral("(…)");
        QStringList parts;
        for (int i : e.items)
            parts << textOf(m_p.exprs[i], depth + 1);
        return u'(' + parts.join(u' ') + u')';
    }

    KeymapBinding unreadable(const Expr& e, const QString& why) const {
        KeymapBinding b;
        b.kind = KeymapBinding::Unreadable;
        b.text = tr("%1 (%2)").arg(textOf(e), why);
        b.site = site(e);
        return b;
    }

    // A key name with kanata's S- prefix for Shift.
    std::optional<NamedKey> key(QString name) const {
        bool shift = false;
        if (name.startsWith(QLatin1String("S-")) && name.size() > 2) {
            shift = true;
            name = name.mid(2);
        }
        auto named = firmwareKeyNamed(KeySpelling::Kanata, name);
        if (named)
            named->shift = named->shift || shift;
        return named;
    }

    KeymapBinding action(int index, int depth = 0) const {
        const Expr& e = m_p.exprs[index];
        KeymapBinding b;
        b.site = site(e);
        b.text = textOf(e);
        if (depth > 16)
            return unreadable(e, tr("aliases that refer to each other"));
        if (!e.list) {
            if (e.atom == QLatin1String("XX") || e.atom == QLatin1String("✗") ||
                e.atom == QLatin1String("∅") || e.atom == QLatin1String("•"))
                return b;
            if (e.atom == QLatin1String("_") || e.atom == QLatin1String("‗") ||
                e.atom == QLatin1String("≝")) {
                b.kind = KeymapBinding::Transparent;
                return b;
            }
            if (e.atom.startsWith(u'@')) {
                const int target = m_aliases.value(e.atom.mid(1), -1);
                if (target < 0)
                    return unreadable(e, tr("no defalias of that name"));
                KeymapBinding aliased = action(target, depth + 1);
                aliased.site = b.site;
                return aliased;
            }
            const auto k = key(e.atom);
            if (!k)
                return unreadable(e, tr("an action the table cannot hold"));
            b.output = {FirmwareOutput::Key, k->key, k->shift};
            return b;
        }
        const QString head = headOf(e);
        if (head.startsWith(QLatin1String("one-shot")) && e.items.size() == 3) {
            const Expr& inner = m_p.exprs[e.items[2]];
            if (headOf(inner) == QLatin1String("layer-while-held") ||
                headOf(inner) == QLatin1String("layer-toggle")) {
                const int layer = m_layerIndex.value(atomAt(inner, 1), -1);
                if (layer < 0)
                    return unreadable(e, tr("no deflayer of that name"));
                b.output = {FirmwareOutput::ShiftLayer, nullptr, false};
                b.layer = layer;
                return b;
            }
            const auto k = inner.list ? std::nullopt : key(inner.atom);
            if (!k || !k->key->isModifier())
                return unreadable(e, tr("a one-shot of something other than a modifier or a "
                                        "layer"));
            b.output = {FirmwareOutput::OneShotModifier, k->key, k->shift};
            return b;
        }
        return unreadable(e, tr("an action the table cannot hold"));
    }

    void readLayer(const Expr& e) {
        KeymapLayer layer;
        layer.name = atomAt(e, 1);
        const qsizetype cells = e.items.size() - 2;
        if (cells != m_source_keys.size())
            m_keymap->findings.append({site(e), tr("deflayer %1 has %2 keys, defsrc has %3")
                                                    .arg(layer.name)
                                                    .arg(cells)
                                                    .arg(m_source_keys.size())});
        // Chord keys of the layer, per group: the positions that send them.
        QMap<QString, QHash<QString, QString>> chordKeys;
        for (qsizetype i = 0; i < cells && i < m_source_keys.size(); ++i) {
            const int item = e.items[i + 2];
            const Expr& cell = m_p.exprs[item];
            const QString position = m_source_keys[i];
            if (headOf(cell) == QLatin1String("chord") && cell.items.size() == 3) {
                chordKeys[atomAt(cell, 1)].insert(atomAt(cell, 2), position);
                continue;
            }
            layer.keys.insert(position, action(item));
        }
        const int layerIndex = static_cast<int>(m_keymap->layers.size());
        // The chords of each group that the layer sends into.
        for (auto g = chordKeys.constBegin(); g != chordKeys.constEnd(); ++g) {
            const int groupIndex = m_groups.value(g.key(), -1);
            if (groupIndex < 0) {
                m_keymap->findings.append(
                    {site(e), tr("deflayer %1 sends keys to the chord group %2, which no "
                                 "defchords defines")
                                  .arg(layer.name, g.key())});
                continue;
            }
            const Expr& group = m_p.exprs[groupIndex];
            for (qsizetype i = 3; i + 1 < group.items.size(); i += 2) {
                const Expr& keys = m_p.exprs[group.items[i]];
                KeymapCombo combo;
                combo.layers = {layerIndex};
                combo.binding = action(group.items[i + 1]);
                combo.binding.site = site(keys);
                bool known = keys.list;
                for (int k : keys.items) {
                    const QString name = m_p.exprs[k].atom;
                    if (!g->contains(name)) {
                        known = false;
                        break;
                    }
                    combo.positions << g->value(name);
                }
                if (!known) {
                    m_keymap->findings.append(
                        {site(keys), tr("the chord %1 of group %2 uses a key that layer %3 "
                                        "does not send to it; left out")
                                         .arg(textOf(keys), g.key(), layer.name)});
                    continue;
                }
                if (combo.positions.size() == 1)
                    layer.keys.insert(combo.positions[0], combo.binding);
                else
                    m_keymap->combos.append(combo);
            }
        }
        m_keymap->layers.append(layer);
    }

    // (defchordsv2 (keys) action timeout release-behaviour (disabled layers) ...)
    void readChordsV2(const Expr& e) {
        for (qsizetype i = 1; i + 4 < e.items.size(); i += 5) {
            const Expr& keys = m_p.exprs[e.items[i]];
            KeymapCombo combo;
            combo.binding = action(e.items[i + 1]);
            combo.binding.site = site(keys);
            for (int k : keys.items)
                combo.positions << m_p.exprs[k].atom;
            // Every layer but the disabled ones.
            const Expr& disabled = m_p.exprs[e.items[i + 4]];
            QList<int> off;
            for (int d : disabled.items)
                off << m_layerIndex.value(m_p.exprs[d].atom, -1);
            for (int l = 0; l < m_layerIndex.size(); ++l) {
                if (!off.contains(l))
                    combo.layers << l;
            }
            if (!keys.list)
                m_keymap->findings.append(
                    {site(keys), tr("a chord's keys are not a list; left out")});
            else
                m_keymap->combos.append(combo);
        }
        if ((e.items.size() - 1) % 5 != 0)
            m_keymap->findings.append(
                {site(e), tr("defchordsv2 takes its chords in fives (keys, action, timeout, "
                             "release behaviour, disabled layers); the last is incomplete and "
                             "left out")});
    }

    const KeymapSource& m_source;
    Keymap* m_keymap;
    Parser m_p;
    QStringList m_source_keys;
    QHash<QString, int> m_layerIndex;
    QHash<QString, int> m_aliases;
    QHash<QString, int> m_groups;
};

} // namespace

Keymap readKanataConfig(const KeymapSource& source) {
    Keymap keymap;
    Reader reader(source, &keymap);
    reader.read();
    return keymap;
}

} // namespace chordmap
