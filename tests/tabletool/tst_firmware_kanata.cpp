// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kanata export, parsed as the s-expressions kanata reads: every key
// name and every defcfg item must be one kanata knows (the lists in
// firmware/facts, taken from kanata's key table and configuration guide),
// and the chord groups, decoded, must type for every chord of the fixture
// what Test types. The checks of names and items are tried on small
// configurations written here, so that a check that stops working fails.
#include "support/coremain.h"
#include "tabletool/firmware/fixture.h"
#include "tabletool/toolprocess.h"

#include <QDir>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

// An atom or a list.
struct Expr {
    // Stays empty for a list, so comparing the atom of a form's first element with a head name is
    // simply false when that element is itself a list.
    QString atom;
    QList<Expr> list;
    // Needed because an empty list "()" has neither an atom nor elements to tell it by.
    bool isList = false;
};

// Parses kanata's syntax: lists in parentheses, atoms between white space,
// comments from ";;" to the end of the line. Fails on unbalanced lists.
std::optional<QList<Expr>> parseExprs(const QString& text) {
    // One entry for each list still open, with the top-level forms at the bottom. While "b" is
    // read in "(a (b))" the stack holds three entries: the empty top level, the outer list with
    // "a", and the inner list, still empty.
    QList<QList<Expr>> stack{{}};
    QString atom;
    // Ends the atom being read, if there is one; the check keeps runs of white space and "((" from
    // producing empty atoms.
    const auto flush = [&] {
        if (!atom.isEmpty()) {
            stack.last().append({atom, {}, false});
            atom.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A single ";" is an ordinary atom character; it takes two in a row to start a comment.
        if (c == u';' && i + 1 < text.size() && text[i + 1] == u';') {
            flush();
            // Stops on the newline, which the outer loop's increment then steps over. That loses
            // nothing, since the atom before the comment is already flushed.
            while (i < text.size() && text[i] != u'\n')
                ++i;
        } else if (c == u'(') {
            flush();
            stack.append(QList<Expr>());
        } else if (c == u')') {
            flush();
            // The bottom entry is no open list, so a ")" that finds only that entry has no
            // partner.
            if (stack.size() < 2)
                return std::nullopt;
            Expr list;
            list.isList = true;
            // The finished list must leave the stack first, so that last() in the next step is its
            // parent.
            list.list = stack.takeLast();
            stack.last().append(list);
        } else if (c.isSpace()) {
            flush();
        } else {
            atom += c;
        }
    }
    flush();
    // Any further entry is a "(" that was never closed. Empty text passes and gives an empty list
    // of forms.
    if (stack.size() != 1)
        return std::nullopt;
    return stack[0];
}

// Kanata's names of the keys the export writes, with their HID usages
// (kanata's key list; the usages from the USB HID usage tables).
int usageOfKanataName(const QString& name) {
    // Built on the first call and shared by later ones.
    static const QMap<QString, int> usages = [] {
        QMap<QString, int> map;
        for (char c = 'a'; c <= 'z'; ++c)
            map.insert(QString(QLatin1Char(c)), 0x04 + (c - 'a'));
        // The digits run from 0x1E for 1 to 0x26 for 9; 0 follows 9 at 0x27, so it cannot be part
        // of this loop.
        for (char c = '1'; c <= '9'; ++c)
            map.insert(QString(QLatin1Char(c)), 0x1E + (c - '1'));
        map.insert(QStringLiteral("0"), 0x27);
        const std::pair<const char*, int> named[] = {
            {"ret", 0x28},  {"esc", 0x29},  {"bspc", 0x2A}, {"tab", 0x2B},  {"spc", 0x2C},
            {"min", 0x2D},  {"eql", 0x2E},  {"lbrc", 0x2F}, {"rbrc", 0x30}, {"bksl", 0x31},
            {"scln", 0x33}, {"apos", 0x34}, {"grv", 0x35},  {"comm", 0x36}, {".", 0x37},
            {"/", 0x38},    {"rght", 0x4F}, {"left", 0x50}, {"down", 0x51}, {"up", 0x52},
            {"lctl", 0xE0}, {"lsft", 0xE1}, {"lalt", 0xE2}, {"lmet", 0xE3},
        };
        for (const auto& [n, u] : named)
            map.insert(QString::fromLatin1(n), u);
        // f1 gets 0x3A and f12 gets 0x45.
        for (int f = 1; f <= 12; ++f)
            map.insert(QStringLiteral("f%1").arg(f), 0x39 + f);
        return map;
    }();
    // The -1 for an unknown name lies below every real usage, so callers can test for it with a
    // plain comparison.
    return usages.value(name, -1);
}

// A list of firmware facts: the first field of every line that is no
// comment, with the other fields.
QMap<QString, QStringList> factList(const char* name) {
    QMap<QString, QStringList> entries;
    const QByteArray text =
        readAll(QStringLiteral(CHORDMAP_FIRMWARE_HEADERS "/facts/") + QLatin1String(name));
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        entries.insert(fields[0], fields.mid(1));
    }
    return entries;
}

