// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a QMK keymap.c: the LAYOUT layers of keymaps[], combos as PROGMEM
// arrays with key_combos[] or as combos.def's COMB lines, and what the
// keymap's own keycodes do in process_record_user.
#include "tabletool/import/ctokens.h"
#include "tabletool/import/keynames.h"
#include "tabletool/import/qmkkeycodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

// One token stream with its brackets matched.
class Tokens {
public:
    explicit Tokens(PreprocessedSource source, QList<ImportFinding>* findings)
        : pre(std::move(source)), t(pre.tokens) {
        match.fill(-1, t.size());
        QList<qsizetype> open;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i].is("(") || t[i].is("[") || t[i].is("{")) {
                open.append(i);
            } else if (t[i].is(")") || t[i].is("]") || t[i].is("}")) {
                if (open.isEmpty() || !closes(t[open.last()], t[i])) {
                    findings->append(
                        {pre.site(t[i]), tr("\"%1\" closes nothing here").arg(t[i].text)});
                    continue;
                }
                match[open.last()] = i;
                match[i] = open.last();
                open.removeLast();
            }
        }
        for (qsizetype o : open)
            findings->append(
                {pre.site(t[o]), tr("\"%1\" opened here is never closed").arg(t[o].text)});
    }

    static bool closes(const CToken& open, const CToken& close) {
        return (open.is("(") && close.is(")")) || (open.is("[") && close.is("]")) ||
               (open.is("{") && close.is("}"));
    }

    // The tokens strictly inside the bracket at `open`.
    QList<CToken> inside(qsizetype open) const {
        if (open < 0 || open >= t.size() || match[open] < open)
            return {};
        return t.mid(open + 1, match[open] - open - 1);
    }
    SourceSite site(qsizetype i) const {
        return t.isEmpty() ? SourceSite{pre.files.value(0), 1}
                           : pre.site(t[std::min(i, t.size() - 1)]);
    }

    PreprocessedSource pre;
    const QList<CToken>& t;
    QList<qsizetype> match;
};

// The interpreter of process_record_user's cases: what a keycode of the
// keymap's own sends, plainly and when the keymap finds the Shift layer on.
class Actions {
public:
    Actions(const Tokens& tokens, const QmkNames& names) : m_s(tokens), m_names(names) {
        // The keymap's own functions, whose bodies a case may call.
        for (qsizetype i = 0; i + 1 < m_s.t.size(); ++i) {
            if (m_s.t[i].kind == CToken::Identifier && m_s.t[i + 1].is("(") &&
                m_s.match[i + 1] > 0) {
                const qsizetype close = m_s.match[i + 1];
                if (close + 1 < m_s.t.size() && m_s.t[close + 1].is("{") &&
                    m_s.match[close + 1] > 0 && (i == 0 || !m_s.t[i - 1].is("="))) {
                    m_functions.insert(m_s.t[i].text, close + 1);
                    i = m_s.match[close + 1];
                }
            }
        }
    }

    // Flags that a function of the keymap turns into a one-shot layer (the
    // export sets one at the Shift chord's press and switches the layer on at
    // its release): each with the layer.
    void findLayerFlags() {
        for (auto f = m_functions.constBegin(); f != m_functions.constEnd(); ++f) {
            const qsizetype body = *f;
            const qsizetype end = m_s.match[body];
            std::optional<long long> layer;
            for (qsizetype i = body + 1; i + 1 < end; ++i) {
                if ((m_s.t[i].isWord("set_oneshot_layer") || m_s.t[i].isWord("layer_on")) &&
                    m_s.t[i + 1].is("(")) {
                    const QList<QList<CToken>> args = splitArguments(m_s.inside(i + 1));
                    if (!args.isEmpty())
                        layer = layerNumber(args[0]);
                }
            }
            if (!layer)
                continue;
            for (qsizetype i = body + 1; i < end; ++i) {
                if (m_s.t[i].kind == CToken::Identifier && !m_layerFlags.contains(m_s.t[i].text))
                    m_layerFlags.insert(m_s.t[i].text, static_cast<int>(*layer));
            }
        }
    }

    std::optional<long long> layerNumber(const QList<CToken>& layer) const {
        bool ok = false;
        const long long n = layer.size() == 1 ? layer[0].text.toLongLong(&ok, 0) : 0;
        if (ok && n >= 0 && n <= 255)
            return n;
        if (layer.size() == 1 && m_names.numbers.contains(layer[0].text)) {
            const long long v = m_names.numbers.value(layer[0].text);
            if (v >= 0 && v <= 255)
                return v;
        }
        return std::nullopt;
    }

