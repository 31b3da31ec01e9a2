// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window facing hostile table files: a default table or a loaded file
// that is a named pipe, a device, a link loop or far too big; UTF-16 tables;
// saves over read-only or special files and saves that fail on the way.
#include "support/fakechooser.h"
#include "support/fixture.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "table/chords.h"
#include "table/files.h"
#include "table/textformat.h"
#include "window/filechooser.h"
#include "window/main.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace chordmap;
using chordmap::testing::answerMessageBoxes;
using chordmap::testing::chooseFile;
using chordmap::testing::configPath;
using chordmap::testing::makeWindow;
using chordmap::testing::readAll;
using chordmap::testing::tableText;
using chordmap::testing::writeAll;

namespace {

// Puts awkward things where a table file is expected and checks that the window reports them in
// one exact message and otherwise stays as it was. A test plants the file with makeHostile or
// writeAll, runs the window's constructor or a file action inside answerMessageBoxes, and compares
// the collected messages. typeOf and stateOf take snapshots before and after, of the file's kind
// and of the window's content. The default table's path is shared by the tests, so init and
// cleanup clear it around each run; other files go into a temporary folder.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Removes whatever is at `path`: a file, a link, a pipe or a folder.
void clear(const QString& path) {
    // isDir follows links. Without the isSymLink test a link to a folder would have the folder's
    // content removed instead of the link itself.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QVERIFY(QDir(path).removeRecursively());
    else if (!nothingAt(path))
        QVERIFY(QFile::remove(path));
}

// Puts the kind of thing a test row names at `path`; `aside` is a folder for
// whatever the thing points to.
void makeHostile(const QString& kind, const QString& path, const QString& aside) {
#ifdef Q_OS_UNIX
    // The parent folder may not exist yet, and neither mkfifo nor link creates it.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (kind == "named pipe") {
        // Opening a pipe for reading blocks until someone opens it for writing, so a reader that
        // opens first and asks later would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (kind == "link to /dev/zero") {
        // The device never reaches an end of file; reading it to the end would not finish.
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "link loop") {
        // The two links name each other: aside/other points to path and path to aside/other. The
        // first may be made while its target is still missing.
        QVERIFY(QFile::link(path, aside + "/other"));
        QVERIFY(QFile::link(aside + "/other", path));
    } else if (kind == "broken link") {
        QVERIFY(QFile::link(aside + "/nowhere", path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "oversized sparse file") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Setting the size writes no data, so the file takes hardly any disk space where sparse
        // files are supported. The messages count a MB as 1024 * 1024 bytes, which makes this
        // "200.0 MB".
        QVERIFY(f.resize(qint64(200) * 1024 * 1024));
    } else {
        QFAIL(qPrintable("unknown kind " + kind));
    }
#else
    Q_UNUSED(path);
    Q_UNUSED(aside);
    QSKIP(qPrintable(kind + " needs a POSIX file system"));
#endif
}

// Rows shared by the start-up and the load test. "kind" must match a string that makeHostile
// knows; "reason" is the part of the message after the path and the colon.
void hostileKinds() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "named pipe"
                                << "not a regular file but a named pipe";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                       << "not a regular file but a character device";
    QTest::newRow("link loop") << "link loop"
                               << "symbolic link loop";
    QTest::newRow("broken link") << "broken link"
                                 << "broken symbolic link";
    QTest::newRow("folder") << "folder"
                            << "not a regular file but a folder";
    QTest::newRow("oversized sparse file")
        << "oversized sparse file"
        << "the file is 200.0 MB, but a table file may be at most 64 MB";
}

// Slot 1 carries characters of two, three and four UTF-8 bytes. The last is a surrogate pair in
// UTF-16, so a reader that handles units one by one would break it.
QString twinText() {
    return tableText({keyChord(0), keyChord(3), labelChord(10)},
                     {"a\tb\tc\td", "\u00e9\t\u20ac\t\t\U0001D11E", "lab\t\t\t"});
}

