// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ZMK export, checked with the devicetree tools a ZMK build uses: the
// keymap is preprocessed with cpp against the test's stand-ins for ZMK's
// headers and compiled with dtc; the compiled tree is read back and run in
// the test's model of ZMK's combos and sticky keys (below), where every
// chord of the fixture, alone and after the Shift chord, must send what
// Test types. The model's own rules are checked on small keymaps written
// here, so that a model that stops following ZMK fails.
#include "support/coremain.h"
#include "tabletool/firmware/fixture.h"
#include "tabletool/toolprocess.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

// A devicetree as dtc prints it: per node path its cells, strings and
// boolean properties.
struct Node {
    QMap<QString, QList<quint32>> cells;
    QMap<QString, QString> strings;
    QSet<QString> flags;
};
struct Tree {
    QMap<QString, Node> nodes;
    // Kept apart because the map sorts its keys, while a layer's number is its place among the
    // children of /keymap.
    QStringList order; // node paths in the order dtc prints them

    QList<quint32> cells(const QString& node, const QString& property) const {
        return nodes.value(node).cells.value(property);
    }
    QString string(const QString& node, const QString& property) const {
        return nodes.value(node).strings.value(property);
    }
    bool flag(const QString& node, const QString& property) const {
        return nodes.value(node).flags.contains(property);
    }
    QStringList children(const QString& parent) const {
        QStringList result;
        for (const QString& path : order) {
            if (path.startsWith(parent + u'/') && !path.mid(parent.size() + 1).contains(u'/'))
                result << path;
        }
        return result;
    }
};

