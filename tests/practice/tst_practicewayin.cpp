// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's way in and its keyboard way round: the first page with the
// examples and the recent tables, Open and Ctrl+O, the focus after every
// control, the keys that are no answers, specials after Shift, and the
// session summary.
#include "support/fixture.h"
#include "support/testfiles.h"
#include "support/testmain.h"
#include "windowfixture.h"

#include "practice/core/options.h"
#include "practice/core/recenttables.h"
#include "practice/window/drillview.h"
#include "practice/window/firstrunpage.h"
#include "practice/window/practicewindow.h"
#include "practice/window/spokenlabel.h"
#include "practice/window/statsview.h"
#include "progress/progressdb.h"
#include "progress/progressfile.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>
#include <random>

using namespace chordmap;
using testing::lettersTable;
using testing::pattern;

namespace {

// Slots 0-2 type e, t and a, and after Shift E, T and A; slot 3 is Shift;
// slot 4 is Space, plain and after Shift.
QString shiftTable() {
    QStringList patterns = {pattern({0}), pattern({1}), pattern({2}), pattern({3}), pattern({4})};
    while (patterns.size() < 32)
        patterns << pattern({});
    return testing::tableText(patterns,
                              {QStringLiteral("e\tE\te\tE"), QStringLiteral("t\tT\tt\tT"),
                               QStringLiteral("a\tA\ta\tA"), QStringLiteral("Shift\t\tShift\t"),
                               QStringLiteral("Space\tSpace\tSpace\tSpace")});
}

// Digits only, shown as letters on the pad: the old full table's mistake.
QString digitsTable() {
    QStringList patterns = {pattern({0}), pattern({1})};
    while (patterns.size() < 32)
        patterns << pattern({});
    return testing::tableText(patterns,
                              {QStringLiteral("a\tA\t1\t!"), QStringLiteral("b\tB\t2\t@")});
}

RandomSource seededRandom() {
    return testing::seededRandom(20270102);
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Key presses 200 ms apart by their timestamps.
class Keyboard : public testing::SteadyKeyboard {
public:
    explicit Keyboard(QWidget* target) : SteadyKeyboard(target, 200) {}
};

} // namespace

class tst_PracticeWayIn : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_tables = 0;

    QString writeTable(const QString& text) {
        const QString path = m_dir.filePath(QStringLiteral("table%1.cbt").arg(++m_tables));
        testing::writeAll(path, text.toUtf8());
        return path;
    }

    static std::unique_ptr<PracticeWindow> open(const QString& table,
                                                PracticeMode mode = PracticeMode::Learn) {
        PracticeOptions options;
        options.tableFile = table;
        options.mode = mode;
        QString error;
        const auto setup = preparePractice(options, &error);
        auto window = std::make_unique<PracticeWindow>(options, setup, error, seededRandom());
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("practice window not active");
        return window;
    }

    // The window as a new user meets it: no table given, none by default.
    static std::unique_ptr<PracticeWindow> openWithoutTable() {
        QFile::remove(defaultTablePath());
        return open(QString());
    }

    // Types the prompt on screen: its text, with Shift for row 0.
    static void typePrompt(PracticeWindow& w, Keyboard& keys) {
        const Target* t = w.drill()->currentTarget();
        QVERIFY(t);
        const Qt::KeyboardModifiers shift = t->row == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        if (t->isSpecial())
            keys.press(Qt::Key(t->qtKey), t->qtKey == Qt::Key_Space ? QStringLiteral(" ") : "",
                       shift);
        else
            keys.press(Qt::Key(QChar::toUpper(t->text.at(0).unicode())), t->text, shift);
    }

private slots:
    void init() {
        QFile::remove(recentTablesFile());
        // Tables of the same targets share their progress: each test starts
        // with no progress database.
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(ProgressDatabase::defaultPath() + suffix);
    }