// What sort of thing is at `path`, without following a link.
QString typeOf(const QString& path) {
    // The link test comes first because the other questions follow links: a link to a folder would
    // otherwise count as a folder, and a broken link as nothing. A named pipe ends up as
    // "special".
    const QFileInfo info(path);
    return info.isSymLink() ? "link"
           : info.isDir()   ? "folder"
           : info.isFile()  ? "file"
           : info.exists()  ? "special"
                            : "nothing";
}

// What the user sees and what Save would write.
QStringList stateOf(chordmap::main& w) {
    // The entries come in a fixed order, so two lists are equal only if both windows agree in each
    // caption, name and pattern.
    QStringList state;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        state << w.pattern().value(slot);
        for (int row = 0; row < kNameRows; ++row)
            state << w.slotName(slot, row);
    }
    for (int i = 0; i < w.pixArray().count(); ++i)
        state << w.pix(i)->shownCaption();
    for (int i = 0; i < w.l1Array().count(); ++i)
        state << w.l1(i)->text();
    // The table's text goes last; the UTF-16 test takes it from there with last().
    state << QString::fromUtf8(tableBytes(w.currentTable()));
    return state;
}

#ifdef Q_OS_UNIX
using chordmap::testing::FileSizeLimit;
using chordmap::testing::modeOf;
using chordmap::testing::setMode;
#endif

} // namespace

class TestFileFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startupWithAHostileDefaultTable_data();
    void startupWithAHostileDefaultTable();
    void loadOfAHostileFile_data();
    void loadOfAHostileFile();
    void utf16TableShowsLikeItsUtf8Twin_data();
    void utf16TableShowsLikeItsUtf8Twin();
    void longTableShowsLikeItsFirst32Lines();
    void saveDefaultKeepsThePermissionBits();
    void saveRefusedOverAReadOnlyTable_data();
    void saveRefusedOverAReadOnlyTable();
    void saveDefaultOverAHostileFile_data();
    void saveDefaultOverAHostileFile();
    void failedSaveNamesTheCause();

private:
    std::unique_ptr<QTemporaryDir> m_aside;
};

void TestFileFaults::init() {
    // QtTest calls init before each data row too, so each row gets a fresh folder.
    m_aside = std::make_unique<QTemporaryDir>();
    clear(configPath());
}

void TestFileFaults::cleanup() {
    // The default table lies outside the temporary folder, so deleting that folder does not remove
    // it.
    clear(configPath());
    m_aside.reset();
}

void TestFileFaults::startupWithAHostileDefaultTable_data() {
    hostileKinds();
}

void TestFileFaults::startupWithAHostileDefaultTable() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    makeHostile(kind, configPath(), m_aside->path());
    // Taken before the window starts and compared at the end: a start that deleted the file or
    // wrote a new table over it would change the answer.
    const QString type = typeOf(configPath());
    std::unique_ptr<chordmap::main> w;
    const QStringList messages =
        answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    // Comparing whole lists also rules out a second message.
    QCOMPARE(messages, QStringList{QString("The default table %1 could not be read: %2")
                                       .arg(shown(configPath()), reason)});
    QVERIFY(w->isVisible());
    QCOMPARE(w->pattern().size(), 0); // nothing was loaded
    QCOMPARE(w->slotName(0, 3), QString());
    QCOMPARE(typeOf(configPath()), type);
}

void TestFileFaults::loadOfAHostileFile_data() {
    hostileKinds();
}

void TestFileFaults::loadOfAHostileFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The window starts with a real table, so that a load that fails halfway has something to
    // damage.
    auto w = makeWindow(tableText({keyChord(1)}, {"before\t\t\t"}));
    const QStringList before = stateOf(*w);
    const QString path = m_aside->filePath("chosen.cbt");
    makeHostile(kind, path, m_aside->path());
    chooseFile(*w, path);
    // Starts as true, so the false checked below must come from the action.
    bool loaded = true;
    const QStringList messages = answerMessageBoxes([&] { loaded = w->_Fileload_Action(); });
    QVERIFY(!loaded);
    QCOMPARE(messages,
             QStringList{QString("The table %1 could not be read: %2").arg(shown(path), reason)});
    QCOMPARE(stateOf(*w), before);
}

