// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ZMK export, checked with the devicetree tools a ZMK build uses: the
// keymap is preprocessed with cpp against the test's own stand-ins for
// ZMK's headers and compiled with dtc; the compiled tree is decoded and
// every chord of the fixture must type what Test types.
#include "support/coremain.h"
#include "tabletool/firmware/fixture.h"
#include "tabletool/toolprocess.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

// A devicetree as dtc prints it: the cells of every property, by node path.
struct Tree {
    // The root's path is the empty string, so a top node is "/keymap". Only properties written as
    // one group of cells are stored; strings and flags never get here.
    QMap<QString, QMap<QString, QList<quint32>>> nodes;
    // Kept apart because the map sorts its keys, while a layer's number is its place among the
    // children of /keymap.
    QStringList order; // node paths in the order dtc prints them

    // An absent node, an absent property and an empty one all read as an empty list, so callers
    // test for emptiness.
    QList<quint32> cells(const QString& node, const QString& property) const {
        return nodes.value(node).value(property);
    }
    // The child nodes of `parent`, in order.
    QStringList children(const QString& parent) const {
        QStringList result;
        for (const QString& path : order) {
            // Direct children only: under "/keymap", "/keymap/x" passes, while "/keymap/x/y" still
            // has a slash after the prefix and is left out.
            if (path.startsWith(parent + u'/') && !path.mid(parent.size() + 1).contains(u'/'))
                result << path;
        }
        return result;
    }
};

// Works line by line with a stack of node names, so it relies on dtc printing each node opening,
// closing and cell property on its own line. Lines of other shapes are skipped.
Tree parseDts(const QString& text) {
    Tree tree;
    QStringList path;
    // Matches an optional label, then a node name or the root's "/", then a brace ending the line.
    static const QRegularExpression open(
        QStringLiteral(R"(^\s*(?:[\w-]+:\s*)?([\w,.@+-]+|/)\s*\{\s*$)"));
    static const QRegularExpression property(QStringLiteral(R"(^\s*([#\w,.-]+)\s*=\s*<([^>]*)>;)"));
    for (const QString& line : text.split(u'\n')) {
        if (const auto m = open.match(line); m.hasMatch()) {
            // The root is pushed as an empty name, so that joining ("", "combos") gives "/combos"
            // with its leading slash.
            path << (m.captured(1) == QLatin1String("/") ? QString() : m.captured(1));
            tree.order << path.join(u'/');
        } else if (line.trimmed() == QLatin1String("};")) {
            // Each closing line must pair with an opening matched above. A node the pattern missed
            // would pop its parent and shift the paths after it.
            path.removeLast();
        } else if (const auto p = property.match(line); p.hasMatch()) {
            QList<quint32> cells;
            // Base 0 lets the prefix decide, so 0x10 reads as 16 and 10 as ten. Text that is no
            // number becomes 0.
            for (const QString& cell : p.captured(2).split(u' ', Qt::SkipEmptyParts))
                cells << cell.toUInt(nullptr, 0);
            tree.nodes[path.join(u'/')][p.captured(1)] = cells;
        }
    }
    return tree;
}

// What one behavior with its parameter does, in the fixture's common form.
class Decoder {
public:
    // In a compiled tree a binding names its behavior by phandle number, so this builds the way
    // back from phandle to node name. The tree is held by reference and must outlive the decoder.
    explicit Decoder(const Tree& tree) : m_tree(tree) {
        for (const QString& node : tree.children(QStringLiteral("/behaviors"))) {
            const QList<quint32> phandle = tree.cells(node, QStringLiteral("phandle"));
            // A behavior that nothing refers to may have no phandle; no binding can name it, so it
            // is left out.
            if (!phandle.isEmpty())
                m_behaviors.insert(phandle[0], node.section(u'/', -1));
        }
    }