// kanata's parser/src/keys/mod.rs str_to_oscode(): the names it takes on
// Linux, where the tests and most users run kanata (the list marks each
// name with the systems it holds on).
bool kanataKnowsKey(const QString& name) {
    static const QMap<QString, QStringList> keys = factList("kanata-keys.txt");
    const QStringList fields = keys.value(name);
    if (fields.size() < 2)
        return false;
    const QString& systems = fields[1];
    return systems == QLatin1String("all") || systems.split(u',').contains(QLatin1String("linux"));
}

// kanata's parser/src/cfg/defcfg.rs parse_defcfg(): the items its guide
// documents, and the words that switch one off.
bool kanataKnowsItem(const QString& item) {
    static const QMap<QString, QStringList> items = factList("kanata-defcfg.txt");
    return item != QLatin1String("false-values") && items.contains(item);
}

// What kanata would refuse in `forms`: key names of defsrc, of chord keys
// and of key actions (with modifier prefixes such as S-) it does not know,
// and defcfg items it does not know. Empty when all is well.
QStringList refusedNames(const QList<Expr>& forms) {
    QStringList refused;
    const auto key = [&](const QString& atom) {
        QString name = atom;
        while (name.size() > 2 && name[1] == u'-' && QStringLiteral("SCAM").contains(name[0]))
            name = name.mid(2);
        if (name != QLatin1String("XX") && !kanataKnowsKey(name))
            refused << atom;
    };
    for (const Expr& form : forms) {
        const QString head = form.list.value(0).atom;
        if (head == QLatin1String("defsrc")) {
            for (const Expr& e : form.list.mid(1))
                key(e.atom);
        } else if (head == QLatin1String("defcfg")) {
            for (qsizetype i = 1; i < form.list.size(); i += 2)
                if (!kanataKnowsItem(form.list[i].atom))
                    refused << form.list[i].atom;
        } else if (head == QLatin1String("defchords")) {
            for (qsizetype i = 3; i + 1 < form.list.size(); i += 2) {
                for (const Expr& k : form.list[i].list)
                    key(k.atom);
                const Expr& action = form.list[i + 1];
                if (!action.isList)
                    key(action.atom);
                else if (action.list.size() == 3 && !action.list[2].isList)
                    key(action.list[2].atom); // (one-shot MS KEY)
            }
        }
    }
    return refused;
}

// The value of a defcfg item, "" when the item is not there.
QString defcfgValue(const QList<Expr>& forms, const QString& item) {
    for (const Expr& form : forms) {
        if (form.list.value(0).atom != QLatin1String("defcfg"))
            continue;
        for (qsizetype i = 1; i + 1 < form.list.size(); i += 2)
            if (form.list[i].atom == item)
                return form.list[i + 1].atom;
    }
    return QString();
}

// Returns the first match, or null. An empty name accepts any form with the right head. The result
// points into the list passed in, so that list must outlive it unchanged.
const Expr* findForm(const QList<Expr>& forms, const QString& head, const QString& name = {}) {
    for (const Expr& e : forms) {
        if (e.isList && !e.list.isEmpty() && e.list[0].atom == head &&
            (name.isEmpty() || (e.list.size() > 1 && e.list[1].atom == name)))
            return &e;
    }
    return nullptr;
}

