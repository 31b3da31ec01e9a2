// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/coremain.h"

#include "table/patternlist.h"

#include <QRandomGenerator>

using chordmap::PatternList;

namespace {

// One step of a scripted change to a list. The index matters for Set alone, and Clear reads
// neither index nor text.
struct Op {
    enum Kind { Append, Set, Clear } kind;
    int index = 0;
    QString text;
};
using Ops = QList<Op>;

// The 0 is a filler, since apply() does not look at the index of an Append.
Op app(const QString& s) {
    return {Op::Append, 0, s};
}
Op put(int i, const QString& s) {
    return {Op::Set, i, s};
}
Op wipe() {
    return {Op::Clear, 0, QString()};
}

// Replays the steps in order on the list as it stands, without clearing it first. That lets
// operations() feed a script one step at a time.
void apply(PatternList& list, const Ops& ops) {
    for (const Op& op : ops) {
        switch (op.kind) {
        case Op::Append:
            list.append(op.text);
            break;
        case Op::Set:
            list.set(op.index, op.text);
            break;
        case Op::Clear:
            list.clear();
            break;
        }
    }
}

// Reads through size() and at() and never searches, so collecting the contents makes no indexOf()
// call that could influence a later one.
QStringList contents(const PatternList& list) {
    QStringList out;
    for (int i = 0; i < list.size(); ++i)
        out << list.at(i);
    return out;
}

// The chord of no key. PatternList also uses it to fill gaps and to answer value() outside the
// list.
const QString Z = QStringLiteral("0000000000000000");
const QString A = QStringLiteral("1000000000000000");
const QString B = QStringLiteral("0000000000000001");
// Read in groups of four, 0110 1001 1001 0110 is 0x6996, the value encodeDecode_data() expects.
const QString C = QStringLiteral("0110100110010110");
const QString F = QStringLiteral("1111111111111111");

} // namespace

// Registers the script type for the "ops" column. It stands outside the unnamed namespace because
// the macro needs the global one.
Q_DECLARE_METATYPE(Ops)

class TestPatternList : public QObject {
    Q_OBJECT

private slots:
    void encodeDecode_data();
    void encodeDecode();
    void operations_data();
    void operations();
    void valueOutsideTheList();
    void matchesPlainStringList();
    void millionEntries();
};

// The rows with -1 are texts that are no pattern. Such texts may still be list entries, as
// operations_data() shows, but they have no 16-bit form.
void TestPatternList::encodeDecode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bits");
    QTest::newRow("no key") << Z << 0;
    // The first character is the highest bit, so the text reads like the binary number, and key k
    // has the value 0x8000 >> k.
    QTest::newRow("key 0 is the top bit") << A << 0x8000;
    QTest::newRow("key 15 is the low bit") << B << 0x0001;
    QTest::newRow("all keys") << F << 0xFFFF;
    QTest::newRow("mixed") << C << 0x6996;
    QTest::newRow("too short") << QStringLiteral("000000000000000") << -1;
    QTest::newRow("too long") << QStringLiteral("00000000000000000") << -1;
    // The length is right here, so the character itself must be checked.
    QTest::newRow("other key character") << QStringLiteral("0000000000000002") << -1;
    QTest::newRow("space inside") << QStringLiteral("00000000 0000000") << -1;
    QTest::newRow("empty") << QString() << -1;
    // U+FF11 counts as a digit in Unicode. A test with QChar::isDigit() would let it through, but
    // only the plain 0 and 1 are allowed.
    QTest::newRow("full-width digit") << QStringLiteral("000000000000000\uFF11") << -1;
}

void TestPatternList::encodeDecode() {
    QFETCH(QString, text);
    QFETCH(int, bits);
    QCOMPARE(chordmap::encodePattern(text), bits);
    // Going back is tried for valid patterns only, since -1 stands for no pattern.
    if (bits >= 0)
        QCOMPARE(chordmap::decodePattern(bits), text);
}

