// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Table files in the window: the reader and writer adapters, Load, Save,
// Save Default and the default table at start.
#include "support/fakechooser.h"
#include "support/fixture.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "table/chords.h"
#include "table/files.h"
#include "table/textformat.h"
#include "window/chordtablemodel.h"
#include "window/filechooser.h"
#include "window/main.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace chordmap;
using chordmap::testing::answerMessageBoxes;
using chordmap::testing::configPath;
using chordmap::testing::FakeChooser;
using chordmap::testing::fakeChooser;
using chordmap::testing::makeWindow;
using chordmap::testing::readAll;
using chordmap::testing::tableText;
using chordmap::testing::withModalDialog;
using chordmap::testing::withModalDialogs;
using chordmap::testing::writeAll;

namespace {

const QString Z = QStringLiteral("0000000000000000");

// Feeds bytes to the window's reader through memory, so tests can load a table without a file or a
// dialog. The buffer is declared before the stream because the stream keeps a pointer to it.
void load(chordmap::main& w, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream in(&buffer);
    in.setEncoding(QStringConverter::Utf8);
    // Stops the stream from switching to UTF-16 or UTF-32 when the bytes begin with a matching
    // byte order mark.
    in.setAutoDetectUnicode(false);
    w.kbdload(in);
}

// Returns what the window would write for its present table. Several tests compare a saved file
// with this.
QByteArray save(chordmap::main& w) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The stream holds text back until it is flushed. Closing the block destroys it and so
        // flushes it before the buffer is read.
        QTextStream out(&buffer);
        out.setEncoding(QStringConverter::Utf8);
        w.kbdsave(out);
    }
    return buffer.data();
}

// Types a name into the file dialog's name field, as the user would.
void typeFileName(QFileDialog* dialog, const QString& name) {
    // This is the object name of the field in Qt's own file dialog. A native dialog of the
    // platform has no such child.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // On failure QVERIFY returns from this helper alone, and the calling code goes on.
    QVERIFY(edit);
    edit->setText(name);
}

#ifdef Q_OS_LINUX
using chordmap::testing::FileSizeLimit;
#endif

} // namespace

class TestTableFiles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row.
    void init();
    void saveWritesTheTableTheUserSees();
    void readerKeepsNamesWithoutMarker();
    void loadRefreshesGridsAndCaptions();
    void startupMessages_data();
    void startupMessages();
    void saveDefaultIsLoadedAtNextStart();
    void saveKeepsANameStillBeingTyped();
    void loadCommand_data();
    void loadCommand();
    void saveCommand_data();
    void saveCommand();
    void saveCommandThatFails();
    void saveThatCannotBeWritten_data();
    void saveThatCannotBeWritten();
    void saveDefaultOverADirectory();
    void interruptedSaveKeepsTheOldFile();
    void loadThroughTheDialog();
    void saveThroughTheDialog();
    void saveAsksBeforeReplacingTheFileTheRuleNames_data();
    void saveAsksBeforeReplacingTheFileTheRuleNames();
};

void TestTableFiles::init() {
    // loadThroughTheDialog() creates this folder, while saveThroughTheDialog() expects the dialog
    // to start at home. rmdir() removes an empty folder only, and its result is ignored because
    // the folder is often absent.
    QDir().rmdir(QDir::homePath() + "/Documents");
}

// A file that ends after its chords has no names to offer, so the names in the window stay. The
// check of the first chord shows that the load itself did take place.
void TestTableFiles::readerKeepsNamesWithoutMarker() {
    auto w = makeWindow();
    w->setSlotName(7, 1, "stays");
    load(*w, "0100000000000000\n");
    QCOMPARE(w->slotName(7, 1), QString("stays"));
    QCOMPARE(w->pattern().at(0), QString("0100000000000000"));
}