    void readCases() {
        findLayerFlags();
        const qsizetype body = m_functions.value(QStringLiteral("process_record_user"), -1);
        if (body < 0)
            return;
        const qsizetype end = m_s.match[body];
        for (qsizetype i = body + 1; i < end; ++i) {
            if (!m_s.t[i].isWord("case"))
                continue;
            qsizetype colon = i + 1;
            while (colon < end && !m_s.t[colon].is(":"))
                ++colon;
            const QString keycode = keycodeText(m_s.t.mid(i + 1, colon - i - 1));
            // The case runs on up to the next case, default or the switch's end.
            qsizetype stop = colon + 1;
            while (stop < end && !m_s.t[stop].isWord("case") && !m_s.t[stop].isWord("default") &&
                   !m_s.t[stop].is("}")) {
                if ((m_s.t[stop].is("{") || m_s.t[stop].is("(")) && m_s.match[stop] > stop)
                    stop = m_s.match[stop];
                ++stop;
            }
            Result result;
            run(colon + 1, stop, false, &result, 0);
            QmkCustomKey key;
            key.plain = result.binding(false, m_s.site(i));
            // A case that does not ask whether the Shift layer is on does
            // the same on it.
            key.shifted = result.branched ? result.binding(true, m_s.site(i)) : key.plain;
            m_custom.insert(keycode, key);
            i = stop - 1;
        }
    }

    const QHash<QString, QmkCustomKey>& custom() const { return m_custom; }

private:
    struct Result {
        QList<KeymapBinding> plain, shifted;
        QStringList unreadablePlain, unreadableShifted;
        bool branched = false;
        KeymapBinding binding(bool shift, const SourceSite& site) const {
            const QList<KeymapBinding>& list = shift ? shifted : plain;
            const QStringList& bad = shift ? unreadableShifted : unreadablePlain;
            KeymapBinding b;
            b.site = site;
            if (!bad.isEmpty()) {
                b.kind = KeymapBinding::Unreadable;
                b.text = bad.join(QStringLiteral(", "));
            } else if (list.size() > 1) {
                b.kind = KeymapBinding::Unreadable;
                b.text = tr("process_record_user sends more than one key");
            } else if (list.size() == 1) {
                b = list[0];
                b.site = site;
            }
            return b;
        }
    };

    // The end of the statement that starts at `i` (one past it).
    qsizetype statementEnd(qsizetype i, qsizetype end) const {
        if (i < end && m_s.t[i].is("{") && m_s.match[i] > i)
            return m_s.match[i] + 1;
        while (i < end && !m_s.t[i].is(";")) {
            if ((m_s.t[i].is("(") || m_s.t[i].is("{")) && m_s.match[i] > i)
                i = m_s.match[i];
            ++i;
        }
        return std::min(i + 1, end);
    }

    void run(qsizetype i, qsizetype end, bool shift, Result* r, int depth) {
        if (depth > 8)
            return;
        while (i < end) {
            const CToken& t = m_s.t[i];
            if (t.isWord("if") && i + 1 < end && m_s.t[i + 1].is("(") && m_s.match[i + 1] > i) {
                const qsizetype close = m_s.match[i + 1];
                const QList<CToken> condition = m_s.inside(i + 1);
                const QString text = keycodeText(condition);
                const qsizetype thenEnd = statementEnd(close + 1, end);
                qsizetype elseStart = -1, elseEnd = thenEnd;
                if (thenEnd < end && m_s.t[thenEnd].isWord("else")) {
                    elseStart = thenEnd + 1;
                    elseEnd = statementEnd(elseStart, end);
                }
                if (text.contains(QLatin1String("pressed"))) {
                    run(close + 1, thenEnd, shift, r, depth + 1);
                    if (elseStart >= 0)
                        run(elseStart, elseEnd, shift, r, depth + 1);
                } else if (text.contains(QLatin1String("shift"), Qt::CaseInsensitive)) {
                    const bool negated = text.startsWith(u'!');
                    r->branched = true;
                    run(close + 1, thenEnd, !negated, r, depth + 1);
                    if (elseStart >= 0)
                        run(elseStart, elseEnd, negated, r, depth + 1);
                } else {
                    (shift ? r->unreadableShifted : r->unreadablePlain)
                        << tr("depends on %1").arg(text);
                }
                i = elseEnd;
                continue;
            }
            if (t.isWord("return")) {
                i = statementEnd(i, end);
                continue;
            }
            // FLAG = true, where a function switches a layer on for FLAG.
            if (t.kind == CToken::Identifier && i + 2 < end && m_s.t[i + 1].is("=") &&
                m_s.t[i + 2].isWord("true") && m_layerFlags.contains(t.text)) {
                KeymapBinding b;
                b.site = m_s.site(i);
                b.output = {FirmwareOutput::ShiftLayer, nullptr, false};
                b.layer = m_layerFlags.value(t.text);
                (shift ? r->shifted : r->plain) << b;
                i = statementEnd(i, end);
                continue;
            }
            if (t.kind == CToken::Identifier && i + 1 < end && m_s.t[i + 1].is("(") &&
                m_s.match[i + 1] > i) {
                call(i, shift, r, depth);
                i = m_s.match[i + 1] + 1;
                continue;
            }
            ++i;
        }
    }

