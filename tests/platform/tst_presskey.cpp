// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testmain.h"

#include "platform/presskey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using chordmap::KeySink;
using chordmap::PressKey;
using chordmap::SyntheticKey;

namespace {

// Qt swaps Command and Control on macOS.
#ifdef Q_OS_MACOS
constexpr Qt::Key kCommandKey = Qt::Key_Control;
constexpr Qt::KeyboardModifier kCommandMod = Qt::ControlModifier;
constexpr Qt::Key kControlKey = Qt::Key_Meta;
constexpr Qt::KeyboardModifier kControlMod = Qt::MetaModifier;
#else
// Each key constant belongs with the flag constant of the same name. The expected lists use them
// in pairs, so a change to one must be made to the other as well.
constexpr Qt::Key kCommandKey = Qt::Key_Meta;
constexpr Qt::KeyboardModifier kCommandMod = Qt::MetaModifier;
constexpr Qt::Key kControlKey = Qt::Key_Control;
constexpr Qt::KeyboardModifier kControlMod = Qt::ControlModifier;
#endif

// One event as a receiver sees it; "+" is a press, "-" a release.
struct Seen {
    bool press;
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    // Compares all four fields. QCOMPARE on a whole SeenList relies on it, so order, modifiers and
    // text are checked in one go.
    bool operator==(const Seen&) const = default;
};
using SeenList = QList<Seen>;

Seen down(int key, Qt::KeyboardModifiers mods, const QString& text = QString()) {
    return {true, key, mods, text};
}
// A modifier key's own flag follows its state: it is already in `mods` when the key goes down and
// already gone when it goes up. The expected lists are written by this rule.
Seen up(int key, Qt::KeyboardModifiers mods, const QString& text = QString()) {
    return {false, key, mods, text};
}

// Records deliveries without a window or focus and can refuse one of them on demand, so the order
// of events and the handling of failures can be tested apart from Qt's event path.
class RecordingSink : public KeySink {
public:
    bool deliver(const SyntheticKey& key, QString* error) override {
        // Counts refused deliveries too, whereas seen holds only accepted ones. A test can thus
        // tell "nothing was tried" from "nothing got through".
        ++calls;
        // Only this one call fails and later ones succeed again. That lets a test see which
        // releases are still sent after the failure.
        if (calls == failAt) {
            *error = QStringLiteral("sink refused");
            return false;
        }
        seen.append({key.press, key.key, key.modifiers, key.text});
        return true;
    }
    SeenList seen;
    int calls = 0;
    int failAt = 0; // 1-based delivery that fails; 0 never
};

// A text area that records the key events it receives before handling them.
class RecordingTextEdit : public QPlainTextEdit {
public:
    SeenList seen;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        seen.append({true, e->key(), e->modifiers(), e->text()});
        // The base class must still handle the event, because the typing tests read the resulting
        // text and cursor position from this same widget.
        QPlainTextEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        seen.append({false, e->key(), e->modifiers(), e->text()});
        QPlainTextEdit::keyReleaseEvent(e);
    }
};

} // namespace