// Follows one load to the places that show it: the grid squares, the caption of a key and the text
// of a label.
void TestTableFiles::loadRefreshesGridsAndCaptions() {
    auto w = makeWindow();
    load(*w, tableText({keyChord(0), labelChord(10)}, {"e\t\t\t", "n\t\t\t"}).toUtf8());
    QCOMPARE(w->pix2(0)->fill(), 0x000000);
    QCOMPARE(w->pix2(1)->fill(), 0xFFFFFF);
    // Each chord has 16 squares in a row, so 16 + 13 is square 13 of the second chord, the one
    // made for label 10.
    QCOMPARE(w->pix2(16 + 13)->fill(), 0x000000);
    QCOMPARE(w->pix(0)->shownCaption(), QString("e"));
    QCOMPARE(w->l1(10)->text(), QString("n"));
    // Loading nothing must also refresh the window, or the square and caption of the earlier table
    // would remain.
    load(*w, "");
    QCOMPARE(w->pix2(0)->fill(), 0xFFFFFF);
    QCOMPARE(w->pix(0)->shownCaption(), QString());
}

// A missing file and a missing folder must give the same message, so both rows have the same
// prefix.
void TestTableFiles::startupMessages_data() {
    QTest::addColumn<bool>("removeFolder");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("no default table") << false << "config file missing ";
    QTest::newRow("no data folder yet") << true << "config file missing ";
}

void TestTableFiles::startupMessages() {
    QFETCH(bool, removeFolder);
    QFETCH(QString, prefix);
    chordmap::testing::writeConfig(QString());
    // Takes the folder away with its contents, and the test stops if that fails, because the row
    // would then not test what it says.
    if (removeFolder)
        QVERIFY(QDir(QFileInfo(configPath()).path()).removeRecursively());
    std::unique_ptr<chordmap::main> w;
    // The message appears while the window is being constructed, so the constructor has to run
    // inside the callback. The pointer lives outside it and keeps the window for the checks that
    // follow.
    const QStringList messages =
        answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    // Comparing whole lists also makes sure that there was exactly one message.
    QCOMPARE(messages, QStringList{prefix + QDir::toNativeSeparators(configPath())});
    QVERIFY(w->isVisible());
    QCOMPARE(w->slotName(0, 3), QString());
    // After the message the window must still be usable, with an empty table and its name rows in
    // place.
    QCOMPARE(w->pattern().size(), 0);
    QCOMPARE(w->lb1(3)->rowCount(), 4);
}

void TestTableFiles::saveDefaultIsLoadedAtNextStart() {
    chordmap::testing::writeConfig(QString());
    QVERIFY(QDir(QFileInfo(configPath()).path()).removeRecursively());
    std::unique_ptr<chordmap::main> w;
    answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    load(*w, tableText({keyChord(4)}, {"saved\t\t\t"}).toUtf8());
    QVERIFY(w->_FileSaveDefault_Action()); // creates the missing folder
    // The first window is destroyed before the second is built, so the name and chord checked
    // below must come from the file.
    w.reset();

    QStringList messages = answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    // With a default table in place the start is silent.
    QVERIFY(messages.isEmpty());
    QCOMPARE(w->slotName(0, 3), QString("saved"));
    QCOMPARE(w->pattern().at(0), keyChord(4));

    // Save Default replaces the whole file.
    load(*w, tableText({}, {}).toUtf8());
    QVERIFY(w->_FileSaveDefault_Action());
    QCOMPARE(readAll(configPath()).count('\n'), 65);
    QVERIFY(!readAll(configPath()).contains("saved"));
}

void TestTableFiles::saveKeepsANameStillBeingTyped() {
    auto w = makeWindow();
    w->activateWindow();
    // Typing needs the keyboard focus, which an inactive window does not get.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->kedit_action(w->kedit()); // Edit lit: the lists can be edited
    cblistbox* list = w->lb1(0);
    // Row 3, column 5 is the name that slotName(5, 3) returns: the model takes the row first,
    // slotName() the slot first.
    const QRect cell = list->visualRect(list->model()->index(3, 5));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    // The editor is a child of the viewport for as long as the cell is being edited.
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    // No Enter follows, so at this point the text is in the editor only. The save itself has to
    // bring it into the table.
    QTest::keyClicks(editor, "pending");
    // Save Default opens no dialog that would end the edit.
    QVERIFY(w->_FileSaveDefault_Action());
    QCOMPARE(readAll(configPath()).split('\n').value(33 + 5), QByteArray("pending\t\t\t"));
    QCOMPARE(w->slotName(5, 3), QString("pending"));
}