// In each row, indexes[i] is the expected answer of indexOf(queries[i]), with -1 for a text that
// is not in the list after the last step.
void TestPatternList::operations_data() {
    QTest::addColumn<Ops>("ops");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<QList<int>>("indexes");

    // The x keeps this from being a pattern, so it takes the path for odd strings, as does odd2.
    const QString odd = QStringLiteral("01x0000000000000");
    const QString odd2 = QStringLiteral("hello");

    QTest::newRow("empty list") << Ops{} << QStringList{} << QStringList{Z, QString(), odd}
                                << QList<int>{-1, -1, -1};
    QTest::newRow("appends keep order") << Ops{app(A), app(B), app(C)} << QStringList{A, B, C}
                                        << QStringList{A, B, C, F} << QList<int>{0, 1, 2, -1};
    // B stands at 0 and 2, A at 1, 3 and 4. The lowest position counts, not the latest one added.
    QTest::newRow("duplicates give the lowest")
        << Ops{app(B), app(A), app(B), app(A), app(A)} << QStringList{B, A, B, A, A}
        << QStringList{A, B} << QList<int>{1, 0};
    // Odd strings are compared whole: a missing trailing space or other capitals give -1, and
    // seventeen zeros are not taken for the chord of no key.
    QTest::newRow("odd strings kept as written")
        << Ops{app(odd), app(A), app(odd2), app(QStringLiteral("<Char> ")),
               app(QStringLiteral("00000000000000000"))}
        << QStringList{odd, A, odd2, QStringLiteral("<Char> "), QStringLiteral("00000000000000000")}
        << QStringList{odd2,
                       QStringLiteral("<Char> "),
                       QStringLiteral("<Char>"),
                       QStringLiteral("HELLO"),
                       QStringLiteral("00000000000000000"),
                       A}
        << QList<int>{2, 3, -1, -1, 4, 1};
    QTest::newRow("odd duplicates give the lowest")
        << Ops{app(A), app(odd2), app(B), app(odd2)} << QStringList{A, odd2, B, odd2}
        << QStringList{odd2} << QList<int>{1};
    // An empty string is an entry of its own. It must not be turned into the chord of no key,
    // which is why the search for Z gives -1.
    QTest::newRow("empty strings") << Ops{app(A), app(QString()), app(QString()), app(B)}
                                   << QStringList{A, QString(), QString(), B}
                                   << QStringList{QString(), Z} << QList<int>{1, -1};
    // Setting index 3 in a list of one entry fills 1 and 2 with zeros. These fillers are real
    // entries, so the search for Z finds index 1.
    QTest::newRow("set beyond the end grows with the chord of no key")
        << Ops{app(A), put(3, B)} << QStringList{A, Z, Z, B} << QStringList{Z, B, A}
        << QList<int>{1, 3, 0};
    QTest::newRow("set on an empty list")
        << Ops{put(2, odd2)} << QStringList{Z, Z, odd2} << QStringList{Z, odd2} << QList<int>{0, 2};
    // An index equal to the size grows the list by one entry and leaves no gap to fill.
    QTest::newRow("set at the end appends")
        << Ops{app(A), put(1, B)} << QStringList{A, B} << QStringList{B} << QList<int>{1};
    QTest::newRow("negative set does nothing")
        << Ops{app(A), put(-1, B)} << QStringList{A} << QStringList{B} << QList<int>{-1};
    // A was first at 0 and has further copies at 2 and 3. Once 0 is overwritten the answer must
    // move to 2, not to -1.
    QTest::newRow("set moves the first occurrence on")
        << Ops{app(A), app(B), app(A), app(A), put(0, C)} << QStringList{C, B, A, A}
        << QStringList{A, C, B} << QList<int>{2, 0, 1};
    QTest::newRow("set of the last occurrence removes it")
        << Ops{app(A), app(B), put(0, C)} << QStringList{C, B} << QStringList{A, C}
        << QList<int>{-1, 0};
    // The new copy lies below the known first one at 2, so the answer has to go down to 0.
    QTest::newRow("set below the first occurrence takes over")
        << Ops{app(A), app(B), app(C), put(0, C)} << QStringList{C, B, C} << QStringList{C, A}
        << QList<int>{0, -1};
    // Old and new text are equal here, so taking the old entry out must not lose the position of
    // the new one.
    QTest::newRow("set with the same chord changes nothing")
        << Ops{app(A), app(A), put(0, A)} << QStringList{A, A} << QStringList{A} << QList<int>{0};
    // Index 0 changes from a pattern to an odd string. The search must forget it for A, which is
    // next at 2, and know it for odd.
    QTest::newRow("canonical replaced by odd")
        << Ops{app(A), app(B), app(A), put(0, odd)} << QStringList{odd, B, A}
        << QStringList{A, odd, B} << QList<int>{2, 0, 1};
    QTest::newRow("odd replaced by canonical")
        << Ops{app(odd), app(B), app(odd), put(0, A)} << QStringList{A, B, odd}
        << QStringList{odd, A} << QList<int>{2, 0};
    // After the second change no trace of odd may remain, and A is first at 0 again although its
    // copy at 2 was the answer in between.
    QTest::newRow("canonical to odd and back")
        << Ops{app(A), app(B), app(A), put(0, odd), put(0, A)} << QStringList{A, B, A}
        << QStringList{A, odd, B} << QList<int>{0, -1, 1};
    QTest::newRow("odd to canonical and back")
        << Ops{app(odd), app(odd2), put(0, A), put(0, odd2)} << QStringList{odd2, odd2}
        << QStringList{odd2, odd, A} << QList<int>{0, -1, -1};
    QTest::newRow("odd replaced by odd")
        << Ops{app(odd), app(B), put(0, odd2)} << QStringList{odd2, B} << QStringList{odd, odd2}
        << QList<int>{-1, 0};
    // The empty string stood at 0 and was replaced, so a leftover record of it would show up as 0
    // instead of -1.
    QTest::newRow("a dropped empty odd string is not found")
        << Ops{app(QString()), app(A), put(0, B)} << QStringList{B, A} << QStringList{QString(), B}
        << QList<int>{-1, 0};
    QTest::newRow("lookup before and after a change")
        << Ops{app(A), app(B)} << QStringList{A, B} << QStringList{B} << QList<int>{1};
    QTest::newRow("clear empties the list") << Ops{app(A), app(odd), wipe()} << QStringList{}
                                            << QStringList{A, odd} << QList<int>{-1, -1};
    // Before the clear, B was at 1. The answer 0 shows that old positions are not carried over.
    QTest::newRow("appends after clear start at zero")
        << Ops{app(A), app(B), wipe(), app(B), app(odd)} << QStringList{B, odd}
        << QStringList{B, A, odd} << QList<int>{0, -1, 1};
}

