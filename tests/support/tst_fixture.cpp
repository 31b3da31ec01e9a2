// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers that answer modal windows and count paints. Where a helper
// must fail a test, the failing case runs in a child process of this same
// program, and its report is checked.
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

using chordmap::testing::answerMessageBoxes;
using chordmap::testing::PaintCounter;
using chordmap::testing::withModalDialog;
using chordmap::testing::withModalDialogs;

// Tests the modal-window helpers and PaintCounter. tst_fixture opens real message boxes and
// dialogs through ask and pick and compares what the helpers saw with what exec() returned. Where
// a helper must fail a test, helperFailsTheTest starts this program again with an environment
// variable set; main then runs ModalScenarios instead, and the parent reads the child's output.
// The scenario names in the data rows must therefore match the slot names of ModalScenarios, and
// the failure texts must match the helpers' messages word for word.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QMessageBox::StandardButtons)

namespace {

// Shows a message box modally and returns what exec() gives.
int ask(const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::No) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Question"), text, buttons);
    // NoButton leaves the default unset, which the row with a lone OK button needs.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec();
}

// Shows a plain dialog modally and returns its result.
int pick(const QString& title) {
    QDialog dialog;
    dialog.setWindowTitle(title);
    dialog.resize(120, 80);
    return dialog.exec();
}

// Has the handler signature, so it can be passed straight to the helpers; `w` must be a QDialog,
// since the cast is not checked.
void accept(QWidget* w) {
    static_cast<QDialog*>(w)->accept();
}

} // namespace

class tst_fixture : public QObject {
    Q_OBJECT

private slots:
    void answersEveryBoxInTurn_data();
    void answersEveryBoxInTurn();
    void handlerGetsTheShownActiveDialog();
    void boxesInsideTheDialogHelperGoToTheInnerOne();
    void dialogsInTurn();
    void helperFailsTheTest_data();
    void helperFailsTheTest();
    void paintsAreCounted();
};

// Cases in which a helper must fail the test; tst_fixture runs each one in
// a child process. Each says when its action is over, so that the report
// shows that nothing was left waiting.
class ModalScenarios : public QObject {
    Q_OBJECT

private slots:
    void boxWithoutTheAnswer() {
        // The box offers only Yes and No, so there is no OK to press; the helper is expected to
        // report this and close the box, and exec() to give 0.
        answerMessageBoxes([] { qInfo("action returned %d", ask("Replace?")); }, QMessageBox::Ok);
    }
    void dialogWithoutHelper() {
        answerMessageBoxes([] { qInfo("action returned %d", pick("Open")); });
    }
    void secondModalWindow() {
        // The one handler is used up by the dialog, which leaves the question box without any.
        withModalDialog(accept, [] {
            pick("Open");
            qInfo("action returned %d", ask("Replace?"));
        });
    }
    void dialogLeftOpen() {
        // The empty handler returns with the dialog still open, so the helper has to close it for
        // exec() to return.
        withModalDialog([](QWidget*) {}, [] { qInfo("action returned %d", pick("Open")); });
    }
    void noDialog() {
        withModalDialog(accept, [] { qInfo("action returned 0"); });
    }
    void fewerDialogsThanHandlers() {
        // The single dialog is accepted and returns 1; the shortage can show only after the action
        // has ended.
        withModalDialogs({accept, accept}, [] { qInfo("action returned %d", pick("Open")); });
    }
    // Only the watch that runTests turns on can catch this dialog.
    void dialogWithNoHelperAtAll() { qInfo("action returned %d", pick("Open")); }
};

void tst_fixture::answersEveryBoxInTurn_data() {
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::StandardButton>("button"); // to answer with
    QTest::addColumn<int>("result");
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("default button")
        << yesNo << QMessageBox::No << QMessageBox::NoButton << int(QMessageBox::No);
    QTest::newRow("chosen button")
        << yesNo << QMessageBox::No << QMessageBox::Yes << int(QMessageBox::Yes);
    // As the window's own messages: one button, none made the default.
    QTest::newRow("only OK, no default")
        << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::NoButton
        << QMessageBox::NoButton << int(QMessageBox::Ok);
}

void tst_fixture::answersEveryBoxInTurn() {
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(int, result);
    QList<int> results;
    const QStringList texts = answerMessageBoxes(
        [&] {
            // Two boxes in one action show that the helper keeps watching after its first answer.
            results << ask("first", buttons, defaultButton);
            results << ask("second", buttons, defaultButton);
        },
        button);
    QCOMPARE(texts, QStringList({"first", "second"}));
    QCOMPARE(results, QList<int>({result, result}));
}

void tst_fixture::handlerGetsTheShownActiveDialog() {
    QString title;
    bool active = false;
    int result = -1;
    withModalDialog(
        [&](QWidget* d) {
            title = d->windowTitle();
            // Checked inside the handler, because the dialog is hidden again once it is accepted.
            active =
                d->isVisible() && d->isActiveWindow() && QApplication::activeModalWidget() == d;
            accept(d);
        },
        [&] { result = pick("Open"); });
    QCOMPARE(title, QString("Open"));
    QVERIFY(active);
    QCOMPARE(result, int(QDialog::Accepted));
}

