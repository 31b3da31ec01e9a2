// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/coremain.h"

#include "table/keytable.h"

using chordmap::KeyStroke;

// The macro specialises a template in the global namespace, so it has to stand outside namespace
// chordmap. It lets names_data() declare a column of this optional and names() fetch it.
Q_DECLARE_METATYPE(std::optional<KeyStroke>)

namespace chordmap {
// QCOMPARE finds this overload through the namespace of KeyStroke, so it has to stay in chordmap.
// Qt Test frees the returned text with delete[], hence qstrdup. KeyStroke{20, true, false} prints
// as "code 20 shift".
char* toString(const std::optional<KeyStroke>& key) {
    // An empty optional is a valid result of a lookup, and reading key-> without this test would
    // be undefined.
    if (!key)
        return qstrdup("nothing");
    return qstrdup(qPrintable(QStringLiteral("code %1%2%3")
                                  .arg(key->keycode)
                                  .arg(key->shift ? QStringLiteral(" shift") : QString())
                                  .arg(key->option ? QStringLiteral(" option") : QString())));
}
} // namespace chordmap

namespace {

// One row of kTable, kept apart from the raw table value so that everyEntry() can check both the
// number stored in the table and the decoded stroke against it.
struct Expected {
    int keycode;
    bool shift;
    // No row of kTable sets this. Strokes with Option are covered by decode() and shorterTable()
    // instead.
    bool option;
};

// The key on an ANSI keyboard that types each character of the table, in
// index order (code point - 32, or - 64 from the small letters on), with the
// modifiers it needs.
const Expected kTable[68] = {
    {49, false, false}, // space
    {18, true, false},  // !
    {39, true, false},  // "
    {20, true, false},  // # : Shift 3
    {21, true, false},  // $
    {23, true, false},  // %
    {26, true, false},  // &
    {39, false, false}, // '
    {25, true, false},  // (
    {29, true, false},  // )
    {28, true, false},  // * : Shift 8
    {24, true, false},  // +
    {43, false, false}, // ,
    {27, false, false}, // -
    {47, false, false}, // .
    {44, false, false}, // /
    {29, false, false}, // 0
    {18, false, false}, // 1
    {19, false, false}, // 2
    {20, false, false}, // 3
    {21, false, false}, // 4
    {23, false, false}, // 5
    {22, false, false}, // 6
    {26, false, false}, // 7
    {28, false, false}, // 8
    {25, false, false}, // 9
    {41, true, false},  // :
    {41, false, false}, // ;
    {43, true, false},  // <
    {24, false, false}, // =
    {47, true, false},  // >
    {44, true, false},  // ?
    {19, true, false},  // @
    {0, false, false},  // A
    {11, false, false}, // B
    {8, false, false},  // C
    {2, false, false},  // D
    {14, false, false}, // E
    {3, false, false},  // F
    {5, false, false},  // G
    {4, false, false},  // H
    {34, false, false}, // I
    {38, false, false}, // J
    {40, false, false}, // K
    {37, false, false}, // L
    {46, false, false}, // M
    {45, false, false}, // N
    {31, false, false}, // O
    {35, false, false}, // P
    {12, false, false}, // Q
    {15, false, false}, // R
    {1, false, false},  // S
    {17, false, false}, // T
    {32, false, false}, // U
    {9, false, false},  // V
    {13, false, false}, // W
    {7, false, false},  // X
    {16, false, false}, // Y
    {6, false, false},  // Z
    {33, false, false}, // [ {
    {42, false, false}, // backslash |
    {30, false, false}, // ] }
    {22, true, false},  // ^
    {27, true, false},  // _ and 127
    {50, false, false}, // ` and 128: the grave key
    {33, true, false},  // 129
    {42, true, false},  // 130
    {30, true, false},  // 131
};

// The length 1 counts code points, not UTF-16 units. A code point above U+FFFF, such as 0x10061,
// becomes a surrogate pair of two QChars.
QString fromCodePoint(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

} // namespace

// Qt Test runs each _data slot before the slot of the same name, then calls that slot once per
// row.
class TestKeyTable : public QObject {
    Q_OBJECT

private slots:
    void everyEntry_data();
    void everyEntry();
    void names_data();
    void names();
    void decode_data();
    void decode();
    void shorterTable();
};

// Builds 99 rows: the code points 32 to 131 without the tilde. Indexes 33 to 64 are reached by two
// characters, for example 33 by both A (65 - 32) and a (97 - 64).
void TestKeyTable::everyEntry_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("index");
    for (int index = 0; index < 68; ++index) {
        // Code points up to 96 lead to index c - 32, those above to c - 64;
        // tilde (126, index 62) has a key of its own and is checked by name.
        for (const char32_t c : {char32_t(index + 32), char32_t(index + 64)}) {
            // The candidate must take the branch that leads back to this index. For index 65, 97
            // is above 96 and gives 97 - 64 = 33, so it is dropped, while 129 gives 65 and stays.
            const bool leadsHere = c <= 96 ? c - 32 == char32_t(index) : c - 64 == char32_t(index);
            if (leadsHere && c != U'~')
                QTest::addRow("%d U+%04X", index, unsigned(c)) << fromCodePoint(c) << index;
        }
    }
}