    void call(qsizetype i, bool shift, Result* r, int depth) {
        const QString f = m_s.t[i].text;
        const QList<QList<CToken>> args = splitArguments(m_s.inside(i + 1));
        QList<KeymapBinding>& outputs = shift ? r->shifted : r->plain;
        QStringList& bad = shift ? r->unreadableShifted : r->unreadablePlain;
        const SourceSite site = m_s.site(i);
        if (f == QLatin1String("tap_code16") || f == QLatin1String("tap_code") ||
            f == QLatin1String("register_code16") || f == QLatin1String("register_code")) {
            const QmkCustomKey key = readQmkKeycode(args.value(0), m_names, site);
            if (key.plain.kind == KeymapBinding::Unreadable)
                bad << key.plain.text;
            else
                outputs << key.plain;
            return;
        }
        if (f == QLatin1String("add_oneshot_mods") || f == QLatin1String("set_oneshot_mods")) {
            // MOD_BIT(KC_LCTL) | MOD_BIT(KC_LSFT), or MOD_LCTL | MOD_LSFT.
            QList<CToken> mods;
            const QList<CToken> all = args.value(0);
            for (qsizetype a = 0; a < all.size(); ++a) {
                if (all[a].isWord("MOD_BIT") && a + 3 < all.size()) {
                    CToken m = all[a + 2];
                    m.text = QStringLiteral("MOD_") + m.text.mid(3);
                    mods << m;
                    a += 3;
                } else if (all[a].kind == CToken::Identifier || all[a].is("|")) {
                    mods << all[a];
                }
            }
            CToken osm = m_s.t[i];
            osm.text = QStringLiteral("OSM");
            CToken open = osm, close = osm;
            open.text = QStringLiteral("(");
            open.kind = close.kind = CToken::Punct;
            close.text = QStringLiteral(")");
            QList<CToken> expression{osm, open};
            expression << mods << close;
            const QmkCustomKey key = readQmkKeycode(expression, m_names, site);
            if (key.plain.kind == KeymapBinding::Unreadable)
                bad << tr("%1 (a modifier the table has no name for)").arg(f);
            else
                outputs << key.plain;
            return;
        }
        if (f == QLatin1String("set_oneshot_layer") || f == QLatin1String("layer_on")) {
            const auto n = layerNumber(args.value(0));
            if (!n) {
                bad << tr("%1 of a layer that is no number").arg(f);
                return;
            }
            KeymapBinding b;
            b.site = site;
            b.output = {FirmwareOutput::ShiftLayer, nullptr, false};
            b.layer = static_cast<int>(*n);
            outputs << b;
            return;
        }
        static const QStringList quiet = {QStringLiteral("unregister_code16"),
                                          QStringLiteral("unregister_code"),
                                          QStringLiteral("clear_oneshot_layer_state"),
                                          QStringLiteral("reset_oneshot_layer"),
                                          QStringLiteral("layer_off"),
                                          QStringLiteral("layer_state_is"),
                                          QStringLiteral("clear_oneshot_mods"),
                                          QStringLiteral("send_keyboard_report"),
                                          QStringLiteral("clear_mods"),
                                          QStringLiteral("get_oneshot_layer")};
        if (quiet.contains(f))
            return;
        if (const qsizetype body = m_functions.value(f, -1); body >= 0 && depth < 4) {
            run(body + 1, m_s.match[body], shift, r, depth + 1);
            return;
        }
        bad << tr("calls %1").arg(f);
    }