void TestFileFaults::utf16TableShowsLikeItsUtf8Twin_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("atStartup"); // else through Load
    // The encoding travels as an int because the column is one; the test casts it back.
    QTest::newRow("LE at start-up") << int(QStringConverter::Utf16LE) << true;
    QTest::newRow("BE at start-up") << int(QStringConverter::Utf16BE) << true;
    QTest::newRow("LE through Load") << int(QStringConverter::Utf16LE) << false;
    QTest::newRow("BE through Load") << int(QStringConverter::Utf16BE) << false;
}

void TestFileFaults::utf16TableShowsLikeItsUtf8Twin() {
    QFETCH(int, encoding);
    QFETCH(bool, atStartup);
    // The temporary window lives until the end of this statement; the list keeps copies of its
    // texts.
    const QStringList twin = stateOf(*makeWindow(twinText()));
    // WriteBom puts a byte order mark in front, FF FE for little endian and FE FF for big endian,
    // which tells the two kinds of file apart.
    QStringEncoder encode(QStringConverter::Encoding(encoding), QStringConverter::Flag::WriteBom);
    const QByteArray wide = encode(twinText());

    std::unique_ptr<chordmap::main> w;
    QStringList messages;
    if (atStartup) {
        QVERIFY(QDir().mkpath(QFileInfo(configPath()).path()));
        writeAll(configPath(), wide);
        messages = answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    } else {
        w = makeWindow();
        writeAll(m_aside->filePath("wide.cbt"), wide);
        chooseFile(*w, m_aside->filePath("wide.cbt"));
        messages = answerMessageBoxes([&] { QVERIFY(w->_Fileload_Action()); });
    }
    QCOMPARE(messages, QStringList());
    // Checked on its own as well, so that the character outside the 16-bit range is known to be
    // there and not merely lost in both windows alike.
    QCOMPARE(w->slotName(1, 0), QString("\U0001D11E"));
    QCOMPARE(stateOf(*w), twin);

    // Save Default writes UTF-8 over the UTF-16 file.
    QVERIFY(w->_FileSaveDefault_Action());
    QCOMPARE(readAll(configPath()), twin.last().toUtf8());
    // The same bytes reached without a window: the UTF-8 text read and written by the table
    // functions.
    QCOMPARE(readAll(configPath()), tableBytes(readTable(twinText().toUtf8())));
}

void TestFileFaults::longTableShowsLikeItsFirst32Lines() {
    // Lines past slot 31 hold chords that no earlier line has; a window that
    // took them into its lookups would show them.
    QStringList first32;
    for (int slot = 0; slot < kSlotCount; ++slot)
        first32 << (slot < 16 ? keyChord(slot) : PatternList::zero());
    QStringList longer = first32;
    for (int n = 0; n < 16; ++n)
        longer << labelChord(n);
    QStringList names;
    for (int slot = 0; slot < kSlotCount; ++slot)
        names << QString("\t\t\tn%1").arg(slot); // row 0, the row lookups answer in

    const auto shortWindow = makeWindow(tableText(first32, names));
    const auto longWindow = makeWindow(tableText(longer, names));
    QCOMPARE(stateOf(*longWindow), stateOf(*shortWindow));
    for (int n = 0; n < 16; ++n)
        QCOMPARE(longWindow->pattern_char(labelChord(n), 0), QString());
    // A chord from the first 32 lines is found, which shows that the empty answers above are not
    // due to a lookup that finds nothing at all.
    QCOMPARE(longWindow->pattern_char(keyChord(3), 0), QString("n3"));
}