Tree parseDts(const QString& text) {
    Tree tree;
    QStringList path;
    static const QRegularExpression open(
        QStringLiteral(R"(^\s*(?:[\w-]+:\s*)?([\w,.@+-]+|/)\s*\{\s*$)"));
    static const QRegularExpression cellsProperty(
        QStringLiteral(R"(^\s*([#\w,.-]+)\s*=\s*(<[^;]*>);)"));
    static const QRegularExpression stringProperty(
        QStringLiteral(R"x(^\s*([#\w,.-]+)\s*=\s*"([^"]*)";)x"));
    static const QRegularExpression flagProperty(QStringLiteral(R"(^\s*([#\w,.-]+);\s*$)"));
    static const QRegularExpression group(QStringLiteral(R"(<([^>]*)>)"));
    for (const QString& line : text.split(u'\n')) {
        const QString here = path.join(u'/');
        if (const auto m = open.match(line); m.hasMatch()) {
            path << (m.captured(1) == QLatin1String("/") ? QString() : m.captured(1));
            tree.order << path.join(u'/');
        } else if (line.trimmed() == QLatin1String("};")) {
            path.removeLast();
        } else if (const auto p = cellsProperty.match(line); p.hasMatch()) {
            QList<quint32> cells;
            for (auto g = group.globalMatch(p.captured(2)); g.hasNext();)
                for (const QString& cell : g.next().captured(1).split(u' ', Qt::SkipEmptyParts))
                    cells << cell.toUInt(nullptr, 0);
            tree.nodes[here].cells[p.captured(1)] = cells;
        } else if (const auto s = stringProperty.match(line); s.hasMatch()) {
            tree.nodes[here].strings[s.captured(1)] = s.captured(2);
        } else if (const auto f = flagProperty.match(line); f.hasMatch()) {
            tree.nodes[here].flags.insert(f.captured(1));
        }
    }
    return tree;
}

struct Binding {
    QString node; // the behavior's node path
    QString compatible;
    QList<quint32> params;
};

// The test's model of ZMK with a compiled keymap. Chords are pressed key
// by key, all within the combos' timeout, held, and released in the order
// they went down. What a chord sends is every key that reaches the host,
// joined by '|' ("key:0x08", "key:0x08+shift", "oneshot:0xe0" for a sticky
// modifier), and "shiftlayer" at the end when layer 1 is on once the chord
// is done.
class Zmk {
public:
    // `maxCombosPerKey`: CONFIG_ZMK_COMBO_MAX_COMBOS_PER_KEY of ZMK up to
    // v0.2.1 (5 by default); 0 for none, as later releases size it from the
    // keymap.
    Zmk(const Tree& tree, int maxCombosPerKey) : m_tree(tree) {
        for (const QString& path : tree.order) {
            const QList<quint32> phandle = tree.cells(path, QStringLiteral("phandle"));
            if (!phandle.isEmpty())
                m_behaviors.insert(phandle[0], path);
        }
        m_layers = tree.children(QStringLiteral("/keymap"));
        const QStringList combos = tree.children(QStringLiteral("/combos"));
        for (qsizetype i = 0; i < combos.size(); ++i) {
            Combo combo;
            combo.node = combos[i];
            for (quint32 p : tree.cells(combos[i], QStringLiteral("key-positions")))
                combo.keys << int(p);
            for (quint32 l : tree.cells(combos[i], QStringLiteral("layers")))
                combo.layers << int(l);
            combo.binding = bindings(tree.cells(combos[i], QStringLiteral("bindings"))).value(0);
            combo.virtualPosition = 1000 + int(i);
            m_combos << combo;
        }
        // app/src/combo.c initialize_combo(): each key position keeps its
        // combos sorted by length, then by their order in the tree; when the
        // table of a position is full, the combo that sorts last is left
        // out of it (with only a log line).
        for (int c = 0; c < m_combos.size(); ++c) {
            for (int position : m_combos[c].keys) {
                QList<int>& list = m_lookup[position];
                list << c;
                std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
                    return m_combos[a].keys.size() < m_combos[b].keys.size();
                });
                if (maxCombosPerKey > 0 && list.size() > maxCombosPerKey)
                    m_dropped[position] << m_combos[list.takeLast()].node;
            }
        }
        m_active.insert(0);
    }

    int layerCount() const { return static_cast<int>(m_layers.size()); }
    // The combo nodes at each key position, as ZMK counts them.
    QMap<int, int> combosPerPosition() const {
        QMap<int, int> count;
        for (const Combo& combo : m_combos)
            for (int p : combo.keys)
                ++count[p];
        return count;
    }
    const QMap<int, QStringList>& dropped() const { return m_dropped; }

    QString chord(const QList<int>& positions) {
        m_sent.clear();
        for (int p : positions)
            positionDown(p);
        for (int p : positions)
            positionUp(p);
        if (m_active.contains(1))
            m_sent << QStringLiteral("shiftlayer");
        tidy();
        return m_sent.join(u'|');
    }
    QStringList run(const QList<QList<int>>& chords) {
        QStringList sent;
        for (const QList<int>& c : chords)
            sent << chord(c);
        return sent;
    }

private:
    struct Combo {
        QString node;
        QList<int> keys;
        QList<int> layers; // empty: every layer
        Binding binding;
        int virtualPosition = 0;
    };
    struct Sticky {
        Binding binding;
        int position = 0;
        quint32 param = 0;
        bool timerStarted = false; // its own key is up, it waits for a key
        int modified = -1;         // the usage of the key it now modifies
        bool released = false;
    };

    QList<Binding> bindings(const QList<quint32>& cells) const {
        QList<Binding> result;
        for (qsizetype i = 0; i < cells.size();) {
            Binding b;
            b.node = m_behaviors.value(cells[i]);
            b.compatible = m_tree.string(b.node, QStringLiteral("compatible"));
            const QList<quint32> count = m_tree.cells(b.node, QStringLiteral("#binding-cells"));
            const qsizetype n = count.isEmpty() ? 0 : count[0];
            b.params = cells.mid(i + 1, n);
            result << b;
            i += 1 + n;
        }
        return result;
    }

    int highestLayer() const { return *std::max_element(m_active.begin(), m_active.end()); }

    // ---- app/src/combo.c, position_state_down() and position_state_up().
    bool onLayer(const Combo& combo, int layer) const {
        return combo.layers.isEmpty() || combo.layers.contains(layer);
    }
    // Key presses that the combos hold back, and the combos they may make.
    void positionDown(int position) {
        if (m_candidates.isEmpty()) {
            // setup_candidates_for_first_keypress(): the combos of this
            // position on the highest layer that is on.
            for (int c : m_lookup.value(position))
                if (onLayer(m_combos[c], highestLayer()))
                    m_candidates << c;
            if (m_candidates.isEmpty()) {
                keymapDown(position);
                return;
            }
        } else {
            // filter_candidates(): only combos of this position too.
            const QList<int>& here = m_lookup.value(position);
            m_candidates.removeIf([&](int c) { return !here.contains(c); });
        }
        m_captured << position;
        if (m_candidates.isEmpty()) {
            cleanup();
            return;
        }
        const Combo& first = m_combos[m_candidates[0]];
        const bool complete = m_captured.size() >= first.keys.size();
        if (complete)
            m_fullyPressed = m_candidates[0];
        if (complete && m_candidates.size() == 1)
            cleanup();
    }
    // cleanup(): a fully pressed combo fires; otherwise the held presses go
    // on to the keymap, the first at once and the others raised again, so
    // that they pass the combos anew.
    void cleanup() {
        m_candidates.clear();
        const QList<int> held = m_captured;
        m_captured.clear();
        if (m_fullyPressed >= 0) {
            const int c = m_fullyPressed;
            m_fullyPressed = -1;
            m_activeCombos.insert(c, QSet<int>(held.begin(), held.end()));
            press(m_combos[c].binding, m_combos[c].virtualPosition);
            return;
        }
        for (qsizetype i = 0; i < held.size(); ++i) {
            if (i == 0)
                keymapDown(held[i]);
            else
                positionDown(held[i]);
        }
    }
    void positionUp(int position) {
        if (!m_captured.isEmpty() || m_fullyPressed >= 0)
            cleanup();
        for (auto it = m_activeCombos.begin(); it != m_activeCombos.end(); ++it) {
            if (!it.value().contains(position))
                continue;
            // Without slow-release the combo's behavior is released with its
            // first key.
            const bool first = it.value().size() == m_combos[it.key()].keys.size();
            it.value().remove(position);
            if (first)
                release(m_combos[it.key()].binding, m_combos[it.key()].virtualPosition);
            if (it.value().isEmpty())
                m_activeCombos.erase(it);
            return;
        }
        keymapUp(position);
    }

    // ---- app/src/keymap.c: a key's binding on the highest layer that is
    // on (transparent bindings look further down), kept for its release.
    void keymapDown(int position) {
        for (int layer = highestLayer(); layer >= 0; --layer) {
            if (!m_active.contains(layer))
                continue;
            const QList<Binding> layerBindings =
                bindings(m_tree.cells(m_layers.value(layer), QStringLiteral("bindings")));
            const Binding b = layerBindings.value(position);
            if (b.compatible == QLatin1String("zmk,behavior-transparent"))
                continue;
            m_pressedBinding[position] = b;
            press(b, position);
            return;
        }
    }
    void keymapUp(int position) {
        if (m_pressedBinding.contains(position))
            release(m_pressedBinding.take(position), position);
    }

    // ---- Behaviors.
    void press(const Binding& b, int position) {
        const QString& kind = b.compatible;
        if (kind == QLatin1String("zmk,behavior-key-press")) {
            keycode(b.params.value(0), true, true);
        } else if (kind == QLatin1String("zmk,behavior-momentary-layer")) {
            m_active.insert(int(b.params.value(0)));
        } else if (kind == QLatin1String("zmk,behavior-to-layer")) {
            // zmk_keymap_layer_to(): that layer alone (with the default).
            m_active = {0, int(b.params.value(0))};
        } else if (kind == QLatin1String("zmk,behavior-sticky-key")) {
            stickyDown(b, position);
        } else if (kind != QLatin1String("zmk,behavior-none")) {
            m_sent << QStringLiteral("unknown behavior ") + b.node;
        }
    }
    void release(const Binding& b, int position) {
        const QString& kind = b.compatible;
        if (kind == QLatin1String("zmk,behavior-key-press"))
            keycode(b.params.value(0), false, false);
        else if (kind == QLatin1String("zmk,behavior-momentary-layer"))
            m_active.remove(int(b.params.value(0)));
        else if (kind == QLatin1String("zmk,behavior-sticky-key"))
            stickyUp(position);
    }

    // app/src/behaviors/behavior_sticky_key.c. At its press a sticky key
    // presses what it wraps (&mo for a sticky layer, &kp for a sticky
    // modifier), after releasing one still waiting at the same position; at
    // its release it waits for the next key. Only keycode events end the
    // wait (its listener subscribes to zmk_keycode_state_changed): &none and
    // layer changes do not.
    Binding wrapped(const Sticky& s) const {
        Binding inner = bindings(m_tree.cells(s.binding.node, QStringLiteral("bindings"))).value(0);
        inner.params = {s.param};
        return inner;
    }
    void stickyDown(const Binding& b, int position) {
        for (qsizetype i = 0; i < m_stickies.size(); ++i)
            if (m_stickies[i].position == position && !m_stickies[i].released)
                stickyRelease(m_stickies[i]);
        Sticky s;
        s.binding = b;
        s.position = position;
        s.param = b.params.value(0);
        m_stickies << s;
        const Binding inner = wrapped(s);
        if (inner.compatible == QLatin1String("zmk,behavior-key-press")) {
            m_sent << token(QStringLiteral("oneshot"), s.param);
            keycode(s.param, true, false);
        } else {
            press(inner, position);
        }
    }
    void stickyUp(int position) {
        for (Sticky& s : m_stickies) {
            if (s.position != position || s.released)
                continue;
            if (s.modified >= 0)
                stickyRelease(s);
            else
                s.timerStarted = true;
        }
    }
    void stickyRelease(Sticky& s) {
        s.released = true;
        const Binding inner = wrapped(s);
        if (inner.compatible == QLatin1String("zmk,behavior-key-press"))
            keycode(s.param, false, false);
        else
            release(inner, s.position);
    }
    void tidy() {
        m_stickies.removeIf([](const Sticky& s) { return s.released; });
    }
    // sticky_key_keycode_state_changed_listener(): a key down is taken as
    // the key a waiting sticky key modifies, unless it is a modifier and
    // the sticky key has ignore-modifiers; the sticky key is released at
    // that key's release, or right after its press with quick-release.
    void keycode(quint32 code, bool down, bool show) {
        const int usage = int(code & 0xFFFF);
        if (down && show)
            m_sent << token(QStringLiteral("key"), code);
        QList<int> toRelease;
        for (qsizetype i = 0; i < m_stickies.size(); ++i) {
            Sticky& s = m_stickies[i];
            if (s.released)
                continue;
            if (wrapped(s).compatible == QLatin1String("zmk,behavior-key-press") && s.param == code)
                continue;
            const QString& node = s.binding.node;
            if (down) {
                if (m_tree.flag(node, QStringLiteral("ignore-modifiers")) && usage >= 0xE0 &&
                    usage <= 0xE7)
                    continue;
                if (s.modified >= 0)
                    continue;
                s.modified = usage;
                if (m_tree.flag(node, QStringLiteral("quick-release")) && s.timerStarted)
                    toRelease << int(i);
            } else if (s.timerStarted && s.modified == usage) {
                toRelease << int(i);
            }
        }
        for (int i : toRelease)
            if (!m_stickies[i].released)
                stickyRelease(m_stickies[i]);
    }

    static QString token(const QString& kind, quint32 code) {
        const quint32 mods = code >> 24;
        if (((code >> 16) & 0xFF) != 0x07 || (mods != 0 && mods != 0x02))
            return QStringLiteral("bad code 0x%1").arg(code, 0, 16);
        return typedToken(kind, int(code & 0xFFFF), mods == 0x02);
    }

    const Tree m_tree; // a copy: the model may outlive the tree it was given
    QMap<quint32, QString> m_behaviors;
    QStringList m_layers;
    QList<Combo> m_combos;
    QMap<int, QList<int>> m_lookup;
    QMap<int, QStringList> m_dropped;
    QSet<int> m_active;
    QList<int> m_candidates;
    QList<int> m_captured;
    int m_fullyPressed = -1;
    QMap<int, QSet<int>> m_activeCombos;
    QMap<int, Binding> m_pressedBinding;
    QList<Sticky> m_stickies;
    QStringList m_sent;
};

QString findTool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// False if the program can't start, runs past the time limit, crashes or exits non-zero. The error
// text is filled in only once the program has ended.
bool runQuietly(const QString& program, const QStringList& arguments, QByteArray* errors) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return false;
    *errors = process.readAllStandardError();
    // The exit code means something only after a normal exit, so both are checked.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Compiles a keymap as a board's tree includes it, and reads it back.
Tree compiled(const QTemporaryDir& dir, const QByteArray& keymap) {
    writeAll(dir.filePath(QStringLiteral("pad.keymap")), keymap);
    const QString board = dir.filePath(QStringLiteral("board.dts"));
    writeAll(board, "/dts-v1/;\n/ { };\n#include \"pad.keymap\"\n");
    const QString pre = dir.filePath(QStringLiteral("pre.dts"));
    const QString out = dir.filePath(QStringLiteral("out.dts"));
    QByteArray errors;
    if (!runQuietly(findTool("cpp"),
                    {QStringLiteral("-nostdinc"), QStringLiteral("-undef"), QStringLiteral("-x"),
                     QStringLiteral("assembler-with-cpp"), QStringLiteral("-P"),
                     QStringLiteral("-I"), QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/zmk"), board,
                     QStringLiteral("-o"), pre},
                    &errors)) {
        qWarning("cpp: %s", errors.constData());
        return {};
    }
    if (!runQuietly(findTool("dtc"),
                    {QStringLiteral("-q"), QStringLiteral("-I"), QStringLiteral("dts"),
                     QStringLiteral("-O"), QStringLiteral("dts"), QStringLiteral("-o"), out, pre},
                    &errors)) {
        qWarning("dtc: %s", errors.constData());
        return {};
    }
    return parseDts(QString::fromUtf8(readAll(out)));
}

// Exports `table` with `options`, compiles the keymap and reads it back.
Tree compiledKeymap(const QTemporaryDir& dir, const QByteArray& table, const QStringList& options,
                    QByteArray* keymap, ToolRun* run) {
    const QString in = dir.filePath(QStringLiteral("t.cbt"));
    const QString out = dir.filePath(QStringLiteral("export.keymap"));
    writeAll(in, table);
    *run = runTool(QStringList{QStringLiteral("export"), in, QStringLiteral("-o"), out} + options);
    *keymap = readAll(out);
    return compiled(dir, *keymap);
}

// What Test types for a run of chords (see tst_firmware_qmk.cpp).
QStringList testRun(const ChordTable& table, const QList<int>& slotList) {
    QStringList typed;
    bool shifted = false;
    for (int slot : slotList) {
        const QString token = testTyped(table, slot, shifted ? 0 : 1);
        typed << token;
        shifted = token == QLatin1String("shiftlayer");
    }
    return typed;
}

// A hand-written keymap for the model's rules: keys 0-6 type a-g (A, B on
// layer 1), key 7 is &sl 1; six combos share key 0 (0+1 ... 0+6 type
// 1-6); on layer 1, keys 2+3 are a combo of &none, keys 4+5 one of &to 0.
const QByteArray kRuleKeymap = R"(#include <behaviors.dtsi>
#include <dt-bindings/zmk/keys.h>
/ {
    keymap {
        compatible = "zmk,keymap";
        base {
            bindings = <&kp A &kp B &kp C &kp D &kp E &kp F &kp G &sl 1
                        &none &none &none &none &none &none &none &none>;
        };
        upper {
            bindings = <&kp LS(A) &kp LS(B) &none &none &none &none &none &none
                        &none &none &none &none &none &none &none &none>;
        };
    };
    combos {
        compatible = "zmk,combos";
        one { key-positions = <0 1>; bindings = <&kp N1>; };
        two { key-positions = <0 2>; bindings = <&kp N2>; };
        three { key-positions = <0 3>; bindings = <&kp N3>; };
        four { key-positions = <0 4>; bindings = <&kp N4>; };
        five { key-positions = <0 5>; bindings = <&kp N5>; };
        six { key-positions = <0 6>; bindings = <&kp N6>; };
        nothing { key-positions = <2 3>; bindings = <&none>; layers = <1>; };
        back { key-positions = <4 5>; bindings = <&to 0>; layers = <1>; };
    };
};
)";

} // namespace