namespace QTest {
// QCOMPARE finds this specialisation when it prints a Seen value. Characters that cannot be
// printed, such as the "\r" of Return, are written as hex codes so they do not garble the message.
template <> char* toString(const Seen& s) {
    QString text;
    for (QChar ch : s.text)
        text += ch.isPrint() ? QString(ch) : QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16);
    // Qt Test frees the returned string with delete[], so it has to be a copy made by qstrdup and
    // not a pointer into the temporary byte array.
    return qstrdup(QStringLiteral("%1key=0x%2 mods=0x%3 text='%4'")
                       .arg(s.press ? QLatin1Char('+') : QLatin1Char('-'))
                       .arg(s.key, 0, 16)
                       .arg(s.mods.toInt(), 0, 16)
                       .arg(text)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

Q_DECLARE_METATYPE(SeenList)

class TestPressKey : public QObject {
    Q_OBJECT

private:
    // Owns the two widgets below, which are borrowed pointers. They are valid only between
    // openWindow() and cleanup().
    std::unique_ptr<QWidget> m_window;
    RecordingTextEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;

    // A shown, active window whose focused widget is the recording text area.
    void openWindow() {
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_other = new QLineEdit;
        m_edit = new RecordingTextEdit;
        // Adding a widget to the layout makes it a child of the window, so destroying the window
        // deletes both fields.
        layout->addWidget(m_other);
        layout->addWidget(m_edit);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The text area is second in the window, so focus is given to it explicitly instead of
        // being left to the tab order.
        m_edit->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::activeWindow(), m_window.get());
        // Checks the precondition for the real sink: without an active window and the right
        // focused widget, later failures would point at the wrong cause.
        QCOMPARE(QApplication::activeWindow()->focusWidget(), m_edit);
    }

    // Each call uses a new PressKey without a sink argument, so the events go through the default
    // sink. A failing QVERIFY2 leaves only this helper, so a caller that loops has to ask
    // currentTestFailed() itself.
    void press(int code, bool shift = false) {
        PressKey key;
        key.Shift = shift;
        key.Keycode = code;
        key.Press();
        QVERIFY2(key.Lasterror.isEmpty(), qPrintable(key.Lasterror));
    }

private slots:
    // Qt Test calls this after each test and each data row, also after a failure. A test that
    // stops halfway therefore leaves neither a window nor a pointer to its own local sink behind.
    void cleanup() {
        // Null puts the built-in sink back. This comes first, so a sink that lived on the stack of
        // the finished test is no longer referenced.
        chordmap::setDefaultKeySink(nullptr);
        m_window.reset();
        m_edit = nullptr;
        m_other = nullptr;
    }

    void constructionHoldsNoModifier() {
        PressKey key;
        QVERIFY(!key.Shift);
        QVERIFY(!key.Option);
        QVERIFY(!key.Command);
        QVERIFY(!key.Control);
        // Zero means that no character was given, so the text comes from the key code. Any valid
        // non-zero value replaces that text.
        QCOMPARE(key.Charcode, 0);
        QVERIFY(key.Lasterror.isEmpty());
    }

    void defaultSinkCanBeReplacedAndRestored() {
        KeySink* real = chordmap::defaultKeySink();
        // Pins down which kind of sink is the built-in one, since the tests with a real window
        // depend on it.
        QVERIFY(dynamic_cast<chordmap::FocusWidgetSink*>(real));

        RecordingSink fake;
        PressKey early; // made before the swap: it uses the sink in force at Press
        // The call returns the sink it replaces, so a caller can check or keep the previous one.
        QCOMPARE(chordmap::setDefaultKeySink(&fake), real);
        QCOMPARE(chordmap::defaultKeySink(), &fake);
        early.Keycode = 0;
        early.Press();
        // One press and one release: code 0 with no modifiers set produces no further events.
        QCOMPARE(fake.seen.size(), 2);

        // The return value is again the sink that was in force, here the fake, although the
        // argument was null.
        QCOMPARE(chordmap::setDefaultKeySink(nullptr), &fake);
        QCOMPARE(chordmap::defaultKeySink(), real);
    }

    // Each row gives the four flags, a key code and the complete list of events in order. The
    // table is used twice, with the recording sink and with a real text area.
    void eventOrderAndModifiers_data() {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("command");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("option");
        QTest::addColumn<int>("code");
        QTest::addColumn<SeenList>("expected");

        const auto S = Qt::ShiftModifier;
        const auto A = Qt::AltModifier;
        const Qt::KeyboardModifiers none;

        QTest::newRow("plain letter")
            << false << false << false << false << 0
            << SeenList{down(Qt::Key_A, none, "a"), up(Qt::Key_A, none, "a")};
        // Shift encloses the letter, which makes four events. The key stays Key_A and only the
        // text changes to "A".
        QTest::newRow("shift letter") << true << false << false << false << 0
                                      << SeenList{down(Qt::Key_Shift, S), down(Qt::Key_A, S, "A"),
                                                  up(Qt::Key_A, S, "A"), up(Qt::Key_Shift, none)};
        // For a digit Shift changes the key as well as the text: code 18 arrives as Key_Exclam and
        // not as Key_1.
        QTest::newRow("shift digit")
            << true << false << false << false << 18
            << SeenList{down(Qt::Key_Shift, S), down(Qt::Key_Exclam, S, "!"),
                        up(Qt::Key_Exclam, S, "!"), up(Qt::Key_Shift, none)};
        QTest::newRow("option letter keeps its text")
            << false << false << false << true << 0
            << SeenList{down(Qt::Key_Alt, A), down(Qt::Key_A, A, "a"), up(Qt::Key_A, A, "a"),
                        up(Qt::Key_Alt, none)};
        // Modifiers are released in the order they were pressed, not in reverse. Shift goes up
        // first, so its release still carries the Alt flag.
        QTest::newRow("option shift W")
            << true << false << false << true << 13
            << SeenList{down(Qt::Key_Shift, S),      down(Qt::Key_Alt, S | A),
                        down(Qt::Key_W, S | A, "W"), up(Qt::Key_W, S | A, "W"),
                        up(Qt::Key_Shift, A),        up(Qt::Key_Alt, none)};
        // With Control held the text is empty, so a text widget takes the event as a command and
        // inserts no "c".
        QTest::newRow("control letter types nothing")
            << false << false << true << false << 8
            << SeenList{down(kControlKey, kControlMod), down(Qt::Key_C, kControlMod),
                        up(Qt::Key_C, kControlMod), up(kControlKey, none)};
        QTest::newRow("command letter types nothing")
            << false << true << false << false << 8
            << SeenList{down(kCommandKey, kCommandMod), down(Qt::Key_C, kCommandMod),
                        up(Qt::Key_C, kCommandMod), up(kCommandKey, none)};

        // The fixed order is Shift, Command, Control, Option. Flags add up one by one on the way
        // down and drop off in the same order on the way up, from all four to none.
        const Qt::KeyboardModifiers all = S | kCommandMod | kControlMod | A;
        QTest::newRow("all four modifiers")
            << true << true << true << true << 0
            << SeenList{down(Qt::Key_Shift, S),
                        down(kCommandKey, S | kCommandMod),
                        down(kControlKey, S | kCommandMod | kControlMod),
                        down(Qt::Key_Alt, all),
                        down(Qt::Key_A, all),
                        up(Qt::Key_A, all),
                        up(Qt::Key_Shift, kCommandMod | kControlMod | A),
                        up(kCommandKey, kControlMod | A),
                        up(kControlKey, A),
                        up(Qt::Key_Alt, none)};

        // The Control key pressed as the key itself: down while pressed.
        QTest::newRow("control key alone")
            << false << false << false << false << 59
            << SeenList{down(kControlKey, kControlMod), up(kControlKey, none)};
        // Code 58 is the option key itself. Its release still shows Shift, because the held Shift
        // goes up only after it.
        QTest::newRow("option key with shift held")
            << true << false << false << false << 58
            << SeenList{down(Qt::Key_Shift, S), down(Qt::Key_Alt, S | A), up(Qt::Key_Alt, S),
                        up(Qt::Key_Shift, none)};
        // Shift changes neither the key nor the "\r" here, unlike with digits, where it selects
        // another key.
        QTest::newRow("shift return")
            << true << false << false << false << 36
            << SeenList{down(Qt::Key_Shift, S), down(Qt::Key_Return, S, "\r"),
                        up(Qt::Key_Return, S, "\r"), up(Qt::Key_Shift, none)};
    }

    void eventOrderAndModifiers() {
        QFETCH(bool, shift);
        QFETCH(bool, command);
        QFETCH(bool, control);
        QFETCH(bool, option);
        QFETCH(int, code);
        QFETCH(SeenList, expected);

        RecordingSink sink;
        // A sink passed to the constructor is used instead of the default one, so this test needs
        // no window and no focus.
        PressKey key(&sink);
        key.Shift = shift;
        key.Command = command;
        key.Control = control;
        key.Option = option;
        key.Keycode = code;
        key.Press();

        QCOMPARE(key.Lasterror, QString());
        QCOMPARE(sink.seen, expected);
    }

    void charcodeReplacesTheText() {
        RecordingSink sink;
        PressKey key(&sink);
        key.Keycode = 14;
        // Only the text changes: code 14 still gives Key_E, while 0xE9 supplies the character for
        // both the press and the release.
        key.Charcode = 0xE9;
        key.Press();
        QCOMPARE(key.Lasterror, QString());
        QCOMPARE(sink.seen, (SeenList{down(Qt::Key_E, {}, QStringLiteral("\u00e9")),
                                      up(Qt::Key_E, {}, QStringLiteral("\u00e9"))}));
    }

    void refusedPress_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("charcode");
        // The number that the error message must contain, so the message names the value that was
        // refused. Code and charcode rows share this column.
        QTest::addColumn<QString>("named");

        QTest::newRow("code 200") << 200 << 0 << "200";
        QTest::newRow("code -1") << -1 << 0 << "-1";
        // Code 52 lies between 51 and 53, which are both accepted, so a plain range check would
        // let it through.
        QTest::newRow("unused code 52") << 52 << 0 << "52";
        // The low byte of 256 is 0, the code for the letter a. A press that cut the value down to
        // eight bits would type that letter instead of refusing.
        QTest::newRow("code 256, Shift bit of a key table value") << 256 << 0 << "256";
        QTest::newRow("negative charcode") << 0 << -5 << "-5";
        // 0xD800 is 55296 in decimal. It is one half of a UTF-16 surrogate pair and no character
        // by itself.
        QTest::newRow("surrogate charcode") << 0 << 0xD800 << "55296";
    }