// One action of a chord, in the fixture's common form; `problem` is set
// for anything the export should not write.
QString typedOf(const Expr& action, QString* problem) {
    // A bare atom is a plain key press. XX gives the empty string, the same result press() gives
    // for keys that form no chord.
    if (!action.isList) {
        if (action.atom == QLatin1String("XX"))
            return QString();
        QString name = action.atom;
        // "S-a" becomes shift plus "a", usage 0x04. Only one prefix is removed, so any other
        // prefix left over makes the name unknown.
        const bool shift = name.startsWith(QLatin1String("S-"));
        if (shift)
            name = name.mid(2);
        const int usage = usageOfKanataName(name);
        // Does not return: the token is still built, with usage -1. A problem is never cleared
        // here, so a caller may make several calls and check once.
        if (usage < 0)
            *problem = QStringLiteral("unknown key name ") + action.atom;
        return typedToken(QStringLiteral("key"), usage, shift);
    }
    const QList<Expr>& l = action.list;
    // The one list form accepted is (one-shot TIMEOUT WHAT), three elements long.
    if (l.size() != 3 || l[0].atom != QLatin1String("one-shot")) {
        *problem = QStringLiteral("unexpected action");
        return QString();
    }
    // toInt() gives 0 for text that is no number, so a malformed timeout is reported here too.
    if (l[1].atom.toInt() < 1000)
        *problem = QStringLiteral("one-shot timeout under a second");
    const Expr& what = l[2];
    if (what.isList && what.list.size() == 2 &&
        what.list[0].atom == QLatin1String("layer-while-held"))
        return what.list[1].atom == QLatin1String("shifted") ? QStringLiteral("shiftlayer")
                                                             : QStringLiteral("layer?");
    // A one-shot holds a key, a key with modifier prefixes, or a layer.
    if (what.isList) {
        *problem = QStringLiteral("unexpected one-shot");
        return QString();
    }
    const bool shift = what.atom.startsWith(QLatin1String("S-"));
    const int usage = usageOfKanataName(shift ? what.atom.mid(2) : what.atom);
    // 0xE0, lctl, is the lowest modifier usage in the table. The test catches an ordinary key such
    // as "a" (0x04) and an unknown name (-1) alike.
    if (usage < 0xE0)
        *problem = QStringLiteral("a one-shot of no modifier: ") + what.atom;
    return typedToken(QStringLiteral("oneshot"), usage, shift);
}

// The configuration as a keyboard: a chord of defsrc positions on a layer.
class Config {
public:
    // Without a defsrc the source list stays empty, which the comparison with the expected
    // positions then shows.
    explicit Config(const QList<Expr>& forms) : m_forms(forms) {
        if (const Expr* src = findForm(forms, QStringLiteral("defsrc")))
            for (const Expr& e : src->list.mid(1))
                m_source << e.atom;
    }
    const QStringList& source() const { return m_source; }

    QString press(const QList<int>& positions, const QString& layer, QString* problem) const {
        const Expr* deflayer = findForm(m_forms, QStringLiteral("deflayer"), layer);
        if (!deflayer || deflayer->list.size() != m_source.size() + 2) {
            *problem = QStringLiteral("layer %1 missing or of the wrong size").arg(layer);
            return QString();
        }
        QString group;
        QStringList chordKeys;
        for (int p : positions) {
            const Expr& cell = deflayer->list[p + 2];
            if (!cell.isList) // XX: the key is in no chord of this layer
                return QString();
            if (cell.list.size() != 3 || cell.list[0].atom != QLatin1String("chord")) {
                *problem = QStringLiteral("a layer key is no chord key");
                return QString();
            }
            group = cell.list[1].atom;
            chordKeys << cell.list[2].atom;
        }
        const Expr* chords = findForm(m_forms, QStringLiteral("defchords"), group);
        if (!chords) {
            *problem = QStringLiteral("no chord group ") + group;
            return QString();
        }
        std::sort(chordKeys.begin(), chordKeys.end());
        for (qsizetype i = 3; i + 1 < chords->list.size(); i += 2) {
            QStringList keys;
            for (const Expr& k : chords->list[i].list)
                keys << k.atom;
            std::sort(keys.begin(), keys.end());
            if (keys == chordKeys)
                return typedOf(chords->list[i + 1], problem);
        }
        // A combination the group does not define is left to kanata's
        // resolution of its parts, where the keys may type on their own:
        // the export defines every chord of the table, an XX where the
        // chord types nothing.
        return QStringLiteral("no chord");
    }