    // Splits a bindings property into (behavior, parameters).
    QList<std::pair<QString, QList<quint32>>> bindings(const QList<quint32>& cells) const {
        QList<std::pair<QString, QList<quint32>>> result;
        // No step in the loop header, because bindings differ in width; the body moves on by the
        // size of the one just read.
        for (qsizetype i = 0; i < cells.size();) {
            const QString behavior = m_behaviors.value(cells[i]);
            const QList<quint32> count = m_tree.cells(QStringLiteral("/behaviors/") + behavior,
                                                      QStringLiteral("#binding-cells"));
            // The behavior's own #binding-cells says how many parameters follow. An unknown
            // phandle gives an empty name, finds no such property and counts as zero parameters.
            const qsizetype n = count.isEmpty() ? 0 : count[0];
            result.append({behavior, cells.mid(i + 1, n)});
            // With #binding-cells of 1, a binding at cell 0 takes cells 0 and 1, and the next
            // starts at 2.
            i += 1 + n;
        }
        return result;
    }

    // Returns tokens comparable with those of testTyped. Whatever it can't accept becomes a
    // distinct text rather than an empty string, since empty means "types nothing" and could match
    // by accident.
    static QString typed(const std::pair<QString, QList<quint32>>& binding) {
        const QString& behavior = binding.first;
        if (behavior == QLatin1String("none"))
            return QString();
        // Layer 1 is the only one accepted as the Shift layer; another number gives a token that
        // fails the comparison.
        if (behavior == QLatin1String("sticky_layer"))
            return binding.second.value(0) == 1 ? QStringLiteral("shiftlayer")
                                                : QStringLiteral("layer?");
        const quint32 code = binding.second.value(0);
        // A key code holds the modifiers in the top byte, the HID usage page in the next and the
        // usage in the low 16 bits: 0x02070004 is left Shift, keyboard page 0x07, usage 0x04. A
        // missing parameter reads as 0 and ends here.
        if (((code >> 16) & 0xFF) != 0x07)
            return QStringLiteral("bad page");
        const quint32 mods = code >> 24;
        if (mods != 0 && mods != 0x02)
            return QStringLiteral("bad modifiers");
        const int usage = int(code & 0xFFFF);
        if (behavior == QLatin1String("key_press"))
            return typedToken(QStringLiteral("key"), usage, mods == 0x02);
        if (behavior == QLatin1String("sticky_key"))
            return typedToken(QStringLiteral("oneshot"), usage, mods == 0x02);
        return QStringLiteral("unknown behavior ") + behavior;
    }

private:
    const Tree& m_tree;
    QMap<quint32, QString> m_behaviors;
};

// The keyboard the keymap makes: what a chord of key positions types on a
// layer (combos for two keys or more, the layer's binding for one).
class Board {
public:
    // Keeps references to the tree, here and in the decoder, so the tree must be a variable that
    // outlives the board, not a temporary.
    explicit Board(const Tree& tree) : m_tree(tree), m_decoder(tree) {
        m_layers = tree.children(QStringLiteral("/keymap"));
    }
    int layerCount() const { return static_cast<int>(m_layers.size()); }