    void refusedPress() {
        QFETCH(int, code);
        QFETCH(int, charcode);
        QFETCH(QString, named);

        RecordingSink sink;
        PressKey key(&sink);
        // All four modifiers are set so that one pressed before the values are checked would show
        // up in the sink.
        key.Shift = true;
        key.Option = true;
        key.Command = true;
        key.Control = true;
        key.Keycode = code;
        key.Charcode = charcode;
        key.Press();

        QVERIFY(sink.seen.isEmpty());
        // Not even an attempt may reach the sink: the values have to be checked before the first
        // modifier goes down, otherwise it would have to be released again.
        QCOMPARE(sink.calls, 0);
        QVERIFY2(key.Lasterror.contains(named), qPrintable(key.Lasterror));

        // A later good press on the same object clears the error.
        key.Keycode = 0;
        key.Charcode = 0;
        key.Press();
        QCOMPARE(key.Lasterror, QString());
        // Four modifiers and the letter, each going down and up, make 10 events. The earlier
        // refused press added none.
        QCOMPARE(sink.seen.size(), 10);
    }

    void failedDeliveryStillReleasesModifiers_data() {
        QTest::addColumn<int>("failAt");
        QTest::addColumn<SeenList>("expected");
        const auto S = Qt::ShiftModifier;
        const auto A = Qt::AltModifier;
        // Shift + Option + a: the deliveries are +Shift +Alt +A -A -Shift -Alt.
        QTest::newRow("first modifier fails") << 1 << SeenList{};
        // Delivery 2, Alt going down, is refused. The letter is skipped, and only Shift is
        // released, since Alt never went down.
        QTest::newRow("second modifier fails")
            << 2 << SeenList{down(Qt::Key_Shift, S), up(Qt::Key_Shift, {})};
        // Delivery 3, the letter going down, is refused, so no release is sent for it. Both
        // modifiers go up, and the release of Shift still carries Alt because Alt is held until
        // the next event.
        QTest::newRow("key press fails")
            << 3
            << SeenList{down(Qt::Key_Shift, S), down(Qt::Key_Alt, S | A), up(Qt::Key_Shift, A),
                        up(Qt::Key_Alt, {})};
    }