class TestFirmwareZmk : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the test functions if it fails, so a missing tool is
    // reported once.
    void initTestCase() {
        QVERIFY2(!findTool("cpp").isEmpty(), "cpp is needed (gcc)");
        QVERIFY2(!findTool("dtc").isEmpty(), "dtc is needed (device-tree-compiler)");
    }

    // ---- The model's rules, each on a keymap where it decides the outcome.

    // app/src/combo.c initialize_combo(): with five combos per key position
    // the sixth on key 0 is left out, and its keys type on their own.
    void modelCombosPerKeyPosition_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("sent");
        QTest::newRow("ZMK v0.2.1, 5 per key") << 5 << QStringLiteral("key:0x04|key:0x0a");
        QTest::newRow("no limit") << 0 << QStringLiteral("key:0x23");
    }
    void modelCombosPerKeyPosition() {
        QFETCH(int, limit);
        QFETCH(QString, sent);
        QTemporaryDir dir;
        const Tree tree = compiled(dir, kRuleKeymap);
        QVERIFY(!tree.nodes.isEmpty());
        Zmk zmk(tree, limit);
        QCOMPARE(zmk.combosPerPosition().value(0), 6);
        QCOMPARE(zmk.chord({0, 5}), QStringLiteral("key:0x22"));
        QCOMPARE(zmk.chord({0, 6}), sent);
        QCOMPARE(zmk.chord({6, 0}),
                 sent.contains(u'|') ? QStringLiteral("key:0x0a|key:0x04") : sent);
    }

    // combo.c cleanup(): keys that make no combo go on to the keymap, in the
    // order they went down.
    void modelKeysOfNoComboFallThrough() {
        QTemporaryDir dir;
        Zmk zmk(compiled(dir, kRuleKeymap), 0);
        QCOMPARE(zmk.chord({2, 3}), QStringLiteral("key:0x06|key:0x07"));
        QCOMPARE(zmk.chord({3, 1}), QStringLiteral("key:0x07|key:0x05"));
    }

    // behavior_sticky_key.c: a sticky layer waits for a key; &none sends no
    // key and leaves it on, &to 0 ends it, a key uses it up.
    void modelStickyLayerWaitsForAKey_data() {
        QTest::addColumn<QList<int>>("chord");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("&none") << QList<int>{2, 3}
                               << QStringList{"shiftlayer", "shiftlayer", "key:0x04+shift"};
        QTest::newRow("&to 0") << QList<int>{4, 5} << QStringList{"shiftlayer", "", "key:0x04"};
        QTest::newRow("a key") << QList<int>{1}
                               << QStringList{"shiftlayer", "key:0x05+shift", "key:0x04"};
    }
    void modelStickyLayerWaitsForAKey() {
        QFETCH(QList<int>, chord);
        QFETCH(QStringList, sent);
        QTemporaryDir dir;
        Zmk zmk(compiled(dir, kRuleKeymap), 0);
        QCOMPARE(zmk.run({{7}, chord, {0}}), sent);
    }

    // ---- The export.

    // Every chord of the full fixture, alone and after the Shift chord
    // followed by itself again, sends on the compiled keymap what Test
    // types: row 1 on the base layer, row 0 after the Shift chord, and
    // nothing (using Shift up) where Test types nothing.
    void everyChordTypesWhatTestTypes_data() {
        QTest::addColumn<QStringList>("positions");
        QStringList reversed;
        QStringList wide;
        for (int k = 0; k < 16; ++k) {
            reversed << QString::number(15 - k);
            wide << QString::number(20 + 2 * k);
        }
        QTest::newRow("default") << QStringList();
        QTest::newRow("reversed") << reversed;
        QTest::newRow("on a bigger board") << wide;
    }
    void everyChordTypesWhatTestTypes() {
        QFETCH(QStringList, positions);
        QTemporaryDir dir;
        const QByteArray file = fixtureFile(fullFixture());
        QByteArray keymap;
        ToolRun run;
        const QStringList options =
            positions.isEmpty() ? QStringList()
                                : QStringList{QStringLiteral("--positions"), positions.join(u',')};
        const Tree tree = compiledKeymap(dir, file, options, &keymap, &run);
        QVERIFY2(run.finished && run.exitCode == 0, describe(run));
        QVERIFY(!tree.nodes.isEmpty());
        QCOMPARE(Zmk(tree, 0).layerCount(), 2);
        const ChordTable table = readTable(file);
        const int shift = shiftSlot(table);
        QCOMPARE(shift, 3);
        const auto chords = typedChords(table);
        const auto moved = [&](const QList<int>& keys) {
            QList<int> result;
            for (int k : keys)
                result << (positions.isEmpty() ? k : positions[k].toInt());
            return result;
        };
        for (auto it = chords.cbegin(); it != chords.cend(); ++it) {
            const QList<int> keys = moved(it.value());
            QCOMPARE(Zmk(tree, 0).run({keys}), testRun(table, {it.key()}));
            QCOMPARE(Zmk(tree, 0).run({moved(chords[shift]), keys, keys}),
                     testRun(table, {shift, it.key(), it.key()}));
        }
        QCOMPARE(Zmk(tree, 0).run({moved({3, 7})}), QStringList{QString()}); // slot 12, Num
        QCOMPARE(Zmk(tree, 0).run({moved(chords[shift]), moved({3, 7}), moved({0})}),
                 (QStringList{"shiftlayer", "", "key:0x08"}));
        QVERIFY(run.err.contains("[not-exportable]"));
        QVERIFY(run.err.contains(QStringLiteral("\"é\" in row 1 of slot 9").toUtf8()));
        QVERIFY(keymap.contains("Num has no meaning on the keyboard"));
        for (const QString& combo : tree.children(QStringLiteral("/combos")))
            QCOMPARE(tree.cells(combo, QStringLiteral("timeout-ms")), QList<quint32>{50});
        QVERIFY(keymap.contains("slot4_o {"));
        // On a board of more than 16 keys the first comment says what the
        // other keys do.
        const QByteArray first = keymap.left(keymap.indexOf("*/"));
        QCOMPARE(first.contains("the other key positions do nothing"),
                 positions.value(15).toInt() > 15);
    }

    // Every shipped example types on the model what Test types for it,
    // whatever the examples hold (ZMK after v0.2.1: no per-key limit).
    void examplesTypeWhatTestTypes_data() {
        QTest::addColumn<QString>("name");
        const QStringList names = QDir(QStringLiteral(CHORDMAP_EXAMPLES_DIR))
                                      .entryList({QStringLiteral("*.cbt")}, QDir::Files);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
        QVERIFY(names.size() >= 2);
    }
    void examplesTypeWhatTestTypes() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QByteArray file = readAll(QStringLiteral(CHORDMAP_EXAMPLES_DIR "/") + name);
        QByteArray keymap;
        ToolRun run;
        const Tree tree = compiledKeymap(dir, file, {}, &keymap, &run);
        QVERIFY2(run.exitCode == 0, describe(run));
        const ChordTable table = readTable(file);
        const auto chords = typedChords(table);
        QVERIFY(!chords.isEmpty());
        const int shift = shiftSlot(table);
        for (auto it = chords.cbegin(); it != chords.cend(); ++it) {
            QCOMPARE(Zmk(tree, 0).run({it.value()}), testRun(table, {it.key()}));
            if (shift >= 0)
                QCOMPARE(Zmk(tree, 0).run({chords[shift], it.value(), it.value()}),
                         testRun(table, {shift, it.key(), it.key()}));
        }
    }

    // The export's sticky layer and sticky keys are behaviors of its own:
    // ZMK's &sl and &sk keep their settings for the rest of the keymap.
    void stickyBehaviorsAreItsOwn() {
        QTemporaryDir dir;
        QByteArray keymap;
        ToolRun run;
        const Tree tree = compiledKeymap(dir, fixtureFile(fullFixture()), {}, &keymap, &run);
        QVERIFY2(run.exitCode == 0, describe(run));
        QVERIFY(!keymap.contains("&sl {"));
        QVERIFY(!keymap.contains("&sk {"));
        for (const char* zmkOwn : {"/behaviors/sticky_layer", "/behaviors/sticky_key"})
            QCOMPARE(tree.cells(QString::fromLatin1(zmkOwn), QStringLiteral("release-after-ms")),
                     QList<quint32>{1000});
        int own = 0;
        for (const QString& node : tree.children(QStringLiteral("/behaviors"))) {
            if (!node.contains(QLatin1String("chordmap")))
                continue;
            QCOMPARE(tree.string(node, QStringLiteral("compatible")),
                     QStringLiteral("zmk,behavior-sticky-key"));
            QCOMPARE(tree.cells(node, QStringLiteral("release-after-ms")), QList<quint32>{2000});
            ++own;
        }
        QCOMPARE(own, 2); // a sticky layer and a sticky key
        QVERIFY(!keymap.contains(" &sl ") && !keymap.contains("<&sl ") &&
                !keymap.contains(" &sk ") && !keymap.contains("<&sk "));
    }

    // Layers have names for ZMK's displays and ZMK Studio; every combo says
    // which slot it is and what it types, in a comment nothing can end.
    void namesAndComments() {
        QTemporaryDir dir;
        QByteArray keymap;
        ToolRun run;
        const QByteArray file =
            fixtureFile({{{0, 1}, "Shift", "Shift"}, {{2, 3}, "o", "O"}, {{4, 5}, "*/", "Num"}});
        const Tree tree = compiledKeymap(dir, file, {}, &keymap, &run);
        QVERIFY2(run.exitCode == 0, describe(run));
        QCOMPARE(tree.string(QStringLiteral("/keymap/base_layer"), QStringLiteral("display-name")),
                 QStringLiteral("Base"));
        QCOMPARE(tree.string(QStringLiteral("/keymap/shift_layer"), QStringLiteral("display-name")),
                 QStringLiteral("Shift"));
        QVERIFY2(keymap.contains("/* slot 1 \"o\": o */"), keymap.constData());
        QVERIFY2(keymap.contains("/* slot 1 \"o\" after Shift: O */"), keymap.constData());
        QVERIFY2(keymap.contains("/* slot 2 \"U+002AU+002F\": U+002A */"), keymap.constData());
        // The Shift chord is bound alike on both layers: one node for both.
        QVERIFY2(keymap.contains("/* slot 0 \"Shift\": the Shift layer for the next chord, "
                                 "after Shift too */"),
                 keymap.constData());
        QCOMPARE(tree.cells(QStringLiteral("/combos/slot0_shift"), QStringLiteral("layers")),
                 (QList<quint32>{0, 1}));
        QVERIFY(!tree.nodes.contains(QStringLiteral("/combos/slot0_shift_shift")));
    }

    // The per-key limit of ZMK up to v0.2.1 counts combo nodes: the export
    // writes two per chord (base and Shift layer). check --firmware zmk
    // names exactly the key positions where the model leaves combos out.
    void perKeyLimitIsWhatCheckReports() {
        QTemporaryDir dir;
        QByteArray keymap;
        ToolRun run;
        const QByteArray file = fixtureFile(fullFixture());
        const Tree tree = compiledKeymap(dir, file, {}, &keymap, &run);
        QVERIFY2(run.exitCode == 0, describe(run));
        const Zmk zmk(tree, 5);
        QCOMPARE(zmk.combosPerPosition().value(0), 8); // 4 chords on key 0
        QSet<int> reported;
        static const QRegularExpression finding(QStringLiteral(
            R"(pad key (\d+) is in (\d+) combo nodes.*\[too-many-combos-per-key\])"));
        for (auto it = finding.globalMatch(QString::fromUtf8(run.err)); it.hasNext();) {
            const auto m = it.next();
            reported.insert(m.captured(1).toInt());
            QCOMPARE(m.captured(2).toInt(), zmk.combosPerPosition().value(m.captured(1).toInt()));
        }
        const QList<int> droppedKeys = zmk.dropped().keys();
        QCOMPARE(reported, QSet<int>(droppedKeys.begin(), droppedKeys.end()));
        QVERIFY(reported.contains(0));
    }

    // A table within ZMK's limits types every chord even on ZMK v0.2.1, and
    // its comment recommends no setting; a longer chord names the setting
    // for the releases that still have it.
    void limitsAndSettings() {
        QTemporaryDir dir;
        QByteArray keymap;
        ToolRun run;
        const QByteArray file =
            fixtureFile({{{0, 1}, "Shift", "Shift"}, {{2, 3}, "o", "O"}, {{0}, "e", "E"}});
        const Tree tree = compiledKeymap(dir, file, {}, &keymap, &run);
        QVERIFY2(run.exitCode == 0, describe(run));
        Zmk zmk(tree, 5);
        const ChordTable table = readTable(file);
        QCOMPARE(zmk.run({{0, 1}, {2, 3}, {2, 3}, {0}}), testRun(table, {0, 1, 1, 2}));
        QVERIFY2(!keymap.contains("CONFIG_ZMK_COMBO"), keymap.constData());

        QTemporaryDir dir2;
        compiledKeymap(dir2, fixtureFile({{{0, 1, 2, 3, 4}, "k", "K"}}), {}, &keymap, &run);
        QVERIFY(keymap.contains("CONFIG_ZMK_COMBO_MAX_KEYS_PER_COMBO=5"));
        QVERIFY(keymap.contains("v0.2.1"));
    }

    // --timeout is every combo's.
    void timeout() {
        QTemporaryDir dir;
        QByteArray keymap;
        ToolRun run;
        const Tree tree =
            compiledKeymap(dir, fixtureFile(fullFixture()),
                           {QStringLiteral("--timeout"), QStringLiteral("80")}, &keymap, &run);
        QVERIFY2(run.exitCode == 0, describe(run));
        QVERIFY(!tree.children(QStringLiteral("/combos")).isEmpty());
        for (const QString& combo : tree.children(QStringLiteral("/combos")))
            QCOMPARE(tree.cells(combo, QStringLiteral("timeout-ms")), QList<quint32>{80});
    }

    // Without a Shift chord there is one layer, and row 0 is never bound.
    void noShiftChordNoShiftLayer() {
        QTemporaryDir dir;
        const QByteArray file = fixtureFile({{{0}, "e", "E"}, {{0, 1}, "o", "O"}});
        QByteArray keymap;
        ToolRun run;
        const Tree tree = compiledKeymap(dir, file, {}, &keymap, &run);
        QVERIFY2(run.finished && run.exitCode == 0, describe(run));
        Zmk zmk(tree, 5);
        QCOMPARE(zmk.layerCount(), 1);
        QCOMPARE(zmk.chord({0}), QStringLiteral("key:0x08"));
        QCOMPARE(zmk.chord({0, 1}), QStringLiteral("key:0x12"));
        QCOMPARE(tree.children(QStringLiteral("/combos")).size(), 1);
    }

    // The stand-in's key names have ZMK's values (firmware/facts/zmk-keys.txt).
    void standInKeysAreZmks() {
        QMap<QString, uint> listed;
        for (const QByteArray& line :
             readAll(QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/facts/zmk-keys.txt")).split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 3 && !line.startsWith('#') && fields[2] == "-")
                listed.insert(QString::fromLatin1(fields[0]), fields[1].toUInt(nullptr, 16));
        }
        QVERIFY(listed.size() > 200);
        const QRegularExpression define(
            QStringLiteral(R"(^#define (\w+) CM_HID_KEY\((0x[0-9A-F]+)\)$)"),
            QRegularExpression::MultilineOption);
        int checked = 0;
        const QString header = QString::fromLatin1(
            readAll(QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/zmk/dt-bindings/zmk/keys.h")));
        for (auto it = define.globalMatch(header); it.hasNext(); ++checked) {
            const auto m = it.next();
            QVERIFY2(listed.contains(m.captured(1)), qPrintable(m.captured(1)));
            QCOMPARE(listed.value(m.captured(1)), m.captured(2).toUInt(nullptr, 16));
        }
        QVERIFY(checked > 60);
    }
};

CHORDMAP_CORE_TEST_MAIN(TestFirmwareZmk)
#include "tst_firmware_zmk.moc"