    QString press(const QList<int>& positions, int layer) const {
        // A single position indexes straight into the layer's bindings. Past their end, value()
        // gives an empty binding, which decodes to "bad page" and not to an empty string.
        if (positions.size() == 1) {
            const auto bindings =
                m_decoder.bindings(m_tree.cells(m_layers.value(layer), QStringLiteral("bindings")));
            return Decoder::typed(bindings.value(positions[0]));
        }
        // Gathers every match instead of stopping at the first, so that two combos on the same
        // keys and layer show up as an error.
        QStringList matches;
        for (const QString& combo : m_tree.children(QStringLiteral("/combos"))) {
            QList<int> keys;
            for (quint32 p : m_tree.cells(combo, QStringLiteral("key-positions")))
                keys << int(p);
            // Both lists are sorted because a chord is a set: positions 1 0 and 0 1 are the same
            // combo.
            std::sort(keys.begin(), keys.end());
            QList<int> wanted = positions;
            std::sort(wanted.begin(), wanted.end());
            const QList<quint32> layers = m_tree.cells(combo, QStringLiteral("layers"));
            // The keys must be equal, not merely contained, and the layer listed. A combo without
            // a layers property matches on no layer.
            if (keys == wanted && layers.contains(quint32(layer))) {
                const auto bindings =
                    m_decoder.bindings(m_tree.cells(combo, QStringLiteral("bindings")));
                matches << Decoder::typed(bindings.value(0));
            }
        }
        if (matches.size() > 1)
            return QStringLiteral("several combos");
        // No match gives an empty string, the same result as a binding to none.
        return matches.value(0);
    }

private:
    const Tree& m_tree;
    Decoder m_decoder;
    QStringList m_layers;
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

// Exports the fixture with `options`, compiles it and parses the result.
Tree compiledKeymap(const QTemporaryDir& dir, const QByteArray& table, const QStringList& options,
                    QByteArray* keymap, ToolRun* run) {
    const QString in = dir.filePath(QStringLiteral("t.cbt"));
    // The name must stay the one the board's #include uses; cpp finds it because both files lie in
    // the same directory.
    const QString out = dir.filePath(QStringLiteral("pad.keymap"));
    writeAll(in, table);
    *run = runTool(QStringList{QStringLiteral("export"), in, QStringLiteral("-o"), out} + options);
    *keymap = readAll(out);
    const QString board = dir.filePath(QStringLiteral("board.dts"));
    // The keymap is included by a board's tree, which opens the file.
    writeAll(board, "/dts-v1/;\n/ { };\n#include \"pad.keymap\"\n");
    const QString pre = dir.filePath(QStringLiteral("pre.dts"));
    const QString compiled = dir.filePath(QStringLiteral("out.dts"));
    QByteArray errors;
    // -nostdinc and -undef keep the host's headers and predefined macros out of the keymap. The
    // assembler mode tolerates names starting with # such as #binding-cells, and -P drops the line
    // markers.
    if (!runQuietly(findTool("cpp"),
                    {QStringLiteral("-nostdinc"), QStringLiteral("-undef"), QStringLiteral("-x"),
                     QStringLiteral("assembler-with-cpp"), QStringLiteral("-P"),
                     QStringLiteral("-I"), QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/zmk"), board,
                     QStringLiteral("-o"), pre},
                    &errors)) {
        qWarning("cpp: %s", errors.constData());
        // An empty tree tells the caller that a tool failed; the exporter's own outcome is
        // reported separately through `run`.
        return {};
    }
    // Turns label references into phandle numbers and expressions into plain cells, the form
    // parseDts and Decoder read.
    if (!runQuietly(findTool("dtc"),
                    {QStringLiteral("-q"), QStringLiteral("-I"), QStringLiteral("dts"),
                     QStringLiteral("-O"), QStringLiteral("dts"), QStringLiteral("-o"), compiled,
                     pre},
                    &errors)) {
        qWarning("dtc: %s", errors.constData());
        return {};
    }
    return parseDts(QString::fromUtf8(readAll(compiled)));
}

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