    void failedDeliveryStillReleasesModifiers() {
        QFETCH(int, failAt);
        QFETCH(SeenList, expected);

        RecordingSink sink;
        sink.failAt = failAt;
        PressKey key(&sink);
        key.Shift = true;
        key.Option = true;
        key.Keycode = 0;
        key.Press();

        // The sink's own message arrives unchanged, and the successful releases that follow the
        // failure must not clear it.
        QCOMPARE(key.Lasterror, QStringLiteral("sink refused"));
        QCOMPARE(sink.seen, expected);
    }

    void translation_data() {
        // The key code is what a test sets in Keycode; `key` and `text` are what the sink must
        // then receive for it.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");

        struct Row {
            const char* tag;
            int code;
            bool shift;
            int key;
            const char* text;
        };
        // The codes follow no numeric pattern, for example 22 is "6" and 23 is "5", so each one is
        // listed. Keys that type nothing have empty text, and Shift with Tab becomes Key_Backtab,
        // also without text.
        const Row rows[] = {
            {"a", 0, false, Qt::Key_A, "a"},
            {"shift a", 0, true, Qt::Key_A, "A"},
            {"s", 1, false, Qt::Key_S, "s"},
            {"d", 2, false, Qt::Key_D, "d"},
            {"f", 3, false, Qt::Key_F, "f"},
            {"h", 4, false, Qt::Key_H, "h"},
            {"g", 5, false, Qt::Key_G, "g"},
            {"shift z", 6, true, Qt::Key_Z, "Z"},
            {"x", 7, false, Qt::Key_X, "x"},
            {"c", 8, false, Qt::Key_C, "c"},
            {"v", 9, false, Qt::Key_V, "v"},
            {"b", 11, false, Qt::Key_B, "b"},
            {"q", 12, false, Qt::Key_Q, "q"},
            {"w", 13, false, Qt::Key_W, "w"},
            {"e", 14, false, Qt::Key_E, "e"},
            {"r", 15, false, Qt::Key_R, "r"},
            {"y", 16, false, Qt::Key_Y, "y"},
            {"t", 17, false, Qt::Key_T, "t"},
            {"o", 31, false, Qt::Key_O, "o"},
            {"u", 32, false, Qt::Key_U, "u"},
            {"i", 34, false, Qt::Key_I, "i"},
            {"p", 35, false, Qt::Key_P, "p"},
            {"l", 37, false, Qt::Key_L, "l"},
            {"j", 38, false, Qt::Key_J, "j"},
            {"k", 40, false, Qt::Key_K, "k"},
            {"n", 45, false, Qt::Key_N, "n"},
            {"shift m", 46, true, Qt::Key_M, "M"},
            {"1", 18, false, Qt::Key_1, "1"},
            {"shift 1", 18, true, Qt::Key_Exclam, "!"},
            {"2", 19, false, Qt::Key_2, "2"},
            {"shift 2", 19, true, Qt::Key_At, "@"},
            {"3", 20, false, Qt::Key_3, "3"},
            {"shift 3", 20, true, Qt::Key_NumberSign, "#"},
            {"4", 21, false, Qt::Key_4, "4"},
            {"shift 4", 21, true, Qt::Key_Dollar, "$"},
            {"6", 22, false, Qt::Key_6, "6"},
            {"shift 6", 22, true, Qt::Key_AsciiCircum, "^"},
            {"5", 23, false, Qt::Key_5, "5"},
            {"shift 5", 23, true, Qt::Key_Percent, "%"},
            {"9", 25, false, Qt::Key_9, "9"},
            {"shift 9", 25, true, Qt::Key_ParenLeft, "("},
            {"7", 26, false, Qt::Key_7, "7"},
            {"shift 7", 26, true, Qt::Key_Ampersand, "&"},
            {"8", 28, false, Qt::Key_8, "8"},
            {"shift 8", 28, true, Qt::Key_Asterisk, "*"},
            {"0", 29, false, Qt::Key_0, "0"},
            {"shift 0", 29, true, Qt::Key_ParenRight, ")"},
            {"equal", 24, false, Qt::Key_Equal, "="},
            {"shift equal", 24, true, Qt::Key_Plus, "+"},
            {"minus", 27, false, Qt::Key_Minus, "-"},
            {"shift minus", 27, true, Qt::Key_Underscore, "_"},
            {"right bracket", 30, false, Qt::Key_BracketRight, "]"},
            {"shift right bracket", 30, true, Qt::Key_BraceRight, "}"},
            {"left bracket", 33, false, Qt::Key_BracketLeft, "["},
            {"shift left bracket", 33, true, Qt::Key_BraceLeft, "{"},
            {"quote", 39, false, Qt::Key_Apostrophe, "'"},
            {"shift quote", 39, true, Qt::Key_QuoteDbl, "\""},
            {"semicolon", 41, false, Qt::Key_Semicolon, ";"},
            {"shift semicolon", 41, true, Qt::Key_Colon, ":"},
            {"backslash", 42, false, Qt::Key_Backslash, "\\"},
            {"shift backslash", 42, true, Qt::Key_Bar, "|"},
            {"comma", 43, false, Qt::Key_Comma, ","},
            {"shift comma", 43, true, Qt::Key_Less, "<"},
            {"slash", 44, false, Qt::Key_Slash, "/"},
            {"shift slash", 44, true, Qt::Key_Question, "?"},
            {"period", 47, false, Qt::Key_Period, "."},
            {"shift period", 47, true, Qt::Key_Greater, ">"},
            {"grave", 50, false, Qt::Key_QuoteLeft, "`"},
            {"shift grave", 50, true, Qt::Key_AsciiTilde, "~"},
            {"space", 49, false, Qt::Key_Space, " "},
            {"shift space", 49, true, Qt::Key_Space, " "},
            {"return", 36, false, Qt::Key_Return, "\r"},
            {"tab", 48, false, Qt::Key_Tab, "\t"},
            {"shift tab", 48, true, Qt::Key_Backtab, ""},
            {"delete backwards", 51, false, Qt::Key_Backspace, "\b"},
            {"escape", 53, false, Qt::Key_Escape, "\x1b"},
            {"left", 123, false, Qt::Key_Left, ""},
            {"right", 124, false, Qt::Key_Right, ""},
            {"down", 125, false, Qt::Key_Down, ""},
            {"up", 126, false, Qt::Key_Up, ""},
            {"shift up", 126, true, Qt::Key_Up, ""},
            {"shift key", 56, false, Qt::Key_Shift, ""},
            {"right shift key", 60, false, Qt::Key_Shift, ""},
            {"command key", 55, false, kCommandKey, ""},
            {"control key", 59, false, kControlKey, ""},
            {"option key", 58, false, Qt::Key_Alt, ""},
            {"F1", 122, false, Qt::Key_F1, ""},
            {"F2", 120, false, Qt::Key_F2, ""},
            {"F3", 99, false, Qt::Key_F3, ""},
            {"F4", 118, false, Qt::Key_F4, ""},
            {"F5", 96, false, Qt::Key_F5, ""},
            {"F6", 97, false, Qt::Key_F6, ""},
            {"F7", 98, false, Qt::Key_F7, ""},
            {"F8", 100, false, Qt::Key_F8, ""},
            {"F9", 101, false, Qt::Key_F9, ""},
            {"F10", 109, false, Qt::Key_F10, ""},
            {"F11", 103, false, Qt::Key_F11, ""},
            {"F12", 111, false, Qt::Key_F12, ""},
        };
        // Each entry turns into a named data row, so one wrong table entry is reported by its tag
        // and the others still run.
        for (const Row& r : rows)
            QTest::newRow(r.tag) << r.code << r.shift << r.key << QString::fromLatin1(r.text);
    }