    const Tokens& m_s;
    const QmkNames& m_names;
    QHash<QString, qsizetype> m_functions;
    QHash<QString, int> m_layerFlags;
    QHash<QString, QmkCustomKey> m_custom;
};

// Enumerators with the values C gives them; those counted from a name the
// file does not define (SAFE_RANGE) are the keymap's own keycodes.
void readEnums(const Tokens& s, QmkNames* names, QStringList* ownKeycodes) {
    for (qsizetype i = 0; i < s.t.size(); ++i) {
        if (!s.t[i].isWord("enum"))
            continue;
        qsizetype open = i + 1;
        while (open < s.t.size() && open < i + 3 && !s.t[open].is("{"))
            ++open;
        if (open >= s.t.size() || !s.t[open].is("{"))
            continue;
        long long value = -1;
        bool known = true;
        for (const QList<CToken>& item : splitArguments(s.inside(open))) {
            if (item.isEmpty() || item[0].kind != CToken::Identifier)
                continue;
            if (item.size() >= 3 && item[1].is("=")) {
                bool ok = false;
                const long long v = item[2].text.toLongLong(&ok, 0);
                if (ok && item.size() == 3) {
                    value = v;
                    known = true;
                } else if (item.size() == 3 && names->numbers.contains(item[2].text)) {
                    value = names->numbers.value(item[2].text);
                    known = true;
                } else {
                    known = false;
                }
            } else {
                ++value;
            }
            if (known)
                names->numbers.insert(item[0].text, value);
            else
                *ownKeycodes << item[0].text;
        }
        i = s.match[open] > open ? s.match[open] : open;
    }
}

// The bracket after `name` ... "=" in a declaration such as
// "keymaps[][MATRIX_ROWS][MATRIX_COLS] = {": the index of its "{".
qsizetype initializerOf(const Tokens& s, const char* name) {
    for (qsizetype i = 0; i + 1 < s.t.size(); ++i) {
        if (!s.t[i].isWord(name))
            continue;
        qsizetype j = i + 1;
        while (j < s.t.size() && s.t[j].is("[") && s.match[j] > j)
            j = s.match[j] + 1;
        if (j + 1 < s.t.size() && s.t[j].is("=") && s.t[j + 1].is("{"))
            return j + 1;
    }
    return -1;
}

std::optional<long long> numberOf(const QList<CToken>& tokens, const QmkNames& names) {
    if (tokens.size() != 1)
        return std::nullopt;
    bool ok = false;
    const long long v = tokens[0].text.toLongLong(&ok, 0);
    if (ok)
        return v;
    if (names.numbers.contains(tokens[0].text))
        return names.numbers.value(tokens[0].text);
    return std::nullopt;
}

struct RawCombo {
    QList<QList<CToken>> keys;
    QList<CToken> output;
    bool substitution = false; // SUBS or COMBO_ACTION: nothing a table holds
    QString what;
    SourceSite site;
};