void TestPatternList::operations() {
    QFETCH(Ops, ops);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, queries);
    QFETCH(QList<int>, indexes);
    // The last loop reads both lists with the same number, so a row with uneven lists is stopped
    // here.
    QCOMPARE(queries.size(), indexes.size());

    // Once with lookups only at the end, once with a lookup after every step,
    // so that both the rebuilt and the kept-up-to-date index are checked.
    for (const bool lookEachStep : {false, true}) {
        // Each pass needs a fresh list, or the second would start from the entries of the first.
        PatternList list;
        for (const Op& op : ops) {
            apply(list, {op});
            if (lookEachStep) {
                // The result is dropped on purpose. The call matters because it makes the list
                // answer a search before the next change.
                for (const QString& q : queries)
                    list.indexOf(q);
            }
        }
        QCOMPARE(list.size(), expected.size());
        QCOMPARE(list.isEmpty(), expected.isEmpty());
        QCOMPARE(contents(list), expected);
        for (int q = 0; q < queries.size(); ++q)
            QCOMPARE(list.indexOf(queries[q]), indexes[q]);
    }
}

// Unlike a search, value() has an answer for any index: the chord of no key below 0 and from the
// size on. An odd string inside the list comes back unchanged.
void TestPatternList::valueOutsideTheList() {
    PatternList list;
    list.append(QStringLiteral("odd"));
    QCOMPARE(list.value(0), QStringLiteral("odd"));
    QCOMPARE(list.value(1), Z);
    QCOMPARE(list.value(-1), Z);
    QCOMPARE(PatternList::zero(), Z);
}