void TestTableFiles::saveThatCannotBeWritten_data() {
    QTest::addColumn<bool>("directoryInPlace");
    QTest::newRow("a directory in its place") << true;
    QTest::newRow("a missing folder") << false;
}

// Calls the writer directly. In both cases it must return false, give a reason and leave the disk
// as it was.
void TestTableFiles::saveThatCannotBeWritten() {
    QFETCH(bool, directoryInPlace);
    QTemporaryDir dir;
    const QString target =
        directoryInPlace ? dir.filePath("taken.cbt") : dir.filePath("missing/inside.cbt");
    if (directoryInPlace) {
        QVERIFY(QDir().mkpath(target));
        // A file inside makes it visible if the directory were replaced or emptied.
        writeAll(target + "/inside.txt", "untouched");
    }
    QString error;
    QVERIFY(!writeTextFileSafely(
        target, [](QTextStream& out) { out << "table\n"; }, &error));
    QVERIFY(!error.isEmpty());
    if (directoryInPlace) {
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(readAll(target + "/inside.txt"), QByteArray("untouched"));
    } else {
        // This function does not create a missing folder. Save Default does get one, as
        // saveDefaultIsLoadedAtNextStart() checks.
        QVERIFY(!QFileInfo::exists(QFileInfo(target).path()));
    }
}

void TestTableFiles::saveDefaultOverADirectory() {
    auto w = makeWindow();
    // The file written for the window must go first, since a directory cannot be made under a name
    // that is taken.
    QVERIFY(QFile::remove(configPath()));
    QVERIFY(QDir().mkpath(configPath()));
    // There is no file dialog in this command, so the one message expected is the error, and it
    // must name the path.
    const QStringList messages = answerMessageBoxes([&] { w->_FileSaveDefault_Action(); });
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(configPath())), qPrintable(messages[0]));
    QVERIFY(QFileInfo(configPath()).isDir());
    // Frees the path for the tests that follow. rmdir() fails on a directory with contents, so
    // this also shows that nothing was left inside.
    QVERIFY(QDir().rmdir(configPath()));
}

void TestTableFiles::saveWritesTheTableTheUserSees() {
    auto w = makeWindow();
    w->tableModel()->setTable(ChordTable{}); // missing entries are written as all zeros
    // Index 1 is set in an empty table, which leaves chord 0 to be filled in.
    w->tableModel()->setChord(1, keyChord(3));
    w->setSlotName(1, 3, "a");
    w->setSlotName(1, 0, "\u00fc");
    ChordTable expected;
    expected.chords.set(1, keyChord(3));
    expected.setName(1, 3, "a");
    expected.setName(1, 0, "\u00fc");
    const QByteArray bytes = save(*w);
    // The window's writer and tableBytes() must agree byte for byte on the same table.
    QCOMPARE(bytes, tableBytes(expected));
    QCOMPARE(bytes.split('\n').value(34), QByteArray("a\t\t\t\xC3\xBC"));
}

void TestTableFiles::loadCommand_data() {
    QTest::addColumn<QString>("chosen"); // file name in the temporary folder; "" = cancelled
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("name"); // slot 0, row 3 afterwards
    QTest::newRow("a table file") << "mine.cbt" << true << "loaded";
    QTest::newRow("cancelled") << "" << false << "before";
    // The command returns false and the old table stays, just as after a cancel.
    QTest::newRow("a file that is gone") << "gone.cbt" << false << "before";
}

void TestTableFiles::loadCommand() {
    QFETCH(QString, chosen);
    QFETCH(bool, result);
    QFETCH(QString, name);
    QTemporaryDir dir;
    writeAll(dir.filePath("mine.cbt"), tableText({keyChord(9)}, {"loaded\t\t\t"}).toUtf8());
    auto w = makeWindow(tableText({keyChord(1)}, {"before\t\t\t"}));
    FakeChooser* chooser = fakeChooser(*w);
    // An empty answer means cancelled. It is not passed through filePath(), which would turn it
    // into the path of the folder.
    chooser->openAnswer = chosen.isEmpty() ? QString() : dir.filePath(chosen);
    const QStringList messages =
        answerMessageBoxes([&] { QCOMPARE(w->_Fileload_Action(), result); });
    // The chooser was asked once, and for opening.
    QCOMPARE(chooser->asked, QStringList{"open"});
    QCOMPARE(messages, QStringList());
    QCOMPARE(w->slotName(0, 3), name);
    // The loaded chord belongs to key 9 and the earlier one to key 1, so the caption has to be
    // looked for on a different key in each case.
    QCOMPARE(w->pix(result ? 9 : 1)->shownCaption(), name);
}