    // No table and no default: a page that says so, with Open and the
    // examples; choosing an example starts the drill on it.
    void firstPageLeadsToAnExample() {
        auto w = openWithoutTable();
        FirstRunPage* page = w->firstRunPage();
        QVERIFY(page->isVisible());
        QVERIFY(!w->drill());
        QVERIFY(!w->tabs()->isVisible());
        QVERIFY(page->message()->text().contains(QDir::toNativeSeparators(defaultTablePath())));
        QVERIFY(page->openButton()->hasFocus());
        QCOMPARE(accessibleName(page->openButton()), QStringLiteral("Open"));
        w->setExamplesFolder(QStringLiteral(CHORDMAP_EXAMPLES_DIR));
        QCOMPARE(page->exampleButtons().size(), 3);
        QVERIFY(page->recentButtons().isEmpty());
        QPushButton* full = nullptr;
        for (QPushButton* b : page->exampleButtons()) {
            if (b->text().startsWith(QStringLiteral("full.cbt: ")))
                full = b;
        }
        QVERIFY(full);
        // By the keyboard alone: Tab from Open to the examples, Space.
        for (int i = 0; i < 10 && !full->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(full->hasFocus());
        QTest::keyClick(full, Qt::Key_Space);
        QVERIFY(w->drill());
        QCOMPARE(QFileInfo(w->tablePath()).fileName(), QStringLiteral("full.cbt"));
        QVERIFY(w->drillView()->isVisible());
        QVERIFY(w->drillView()->hasFocus());
        QVERIFY(w->drillView()->message()->isHidden()); // it types letters
        // The list is written once the prompt is up.
        QTRY_COMPARE(readRecentTables(), QStringList{w->tablePath()});
    }

    // Ctrl+O asks for a table, in the examples when there is none yet and
    // beside the open table after; what it opens becomes the newest recent.
    void openAsksAndOpens() {
        auto w = openWithoutTable();
        w->setExamplesFolder(QStringLiteral(CHORDMAP_EXAMPLES_DIR));
        QStringList asked;
        QString answer = writeTable(lettersTable());
        w->setTableChooser([&](QWidget*, const QString& start) {
            asked << start;
            return answer;
        });
        QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(asked, QStringList{QDir(CHORDMAP_EXAMPLES_DIR).absolutePath()});
        QCOMPARE(w->tablePath(), answer);
        QVERIFY(w->drillView()->hasFocus());
        // The Open button, from the drill: beside the table, and the focus
        // comes back; a cancelled dialog keeps the table.
        const QString first = answer;
        answer.clear();
        QTest::mouseClick(w->openButton(), Qt::LeftButton);
        QCOMPARE(asked.last(), QFileInfo(first).absolutePath());
        QCOMPARE(w->tablePath(), first);
        QVERIFY(w->drillView()->hasFocus());
        // A table that cannot be used says why and keeps the drill.
        answer = m_dir.filePath(QStringLiteral("missing.cbt"));
        QTest::keyClick(w->drillView(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w->tablePath(), first);
        QVERIFY(w->drillView()->message()->text().contains(QStringLiteral("missing.cbt")));
        // Alt+O is the button's mnemonic: no answer either.
        const int attempts = w->drill()->session().attempts;
        answer = writeTable(lettersTable());
        QTest::keyClick(w->drillView(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(w->tablePath(), answer);
        QCOMPARE(w->drill()->session().attempts, attempts);
        QTRY_COMPARE(readRecentTables(), (QStringList{answer, first}));
        QCOMPARE(accessibleName(w->openButton()), QStringLiteral("Open"));
    }

    // The recent tables are on the first page and in the Recent menu.
    void recentTablesAreOffered() {
        const QString a = writeTable(lettersTable());
        const QString b = writeTable(lettersTable());
        QString error;
        QVERIFY(rememberRecentTable(a, &error));
        QVERIFY(rememberRecentTable(b, &error));
        auto w = openWithoutTable();
        FirstRunPage* page = w->firstRunPage();
        QCOMPARE(page->recentButtons().size(), 2);
        QVERIFY(page->recentButtons()[0]->text().startsWith(QFileInfo(b).fileName()));
        // The table practised last has the focus: Space opens it again.
        QVERIFY(page->recentButtons()[0]->hasFocus());
        page->recentButtons()[1]->click();
        QCOMPARE(w->tablePath(), a);
        // The list is written once the prompt is up.
        QTRY_COMPARE(readRecentTables(), (QStringList{a, b}));
        QMenu* menu = w->recentMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QVERIFY(menu->actions()[1]->text().startsWith(QFileInfo(b).fileName()));
        menu->actions()[1]->trigger();
        QCOMPARE(w->tablePath(), b);
        QVERIFY(w->drillView()->hasFocus());
    }

    // After each control the keyboard is the drill's again.
    void focusComesBackAfterEachControl() {
        auto w = open(writeTable(lettersTable()));
        DrillView* view = w->drillView();
        QVERIFY(view->hasFocus());
        QTest::mouseClick(view->hintButton(), Qt::LeftButton);
        QVERIFY(view->hasFocus());
        QTest::mouseClick(w->endSessionButton(), Qt::LeftButton);
        QVERIFY(view->hasFocus());
        w->tabs()->setCurrentIndex(1);
        w->tabs()->setCurrentIndex(0);
        QVERIFY(view->hasFocus());

        // The hint-delay box: a number typed is done at Enter ...
        QDoubleSpinBox* box = view->hintDelayBox();
        box->setFocus();
        QVERIFY(box->hasFocus());
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("3"));
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->value(), 3.0);
        QVERIFY(view->hasFocus());
        // ... a step at once ...
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->value(), 3.5);
        QVERIFY(view->hasFocus());
        // ... Esc leaves it as it is ...
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(view->hasFocus());
        // ... and an answer typed into it is the drill's, not lost.
        box->setFocus();
        const Target target = *w->drill()->currentTarget();
        QTest::keyClick(box, target.text.at(0).toLatin1());
        QVERIFY(view->hasFocus());
        QCOMPARE(w->drill()->session().attempts, 1);
        QCOMPARE(box->value(), 3.5);
    }

    // Ctrl+Tab and Ctrl+PgDn go round the pages; they, F1, Esc, Tab (in a
    // table without them) and the Alt keys of the buttons are no answers.
    void keysThatAreNoAnswers() {
        auto w = open(writeTable(lettersTable()));
        DrillView* view = w->drillView();
        QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->tabs()->currentIndex(), 1);
        QTest::keyClick(w.get(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w->tabs()->currentIndex(), 0);
        QVERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(w->tabs()->currentIndex(), 1);
        QTest::keyClick(w.get(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(w->tabs()->currentIndex(), 0);
        // From the statistics' table of targets too, which keeps other keys.
        QTest::keyClick(view, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(w->statsView());
        QTableView* table = w->statsView()->findChild<QTableView*>();
        QVERIFY(table);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->tabs()->currentIndex(), 0);
        QVERIFY(view->hasFocus());
        const QString result = view->result()->text();
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(view, key);
        QCOMPARE(view->result()->text(), result);
        QVERIFY(!w->drill()->currentMissed());
        // Alt+H shows the hint, Alt+E ends the session: neither is scored.
        view->hideHint();
        QTest::keyClick(view, Qt::Key_H, Qt::AltModifier);
        QVERIFY(view->hintShown());
        QTest::keyClick(view, Qt::Key_E, Qt::AltModifier);
        QVERIFY(!view->summary()->isHidden());
        QVERIFY(!w->drill()->currentMissed());
        QCOMPARE(w->drill()->session().attempts, 0);
        QCOMPARE(accessibleName(view->hintButton()), QStringLiteral("Show hint"));
        QCOMPARE(accessibleName(w->endSessionButton()), QStringLiteral("End session"));
    }

    // A special after Shift is asked as such, and is right only with Shift.
    void specialAfterShiftNeedsShift_data() {
        QTest::addColumn<bool>("withShift");
        QTest::newRow("with Shift") << true;
        QTest::newRow("without Shift") << false;
    }
    void specialAfterShiftNeedsShift() {
        QFETCH(bool, withShift);
        auto w = open(writeTable(shiftTable()));
        Keyboard keys(w->drillView());
        for (int i = 0; i < 2000; ++i) {
            const Target* t = w->drill()->currentTarget();
            QVERIFY(t);
            if (t->row == 0 && t->isSpecial())
                break;
            typePrompt(*w, keys);
        }
        const Target target = *w->drill()->currentTarget();
        QVERIFY2(target.row == 0 && target.name == QLatin1String("Space"), "no Shift+Space");
        QCOMPARE(w->drillView()->target()->text(), QStringLiteral("Shift+Space"));
        QCOMPARE(w->drillView()->target()->accessibleDescription(),
                 QStringLiteral("Space, after Shift"));
        keys.press(Qt::Key_Space, QStringLiteral(" "),
                   withShift ? Qt::ShiftModifier : Qt::NoModifier);
        if (withShift) {
            QVERIFY(w->drillView()->result()->text().startsWith(
                QStringLiteral("\u2713 Right: Shift+Space")));
        } else {
            QCOMPARE(w->drillView()->result()->text(),
                     QStringLiteral("\u2717 Wrong: you typed Space for Shift+Space"));
            QCOMPARE(*w->drill()->currentTarget(), target);
        }
    }

    // Shift+Tab comes as Backtab, as keyboards send it: the answer to a
    // Tab after Shift. Plain Tab is not.
    void tabAfterShiftIsBacktab() {
        QStringList patterns = {pattern({0}), pattern({1})};
        while (patterns.size() < 32)
            patterns << pattern({});
        auto w = open(writeTable(testing::tableText(
            patterns, {QStringLiteral("Shift\t\tShift\t"), QStringLiteral("Tab\tTab\tTab\tTab")})));
        Keyboard keys(w->drillView());
        for (int i = 0; i < 2000; ++i) {
            const Target* t = w->drill()->currentTarget();
            QVERIFY(t);
            if (t->row == 0)
                break;
            keys.press(Qt::Key_Tab, QStringLiteral("\t"));
        }
        QCOMPARE(w->drillView()->target()->text(), QStringLiteral("Shift+Tab"));
        keys.press(Qt::Key_Tab, QStringLiteral("\t"));
        QVERIFY(w->drill()->currentMissed());
        keys.press(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        QVERIFY2(w->drillView()->result()->text().startsWith(
                     QStringLiteral("\u2713 Right after a miss: Shift+Tab")),
                 qPrintable(w->drillView()->result()->text()));
    }

    // End session sums the session up, in figures that match what was
    // typed; the figures line starts again.
    void endSessionShowsTheSummary() {
        auto w = open(writeTable(lettersTable()));
        Keyboard keys(w->drillView());
        typePrompt(*w, keys);
        const QString missed = w->drill()->currentTarget()->name;
        keys.press(Qt::Key_X, QStringLiteral("x"));
        typePrompt(*w, keys);
        typePrompt(*w, keys);
        typePrompt(*w, keys);
        QVERIFY(w->drillView()->summary()->isHidden());
        const int cpm = qRound(w->drill()->session().cpm());
        QTest::mouseClick(w->endSessionButton(), Qt::LeftButton);
        SpokenLabel* summary = w->drillView()->summary();
        QVERIFY(summary->isVisible());
        const QStringList lines = summary->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0),
                 QStringLiteral("Session: 4 prompts, 3 right at the first keystroke (75 %), %1 "
                                "characters per minute.")
                     .arg(cpm));
        QVERIFY2(lines.value(1).startsWith(QStringLiteral("Slowest: ")), qPrintable(lines[1]));
        QCOMPARE(lines.value(2), QStringLiteral("Most missed: %1 (once).").arg(missed));
        QCOMPARE(lines.value(3), QStringLiteral("Nothing new unlocked."));
        QCOMPARE(summary->accessibleDescription(), summary->text());
        QCOMPARE(accessibleName(summary), QStringLiteral("Session summary"));
        // The next answer puts it away.
        typePrompt(*w, keys);
        QVERIFY(summary->isHidden());
    }

    // A review says how many are due; at its end it sums up and says when
    // the next is; with nothing due its controls are off.
    void reviewSaysWhatIsDueAndSumsUp() {
        const QString table = writeTable(lettersTable());
        {
            auto fresh = open(table, PracticeMode::Review);
            QVERIFY(!fresh->drill()->currentTarget());
            QVERIFY(!fresh->drillView()->hintButton()->isEnabled());
            QVERIFY(!fresh->drillView()->hintDelayBox()->isEnabled());
            QVERIFY(!fresh->endSessionButton()->isEnabled());
            fresh->close();
        }
        {
            auto learn = open(table);
            Keyboard keys(learn->drillView());
            for (int i = 0; i < 6; ++i)
                typePrompt(*learn, keys);
            learn->close();
        }
        auto review = open(table, PracticeMode::Review);
        QCOMPARE(review->drillView()->result()->text(),
                 QStringLiteral("3 targets are due for review"));
        Keyboard keys(review->drillView());
        int prompts = 0;
        while (review->drill()->currentTarget() && prompts < 100) {
            typePrompt(*review, keys);
            ++prompts;
        }
        QCOMPARE(prompts, 3);
        const QString summary = review->drillView()->summary()->text();
        QVERIFY2(summary.startsWith(QStringLiteral("Session: 3 prompts, 3 right")),
                 qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("\n3 targets were due for review.\n")));
        QVERIFY(summary.contains(QStringLiteral("The next review is due ")));
        QVERIFY(!review->drillView()->hintButton()->isEnabled());
        QVERIFY(!review->endSessionButton()->isEnabled());
    }

    // Words mode shows a line: the word, the Space after it, the words
    // ahead; Space is asked by the table's Space chord between words.
    void wordsAreALineWithSpaces() {
        PracticeOptions options;
        options.tableFile = writeTable(shiftTable());
        options.mode = PracticeMode::Words;
        options.textFile = m_dir.filePath(QStringLiteral("words.txt"));
        testing::writeAll(options.textFile, "tea eat ate\n");
        QString error;
        const auto setup = preparePractice(options, &error);
        QVERIFY2(setup, qPrintable(error));
        PracticeWindow w(options, setup, error, seededRandom());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Keyboard keys(w.drillView());
        const QString word = w.drill()->currentWord();
        const QStringList ahead = w.drill()->wordsAhead();
        QCOMPARE(ahead.size(), 3);
        QVERIFY(w.drillView()->target()->text().contains(ahead.join(QStringLiteral("\u2423"))));
        for (const QChar c : word)
            keys.press(Qt::Key(c.toUpper().unicode()), QString(c));
        QVERIFY(w.drillView()->result()->text().contains(QStringLiteral("Word done")));
        // The Space after the word is the prompt now, shown underlined.
        QVERIFY(w.drill()->atSpaceAfterWord());
        QCOMPARE(w.drill()->currentTarget()->name, QStringLiteral("Space"));
        QCOMPARE(w.drill()->currentTarget()->row, 1);
        QVERIFY(w.drillView()->target()->text().contains(QStringLiteral("<u>\u2423</u>")));
        // A letter is wrong here; Space moves to the word that stood ahead.
        keys.press(Qt::Key_E, QStringLiteral("e"));
        QVERIFY(w.drill()->currentMissed());
        keys.press(Qt::Key_Space, QStringLiteral(" "));
        QCOMPARE(w.drill()->currentWord(), ahead.first());
        QCOMPARE(w.drill()->positionInWord(), 0);
        QCOMPARE(w.drill()->wordsAhead().mid(0, 2), ahead.mid(1, 2));
        QCOMPARE(w.drill()->session().attempts, int(word.size()) + 1);
    }

    // A misspelt special name types its first character's key, in the case
    // of its row: the prompt shows what to type, not the name.
    void misspeltNameIsPromptedAsTyped() {
        QStringList patterns = {pattern({0})};
        while (patterns.size() < 32)
            patterns << pattern({});
        auto w = open(writeTable(testing::tableText(patterns, {QStringLiteral("Lfet\t\tLfet\t")})));
        QCOMPARE(w->drill()->currentTarget()->name, QStringLiteral("Lfet"));
        QCOMPARE(w->drillView()->target()->text(), QStringLiteral("l"));
        Keyboard keys(w->drillView());
        keys.press(Qt::Key_L, QStringLiteral("L"), Qt::ShiftModifier);
        QCOMPARE(w->drillView()->result()->text(),
                 QStringLiteral("\u2717 Wrong: you typed L for l"));
        keys.press(Qt::Key_L, QStringLiteral("l"));
        QVERIFY(w->drillView()->result()->text().startsWith(
            QStringLiteral("\u2713 Right after a miss: l")));
    }

    // A table that types no letters says so, and why.
    void noLettersIsSaid() {
        auto w = open(writeTable(digitsTable()));
        QVERIFY(w->drill());
        QVERIFY(w->drillView()->message()->isVisible());
        QVERIFY(w->drillView()->message()->text().contains(
            QStringLiteral("the table types no letters: rows 1 and 0 hold no letters, and Test, "
                           "the trainer and the exports use those rows (the letters in rows 3 "
                           "and 2 are only what the pad shows)")));
    }
};

CHORDMAP_TEST_MAIN(tst_PracticeWayIn)
#include "tst_practicewayin.moc"