// Random appends, sets and clears against a plain list of strings.
void TestPatternList::matchesPlainStringList() {
    // A fixed seed gives the same sequence on each run, so the round and step in a failure message
    // can be reproduced.
    QRandomGenerator rng(20240611);
    // A small pool, so that duplicates and replacements are frequent.
    const QStringList pool{Z,
                           A,
                           B,
                           C,
                           F,
                           QStringLiteral("x"),
                           QString(),
                           QStringLiteral("1111111111111112"),
                           QStringLiteral("0101")};
    for (int round = 0; round < 200; ++round) {
        PatternList list;
        QStringList model;
        for (int step = 0; step < 200; ++step) {
            const QString s = pool[rng.bounded(pool.size())];
            const int kind = rng.bounded(100);
            // Of the numbers 0 to 99, 45 append, 53 set and 2 clear. Clears are rare so that a
            // list can grow between them.
            if (kind < 45) {
                list.append(s);
                model.append(s);
            } else if (kind < 98) {
                // The upper bound is exclusive, so i runs from -1 to three past the end position.
                // This covers the ignored negative index, replacing, appending and growing with a
                // gap.
                const int i = rng.bounded(-1, model.size() + 4);
                list.set(i, s);
                if (i >= 0) {
                    // Copies the growth rule of set(). With 2 entries and i = 4, three zeros are
                    // appended to reach size 5, and the last is then overwritten.
                    while (model.size() <= i)
                        model.append(Z);
                    model[i] = s;
                }
            } else {
                list.clear();
                model.clear();
            }
            const QString q = pool[rng.bounded(pool.size())];
            // QStringList::indexOf() also gives the first match or -1, so it can serve as the
            // reference. Searching after each step means that later changes meet a list that has
            // already been searched.
            QVERIFY2(list.indexOf(q) == model.indexOf(q),
                     qPrintable(QStringLiteral("round %1 step %2").arg(round).arg(step)));
        }
        QCOMPARE(contents(list), model);
        // Asks for the whole pool, so texts that are absent at the end of the round are checked
        // for -1 as well.
        for (const QString& q : pool)
            QCOMPARE(list.indexOf(q), model.indexOf(q));
    }
}

// A table of a million lines, changed and searched the way Set and the pad
// captions do. Entry i holds the pattern of i mod 65536 until it is replaced.
void TestPatternList::millionEntries() {
    // A million is 15 * 65536 + 16960, so the patterns 0 to 16959 have 16 copies and the others
    // 15.
    const int n = 1000000;
    PatternList list;
    list.reserve(n);
    for (int i = 0; i < n; ++i)
        list.append(chordmap::decodePattern(i & 0xFFFF));
    QCOMPARE(list.size(), n);
    // The last index, 999999, holds pattern 999999 - 983040 = 16959.
    QCOMPARE(list.at(n - 1), chordmap::decodePattern((n - 1) & 0xFFFF));

    QSet<int> gone;
    // Works out the answer without the list: the copies of a code lie 65536 apart, so for code 5
    // it tries 5, 65541, 131077 and so on until one has not been replaced.
    auto expectedIndex = [&](int code) {
        for (int i = code; i < n; i += 0x10000) {
            if (!gone.contains(i))
                return i;
        }
        return -1;
    };
    QRandomGenerator rng(7);
    // Starts above any valid index, so the first replacement becomes the minimum.
    int lowestGone = n;
    for (int round = 0; round < 100; ++round) {
        // Replace the first copy of a chord; the next copy takes its place.
        const int code = static_cast<int>(rng.bounded(0x10000));
        const int first = list.indexOf(chordmap::decodePattern(code));
        // Checked before the index is used for the replacement below.
        QCOMPARE(first, expectedIndex(code));
        list.set(first, QStringLiteral("gone"));
        // Must be recorded before the next check, because expectedIndex() reads this set through
        // its reference.
        gone.insert(first);
        lowestGone = std::min(lowestGone, first);
        QCOMPARE(list.indexOf(chordmap::decodePattern(code)), expectedIndex(code));
        // Other chords must keep their answers after a replacement. Over 100 rounds this makes
        // 20,000 further searches.
        for (int q = 0; q < 200; ++q) {
            const int other = static_cast<int>(rng.bounded(0x10000));
            QCOMPARE(list.indexOf(chordmap::decodePattern(other)), expectedIndex(other));
        }
    }
    // The replaced entries now share one odd text, written in random order of position, so the
    // lowest position must win over the first one written.
    QCOMPARE(list.indexOf(QStringLiteral("gone")), lowestGone);
    QCOMPARE(list.indexOf(QStringLiteral("never")), -1);
}

CHORDMAP_CORE_TEST_MAIN(TestPatternList)
#include "tst_patternlist.moc"
