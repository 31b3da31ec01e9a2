// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's window driven through real key events on small tables:
// right and wrong keystrokes, targets typed after Shift, special names, what
// a screen reader gets, the hint, the statistics, saving and bad input.
#include "support/fixture.h"
#include "support/testfiles.h"
#include "support/testmain.h"
#include "windowfixture.h"

#include "optimise/progresstimes.h"
#include "optimise/suggestion.h"
#include "practice/core/options.h"
#include "practice/window/drillview.h"
#include "practice/window/firstrunpage.h"
#include "practice/window/heatmap.h"
#include "practice/window/hintpad.h"
#include "practice/window/hintview.h"
#include "practice/window/practicewindow.h"
#include "practice/window/spokenlabel.h"
#include "practice/window/statsview.h"
#include "practice/window/unlockview.h"
#include "progress/faultyvfs.h"
#include "progress/progressdb.h"
#include "progress/progressfile.h"
#include "progress/tablekey.h"
#include "table/textformat.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <sqlite3.h>

using namespace chordmap;
using testing::lettersTable;
using testing::pattern;
using testing::SteadyKeyboard;

namespace {

// Slots 0-2 type e, t and a (E, T and A after Shift); slot 3 is Shift;
// slots 4-9 hold special names; the rest have no chord.
QString fixtureTable() {
    QStringList patterns = {pattern({0}), pattern({1}), pattern({2}), pattern({0, 4}),
                            pattern({5}), pattern({6}), pattern({7}), pattern({8}),
                            pattern({9}), pattern({10})};
    while (patterns.size() < 32)
        patterns << pattern({});
    const QStringList names = {QStringLiteral("e\tE\te\tE"),
                               QStringLiteral("t\tT\tt\tT"),
                               QStringLiteral("a\tA\ta\tA"),
                               QStringLiteral("Shift\tShift\tShift\t"),
                               QStringLiteral("Enter\tEnter\tEnter\t"),
                               QStringLiteral("Tab\tTab\tTab\t"),
                               QStringLiteral("Space\tSpace\tSpace\t"),
                               QStringLiteral("Del\tDel\tDel\t"),
                               QStringLiteral("F1\tF1\tF1\t"),
                               QStringLiteral("Up\tUp\tUp\t")};
    return testing::tableText(patterns, names);
}

QString description(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// The key press that types a special name, as a keyboard sends it.
struct SpecialKey {
    Qt::Key key;
    const char* text;
};
SpecialKey specialKey(const QString& name) {
    if (name == QLatin1String("Enter"))
        return {Qt::Key_Return, "\r"};
    if (name == QLatin1String("Tab"))
        return {Qt::Key_Tab, "\t"};
    if (name == QLatin1String("Space"))
        return {Qt::Key_Space, " "};
    if (name == QLatin1String("Del"))
        return {Qt::Key_Backspace, "\b"};
    if (name == QLatin1String("F1"))
        return {Qt::Key_F1, ""};
    if (name == QLatin1String("Up"))
        return {Qt::Key_Up, ""};
    return {Qt::Key_unknown, ""};
}

RandomSource seededRandom() {
    return testing::seededRandom(20261218);
}

} // namespace

class tst_PracticeWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_tables = 0;

    // A table file of its own for each test, so that no two share progress.
    QString writeTable(const QString& text) {
        const QString path = m_dir.filePath(QStringLiteral("table%1.cbt").arg(++m_tables));
        testing::writeAll(path, text.toUtf8());
        return path;
    }

    std::unique_ptr<PracticeWindow>
    open(const QString& table, PracticeMode mode = PracticeMode::Learn, double hintDelay = 1.5) {
        PracticeOptions options;
        options.tableFile = table;
        options.mode = mode;
        options.hintDelaySeconds = hintDelay;
        QString error;
        const auto setup = preparePractice(options, &error);
        auto window = std::make_unique<PracticeWindow>(options, setup, error, seededRandom());
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("practice window not active");
        return window;
    }

    static DrillView* view(PracticeWindow& w) { return w.drillView(); }

    // The progress of `table` as the database holds it.
    static std::optional<Progress> storedProgress(const QString& table, QString* error) {
        PracticeOptions options;
        options.tableFile = table;
        const auto setup = preparePractice(options, error);
        if (!setup)
            return std::nullopt;
        ProgressDatabase db;
        const OpenOutcome opened =
            db.open(ProgressDatabase::defaultPath(), ProgressDatabase::Access::ReadOnly);
        if (!opened.ok) {
            *error = opened.message;
            return std::nullopt;
        }
        const auto tableId = db.findTable(tableContentKey(setup->table), error);
        Progress progress;
        if (!db.load(setup->targets, tableId, true, &progress, nullptr, error))
            return std::nullopt;
        return progress;
    }