void TestTableFiles::saveCommand_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("name without extension gets .cbt") << "mytable"
                                                      << "mytable.cbt";
    // A .cbt anywhere in the name is enough, so no second one is added at the end.
    QTest::newRow(".cbt inside the name is kept") << "set.cbt.old"
                                                  << "set.cbt.old";
    // The extension is recognised without regard to case; otherwise this would become
    // Table.CBT.cbt.
    QTest::newRow("extension in capitals is kept") << "Table.CBT"
                                                   << "Table.CBT";
    QTest::newRow("ordinary name") << "plain.cbt"
                                   << "plain.cbt";
    QTest::newRow("an existing file is replaced") << "old.cbt"
                                                  << "old.cbt";
    QTest::newRow("cancelled") << ""
                               << "";
}

void TestTableFiles::saveCommand() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir dir;
    writeAll(dir.filePath("old.cbt"), "old contents\n");
    auto w = makeWindow(tableText({keyChord(2)}, {"s\t\t\t"}));
    FakeChooser* chooser = fakeChooser(*w);
    chooser->saveAnswer = chosen.isEmpty() ? QString() : dir.filePath(chosen);
    QCOMPARE(w->_FileSave_Action(), !chosen.isEmpty());
    QCOMPARE(chooser->asked, QStringList{"save Vessmar.cbt"});
    QStringList expectedFiles{"old.cbt"};
    // old.cbt is already in the list, and adding it again would expect two files of that name.
    if (!written.isEmpty() && written != "old.cbt")
        expectedFiles << written;
    expectedFiles.sort();
    // Hidden files are listed too, so a temporary file left behind by the save would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);
    // The contents must match what the window writes into memory. After a cancel the old file must
    // be untouched instead.
    if (!written.isEmpty())
        QCOMPARE(readAll(dir.filePath(written)), save(*w));
    else
        QCOMPARE(readAll(dir.filePath("old.cbt")), QByteArray("old contents\n"));
}

void TestTableFiles::saveCommandThatFails() {
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    auto w = makeWindow(tableText({keyChord(2)}, {"s\t\t\t"}));
    fakeChooser(*w)->saveAnswer = dir.filePath("full.cbt");
    // Starts as true, so the false checked below can only come from the command.
    bool result = true;
    QStringList messages;
    {
        // A chord line has 17 bytes, so the limit of 100 is passed within the sixth line and the
        // write breaks off halfway. The block ends the object's life before the results are read.
        FileSizeLimit full(100);
        messages = answerMessageBoxes([&] { result = w->_FileSave_Action(); });
    }
    QVERIFY(!result);
    QCOMPARE(messages.size(), 1);
    // The message must name the file the user chose, not a temporary one.
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(dir.filePath("full.cbt"))),
             qPrintable(messages[0]));
    // Neither a partial table nor a temporary file may remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestTableFiles::interruptedSaveKeepsTheOldFile() {