    // Every chord group's timeout.
    QList<int> timeouts() const {
        // value() gives a default Expr for a short list, so a group without a timeout shows up as
        // 0.
        QList<int> result;
        for (const Expr& e : m_forms) {
            if (e.isList && e.list.value(0).atom == QLatin1String("defchords"))
                result << e.list.value(2).atom.toInt();
        }
        return result;
    }

private:
    QList<Expr> m_forms;
    QStringList m_source;
};

struct Exported {
    ToolRun run;
    // Kept beside the parsed forms because the parser drops comments, and a test searches the raw
    // output for a note.
    QByteArray text;
    QList<Expr> forms;
};

Exported exportKanata(const QByteArray& table, const QStringList& options) {
    // The directory is deleted on return, so the output has to be read before that.
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("t.cbt"));
    const QString out = dir.filePath(QStringLiteral("pad.kbd"));
    writeAll(in, table);
    Exported e;
    e.run = runTool(QStringList{QStringLiteral("export"), in, QStringLiteral("-o"), out} + options);
    e.text = readAll(out);
    // Unbalanced output ends up as an empty list, like no output at all. Tests that walk the forms
    // therefore first require them not to be empty.
    e.forms = parseExprs(QString::fromUtf8(e.text)).value_or(QList<Expr>());
    return e;
}

} // namespace

class TestFirmwareKanata : public QObject {
    Q_OBJECT

private slots:
    // ---- The model's checks, each on a configuration where it decides.
    void modelRefusesWhatKanataRefuses_data() {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("refused");
        const QString chords =
            QStringLiteral("(defchords base 50 (a s) S-b (a) (one-shot 2000 lctl))");
        QTest::newRow("all known")
            << QStringLiteral("(defcfg process-unmapped-keys no) (defsrc a s) ") + chords
            << QStringList();
        QTest::newRow("an unknown key")
            << QStringLiteral("(defcfg) (defsrc a sss) ") + chords << QStringList{"sss"};
        QTest::newRow("a key of macOS only")
            << QStringLiteral("(defcfg) (defsrc a nuhs) ") + chords << QStringList{"nuhs"};
        QTest::newRow("an unknown item")
            << QStringLiteral("(defcfg grab-all-keyboards no) (defsrc a s) ") + chords
            << QStringList{"grab-all-keyboards"};
        QTest::newRow("an unknown action")
            << QStringLiteral("(defcfg) (defsrc a s) (defchords base 50 (a s) S-bee)")
            << QStringList{"S-bee"};
    }
    void modelRefusesWhatKanataRefuses() {
        QFETCH(QString, config);
        QFETCH(QStringList, refused);
        const auto forms = parseExprs(config);
        QVERIFY(forms);
        QCOMPARE(refusedNames(*forms), refused);
    }

    // ---- The export.