    // Types the current target as a chord keyboard sends it: its key with
    // its text, and for a row-0 target the Shift press first. Through
    // QTest's key clicks, or through `keyboard` with timestamps.
    static void typeTarget(PracticeWindow& w, SteadyKeyboard* keyboard = nullptr) {
        const Target* target = w.drill()->currentTarget();
        QVERIFY(target);
        if (target->isSpecial()) {
            const SpecialKey key = specialKey(target->name);
            QVERIFY2(key.key != Qt::Key_unknown, qPrintable(target->name));
            if (keyboard)
                keyboard->press(key.key, QString::fromLatin1(key.text));
            else
                QTest::keyClick(view(w), key.key, Qt::NoModifier);
            return;
        }
        const char c = target->text.toLatin1().at(0);
        const Qt::KeyboardModifiers shift = target->row == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        if (keyboard) {
            if (target->row == 0)
                keyboard->pressModifier(Qt::Key_Shift);
            keyboard->press(Qt::Key(QChar::toUpper(char16_t(c))), target->text, shift);
        } else {
            QTest::keyClick(view(w), c, shift); // with Shift: the Shift press first
        }
    }

    // Answers prompts at a steady speed until `wanted` holds for the one on
    // screen; at most 1000 prompts.
    static bool answerUntil(PracticeWindow& w, const std::function<bool(const Target&)>& wanted) {
        SteadyKeyboard keyboard(view(w));
        for (int i = 0; i < 1000; ++i) {
            const Target* target = w.drill()->currentTarget();
            if (!target)
                return false;
            if (wanted(*target))
                return true;
            typeTarget(w, &keyboard);
            if (QTest::currentTestFailed())
                return false;
        }
        return false;
    }

    // Answers prompts until the one on screen was answered before, so that
    // its hint waits for the delay (a new target shows it at once).
    static bool answerUntilSeenBefore(PracticeWindow& w) {
        return answerUntil(w, [&w](const Target& t) {
            const TargetRecord* r = w.store()->progress().find(t);
            return r && r->attempts > 0;
        });
    }

    // The start of the result line for a right answer to `name`.
    static QString right(const QString& name) {
        return QStringLiteral("\u2713 Right: %1").arg(name);
    }
    static QString rightAfterMiss(const QString& name) {
        return QStringLiteral("\u2713 Right after a miss: %1").arg(name);
    }
    static QString wrong(const QString& typed, const QString& name) {
        return QStringLiteral("\u2717 Wrong: you typed %1 for %2").arg(typed, name);
    }

    static int attemptsOf(const PracticeWindow& w, const QString& name, int row) {
        for (const TargetRecord& r : w.store()->progress().records()) {
            if (r.name == name && r.row == row)
                return r.attempts;
        }
        return 0;
    }

private slots:
    void initTestCase() { testing::installFaultyFiles(); }
    void cleanup() { testing::setWriteFault(0); }

    // Tables of the same targets share their progress, wherever they are:
    // each test starts with no progress database.
    void init() {
        const QString db = ProgressDatabase::defaultPath();
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(db + suffix);
    }

    void rightKeystrokeMovesOn() {
        auto w = open(writeTable(lettersTable()));
        QVERIFY(w->drill()->currentTarget());
        const Target first = *w->drill()->currentTarget();
        QCOMPARE(view(*w)->target()->text(), first.name);
        typeTarget(*w);
        // The result names the answer it is about, and what comes next.
        QCOMPARE(view(*w)->result()->text(),
                 right(first.name) + QStringLiteral(" \u00b7 next: ") +
                     w->drill()->currentTarget()->name +
                     (w->drill()->currentTarget()->key() == first.key() ? QStringLiteral(" again")
                                                                        : QString()));
        QCOMPARE(view(*w)->resultTone(), DrillView::Tone::Right);
        QCOMPARE(attemptsOf(*w, first.name, first.row), 1);
        QCOMPARE(w->drill()->session().attempts, 1);
        QCOMPARE(view(*w)->target()->text(), w->drill()->currentTarget()->name);
    }