// The combos of a stream: PROGMEM arrays named in key_combos[], and COMB,
// SUBS and TOGG lines of combos.def.
void readCombos(const Tokens& s, QList<RawCombo>* combos, QList<ImportFinding>* findings) {
    QHash<QString, std::pair<QList<QList<CToken>>, SourceSite>> arrays;
    for (qsizetype i = 0; i + 3 < s.t.size(); ++i) {
        // NAME [ ] = { ..., COMBO_END }
        if (s.t[i].kind == CToken::Identifier && s.t[i + 1].is("[") && s.t[i + 2].is("]") &&
            s.t[i + 3].is("=") && i + 4 < s.t.size() && s.t[i + 4].is("{")) {
            QList<QList<CToken>> keys;
            bool ended = false;
            for (const QList<CToken>& item : splitArguments(s.inside(i + 4))) {
                if (item.size() == 1 && item[0].isWord("COMBO_END")) {
                    ended = true;
                    break;
                }
                keys << item;
            }
            if (ended)
                arrays.insert(s.t[i].text, {keys, s.site(i)});
        }
    }
    const qsizetype list = initializerOf(s, "key_combos");
    if (list >= 0) {
        for (const QList<CToken>& entry : splitArguments(s.inside(list))) {
            qsizetype k = 0;
            if (!entry.isEmpty() && entry[0].is("[")) { // [NAME] = COMBO(...)
                while (k < entry.size() && !entry[k].is("="))
                    ++k;
                ++k;
            }
            if (k + 1 >= entry.size() || !entry[k + 1].is("("))
                continue;
            const QString macro = entry[k].text;
            QList<CToken> inner = entry.mid(k + 2);
            if (!inner.isEmpty())
                inner.removeLast();
            const QList<QList<CToken>> args = splitArguments(inner);
            RawCombo combo;
            combo.site = s.pre.site(entry[k]);
            const QString array = args.value(0).isEmpty() ? QString() : args[0][0].text;
            if (!arrays.contains(array)) {
                findings->append({combo.site, tr("%1 names %2, which is no combo array of keys "
                                                 "ending in COMBO_END; left out")
                                                  .arg(macro, array)});
                continue;
            }
            combo.keys = arrays.value(array).first;
            if (macro == QLatin1String("COMBO")) {
                combo.output = args.value(1);
            } else {
                combo.substitution = true;
                combo.what = tr("%1, whose action is code").arg(macro);
            }
            combos->append(combo);
        }
    }
    for (qsizetype i = 0; i + 1 < s.t.size(); ++i) {
        const bool comb = s.t[i].isWord("COMB");
        const bool other = s.t[i].isWord("SUBS") || s.t[i].isWord("TOGG");
        if (!(comb || other) || !s.t[i + 1].is("(") || !s.t[i].lineStart)
            continue;
        const QList<QList<CToken>> args = splitArguments(s.inside(i + 1));
        RawCombo combo;
        combo.site = s.site(i);
        combo.keys = args.mid(2);
        if (comb) {
            combo.output = args.value(1);
        } else {
            combo.substitution = true;
            combo.what = tr("%1, which types a string or switches a layer").arg(s.t[i].text);
        }
        combos->append(combo);
    }
}

PreprocessedSource preprocessFile(const KeymapSource& source, const QString& path,
                                  QList<ImportFinding>* findings) {
    KeymapSource other = source;
    other.path = path;
    other.file = QFileInfo(path).fileName();
    QString error;
    const auto bytes = source.readInclude(path, &error);
    if (!bytes) {
        findings->append({{source.file, 1}, tr("%1 cannot be read: %2").arg(other.file, error)});
        return {};
    }
    other.bytes = *bytes;
    return preprocess(other);
}

} // namespace