    // Every chord of the full fixture types on the compiled keymap what
    // Test types: row 1 on the base layer, row 0 after the Shift chord.
    void everyChordTypesWhatTestTypes() {
        QTemporaryDir dir;
        const QByteArray file = fixtureFile(fullFixture());
        QByteArray keymap;
        ToolRun run;
        const Tree tree = compiledKeymap(dir, file, {}, &keymap, &run);
        QVERIFY2(run.finished && run.exitCode == 0, describe(run));
        // The export can succeed while cpp or dtc rejects its keymap; that case shows up here.
        QVERIFY(!tree.nodes.isEmpty());
        QVERIFY(keymap.contains("compatible = \"zmk,combos\";"));
        QVERIFY(keymap.contains("#include <behaviors.dtsi>"));
        QVERIFY(keymap.contains("#include <dt-bindings/zmk/keys.h>"));
        const Board board(tree);
        QCOMPARE(board.layerCount(), 2);

        const ChordTable table = readTable(file);
        const int shift = shiftSlot(table);
        QCOMPARE(shift, 3);
        const QList<int> shiftKeys = typedChords(table).value(shift);
        QCOMPARE(board.press(shiftKeys, 0), QStringLiteral("shiftlayer"));
        int checked = 0;
        const auto chords = typedChords(table);
        for (auto it = chords.cbegin(); it != chords.cend(); ++it) {
            const int slot = it.key();
            // Layer and row numbers run opposite ways: layer 0 types row 1, and layer 1 types row
            // 0.
            QCOMPARE(board.press(it.value(), 0), testTyped(table, slot, 1));
            QCOMPARE(board.press(it.value(), 1), testTyped(table, slot, 0));
            ++checked;
        }
        // The count keeps the loop from passing on too few chords.
        QCOMPARE(checked, 31); // slot 31 repeats the chord of slot 4
        // The untypable name is bound nowhere and reported.
        QCOMPARE(board.press({4}, 0), QString());
        QVERIFY(run.err.contains("[not-exportable]"));
        QVERIFY(run.err.contains(QStringLiteral("\"é\" in row 1 of slot 9").toUtf8()));
        QVERIFY(keymap.contains("Num has no meaning on the keyboard"));
        // Every combo and the sticky keys carry the timeouts.
        for (const QString& combo : tree.children(QStringLiteral("/combos")))
            QCOMPARE(tree.cells(combo, QStringLiteral("timeout-ms")), QList<quint32>{50});
        QCOMPARE(tree.cells(QStringLiteral("/behaviors/sticky_layer"),
                            QStringLiteral("release-after-ms")),
                 QList<quint32>{2000});
        QVERIFY(keymap.contains("slot4_o {"));
    }

    void positionsAndTimeout_data() {
        QTest::addColumn<QStringList>("positions");
        QStringList reversed;
        QStringList wide;
        for (int k = 0; k < 16; ++k) {
            reversed << QString::number(15 - k);
            // Key 0 goes to 20, key 1 to 22 and key 15 to 50, leaving gaps and passing the pad's
            // 16 positions.
            wide << QString::number(20 + 2 * k);
        }
        QTest::newRow("reversed") << reversed;
        QTest::newRow("on a bigger board") << wide;
    }
    // --positions moves every binding and combo; --timeout is every combo's.
    void positionsAndTimeout() {
        QFETCH(QStringList, positions);
        QTemporaryDir dir;
        const QByteArray file = fixtureFile(fullFixture());
        QByteArray keymap;
        ToolRun run;
        const Tree tree = compiledKeymap(dir, file,
                                         {QStringLiteral("--positions"), positions.join(u','),
                                          QStringLiteral("--timeout"), QStringLiteral("80")},
                                         &keymap, &run);
        QVERIFY2(run.finished && run.exitCode == 0, describe(run));
        const Board board(tree);
        const ChordTable table = readTable(file);
        const auto chords = typedChords(table);
        for (auto it = chords.cbegin(); it != chords.cend(); ++it) {
            // The chord's pad keys are translated as the option does it: keys 0 and 1 become 15
            // and 14 when reversed, 20 and 22 on the bigger board.
            QList<int> moved;
            for (int k : it.value())
                moved << positions[k].toInt();
            QCOMPARE(board.press(moved, 0), testTyped(table, it.key(), 1));
            QCOMPARE(board.press(moved, 1), testTyped(table, it.key(), 0));
        }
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
        const Board board(tree);
        QCOMPARE(board.layerCount(), 1);
        QCOMPARE(board.press({0}, 0), QStringLiteral("key:0x08"));
        QCOMPARE(board.press({0, 1}, 0), QStringLiteral("key:0x12"));
        // Only the two-key chord is a combo. The single key lives in the layer, and a combo for
        // row 0 would make the count 2.
        QCOMPARE(tree.children(QStringLiteral("/combos")).size(), 1);
    }
};

CHORDMAP_CORE_TEST_MAIN(TestFirmwareZmk)
#include "tst_firmware_zmk.moc"