    void wrongKeystrokeKeepsTheTargetAndSaysWhatWasTyped() {
        auto w = open(writeTable(lettersTable()));
        const Target target = *w->drill()->currentTarget();
        const char wrongKey = target.name == QLatin1String("x") ? 'y' : 'x';
        QTest::keyClick(view(*w), wrongKey);
        QCOMPARE(view(*w)->result()->text(), wrong(QStringLiteral("x"), target.name));
        QCOMPARE(view(*w)->resultTone(), DrillView::Tone::Wrong);
        QCOMPARE(*w->drill()->currentTarget(), target);
        QCOMPARE(view(*w)->target()->text(), target.name);
        // A miss shows the hint at once.
        QVERIFY(view(*w)->hintShown());
        QCOMPARE(view(*w)->hint()->pad()->chord(), target.chord);
        // A second wrong key is recorded too, but the prompt is missed once.
        QTest::keyClick(view(*w), wrongKey);
        typeTarget(*w);
        QVERIFY(view(*w)->result()->text().startsWith(rightAfterMiss(target.name)));
        QCOMPARE(w->drill()->session().misses, 1);
        QCOMPARE(w->drill()->session().attempts, 1);
    }

    // The live accuracy counts a prompt as missed from its first wrong key,
    // once; what is recorded holds answered prompts only.
    void liveAccuracyCountsAMissAtOnce() {
        const QString table = writeTable(lettersTable());
        auto w = open(table);
        const auto accuracyShown = [&w] {
            const QString figures = view(*w)->figures()->text();
            const qsizetype end = figures.indexOf(QStringLiteral(" % right"));
            return end < 0 ? QString() : figures.left(end).section(QChar(0x00b7), -1).trimmed();
        };
        QCOMPARE(accuracyShown(), QStringLiteral("100"));
        const QString first = w->drill()->currentTarget()->name;
        QTest::keyClick(view(*w), 'x');
        QCOMPARE(view(*w)->result()->text(), wrong(QStringLiteral("x"), first));
        QCOMPARE(accuracyShown(), QStringLiteral("0"));
        typeTarget(*w);
        QVERIFY(view(*w)->result()->text().startsWith(rightAfterMiss(first)));
        QCOMPARE(accuracyShown(), QStringLiteral("0"));
        typeTarget(*w);
        QCOMPARE(accuracyShown(), QStringLiteral("50"));
        typeTarget(*w);
        QCOMPARE(accuracyShown(), QStringLiteral("67"));
        // Wrong twice on one prompt: one miss, shown before it is answered.
        const QString fourth = w->drill()->currentTarget()->name;
        QTest::keyClick(view(*w), 'x');
        QCOMPARE(accuracyShown(), QStringLiteral("50"));
        QTest::keyClick(view(*w), 'y');
        QCOMPARE(view(*w)->result()->text(), wrong(QStringLiteral("y"), fourth));
        QCOMPARE(accuracyShown(), QStringLiteral("50"));
        QCOMPARE(w->drill()->session().attempts, 3);
        QCOMPARE(w->drill()->session().misses, 1);
        // Closed before the prompt is answered: it is no attempt.
        w->close();
        QString error;
        const auto saved = storedProgress(table, &error);
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(saved->totalAttempts(), 3);
        QCOMPARE(saved->sessions().size(), 1);
        QCOMPARE(saved->sessions().constFirst().attempts, 3);
        QCOMPARE(saved->sessions().constFirst().misses, 1);
    }