void TestKeyTable::everyEntry() {
    QFETCH(QString, character);
    QFETCH(int, index);
    const QList<int> table = chordmap::defaultKeyTable();
    // A failed QCOMPARE returns from the test, so a table of another size is reported here before
    // it is indexed.
    QCOMPARE(table.size(), 68);
    const Expected& e = kTable[index];
    // Rebuilds the stored number from the readable row. The flags are added to the key code, so
    // for # it is 20 + kShiftFlag.
    QCOMPARE(table.at(index), e.keycode + (e.shift ? chordmap::kShiftFlag : 0) +
                                  (e.option ? chordmap::kOptionFlag : 0));
    const std::optional<KeyStroke> key = chordmap::lookupKey(table, character);
    // Has to come before the reads through key->, which need a value.
    QVERIFY(key.has_value());
    QCOMPARE(key->keycode, e.keycode);
    QCOMPARE(key->shift, e.shift);
    QCOMPARE(key->option, e.option);
}

void TestKeyTable::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<KeyStroke>>("expected");
    // A typed empty optional, because the value streamed into a row must have exactly the type of
    // its column. The other rows wrap their KeyStroke in std::optional for the same reason.
    const std::optional<KeyStroke> none;
    QTest::newRow("number sign is Shift 3")
        << QStringLiteral("#") << std::optional(KeyStroke{20, true, false});
    QTest::newRow("asterisk is Shift 8")
        << QStringLiteral("*") << std::optional(KeyStroke{28, true, false});
    QTest::newRow("caret is Shift 6")
        << QStringLiteral("^") << std::optional(KeyStroke{22, true, false});
    QTest::newRow("grave accent is the grave key")
        << QStringLiteral("`") << std::optional(KeyStroke{50, false, false});
    // The plain rule would give 126 - 64 = 62, the entry of the caret with key code 22, so this
    // row fails if the tilde loses its special case.
    QTest::newRow("tilde is Shift grave")
        << QStringLiteral("~") << std::optional(KeyStroke{50, true, false});
    QTest::newRow("tilde first in a longer name")
        << QStringLiteral("~x") << std::optional(KeyStroke{50, true, false});
    // 123 - 64 and 91 - 32 are both 59. The result is the table's entry as it stands, without
    // Shift.
    QTest::newRow("left brace shares the left bracket")
        << QStringLiteral("{") << std::optional(KeyStroke{33, false, false});
    QTest::newRow("vertical bar shares the backslash")
        << QStringLiteral("|") << std::optional(KeyStroke{42, false, false});
    QTest::newRow("small a") << QStringLiteral("a") << std::optional(KeyStroke{0, false, false});
    QTest::newRow("capital A") << QStringLiteral("A") << std::optional(KeyStroke{0, false, false});
    QTest::newRow("small z") << QStringLiteral("z") << std::optional(KeyStroke{6, false, false});
    // F is 70, so the index is 38 and the key code 3; the digit plays no part.
    QTest::newRow("F1 uses its first character")
        << QStringLiteral("F1") << std::optional(KeyStroke{3, false, false});
    QTest::newRow("space") << QStringLiteral(" ") << std::optional(KeyStroke{49, false, false});
    QTest::newRow("code point 131 is the last entry")
        << fromCodePoint(131) << std::optional(KeyStroke{30, true, false});
    // 132 - 64 = 68 is the first index past a table of 68 entries.
    QTest::newRow("code point 132 is past the end") << fromCodePoint(132) << none;
    QTest::newRow("pound sign") << QStringLiteral("\u00A3") << none;
    // The lookup does not go on to a later character when the first one has no entry.
    QTest::newRow("pound sign before a letter") << QStringLiteral("\u00A3a") << none;
    QTest::newRow("control character") << QStringLiteral("\x01") << none;
    // 31 is one below the space, so subtracting 32 would give the index -1.
    QTest::newRow("unit separator 31") << QStringLiteral("\x1F") << none;
    // This name has one character, unlike the empty name in the next row.
    QTest::newRow("NUL") << QString(QChar(0)) << none;
    QTest::newRow("empty name") << QString() << none;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << none;
    // The low 16 bits of this code point are 0x0061, the small a. Cutting it to one QChar would
    // wrongly find index 33.
    QTest::newRow("U+10061 is not a small a") << fromCodePoint(0x10061) << none;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << none;
    QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) << none;
}