Keymap readQmkKeymap(const KeymapSource& source) {
    Keymap keymap;
    const bool isDef = source.file.endsWith(QLatin1String(".def"), Qt::CaseInsensitive);
    const QString folder =
        source.path.isEmpty() ? QString() : QFileInfo(source.path).absolutePath();
    // The keymap (for the layers) and combos.def, when one names the other.
    PreprocessedSource main;
    PreprocessedSource def;
    if (isDef) {
        def = preprocess(source);
        keymap.findings = def.findings;
        const QString beside = QDir(folder).filePath(QStringLiteral("keymap.c"));
        if (folder.isEmpty() || !source.readInclude || !QFileInfo::exists(beside)) {
            keymap.findings.append(
                {{source.file, 1},
                 tr("combos.def names keycodes, which need the layers of keymap.c to find "
                    "their keys, and there is no keymap.c beside it")});
            return keymap;
        }
        main = preprocessFile(source, beside, &keymap.findings);
    } else {
        main = preprocess(source);
        keymap.findings = main.findings;
        bool usesDef = false;
        for (const QString& name : main.includesLeftAlone)
            usesDef = usesDef || name.endsWith(QLatin1String("keymap_combo.h"));
        const QString beside = QDir(folder).filePath(QStringLiteral("combos.def"));
        if (usesDef && !folder.isEmpty() && source.readInclude && QFileInfo::exists(beside))
            def = preprocessFile(source, beside, &keymap.findings);
    }
    const Tokens s(std::move(main), &keymap.findings);
    keymap.findings.append(def.findings);
    const Tokens d(std::move(def), &keymap.findings);

    QmkNames names;
    QStringList ownKeycodes;
    readEnums(s, &names, &ownKeycodes);
    Actions actions(s, names);
    actions.readCases();
    names.custom = actions.custom();

    // The layers: [INDEX] = LAYOUT...(keycodes) or LAYOUT...(keycodes) in order.
    QHash<QString, QStringList> placesOf; // keycode -> places on the base layer
    const qsizetype layers = initializerOf(s, "keymaps");
    if (layers < 0)
        keymap.findings.append({{source.file, 1}, tr("no keymaps[] with LAYOUT layers")});
    else {
        long long next = 0;
        for (const QList<CToken>& entry : splitArguments(s.inside(layers))) {
            qsizetype k = 0;
            long long index = next;
            if (!entry.isEmpty() && entry[0].is("[")) {
                qsizetype close = 1;
                while (close < entry.size() && !entry[close].is("]"))
                    ++close;
                const auto n = numberOf(entry.mid(1, close - 1), names);
                if (!n || *n < 0 || *n > 255) {
                    keymap.findings.append(
                        {s.pre.site(entry[0]), tr("a layer index that is no number; left out")});
                    continue;
                }
                index = *n;
                k = close + 2;
            }
            next = index + 1;
            if (k + 1 >= entry.size() || !entry[k].text.startsWith(QLatin1String("LAYOUT")) ||
                !entry[k + 1].is("(") || !entry.last().is(")")) {
                if (!entry.isEmpty())
                    keymap.findings.append(
                        {s.pre.site(entry[std::min<qsizetype>(k, entry.size() - 1)]),
                         tr("a layer that is no LAYOUT macro; left out")});
                continue;
            }
            while (keymap.layers.size() <= index)
                keymap.layers.append(KeymapLayer());
            KeymapLayer& layer = keymap.layers[index];
            layer.name = QString::number(index);
            const QList<QList<CToken>> keys =
                splitArguments(entry.mid(k + 2, entry.size() - k - 3));
            for (qsizetype p = 0; p < keys.size(); ++p) {
                const SourceSite site =
                    keys[p].isEmpty() ? s.pre.site(entry[k]) : s.pre.site(keys[p][0]);
                const QmkCustomKey key = readQmkKeycode(keys[p], names, site);
                layer.keys.insert(QString::number(p), key.plain);
                if (index != source.baseLayer)
                    continue;
                if (key.shifted)
                    keymap.whileShifted.keys.insert(QString::number(p), *key.shifted);
                const QString text = keycodeText(keys[p]);
                static const QStringList none = {
                    QStringLiteral("KC_NO"),   QStringLiteral("XXXXXXX"),
                    QStringLiteral("KC_NONE"), QStringLiteral("KC_TRNS"),
                    QStringLiteral("_______"), QStringLiteral("KC_TRANSPARENT")};
                if (!none.contains(text))
                    placesOf[text].append(QString::number(p));
            }
        }
    }

    // Combos are keycodes; they are found on the keys of the base layer.
    QList<RawCombo> raw;
    readCombos(s, &raw, &keymap.findings);
    readCombos(d, &raw, &keymap.findings);
    for (const RawCombo& r : raw) {
        KeymapCombo combo;
        bool usable = true;
        for (const QList<CToken>& key : r.keys) {
            const QString text = keycodeText(key);
            QStringList places = placesOf.value(text);
            std::sort(places.begin(), places.end(),
                      [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
            if (places.size() != 1) {
                keymap.findings.append(
                    {r.site, places.isEmpty()
                                 ? tr("the combo's key %1 is on no key of layer %2; left out")
                                       .arg(text)
                                       .arg(source.baseLayer)
                                 : tr("the combo's key %1 is on %2 keys of layer %3 (places %4), "
                                      "so its keys are not known; left out")
                                       .arg(text)
                                       .arg(places.size())
                                       .arg(source.baseLayer)
                                       .arg(places.join(QStringLiteral(", ")))});
                usable = false;
                break;
            }
            combo.positions << places[0];
        }
        if (!usable)
            continue;
        if (r.substitution) {
            combo.binding.kind = KeymapBinding::Unreadable;
            combo.binding.text = r.what;
            combo.binding.site = r.site;
            keymap.combos.append(combo);
            continue;
        }
        const QmkCustomKey key = readQmkKeycode(r.output, names, r.site);
        combo.binding = key.plain;
        if (key.shifted) {
            combo.layers = {source.baseLayer};
            KeymapCombo shifted = combo;
            shifted.layers = {kShiftLayer};
            shifted.binding = *key.shifted;
            keymap.combos.append(combo);
            keymap.combos.append(shifted);
            continue;
        }
        keymap.combos.append(combo);
    }
    return keymap;
}

} // namespace chordmap