void tst_fixture::boxesInsideTheDialogHelperGoToTheInnerOne() {
    QStringList handled;
    QStringList texts;
    withModalDialog(
        [&](QWidget* d) {
            handled << d->windowTitle();
            accept(d);
        },
        [&] {
            // The inner helper takes both boxes and leaves the dialog between them to the outer
            // one, then goes on watching.
            texts = answerMessageBoxes([&] {
                ask("before");
                pick("Open");
                ask("after");
            });
        });
    QCOMPARE(handled, QStringList{"Open"});
    QCOMPARE(texts, QStringList({"before", "after"}));
}

void tst_fixture::dialogsInTurn() {
    QStringList seen;
    QList<int> results;
    auto acceptIt = [&](QWidget* d) {
        seen << d->windowTitle();
        accept(d);
    };
    auto sayYes = [&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        // A window of the wrong kind puts "no box" in the list, so the comparison below shows it.
        seen << (box ? box->text() : QString("no box"));
        if (box)
            box->button(QMessageBox::Yes)->click();
    };
    withModalDialogs({acceptIt, sayYes, acceptIt}, [&] {
        results << pick("Save");
        results << ask("Replace?");
        results << pick("Save again");
    });
    QCOMPARE(seen, QStringList({"Save", "Replace?", "Save again"}));
    QCOMPARE(results, QList<int>({QDialog::Accepted, QMessageBox::Yes, QDialog::Accepted}));
}

void tst_fixture::helperFailsTheTest_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("whileActing"); // reported before the action is over
    QTest::addColumn<int>("result");       // the window's exec(), once closed
    QTest::newRow("box without the button to answer with")
        << "boxWithoutTheAnswer"
        << R"(message box without the button to answer with: "Replace?")" << true << 0;
    QTest::newRow("dialog and only the box helper")
        << "dialogWithoutHelper"
        << R"(modal window that no helper answers: "Open")" << true << 0;
    QTest::newRow("second modal window") << "secondModalWindow"
                                         << R"(second modal window: "Replace?")" << true << 0;
    QTest::newRow("dialog left open") << "dialogLeftOpen"
                                      << R"(the handler left the dialog open: "Open")" << true << 0;
    // No window opens here; the 0 is the fixed number that the scenario prints.
    QTest::newRow("no dialog") << "noDialog"
                               << "no modal dialog was shown" << false << 0;
    QTest::newRow("dialog while no helper watches")
        << "dialogWithNoHelperAtAll"
        << R"(modal window that no helper answers: "Open")" << true << 0;
    QTest::newRow("fewer dialogs than handlers") << "fewerDialogsThanHandlers"
                                                 << "1 of 2 modal windows were shown" << false << 1;
}

// Runs one scenario in a child process and checks the failure text, the number that the action
// returned, and the order of the two. The child's total has two passes beside the one failure,
// because Qt Test also counts initTestCase and cleanupTestCase.
void tst_fixture::helperFailsTheTest() {
    QFETCH(QString, scenario);
    QFETCH(QString, failure);
    QFETCH(bool, whileActing);
    QFETCH(int, result);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CHORDMAP_MODAL_SCENARIOS", "1");
    child.setProcessEnvironment(env);
    // One stream keeps the failure and the action's message in order, which the position check
    // below relies on.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The argument makes Qt Test run just that one slot.
    child.start(QCoreApplication::applicationFilePath(), {scenario});
    // The limit only ends a hang; a passing run takes milliseconds.
    if (!child.waitForFinished(20000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the scenario hung");
    }
    // A failed test still exits normally; a crash does not.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString report = QString::fromUtf8(child.readAll());
    const qsizetype failed =
        report.indexOf(QStringLiteral("FAIL!  : ModalScenarios::%1() %2").arg(scenario, failure));
    const qsizetype returned = report.indexOf(QStringLiteral("action returned %1").arg(result));
    QVERIFY2(failed >= 0, qPrintable(report));
    QVERIFY2(returned >= 0, qPrintable(report));
    // For "dialogLeftOpen" the failure stands before "action returned 0", giving true; for
    // "noDialog" the action ends first, giving false.
    QCOMPARE(failed < returned, whileActing);
    // One failure, not one more for each check that follows.
    QVERIFY2(report.contains("Totals: 2 passed, 1 failed"), qPrintable(report));
}

void tst_fixture::paintsAreCounted() {
    QWidget window;
    window.resize(100, 60);
    auto* child = new QWidget(&window);
    child->setGeometry(10, 10, 30, 30);
    auto* other = new QWidget(&window);
    // The two children lie side by side, x 10 to 39 and 50 to 79, so repainting one does not touch
    // the other.
    other->setGeometry(50, 10, 30, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    PaintCounter paints(child);
    // The paints caused by showing the window came before counting began.
    QCOMPARE(paints.flush(), 0);
    child->update();
    QCOMPARE(paints.flush(), 1);
    // The previous flush set the count back to zero.
    QCOMPARE(paints.flush(), 0);
    // Requests before the next delivery make one paint.
    child->update();
    child->update();
    QCOMPARE(paints.flush(), 1);
    // A repaint of another widget is not counted.
    other->update();
    QCOMPARE(paints.flush(), 0);
}

// Two test classes share this program, so main chooses between them by the variable that
// helperFailsTheTest sets. Both go through runTests and so get the same environment and modal
// watch.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("CHORDMAP_MODAL_SCENARIOS")) {
        ModalScenarios scenarios;
        return chordmap::testing::runTests(&scenarios, argc, argv);
    }
    tst_fixture test;
    return chordmap::testing::runTests(&test, argc, argv);
}
#include "tst_fixture.moc"