    // Checked through what Press delivers, so the table and its use agree.
    void translation() {
        QFETCH(int, code);
        QFETCH(bool, shift);
        QFETCH(int, key);
        QFETCH(QString, text);

        RecordingSink sink;
        PressKey p(&sink);
        p.Shift = shift;
        p.Keycode = code;
        p.Press();
        QCOMPARE(p.Lasterror, QString());
        // Has to hold before the list is indexed. A failing QCOMPARE returns here, which keeps the
        // at() calls within range.
        QCOMPARE(sink.seen.size(), shift ? 4 : 2);
        // With Shift held the list is Shift down, key down, key up, Shift up, so the key's own
        // events are at 1 and 2. Without Shift they are at 0 and 1.
        const Seen& pressed = sink.seen.at(shift ? 1 : 0);
        const Seen& released = sink.seen.at(shift ? 2 : 1);
        QVERIFY(pressed.press);
        QCOMPARE(pressed.key, key);
        QCOMPARE(pressed.text, text);
        QVERIFY(!released.press);
        // The release must name the same key as the press, also where Shift selects a different
        // one, such as Key_Exclam for code 18.
        QCOMPARE(released.key, key);
    }

    // Reusing the table means that the built-in sink has to produce exactly the events that the
    // recording sink was given.
    void receiverSeesOrderAndModifiers_data() { eventOrderAndModifiers_data(); }