#ifdef Q_OS_LINUX
    auto w = makeWindow(tableText({keyChord(2)}, {"s\t\t\t"}));
    const QByteArray old = readAll(configPath());
    // Without old contents the comparison at the end would prove nothing.
    QVERIFY(!old.isEmpty());
    // The table in memory now differs from the file, so a save that went through would be noticed.
    load(*w, tableText({keyChord(3)}, {"new\t\t\t"}).toUtf8());
    QStringList messages;
    {
        FileSizeLimit full(100);
        messages = answerMessageBoxes([&] { w->_FileSaveDefault_Action(); });
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QDir::toNativeSeparators(configPath())));
    // The old table must survive in full, which a save that first emptied the file could not
    // achieve.
    QCOMPARE(readAll(configPath()), old);
    const QStringList leftovers =
        QDir(QFileInfo(configPath()).path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(leftovers, QStringList{"vrdn3.ini"});
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestTableFiles::loadThroughTheDialog() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.cbt");
    writeAll(path, tableText({keyChord(9)}, {"loaded\t\t\t"}).toUtf8());
    QDir().mkpath(QDir::homePath() + "/Documents");
    // With a /Documents folder at the root the dialog's starting folder is not checked, because
    // the test has no control over that folder.
    const bool rootDocuments = QFileInfo("/Documents").isDir();

    auto w = makeWindow();
    bool result = false;
    // The command blocks while its dialog is open. The first function therefore works on the
    // dialog from within, and the second one starts the command.
    withModalDialog(
        [&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Select a ORN-5 file"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->nameFilters(), QStringList{"cbtxt (*.cbt)"});
            // Read before a name is typed, since typing replaces the suggested name.
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QString("orn5.cbt"));
            if (!rootDocuments)
                QCOMPARE(dialog->directory().absolutePath(), QDir::homePath() + "/Documents");
            typeFileName(dialog, path);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        },
        [&] { result = w->_Fileload_Action(); });
    QVERIFY(result);
    QCOMPARE(w->slotName(0, 3), QString("loaded"));
    QCOMPARE(w->pix(9)->shownCaption(), QString("loaded"));
}

void TestTableFiles::saveThroughTheDialog() {
    QTemporaryDir dir;
    auto w = makeWindow(tableText({keyChord(2)}, {"s\t\t\t"}));
    bool result = false;
    withModalDialog(
        [&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Select a cbt file"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->nameFilters(), QStringList{"cbtxt (*.cbt)"});
            // Without a Documents folder the dialog starts at home.
            if (!QFileInfo("/Documents").isDir())
                QCOMPARE(dialog->directory().absolutePath(), QDir::homePath());
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                     QString("Vessmar.cbt"));
            // The typed name has no extension, so the file list below shows that the rule of
            // saveCommand() holds for the real dialog too.
            typeFileName(dialog, dir.filePath("mytable"));
            static_cast<QDialog*>(dialog)->accept();
        },
        [&] { result = w->_FileSave_Action(); });
    QVERIFY(result);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"mytable.cbt"});
    QCOMPARE(readAll(dir.filePath("mytable.cbt")), save(*w));
}

void TestTableFiles::saveAsksBeforeReplacingTheFileTheRuleNames_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("answered No") << false;
    QTest::newRow("answered Yes") << true;
}

// The user types "mytable" while the existing file is mytable.cbt. The question can therefore come
// only if the name is completed before the check for an existing file.
void TestTableFiles::saveAsksBeforeReplacingTheFileTheRuleNames() {
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QString target = dir.filePath("mytable.cbt");
    writeAll(target, "old contents\n");
    auto w = makeWindow(tableText({keyChord(2)}, {"s\t\t\t"}));
    QString question;
    auto nameTheFile = [&](QWidget* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        QVERIFY(dialog);
        typeFileName(dialog, dir.filePath("mytable"));
        static_cast<QDialog*>(dialog)->accept();
    };
    auto answer = [&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        QVERIFY(box);
        // The text is copied before the click, which closes the box.
        question = box->text();
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    };
    // After "No" the dialog shows again; this user then cancels.
    auto cancel = [](QWidget* d) {
        QVERIFY(qobject_cast<QFileDialog*>(d));
        static_cast<QDialog*>(d)->reject();
    };
    // The steps answer the dialogs in the order in which they appear: first the file dialog, then
    // the question.
    QList<std::function<void(QWidget*)>> steps{nameTheFile, answer};
    if (!replace)
        steps << cancel;
    // Starts as the opposite of the expected answer, so a command that never returned a value
    // would fail the comparison.
    bool result = !replace;
    withModalDialogs(steps, [&] { result = w->_FileSave_Action(); });
    QCOMPARE(result, replace);
    // The question must name the completed file name, since that is the file to be lost.
    QVERIFY(question.contains(QDir::toNativeSeparators(target)));
    if (replace)
        QCOMPARE(readAll(target), save(*w));
    else
        QCOMPARE(readAll(target), QByteArray("old contents\n"));
}

CHORDMAP_TEST_MAIN(TestTableFiles)
#include "tst_tablefiles.moc"