    // The export names the device to take over only in a comment the user
    // fills in, and leaves every other key of it alone.
    void devicesAndUnmappedKeys() {
        const Exported e = exportKanata(fixtureFile(fullFixture()), {});
        QVERIFY2(e.run.exitCode == 0, describe(e.run));
        QCOMPARE(defcfgValue(e.forms, QStringLiteral("process-unmapped-keys")),
                 QStringLiteral("no"));
        // The list's line "false-values no false" gives the words that
        // switch an item off.
        QStringList offValues;
        for (const QString& line : factList("kanata-defcfg.txt").keys())
            if (line.startsWith(QLatin1String("false-values ")))
                offValues = line.split(u' ').mid(1);
        QVERIFY(offValues.contains(QStringLiteral("no")));
        const QString text = QString::fromUtf8(e.text);
        const qsizetype start = text.indexOf(QLatin1String("(defcfg"));
        const QString defcfg = text.mid(start, text.indexOf(QLatin1String("\n)"), start) - start);
        for (const char* item : {";; linux-dev ", ";; macos-dev-names-include ", ";; Windows"})
            QVERIFY2(defcfg.contains(QLatin1String(item)), qPrintable(defcfg));
        QVERIFY(kanataKnowsItem(QStringLiteral("linux-dev")));
        QVERIFY(kanataKnowsItem(QStringLiteral("macos-dev-names-include")));
        QVERIFY2(text.contains(QLatin1String("every keyboard")), qPrintable(text.left(1500)));
    }

    // A chord that types nothing is an XX chord on both layers, and every
    // chord has a comment with its slot and what it types.
    void unboundChordsAndComments() {
        const Exported e = exportKanata(fixtureFile({{{0, 1}, "Shift", "Shift"},
                                                     {{2, 3}, "o", ""},
                                                     {{4, 5}, "Num", "Num"},
                                                     {{6}, "*/", ""}}),
                                        {});
        QVERIFY2(e.run.exitCode == 0, describe(e.run));
        const Config config(e.forms);
        QString problem;
        for (const char* layer : {"base", "shifted"}) {
            QCOMPARE(config.press({4, 5}, QString::fromLatin1(layer), &problem), QString());
        }
        QCOMPARE(config.press({2, 3}, QStringLiteral("shifted"), &problem), QString());
        QVERIFY(problem.isEmpty());
        QVERIFY2(e.text.contains("(3 4) o ;; slot 1 \"o\": o\n"), e.text.constData());
        QVERIFY2(e.text.contains("(3 4) XX ;; slot 1 \"o\" after Shift: nothing\n"),
                 e.text.constData());
        QVERIFY2(e.text.contains("(e) S-8 ;; slot 3 \"U+002AU+002F\": U+002A\n"),
                 e.text.constData());
    }