void TestKeyTable::names() {
    QFETCH(QString, name);
    QFETCH(std::optional<KeyStroke>, expected);
    QCOMPARE(chordmap::lookupKey(chordmap::defaultKeyTable(), name), expected);
}

void TestKeyTable::decode_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("keycode");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("option");
    QTest::newRow("plain") << 49 << 49 << false << false;
    QTest::newRow("key code 0") << 0 << 0 << false << false;
    // 255 is the last value below 256, the amount that stands for Shift in the rows below.
    QTest::newRow("highest key code") << 255 << 255 << false << false;
    QTest::newRow("shift") << 276 << 20 << true << false;
    // 525 is 512 + 13, and 781 in the next row is 512 + 256 + 13, so the two flags are read
    // independently.
    QTest::newRow("option only") << 525 << 13 << false << true;
    QTest::newRow("option and shift") << 781 << 13 << true << true;
}

void TestKeyTable::decode() {
    QFETCH(int, value);
    QFETCH(int, keycode);
    QFETCH(bool, shift);
    QFETCH(bool, option);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(chordmap::decodeKeyValue(value), (KeyStroke{keycode, shift, option}));
}

// The lookup answers from the table it is given.
void TestKeyTable::shorterTable() {
    // 274 is 256 + 18, so with the option flag the second entry carries both modifiers. The
    // exclamation mark reads it at index 33 - 32 = 1.
    const QList<int> table{49, 274 + chordmap::kOptionFlag};
    QCOMPARE(chordmap::lookupKey(table, QStringLiteral("!")),
             std::optional(KeyStroke{18, true, true}));
    // The quotation mark leads to index 34 - 32 = 2, which equals the size of this table. It has
    // an entry in the default table, so a result here would mean the argument was ignored.
    QCOMPARE(chordmap::lookupKey(table, QStringLiteral("\"")), std::optional<KeyStroke>());
    QCOMPARE(chordmap::lookupKey({}, QStringLiteral(" ")), std::optional<KeyStroke>());
}

CHORDMAP_CORE_TEST_MAIN(TestKeyTable)
#include "tst_keytable.moc"