    // The Statistics page's faster table comes from the optimiser, fed
    // with what the window has measured.
    void statisticsSuggestAFasterTable() {
        const QString path = writeTable(lettersTable());
        auto w = open(path);
        for (int i = 0; i < 8; ++i)
            typeTarget(*w);
        w->showStatistics();
        const QString shown = w->statsView()->suggestionLabel()->text();
        const ChordTable table = readTable(testing::readAll(path));
        const Measurements measured =
            measurementsFromProgress(w->store()->progress(), shiftChordOf(table));
        QVERIFY(!measured.chords.isEmpty());
        QCOMPARE(shown, suggestionText(suggestTable(table, measured)));
        QVERIFY2(shown.startsWith(QStringLiteral("With the suggested table: ")) ||
                     shown.startsWith(QStringLiteral("The table is the fastest")),
                 qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("nothing measured")));
        QVERIFY(shown.count(u'\n') <= kSuggestedMoves);
    }

    void statisticsShowTheMiss() {
        auto w = open(writeTable(lettersTable()));
        const Target target = *w->drill()->currentTarget();
        QTest::keyClick(view(*w), 'x');
        typeTarget(*w);
        QVERIFY(!w->statsView()); // built when first shown
        w->showStatistics();
        StatsView* stats = w->statsView();
        QVERIFY(stats && stats->isVisible());
        QCOMPARE(stats->confusionList()->item(0)->text(),
                 QStringLiteral("%1 typed as x (once)").arg(target.name));
        // The table of targets, sorted by misses, has the missed one on top.
        TargetSortModel* sorted = stats->sortedTargets();
        sorted->sort(TargetStatsModel::Misses, Qt::DescendingOrder);
        QCOMPARE(sorted->index(0, TargetStatsModel::Target).data().toString(), target.name);
        QCOMPARE(sorted->index(0, TargetStatsModel::Misses).data().toInt(), 1);
        QCOMPARE(sorted->index(0, TargetStatsModel::Attempts).data().toInt(), 1);
        // The key of its chord is shaded for misses: one miss in one attempt.
        const int key = target.chord.indexOf(QLatin1Char('1'));
        QCOMPARE(stats->missMap()->figures()[key].text, QStringLiteral("100 %"));
        QCOMPARE(stats->missMap()->figures()[key].share, 1.0);
        QCOMPARE(stats->sessionChart()->sessions().size(), 1);
        QCOMPARE(stats->sessionChart()->sessions().constFirst().accuracy, 0.0);
    }

    void rowZeroTargetIsTypedAfterShift() {
        auto w = open(writeTable(fixtureTable()));
        QVERIFY(answerUntil(*w, [](const Target& t) { return t.row == 0; }));
        const Target target = *w->drill()->currentTarget();
        // The hint says Shift first, with the Shift chord on a pad of its own.
        QTest::mouseClick(view(*w)->hintButton(), Qt::LeftButton);
        HintView* hint = view(*w)->hint();
        QCOMPARE(hint->shiftWords()->text(), QStringLiteral("Shift (keys 0+4)"));
        QCOMPARE(hint->words()->text(), QStringLiteral("then ") + spokenChord(target.chord));
        QCOMPARE(hint->shiftPad()->chord(), pattern({0, 4}));
        QVERIFY(hint->shiftPad()->isVisible());
        QCOMPARE(hint->pad()->chord(), target.chord);
        // The Shift press alone scores nothing; the shifted key answers.
        const int before = attemptsOf(*w, target.name, 0);
        const QString resultBefore = view(*w)->result()->text();
        QTest::keyPress(view(*w), Qt::Key_Shift);
        QCOMPARE(*w->drill()->currentTarget(), target);
        QCOMPARE(view(*w)->result()->text(), resultBefore);
        QTest::keyClick(view(*w), target.text.toLatin1().at(0), Qt::ShiftModifier);
        QTest::keyRelease(view(*w), Qt::Key_Shift);
        QVERIFY(view(*w)->result()->text().startsWith(right(target.name)));
        QCOMPARE(attemptsOf(*w, target.name, 0), before + 1);
    }

    void unshiftedKeyMissesARowZeroTarget() {
        auto w = open(writeTable(fixtureTable()));
        QVERIFY(answerUntil(*w, [](const Target& t) { return t.row == 0; }));
        const Target target = *w->drill()->currentTarget();
        QTest::keyClick(view(*w), target.text.toLower().toLatin1().at(0));
        QCOMPARE(view(*w)->result()->text(), wrong(target.text.toLower(), target.name));
    }

    void specialNames_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Enter", "Tab", "Space", "Del", "F1", "Up"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void specialNames() {
        QFETCH(QString, name);
        auto w = open(writeTable(fixtureTable()));
        // Learn mode unlocks the 6 most frequent first (the letters); the
        // special names unlock as those become known.
        QVERIFY(answerUntil(*w, [&](const Target& t) { return t.name == name; }));
        QCOMPARE(view(*w)->target()->text(), name);
        QCOMPARE(description(view(*w)->target()), name);
        const int before = attemptsOf(*w, name, 1);
        typeTarget(*w);
        QVERIFY(view(*w)->result()->text().startsWith(right(name)));
        QCOMPARE(attemptsOf(*w, name, 1), before + 1);
        // The keys stay with the drill: Tab does not move the focus away.
        QVERIFY(view(*w)->hasFocus());
    }

    void screenReadersGetTargetAndResult() {
        auto w = open(writeTable(lettersTable()));
        QAccessibleInterface* target = QAccessible::queryAccessibleInterface(view(*w)->target());
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(view(*w)->result());
        QVERIFY(target && result);
        QCOMPARE(target->text(QAccessible::Name), QStringLiteral("Target"));
        QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Result"));
        QCOMPARE(target->text(QAccessible::Description), w->drill()->currentTarget()->name);
        const QString first = w->drill()->currentTarget()->name;
        QTest::keyClick(view(*w), 'x');
        QCOMPARE(result->text(QAccessible::Description), wrong(QStringLiteral("x"), first));
        typeTarget(*w);
        QCOMPARE(result->text(QAccessible::Description), view(*w)->result()->text());
        QVERIFY(view(*w)->result()->text().startsWith(rightAfterMiss(first)));
        QCOMPARE(target->text(QAccessible::Description), w->drill()->currentTarget()->name);
    }

    void hintWaitsForTheDelay() {
        auto w = open(writeTable(lettersTable()));
        QVERIFY(answerUntilSeenBefore(*w));
        QVERIFY(!view(*w)->hintShown());
        QVERIFY(w->hintTimer().isActive());
        QCOMPARE(w->hintTimer().interval(), 1500);
        w->hintDelayElapsed(); // what the timer does when the prompt waits
        QVERIFY(view(*w)->hintShown());
        QCOMPARE(view(*w)->hint()->pad()->chord(), w->drill()->currentTarget()->chord);
        // The next prompt of a target seen before starts without a hint,
        // and waits again.
        typeTarget(*w);
        QVERIFY(answerUntilSeenBefore(*w));
        QVERIFY(!view(*w)->hintShown());
        QVERIFY(w->hintTimer().isActive());
    }

    void hintDelayIsSetInTheWindow() {
        auto w = open(writeTable(lettersTable()));
        QVERIFY(answerUntilSeenBefore(*w));
        view(*w)->hintDelayBox()->setValue(3);
        QCOMPARE(w->hintTimer().interval(), 3000);
        typeTarget(*w);
        QVERIFY(answerUntilSeenBefore(*w));
        QCOMPARE(w->hintTimer().interval(), 3000);
        // 0 seconds: the hint comes with every prompt.
        view(*w)->hintDelayBox()->setValue(0);
        QVERIFY(view(*w)->hintShown());
        typeTarget(*w);
        QVERIFY(view(*w)->hintShown());
        QVERIFY(!w->hintTimer().isActive());
    }

    void hintDelayFromTheCommandLine() {
        auto w = open(writeTable(lettersTable()), PracticeMode::Learn, 0);
        QCOMPARE(view(*w)->hintDelayBox()->value(), 0.0);
        QVERIFY(view(*w)->hintShown());
    }

    void hintOnTheButton() {
        auto w = open(writeTable(lettersTable()));
        QVERIFY(answerUntilSeenBefore(*w));
        QVERIFY(!view(*w)->hintShown());
        QTest::mouseClick(view(*w)->hintButton(), Qt::LeftButton);
        QVERIFY(view(*w)->hintShown());
        QVERIFY(!w->hintTimer().isActive());
        QCOMPARE(view(*w)->hint()->words()->text(),
                 spokenChord(w->drill()->currentTarget()->chord));
        // The button leaves the keyboard with the drill.
        QVERIFY(view(*w)->hasFocus());
    }

    void learnUnlocksANewTarget() {
        auto w = open(writeTable(fixtureTable()));
        QCOMPARE(w->drill()->unlockedCount(), 6);
        QVERIFY(view(*w)->figures()->text().contains(QStringLiteral("6 of 12 targets unlocked")));
        // The same fast time for every prompt: confidence grows with practice.
        QVERIFY(answerUntil(*w, [&](const Target&) { return w->drill()->unlockedCount() > 6; }));
        QVERIFY2(view(*w)->result()->text().contains(QStringLiteral(". New target: ")),
                 qPrintable(view(*w)->result()->text()));
        QVERIFY(view(*w)->figures()->text().contains(QStringLiteral("7 of 12 targets unlocked")));
    }

    void unlockStripShowsEachTargetAndWhatTheNextWaitsFor() {
        auto w = open(writeTable(fixtureTable()));
        UnlockView* strip = w->unlockView();
        QVERIFY(strip->isVisible());
        // Nothing typed yet: six targets, none known, each still to be tried.
        QCOMPARE(strip->cells().size(), 6);
        QVERIFY(std::none_of(strip->cells().begin(), strip->cells().end(),
                             [](const UnlockCell& c) { return c.known; }));
        const QString first = strip->waitLine()->text();
        QVERIFY2(first.startsWith(QStringLiteral("Next: ")) &&
                     first.contains(QStringLiteral("5 more tries")),
                 qPrintable(first));
        // The strip and its line follow the answers, up to the unlock.
        QVERIFY(answerUntil(*w, [&](const Target&) { return w->drill()->unlockedCount() > 6; }));
        QCOMPARE(strip->cells().size(), 7);
        QCOMPARE(std::count_if(strip->cells().begin(), strip->cells().end(),
                               [](const UnlockCell& c) { return c.known; }),
                 6);
        QVERIFY(strip->waitLine()->text() != first);
        QVERIFY(!strip->accessibleDescription().isEmpty());
    }

    void progressIsSavedAtCloseAndFoundAgain() {
        const QString table = writeTable(lettersTable());
        int attempts = 0;
        {
            auto w = open(table);
            for (int i = 0; i < 3; ++i)
                typeTarget(*w);
            QTest::keyClick(view(*w), 'x');
            typeTarget(*w);
            w->close();
            attempts = w->store()->progress().totalAttempts();
        }
        QCOMPARE(attempts, 4);
        QVERIFY(QFileInfo::exists(ProgressDatabase::defaultPath()));
        auto again = open(table);
        QCOMPARE(again->store()->progress().totalAttempts(), 4);
        QCOMPARE(again->store()->progress().sessions().size(), 1);
        QCOMPARE(again->store()->progress().sessions().constFirst().misses, 1);
        QVERIFY(view(*again)->message()->isHidden());
    }

    void ctrlQOrWClosesAndSaves_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W);
    }
    void ctrlQOrWClosesAndSaves() {
        QFETCH(int, key);
        const QString table = writeTable(lettersTable());
        auto w = open(table);
        typeTarget(*w);
        // A key with Ctrl is no answer, right or wrong.
        const QString result = view(*w)->result()->text();
        QTest::keyClick(view(*w), Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(view(*w), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(view(*w)->result()->text(), result);
        QCOMPARE(w->drill()->session().attempts, 1);
        QVERIFY(!w->drill()->currentMissed());
        QTest::keyClick(view(*w), Qt::Key(key), Qt::ControlModifier);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->drill()->session().attempts, 0); // ended and recorded
        QString error;
        const auto saved = storedProgress(table, &error);
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(saved->totalAttempts(), 1);
        QCOMPARE(saved->sessions().size(), 1);
    }

    // X11's key event times are 32-bit milliseconds, which wrap every 49.7
    // days: answers typed across the wrap are timed by the window's own
    // monotonic clock, so none is negative and the progress reads back.
    void keyEventTimesAcrossA32BitWrap() {
        const QString table = writeTable(lettersTable());
        {
            auto w = open(table);
            quint64 now = (quint64(1) << 32) - 350;
            for (int i = 0; i < 8; ++i) {
                const Target* target = w->drill()->currentTarget();
                QVERIFY(target);
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent event(type, Qt::Key(QChar::toUpper(target->text.at(0).unicode())),
                                    Qt::NoModifier, target->text);
                    event.setTimestamp(now & 0xFFFFFFFFu);
                    QApplication::sendEvent(view(*w), &event);
                }
                now += 100;
            }
            QCOMPARE(w->store()->pendingAnswers(), 0);
            w->close();
        }
        ProgressDatabase db;
        QVERIFY(db.open(ProgressDatabase::defaultPath()).ok);
        QCOMPARE(db.connection().scalar("SELECT count(*) FROM answers"), qint64(8));
        QCOMPARE(db.connection().scalar("SELECT count(*) FROM answers WHERE duration_ms < 0"),
                 qint64(0));
        QCOMPARE(db.connection().scalar("SELECT min(typing_ms) >= 0 FROM sessions"), qint64(1));
        auto again = open(table);
        QVERIFY(view(*again)->message()->isHidden());
        QCOMPARE(again->store()->progress().totalAttempts(), 8);
    }

    // A full disk: the window says so, naming the database, for as long as
    // it lasts, keeps the answers and asks again at close; once there is
    // room they are all saved, and nothing from before is lost.
    void aFullDiskIsSaidInTheWindowAndAtClose() {
        const QString table = writeTable(lettersTable());
        auto w = open(table);
        typeTarget(*w);
        typeTarget(*w);
        // The disk fills once these two are stored (the window commits
        // each answer while it sets up the next prompt).
        QVERIFY(w->store()->finishCommit());
        testing::setWriteFault(SQLITE_FULL);
        typeTarget(*w);
        typeTarget(*w);
        QCoreApplication::processEvents(); // the paint, which waits for the commit
        const QString db = QDir::toNativeSeparators(ProgressDatabase::defaultPath());
        const QString said = view(*w)->message()->text();
        QVERIFY(!view(*w)->message()->isHidden());
        QVERIFY2(said.contains(db) && said.contains(QLatin1String("disk is full")),
                 qPrintable(said));
        QVERIFY(said.contains(QLatin1String("2 answers not saved yet are kept")));
        QCOMPARE(description(view(*w)->message()), said);
        QCOMPARE(w->store()->pendingAnswers(), 2);
        QStringList asked;
        w->setUnsavedQuestion([&asked](const QString& message) {
            asked << message;
            testing::setWriteFault(0); // room again: the retry saves them
            return true;
        });
        w->close();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(db), qPrintable(asked.first()));
        QVERIFY(asked.first().contains(QLatin1String("disk is full")));
        QString error;
        const auto saved = storedProgress(table, &error);
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(saved->totalAttempts(), 4);
    }

    // Each answer is committed while the next prompt is set up and painted:
    // by the time a frame that shows it as scored is complete, the database
    // has it. A see-through widget over the whole window is painted last in
    // every frame and reads the database then.
    void anAnswerShownAsScoredIsStored() {
        const QString table = writeTable(lettersTable());
        auto w = open(table);
        struct LastPainted : QWidget {
            using QWidget::QWidget;
            QList<qint64> storedAtPaint;
            void paintEvent(QPaintEvent*) override {
                ProgressDatabase db;
                if (db.open(ProgressDatabase::defaultPath(), ProgressDatabase::Access::ReadOnly).ok)
                    storedAtPaint << db.connection().scalar("SELECT count(*) FROM answers");
                else
                    storedAtPaint << -1;
            }
        };
        auto* last = new LastPainted(w.get());
        last->setAttribute(Qt::WA_TransparentForMouseEvents);
        last->setGeometry(w->rect());
        last->show();
        last->raise();
        for (int answered = 1; answered <= 6; ++answered) {
            QCoreApplication::processEvents();
            last->storedAtPaint.clear();
            typeTarget(*w);
            QTRY_VERIFY(!last->storedAtPaint.isEmpty());
            for (qint64 stored : last->storedAtPaint)
                QCOMPARE(stored, qint64(answered));
        }
    }

    void endSessionSaves() {
        const QString table = writeTable(lettersTable());
        auto w = open(table);
        typeTarget(*w);
        typeTarget(*w);
        QTest::mouseClick(w->endSessionButton(), Qt::LeftButton);
        QString error;
        const auto saved = storedProgress(table, &error);
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(saved->totalAttempts(), 2);
        QCOMPARE(saved->sessions().size(), 1);
        // The drill goes on, in a new session.
        QCOMPARE(w->drill()->session().attempts, 0);
        QVERIFY(w->drill()->currentTarget());
    }

    void badOldProgressFileIsNamedAndKept() {
        const QString table = writeTable(lettersTable());
        const QString file = progressFilePath(table);
        QDir().mkpath(QFileInfo(file).path());
        testing::writeAll(file, "{ this is no progress");
        auto w = open(table);
        QVERIFY(!view(*w)->message()->isHidden());
        QVERIFY2(view(*w)->message()->text().contains(QDir::toNativeSeparators(file)),
                 qPrintable(view(*w)->message()->text()));
        QCOMPARE(description(view(*w)->message()), view(*w)->message()->text());
        QCOMPARE(w->store()->progress().totalAttempts(), 0);
        const QString first = w->drill()->currentTarget()->name;
        typeTarget(*w);
        QVERIFY(view(*w)->result()->text().startsWith(right(first)));
        // The old file is left exactly as it was.
        QCOMPARE(testing::readAll(file), QByteArray("{ this is no progress"));
        QFile::remove(file);
    }

    void badDatabaseIsMovedAsideAndPracticeStartsFresh() {
        const QString table = writeTable(lettersTable());
        const QString db = ProgressDatabase::defaultPath();
        QDir().mkpath(QFileInfo(db).path());
        testing::writeAll(db, QByteArray(4096, 'x'));
        auto w = open(table);
        const QString message = view(*w)->message()->text();
        QVERIFY2(message.contains(QDir::toNativeSeparators(db)), qPrintable(message));
        const QString first = w->drill()->currentTarget()->name;
        typeTarget(*w);
        QVERIFY(view(*w)->result()->text().startsWith(right(first)));
        const QStringList kept =
            QDir(QFileInfo(db).path())
                .entryList({QFileInfo(db).fileName() + QStringLiteral(".bad-*")});
        QCOMPARE(kept.size(), 1);
        QVERIFY(message.contains(kept.first()));
        QCOMPARE(testing::readAll(QFileInfo(db).dir().filePath(kept.first())),
                 QByteArray(4096, 'x'));
        QFile::remove(QFileInfo(db).dir().filePath(kept.first()));
        w->close();
        QString error;
        const auto saved = storedProgress(table, &error);
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(saved->totalAttempts(), 1);
    }

    void badInputIsAWindowMessage_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("textFile");
        QTest::addColumn<QString>("words");
        QTest::newRow("no such table") << "missing.cbt"
                                       << ""
                                       << "";
        QTest::newRow("no target") << "empty"
                                   << ""
                                   << "";
        QTest::newRow("missing --text") << "letters"
                                        << "missing.txt"
                                        << "";
        QTest::newRow("nothing typable in the text") << "letters"
                                                     << "digits.txt"
                                                     << "";
    }
    void badInputIsAWindowMessage() {
        QFETCH(QString, table);
        QFETCH(QString, textFile);
        PracticeOptions options;
        if (table == QLatin1String("letters"))
            options.tableFile = writeTable(lettersTable());
        else if (table == QLatin1String("empty"))
            options.tableFile = writeTable(testing::tableText({}, {}));
        else
            options.tableFile = m_dir.filePath(table);
        if (!textFile.isEmpty()) {
            options.textFile = m_dir.filePath(textFile);
            if (textFile == QLatin1String("digits.txt"))
                testing::writeAll(options.textFile, "12345 67890\n");
        }
        QString error;
        const auto setup = preparePractice(options, &error);
        QVERIFY(!setup);
        QVERIFY(!error.isEmpty());
        PracticeWindow w(options, setup, error);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The first page says why, and leads to a table.
        QVERIFY(w.firstRunPage()->isVisible());
        QVERIFY(w.firstRunPage()->message()->isVisible());
        QCOMPARE(w.firstRunPage()->message()->text(), error);
        QVERIFY(w.firstRunPage()->openButton()->isVisible());
        QVERIFY(!w.drillView()->isVisible());
        // Keys do nothing and nothing crashes.
        QTest::keyClick(w.drillView(), 'e');
        QVERIFY(!w.drill());
    }

    void reviewSaysWhenTheNextIsDue() {
        const QString table = writeTable(lettersTable());
        {
            auto fresh = open(table, PracticeMode::Review);
            QVERIFY(!fresh->drill()->currentTarget());
            QCOMPARE(view(*fresh)->result()->text(),
                     QStringLiteral("Nothing is due now, and no review is planned."));
            fresh->close();
        }
        {
            auto learn = open(table);
            for (int i = 0; i < 6; ++i)
                typeTarget(*learn);
            learn->close();
        }
        auto review = open(table, PracticeMode::Review);
        QVERIFY(review->drill()->currentTarget());
        QVERIFY(answerUntil(*review, [](const Target&) { return false; }) == false);
        QVERIFY(!review->drill()->currentTarget());
        QVERIFY2(view(*review)->result()->text().startsWith(
                     QStringLiteral("Nothing is due now. The next review is due ")),
                 qPrintable(view(*review)->result()->text()));
        // The review's end saved its session.
        QString error;
        const auto saved = storedProgress(table, &error);
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(saved->sessions().size(), 2);
    }

    void wordsShowTheWordAndMoveThroughIt() {
        PracticeOptions options;
        options.tableFile = writeTable(lettersTable());
        options.mode = PracticeMode::Words;
        options.textFile = m_dir.filePath(QStringLiteral("words.txt"));
        testing::writeAll(options.textFile, "tea eat ate\n");
        QString error;
        const auto setup = preparePractice(options, &error);
        QVERIFY2(setup, qPrintable(error));
        PracticeWindow w(options, setup, error, seededRandom());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString word = w.drill()->currentWord();
        QVERIFY(QStringList({QStringLiteral("tea"), QStringLiteral("eat"), QStringLiteral("ate")})
                    .contains(word));
        // The words ahead are read too; a table without Space asks none.
        QCOMPARE(description(w.drillView()->target()),
                 QStringLiteral("%1, next: %2; then %3")
                     .arg(word, word.left(1), w.drill()->wordsAhead().join(QLatin1Char(' '))));
        QCOMPARE(w.drill()->wordsAhead().size(), 3);
        for (int i = 0; i < word.size(); ++i)
            QTest::keyClick(w.drillView(), word.at(i).toLatin1());
        QVERIFY2(w.drillView()->result()->text().contains(QStringLiteral(". Word done")),
                 qPrintable(w.drillView()->result()->text()));
        QCOMPARE(w.drill()->session().attempts, 3);
    }
};

CHORDMAP_TEST_MAIN(tst_PracticeWindow)
#include "tst_practicewindow.moc"