void TestFileFaults::saveDefaultKeepsThePermissionBits() {
#ifdef Q_OS_UNIX
    auto w = makeWindow(twinText());
    // 0640 is neither the 0600 usual for temporary files nor the 0644 that a umask of 022 gives,
    // so a save that replaces the file has to carry the bits over.
    setMode(configPath(), 0640);
    const QStringList messages = answerMessageBoxes([&] { QVERIFY(w->_FileSaveDefault_Action()); });
    QCOMPARE(messages, QStringList());
    QCOMPARE(modeOf(configPath()), mode_t(0640));
    QCOMPARE(readAll(configPath()), tableBytes(w->currentTable()));
#else
    QSKIP("POSIX permission bits");
#endif
}

void TestFileFaults::saveRefusedOverAReadOnlyTable_data() {
    QTest::addColumn<bool>("saveDefault"); // else Save to a chosen file
    QTest::newRow("Save Default") << true;
    QTest::newRow("Save") << false;
}

void TestFileFaults::saveRefusedOverAReadOnlyTable() {
#ifdef Q_OS_UNIX
    // The same for every user, root included: the bits decide.
    QFETCH(bool, saveDefault);
    auto w = makeWindow(twinText());
    const QString path = saveDefault ? configPath() : m_aside->filePath("locked.cbt");
    // Differs from the window's table, so that a save that got through would change the bytes.
    const QByteArray old = "the old table\n";
    writeAll(path, old);
    setMode(path, 0444);
    chooseFile(*w, path);
    // Starts as true, so in the Save row the expected false must come from the action.
    bool result = true;
    const QStringList messages = answerMessageBoxes(
        [&] { result = saveDefault ? w->_FileSaveDefault_Action() : w->_FileSave_Action(); });
    const QString expected = saveDefault ? QString("The default table could not be saved to %1: %2")
                                         : QString("The table could not be saved to %1: %2");
    QCOMPARE(messages, QStringList{expected.arg(shown(path), "the file is read-only")});
    QCOMPARE(result, saveDefault); // Save Default reports through its message only
    QCOMPARE(modeOf(path), mode_t(0444));
    setMode(path, 0600);
    QCOMPARE(readAll(path), old);
#else
    QSKIP("POSIX permission bits");
#endif
}

void TestFileFaults::saveDefaultOverAHostileFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "named pipe"
                                << "not a regular file but a named pipe";
    QTest::newRow("link loop") << "link loop"
                               << "symbolic link loop";
}

void TestFileFaults::saveDefaultOverAHostileFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    auto w = makeWindow(twinText());
    // makeWindow has left a table here, and mkfifo and link both fail on a name that is taken.
    clear(configPath());
    makeHostile(kind, configPath(), m_aside->path());
    const QString type = typeOf(configPath());
    // Opening a pipe for writing waits for a reader, so a save that did not look first would hang.
    const QStringList messages = answerMessageBoxes([&] { w->_FileSaveDefault_Action(); });
    QCOMPARE(messages, QStringList{QString("The default table could not be saved to %1: %2")
                                       .arg(shown(configPath()), reason)});
    QCOMPARE(typeOf(configPath()), type);
}

void TestFileFaults::failedSaveNamesTheCause() {
#ifdef Q_OS_UNIX
    auto w = makeWindow(twinText());
    const QByteArray old = readAll(configPath());
    QVERIFY(!old.isEmpty());
    // With this change a save that went through would alter the file, and the comparison with the
    // old bytes would notice.
    w->setSlotName(0, 3, "changed");
    QStringList messages;
    {
        // The limit ends with this block, before the file is read back and compared.
        FileSizeLimit full(100);
        messages = answerMessageBoxes([&] { w->_FileSaveDefault_Action(); });
    }
    // EFBIG is the system's error for a write past the file-size limit; the message has to carry
    // that cause rather than a general one.
    QCOMPARE(messages, QStringList{QString("The default table could not be saved to %1: %2")
                                       .arg(shown(configPath()), qt_error_string(EFBIG))});
    QCOMPARE(readAll(configPath()), old);
    // The table is alone in its folder, so the failed save left no partial file behind; Hidden
    // also lists names that begin with a dot.
    QCOMPARE(QDir(QFileInfo(configPath()).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"vrdn3.ini"});
#else
    QSKIP("needs a file-size limit");
#endif
}

CHORDMAP_TEST_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