    // The real sink: what the focused widget's handlers read must be what a
    // keyboard gives, including a modifier key's own flag.
    void receiverSeesOrderAndModifiers() {
        QFETCH(bool, shift);
        QFETCH(bool, command);
        QFETCH(bool, control);
        QFETCH(bool, option);
        QFETCH(int, code);
        QFETCH(SeenList, expected);

        openWindow();
        // Built without a sink, so Press goes through the default one to the focused text area.
        PressKey key;
        key.Shift = shift;
        key.Command = command;
        key.Control = control;
        key.Option = option;
        key.Keycode = code;
        key.Press();

        QCOMPARE(key.Lasterror, QString());
        QCOMPARE(m_edit->seen, expected);
        // The sibling field stays empty, so the events reached the focused widget alone.
        QCOMPARE(m_other->text(), QString());
    }

    void typingIntoTheTextArea_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<int>>("codes");
        // Runs parallel to codes: shifts[i] applies to codes[i], so both lists need the same
        // length in each row.
        QTest::addColumn<QList<bool>>("shifts");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");

        QTest::newRow("letter") << "" << 0 << QList<int>{0} << QList<bool>{false} << "a" << 1;
        QTest::newRow("shift letter is a capital")
            << "" << 0 << QList<int>{0, 0} << QList<bool>{true, false} << "Aa" << 2;
        // Codes 18, 19 and 29 type "1", "2" and "0", then 18 again with Shift types "!". Four
        // characters leave the cursor at 4.
        QTest::newRow("digits and a shifted digit")
            << "" << 0 << QList<int>{18, 19, 29, 18} << QList<bool>{false, false, false, true}
            << "120!" << 4;
        QTest::newRow("grave and tilde")
            << "" << 0 << QList<int>{50, 50} << QList<bool>{false, true} << "`~" << 2;
        QTest::newRow("space and tab")
            << "x" << 1 << QList<int>{49, 48} << QList<bool>{false, false} << "x \t" << 3;
        // The line break counts as one position, so "a", the break and "b" put the cursor at 3.
        QTest::newRow("return breaks the line")
            << "" << 0 << QList<int>{0, 36, 11} << QList<bool>{false, false, false} << "a\nb" << 3;
        // From position 2 the "b" between positions 1 and 2 is removed, which leaves "acd" and the
        // cursor at 1.
        QTest::newRow("backspace removes the char before the cursor")
            << "abcd" << 2 << QList<int>{51} << QList<bool>{false} << "acd" << 1;
        QTest::newRow("backspace at the start does nothing")
            << "ab" << 0 << QList<int>{51} << QList<bool>{false} << "ab" << 0;
        QTest::newRow("left moves the cursor")
            << "abc" << 3 << QList<int>{123, 123} << QList<bool>{false, false} << "abc" << 1;
        // Left moves the cursor from 2 to 1, then "b" goes in between "a" and "c" and the cursor
        // ends at 2.
        QTest::newRow("left then typing inserts there")
            << "ac" << 2 << QList<int>{123, 11} << QList<bool>{false, false} << "abc" << 2;
        QTest::newRow("right moves the cursor")
            << "abc" << 0 << QList<int>{124} << QList<bool>{false} << "abc" << 1;
        // Position 4 lies behind the "c", one character into the second line. Moving up keeps that
        // column, so the cursor lands at position 1.
        QTest::newRow("up moves to the line above")
            << "ab\ncd" << 4 << QList<int>{126} << QList<bool>{false} << "ab\ncd" << 1;
    }

    void typingIntoTheTextArea() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QList<int>, codes);
        QFETCH(QList<bool>, shifts);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);

        openWindow();
        m_edit->setPlainText(before);
        QTextCursor c = m_edit->textCursor();
        c.setPosition(cursor);
        // textCursor() returns a copy, so the moved cursor has to be set again to take effect in
        // the widget.
        m_edit->setTextCursor(c);

        for (qsizetype i = 0; i < codes.size(); ++i) {
            press(codes[i], shifts[i]);
            // A failure inside press() ends only press(). Without this check the loop would go on
            // and bury the first error under later ones.
            if (QTest::currentTestFailed())
                return;
        }
        // No event loop run: Press returns after the text area has reacted.
        QCOMPARE(m_edit->toPlainText(), after);
        QCOMPARE(m_edit->textCursor().position(), cursorAfter);
        QCOMPARE(m_other->text(), QString());
    }

    // The receiver is looked up when the key is pressed, so moving the focus inside the same
    // window is enough to redirect it.
    void followsTheFocus() {
        openWindow();
        m_other->setFocus(Qt::OtherFocusReason);
        press(0);
        QCOMPARE(m_other->text(), QStringLiteral("a"));
        QCOMPARE(m_edit->toPlainText(), QString());
        QVERIFY(m_edit->seen.isEmpty());
    }

    // Events take Qt's normal path, so the window's shortcuts see them first.
    void shortcutsFireAsFromTheKeyboard() {
        openWindow();
        // Built from kControlMod so that it matches the PressKey below on each platform: Control
        // with code 40, which is the letter k.
        QShortcut shortcut(QKeySequence(kControlMod | Qt::Key_K), m_window.get());
        QSignalSpy fired(&shortcut, &QShortcut::activated);
        PressKey key;
        key.Control = true;
        key.Keycode = 40;
        key.Press();
        QCOMPARE(key.Lasterror, QString());
        // Exactly one activation, and it is counted without running the event loop, so the
        // shortcut fired before Press returned.
        QCOMPARE(fired.count(), 1);
        QCOMPARE(m_edit->toPlainText(), QString());
    }

    void noFocusedWidgetDeliversNothing() {
        // The window of an earlier test may take a moment to stop being the active one, so this
        // waits before checking the state without focus.
        QTRY_VERIFY(!QApplication::activeWindow());
        QVERIFY(!QApplication::focusWidget());
        PressKey key;
        key.Shift = true;
        key.Keycode = 0;
        key.Press();
        // Having no receiver is reported as an error instead of being passed over in silence.
        QVERIFY(!key.Lasterror.isEmpty());

        // The text area of a window that is not active receives nothing.
        QPlainTextEdit edit;
        // The widget is not shown, so setFocus only notes the wish. It does not become the
        // application's focus widget and must not receive the key.
        edit.setFocus(Qt::OtherFocusReason);
        key.Press();
        QVERIFY(!key.Lasterror.isEmpty());
        QCOMPARE(edit.toPlainText(), QString());
    }
};

CHORDMAP_TEST_MAIN(TestPressKey)
#include "tst_presskey.moc"