    void everyChordTypesWhatTestTypes_data() {
        QTest::addColumn<QStringList>("positions");
        QTest::newRow("default block")
            << QStringLiteral("1 2 3 4 q w e r a s d f z x c v").split(u' ');
        QTest::newRow("home rows")
            << QStringLiteral("u i o p j k l scln m comm . / 7 8 9 0").split(u' ');
    }
    void everyChordTypesWhatTestTypes() {
        QFETCH(QStringList, positions);
        const QByteArray file = fixtureFile(fullFixture());
        const bool byDefault = positions.first() == QLatin1String("1");
        const Exported e = exportKanata(
            file, byDefault ? QStringList()
                            : QStringList{QStringLiteral("--positions"), positions.join(u',')});
        QVERIFY2(e.run.finished && e.run.exitCode == 0, describe(e.run));
        QVERIFY(!e.forms.isEmpty());
        QVERIFY(findForm(e.forms, QStringLiteral("defcfg")));
        const Config config(e.forms);
        QCOMPARE(config.source(), positions);
        QCOMPARE(config.timeouts(), (QList<int>{50, 50}));

        const ChordTable table = readTable(file);
        const auto chords = typedChords(table);
        QString problem;
        QCOMPARE(config.press(chords[shiftSlot(table)], QStringLiteral("base"), &problem),
                 QStringLiteral("shiftlayer"));
        for (auto it = chords.cbegin(); it != chords.cend(); ++it) {
            QCOMPARE(config.press(it.value(), QStringLiteral("base"), &problem),
                     testTyped(table, it.key(), 1));
            QCOMPARE(config.press(it.value(), QStringLiteral("shifted"), &problem),
                     testTyped(table, it.key(), 0));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QVERIFY(e.run.err.contains("[not-exportable]"));
        QVERIFY(e.text.contains("Num has no meaning on the keyboard"));
        QCOMPARE(refusedNames(e.forms), QStringList());
    }

    // Every shipped example types what Test types, on the base layer and,
    // with a Shift chord, on the shifted one; kanata knows every name.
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
        const QByteArray file = readAll(QStringLiteral(CHORDMAP_EXAMPLES_DIR "/") + name);
        const Exported e = exportKanata(file, {});
        QVERIFY2(e.run.exitCode == 0, describe(e.run));
        QCOMPARE(refusedNames(e.forms), QStringList());
        const Config config(e.forms);
        const ChordTable table = readTable(file);
        const bool shifted = shiftSlot(table) >= 0;
        const auto chords = typedChords(table);
        QString problem;
        for (auto it = chords.cbegin(); it != chords.cend(); ++it) {
            QCOMPARE(config.press(it.value(), QStringLiteral("base"), &problem),
                     testTyped(table, it.key(), 1));
            if (shifted)
                QCOMPARE(config.press(it.value(), QStringLiteral("shifted"), &problem),
                         testTyped(table, it.key(), 0));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    // Every atom in a key's place is a kanata key name (or the no-op XX).
    void everyKeyNameIsKnown() {
        const Exported e = exportKanata(fixtureFile(fullFixture()), {});
        QVERIFY(!e.forms.isEmpty());
        // Counts the names seen, since the loops below would also pass if they found nothing to
        // check.
        int checked = 0;
        for (const Expr& form : e.forms) {
            const QString head = form.list.value(0).atom;
            if (head != QLatin1String("defchords"))
                continue;
            for (qsizetype i = 3; i < form.list.size(); i += 2) {
                for (const Expr& key : form.list[i].list) {
                    QVERIFY2(usageOfKanataName(key.atom) >= 0, qPrintable(key.atom));
                    ++checked;
                }
                QString problem;
                // Only the problem matters here; what the action types is compared in the test
                // above.
                typedOf(form.list.value(i + 1), &problem);
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
        }
        QVERIFY(checked > 60);
        // Kanata refuses a (chord GROUP KEY) whose KEY no chord of GROUP uses.
        int cells = 0;
        for (const Expr& form : e.forms) {
            if (form.list.value(0).atom != QLatin1String("deflayer"))
                continue;
            // Skips the head and the layer name, leaving the key cells.
            for (const Expr& cell : form.list.mid(2)) {
                if (!cell.isList)
                    continue;
                const Expr* group =
                    findForm(e.forms, QStringLiteral("defchords"), cell.list[1].atom);
                QVERIFY(group);
                bool used = false;
                for (qsizetype i = 3; i < group->list.size(); i += 2) {
                    for (const Expr& key : group->list[i].list)
                        used = used || key.atom == cell.list[2].atom;
                }
                QVERIFY2(used, qPrintable(cell.list[2].atom));
                ++cells;
            }
        }
        // Two layers of 16 keys, so no cell may be XX with this fixture.
        QCOMPARE(cells, 32);
    }

    void badPositions_data() {
        QTest::addColumn<QString>("positions");
        QTest::addColumn<QString>("message");
        // This row and the next have the full 16 entries, so the bad name or the repeat is the
        // only thing wrong with them.
        QTest::newRow("unknown name") << "1,2,3,4,q,w,e,r,a,s,d,f,z,x,c,foo"
                                      << "no kanata key name";
        QTest::newRow("repeat") << "1,2,3,4,q,w,e,r,a,s,d,f,z,x,c,c"
                                << "twice";
        QTest::newRow("15 entries") << "1,2,3,4,q,w,e,r,a,s,d,f,z,x,c"
                                    << "16 entries";
    }
    void badPositions() {
        QFETCH(QString, positions);
        QFETCH(QString, message);
        const Exported e =
            exportKanata(fixtureFile(fullFixture()), {QStringLiteral("--positions"), positions});
        QCOMPARE(e.run.exitCode, 2);
        QVERIFY2(e.run.err.contains(message.toUtf8()), e.run.err.constData());
        // A refused export must leave no output text behind.
        QVERIFY(e.text.isEmpty());
    }
};

CHORDMAP_CORE_TEST_MAIN(TestFirmwareKanata)
#include "tst_firmware_kanata.moc"
