// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Table files that are not what they seem, read and replaced through the
// table core: named pipes, devices, link loops, oversized files, UTF-16
// tables, read-only targets and writes that fail on the way.
#include "support/coremain.h"
#include "support/reference.h"
#include "support/testfiles.h"

#include "table/chords.h"
#include "table/files.h"
#include "table/textformat.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace chordmap;
using chordmap::testing::readAll;
using chordmap::testing::writeAll;

namespace {

// A small table with names in several scripts, one outside the BMP.
QString twinText(const QString& lineEnd = QStringLiteral("\n")) {
    QStringList lines{keyChord(0),
                      keyChord(5),
                      QStringLiteral("not a pattern"),
                      kCharMarker,
                      QStringLiteral("a\tb\tc\td"),
                      QStringLiteral(" \u00e9t\u00e9 \t\u20ac\t\u65e5\u672c\t\U0001D11E end "),
                      QString(),
                      QStringLiteral("only row 3")};
    return lines.join(lineEnd) + lineEnd;
}

QByteArray encoded(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
    return encode(text);
}

// Creates at `path` the kind of thing a test row names, inside `dir`.
void makeHostile(const QString& kind, const QTemporaryDir& dir, const QString& path) {
#ifdef Q_OS_UNIX
    const auto fifo = [](const QString& at) {
        QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0644), 0);
    };
    if (kind == "named pipe") {
        fifo(path);
    } else if (kind == "link to a named pipe") {
        fifo(dir.filePath("pipe"));
        QVERIFY(QFile::link(dir.filePath("pipe"), path));
    } else if (kind == "character device" || kind == "block device") {
        if (::geteuid() != 0)
            QSKIP(qPrintable(kind + " needs mknod, which needs root"));
        const mode_t type = kind == "character device" ? S_IFCHR : S_IFBLK;
        // The numbers of /dev/null and of the first loop device.
        const dev_t device = type == S_IFCHR ? makedev(1, 3) : makedev(7, 0);
        QCOMPARE(::mknod(QFile::encodeName(path).constData(), type | 0666, device), 0);
    } else if (kind == "link to /dev/null") {
        QVERIFY(QFile::link("/dev/null", path));
    } else if (kind == "link to /dev/zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "link to a folder") {
        QVERIFY(QDir().mkpath(dir.filePath("folder")));
        QVERIFY(QFile::link(dir.filePath("folder"), path));
    } else if (kind == "link loop") {
        QVERIFY(QFile::link(path, dir.filePath("other")));
        QVERIFY(QFile::link(dir.filePath("other"), path));
    } else if (kind == "link to itself") {
        QVERIFY(QFile::link(path, path));
    } else if (kind == "broken link") {
        QVERIFY(QFile::link(dir.filePath("nowhere.cbt"), path));
    } else if (kind == "oversized sparse file" || kind == "one byte over the bound") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(kind == "oversized sparse file" ? qint64(200) * 1024 * 1024
                                                         : kMaxTableFileBytes + 1));
    } else {
        QFAIL(qPrintable("unknown kind " + kind));
    }
#else
    Q_UNUSED(dir);
    Q_UNUSED(path);
    QSKIP(qPrintable(kind + " needs a POSIX file system"));
#endif
}

#ifdef Q_OS_UNIX
using chordmap::testing::FileSizeLimit;
using chordmap::testing::modeOf;
using chordmap::testing::setMode;

mode_t typeOf(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

#endif

ChordTable someTable(const QString& name) {
    ChordTable t;
    for (int slot = 0; slot < kSlotCount; ++slot)
        t.chords.set(slot, keyChord(slot % 16));
    t.hasNames = true;
    t.setName(0, 3, name);
    return t;
}

QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT

private slots:
    void readRefusesWhatIsNoTable_data();
    void readRefusesWhatIsNoTable();
    void readFollowsLinksToATable();
    void readTakesAFileAtTheBound();
    void readDoesNotTrustTheClaimedSize();
    void utf16ReadsLikeItsUtf8Twin_data();
    void utf16ReadsLikeItsUtf8Twin();
    void loneSurrogatesReadAsReplacement_data();
    void loneSurrogatesReadAsReplacement();
    void encodingComesFromTheFirstBytesOnly_data();
    void encodingComesFromTheFirstBytesOnly();
    void saveKeepsThePermissionBits_data();
    void saveKeepsThePermissionBits();
    void saveDropsSetUserId_data();
    void saveDropsSetUserId();
    void bytesAreSavedAsTheyAre();
    void saveThroughALinkWritesItsTarget();
    void saveRefusesAReadOnlyFile_data();
    void saveRefusesAReadOnlyFile();
    void saveRefusesWhatIsNoFile_data();
    void saveRefusesWhatIsNoFile();
    void failedWriteNamesTheCause();
    void saveKeepsTheOwner();
    void fullFileSystemNamesTheCause();
    void saveRemovesWhatAKilledSaveLeft();
};

void TestHostileFiles::readRefusesWhatIsNoTable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "named pipe"
                                << "not a regular file but a named pipe";
    QTest::newRow("link to a named pipe") << "link to a named pipe"
                                          << "not a regular file but a named pipe";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero"
                                       << "not a regular file but a character device";
    QTest::newRow("folder") << "folder"
                            << "not a regular file but a folder";
    QTest::newRow("link to a folder") << "link to a folder"
                                      << "not a regular file but a folder";
    QTest::newRow("link loop") << "link loop"
                               << "symbolic link loop";
    QTest::newRow("link to itself") << "link to itself"
                                    << "symbolic link loop";
    QTest::newRow("broken link") << "broken link"
                                 << "broken symbolic link";
    QTest::newRow("oversized sparse file")
        << "oversized sparse file"
        << "the file is 200.0 MB, but a table file may be at most 64 MB";
    QTest::newRow("one byte over the bound")
        << "one byte over the bound"
        << "the file is 67108865 bytes, but a table file may be at most 64 MB (67108864 bytes)";
}

void TestHostileFiles::readRefusesWhatIsNoTable() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("table.cbt");
    makeHostile(kind, dir, path);
    const QStringList before = filesIn(dir);

    QString error;
    QVERIFY(!readTableFileBytes(path, &error));
    QCOMPARE(error, reason);
    QString tableError;
    QVERIFY(!readTableFile(path, &tableError));
    QCOMPARE(tableError, reason);
    QCOMPARE(filesIn(dir), before);
}

void TestHostileFiles::readFollowsLinksToATable() {
    QTemporaryDir dir;
    const QByteArray bytes = twinText().toUtf8();
    writeAll(dir.filePath("real.cbt"), bytes);
    QVERIFY(QFile::link(dir.filePath("real.cbt"), dir.filePath("link.cbt")));
    QVERIFY(QFile::link(dir.filePath("link.cbt"), dir.filePath("chain.cbt")));
    for (const char* name : {"real.cbt", "link.cbt", "chain.cbt"}) {
        QString error;
        const auto read = readTableFileBytes(dir.filePath(name), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, bytes);
        const auto table = readTableFile(dir.filePath(name), &error);
        QVERIFY(table);
        QCOMPARE(*table, readTable(bytes));
    }
}

void TestHostileFiles::readTakesAFileAtTheBound() {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.cbt");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(kMaxTableFileBytes));
    }
    QString error;
    const auto read = readTableFileBytes(path, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->size(), kMaxTableFileBytes);
    QCOMPARE(read->count('\0'), kMaxTableFileBytes);
}

void TestHostileFiles::readDoesNotTrustTheClaimedSize() {
    // Files of the proc file system claim a size of 0 but hold text; the
    // reader reads to the end instead of believing the size.
    const QString path = QStringLiteral("/proc/self/status");
    if (!QFile::exists(path))
        QSKIP("no proc file system");
    QCOMPARE(QFileInfo(path).size(), 0);
    QString error;
    const auto read = readTableFileBytes(path, &error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY(read->startsWith("Name:"));
}

void TestHostileFiles::utf16ReadsLikeItsUtf8Twin_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("UTF-16 LE") << int(QStringConverter::Utf16LE) << "\n";
    QTest::newRow("UTF-16 BE") << int(QStringConverter::Utf16BE) << "\n";
    QTest::newRow("UTF-16 LE, CR LF") << int(QStringConverter::Utf16LE) << "\r\n";
    QTest::newRow("UTF-16 BE, CR") << int(QStringConverter::Utf16BE) << "\r";
}

void TestHostileFiles::utf16ReadsLikeItsUtf8Twin() {
    QFETCH(int, encoding);
    QFETCH(QString, lineEnd);
    QTemporaryDir dir;
    const QString text = twinText(lineEnd);
    const QByteArray wide = encoded(text, QStringConverter::Encoding(encoding));
    QVERIFY(wide.startsWith(encoding == QStringConverter::Utf16LE ? "\xFF\xFE" : "\xFE\xFF"));
    writeAll(dir.filePath("wide.cbt"), wide);
    writeAll(dir.filePath("twin.cbt"), text.toUtf8());

    QString error;
    const auto table = readTableFile(dir.filePath("wide.cbt"), &error);
    QVERIFY2(table, qPrintable(error));
    const auto twin = readTableFile(dir.filePath("twin.cbt"), &error);
    QVERIFY(twin);
    QCOMPARE(*table, *twin);
    QCOMPARE(table->chord(1), keyChord(5));
    QCOMPARE(table->name(1, 0), QString("\U0001D11E end "));
    QCOMPARE(table->name(1, 3), QString("\u00e9t\u00e9"));

    // Saved, it is UTF-8 like its twin.
    QVERIFY(saveTableFile(dir.filePath("wide.cbt"), *table, &error));
    QVERIFY(saveTableFile(dir.filePath("twin.cbt"), *twin, &error));
    QCOMPARE(readAll(dir.filePath("wide.cbt")), readAll(dir.filePath("twin.cbt")));
    QCOMPARE(readAll(dir.filePath("wide.cbt")), tableBytes(readTable(text.toUtf8())));
}

void TestHostileFiles::loneSurrogatesReadAsReplacement_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("read");
    const QChar high(0xD800);
    const QChar low(0xDC00);
    const QChar fffd(QChar::ReplacementCharacter);
    QTest::newRow("high alone") << QString("a") + high + "b" << QString("a") + fffd + "b";
    QTest::newRow("low alone") << QString("a") + low + "b" << QString("a") + fffd + "b";
    QTest::newRow("high at the end") << QString("ab") + high << QString("ab") + fffd;
    QTest::newRow("low at the start") << QString(low) + "ab" << QString(fffd) + "ab";
    QTest::newRow("two highs, a pair") << QString(high) + high + low << QString(fffd) + high + low;
    QTest::newRow("a pair, then a low") << QString(high) + low + low << QString(high) + low + fffd;
    QTest::newRow("a pair stays") << QString("\U0001D11E") << QString("\U0001D11E");
}

void TestHostileFiles::loneSurrogatesReadAsReplacement() {
    QFETCH(QString, name);
    QFETCH(QString, read);
    // Written code unit by code unit: an encoder would not let the lone
    // surrogate through.
    const QString text = keyChord(0) + "\n" + kCharMarker + "\n\t\t\t" + name + "\n";
    QByteArray wide("\xFF\xFE");
    for (QChar c : text) {
        wide += char(c.unicode() & 0xFF);
        wide += char(c.unicode() >> 8);
    }
    QTemporaryDir dir;
    writeAll(dir.filePath("wide.cbt"), wide);
    QString error;
    const auto table = readTableFile(dir.filePath("wide.cbt"), &error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->name(0, 0), read);
    QVERIFY(QStringView(table->name(0, 0)).isValidUtf16());
    // What Save writes reads back the same.
    QVERIFY(saveTableFile(dir.filePath("wide.cbt"), *table, &error));
    const auto again = readTableFile(dir.filePath("wide.cbt"), &error);
    QVERIFY(again);
    QCOMPARE(*again, *table);
}

void TestHostileFiles::encodingComesFromTheFirstBytesOnly_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("firstPattern");
    QTest::addColumn<QString>("name");   // row 3 of slot 0; null: no names
    QTest::addColumn<QString>("second"); // row 3 of slot 1

    const QByteArray le =
        encoded(QStringLiteral("ab\n<Char>\nx\t\t\t\n"), QStringConverter::Utf16LE);
    QTest::newRow("only the little-endian mark")
        << QByteArray("\xFF\xFE") << PatternList::zero() << QString() << QString();
    QTest::newRow("only the big-endian mark")
        << QByteArray("\xFE\xFF") << PatternList::zero() << QString() << QString();
    QTest::newRow("UTF-16 without a mark reads as UTF-8")
        << le.mid(2) << QString("a") + QChar(0) + "b" + QChar(0) << QString() << QString();
    QTest::newRow("a mark after a UTF-8 mark is no mark")
        << QByteArray("\xEF\xBB\xBF\xFF\xFE"
                      "ab\n")
        << QString("\uFFFD\uFFFDab") << QString() << QString();
    QTest::newRow("a second mark is text")
        << QByteArray(le + encoded("c", QStringConverter::Utf16LE)) << QString("ab") << QString("x")
        << QString(QChar(0xFEFF)) + u'c';
    QTest::newRow("an odd last byte is dropped")
        << QByteArray(le + "\x41") << QString("ab") << QString("x") << QString("");
    QTest::newRow("a lone mark byte") << QByteArray("\xFF"
                                                    "ab\n")
                                      << "\uFFFDab" << QString() << QString();
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "ab\n")
                                << "ab" << QString() << QString();
}

void TestHostileFiles::encodingComesFromTheFirstBytesOnly() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstPattern);
    QFETCH(QString, name);
    QFETCH(QString, second);
    const ChordTable t = readTable(bytes);
    QCOMPARE(t.chords.size(), kSlotCount);
    QCOMPARE(t.chord(0), firstPattern);
    QCOMPARE(t.hasNames, !name.isNull());
    QCOMPARE(t.name(0, 3), name.isNull() ? QString() : name);
    QCOMPARE(t.name(1, 3), second);
    // Whatever is not marked UTF-16 reads exactly as the UTF-8 reading.
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        const testing::ReferenceTable e = testing::referenceRead(bytes);
        QCOMPARE(t.chords.at(0), e.patterns.value(0));
        QCOMPARE(t.hasNames, e.marker);
    }
}

void TestHostileFiles::saveKeepsThePermissionBits_data() {
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("mode");
    // Write-only for the owner and the set-group-ID and sticky bits are
    // what QSaveFile alone does not keep (the first as root only).
    for (int mode : {0600, 0640, 0644, 0664, 0666, 0700, 0604, 0200, 0220, 02664, 01644})
        QTest::newRow(qPrintable(QString::number(mode, 8))) << mode;
#endif
}

void TestHostileFiles::saveKeepsThePermissionBits() {
#ifdef Q_OS_UNIX
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.cbt");
    writeAll(path, "old\n");
    setMode(path, mode_t(mode));
    const ChordTable t = someTable("new");
    QString error;
    QVERIFY2(saveTableFile(path, t, &error), qPrintable(error));
    QCOMPARE(modeOf(path), mode_t(mode));
    setMode(path, 0600); // so that any user can check what was written
    QCOMPARE(readAll(path), tableBytes(t));
    QCOMPARE(filesIn(dir), QStringList{"kept.cbt"});
#else
    QSKIP("POSIX permission bits");
#endif
}

void TestHostileFiles::saveDropsSetUserId_data() {
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expected");
    QTest::newRow("4755") << 04755 << 0755;
    QTest::newRow("6755") << 06755 << 02755;
    QTest::newRow("4644") << 04644 << 0644;
    QTest::newRow("7775") << 07775 << 03775;
#endif
}

void TestHostileFiles::saveDropsSetUserId() {
#ifdef Q_OS_UNIX
    QFETCH(int, mode);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("setuid.cbt");
    writeAll(path, "old\n");
    setMode(path, mode_t(mode));
    QCOMPARE(modeOf(path), mode_t(mode));
    QString error;
    QVERIFY2(writeFileSafely(path, "new\n", &error), qPrintable(error));
    QCOMPARE(modeOf(path), mode_t(expected));
    QCOMPARE(readAll(path), QByteArray("new\n"));
#else
    QSKIP("POSIX permission bits");
#endif
}

void TestHostileFiles::bytesAreSavedAsTheyAre() {
    QTemporaryDir dir;
    const QString path = dir.filePath("bytes.svg");
    // Not UTF-8, a NUL, CR LF: the bytes save changes none of them.
    const QByteArray bytes("\xff\xfe\x00<a>\r\n\xc3(\x80", 11);
    QString error;
    QVERIFY2(writeFileSafely(path, bytes, &error), qPrintable(error));
    QCOMPARE(readAll(path), bytes);
    QVERIFY2(writeFileSafely(path, QByteArray(), &error), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray());
    QCOMPARE(filesIn(dir), QStringList{"bytes.svg"});
}

void TestHostileFiles::saveThroughALinkWritesItsTarget() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString target = dir.filePath("target.cbt");
    const QString link = dir.filePath("link.cbt");
    writeAll(target, "old\n");
    setMode(target, 0640);
    QVERIFY(QFile::link(target, link));
    QString error;
    QVERIFY2(saveTableFile(link, someTable("through"), &error), qPrintable(error));
    QCOMPARE(typeOf(link), mode_t(S_IFLNK));
    QCOMPARE(modeOf(target), mode_t(0640));
    QCOMPARE(readAll(target), tableBytes(someTable("through")));

    // A broken link gets its target created, as writing through it would.
    const QString dangling = dir.filePath("dangling.cbt");
    QVERIFY(QFile::link(dir.filePath("created.cbt"), dangling));
    QVERIFY2(saveTableFile(dangling, someTable("created"), &error), qPrintable(error));
    QCOMPARE(typeOf(dangling), mode_t(S_IFLNK));
    QCOMPARE(readAll(dir.filePath("created.cbt")), tableBytes(someTable("created")));
#else
    QSKIP("POSIX links");
#endif
}

void TestHostileFiles::saveRefusesAReadOnlyFile_data() {
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughALink");
    // The owner's write bit decides, whoever runs the test (root included).
    QTest::newRow("444") << 0444 << false;
    QTest::newRow("400") << 0400 << false;
    QTest::newRow("000") << 0000 << false;
    QTest::newRow("466: only others may write") << 0466 << false;
    QTest::newRow("444 through a link") << 0444 << true;
#endif
}

void TestHostileFiles::saveRefusesAReadOnlyFile() {
#ifdef Q_OS_UNIX
    QFETCH(int, mode);
    QFETCH(bool, throughALink);
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.cbt");
    const QByteArray old = "the old table\n";
    writeAll(path, old);
    setMode(path, mode_t(mode));
    if (throughALink)
        QVERIFY(QFile::link(path, dir.filePath("link.cbt")));
    const QStringList before = filesIn(dir);

    QString error;
    QVERIFY(
        !saveTableFile(throughALink ? dir.filePath("link.cbt") : path, someTable("new"), &error));
    QCOMPARE(error, QString("the file is read-only"));
    QCOMPARE(modeOf(path), mode_t(mode));
    QCOMPARE(filesIn(dir), before);
    setMode(path, 0600);
    QCOMPARE(readAll(path), old);
#else
    QSKIP("POSIX permission bits");
#endif
}

void TestHostileFiles::saveRefusesWhatIsNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "named pipe"
                                << "not a regular file but a named pipe";
    QTest::newRow("link to a named pipe") << "link to a named pipe"
                                          << "not a regular file but a named pipe";
    QTest::newRow("link to a folder") << "link to a folder"
                                      << "not a regular file but a folder";
    QTest::newRow("link loop") << "link loop"
                               << "symbolic link loop";
    QTest::newRow("link to itself") << "link to itself"
                                    << "symbolic link loop";
    QTest::newRow("link to a character device") << "link to /dev/null"
                                                << "not a regular file but a character device";
    QTest::newRow("character device") << "character device"
                                      << "not a regular file but a character device";
    QTest::newRow("block device") << "block device"
                                  << "not a regular file but a block device";
}

void TestHostileFiles::saveRefusesWhatIsNoFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("table.cbt");
    makeHostile(kind, dir, path);
#ifdef Q_OS_UNIX
    const QStringList before = filesIn(dir);
    const mode_t type = typeOf(path);
    QString error;
    QVERIFY(!saveTableFile(path, someTable("new"), &error));
    QCOMPARE(error, reason);
    QCOMPARE(filesIn(dir), before);
    QCOMPARE(typeOf(path), type);
#endif
}

void TestHostileFiles::failedWriteNamesTheCause() {
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = dir.filePath("full.cbt");
    const QByteArray old = "the old table\n";
    writeAll(path, old);
    QString error;
    bool saved = true;
    {
        FileSizeLimit full(100); // the table takes some 600 bytes
        saved = saveTableFile(path, someTable("new"), &error);
    }
    QVERIFY(!saved);
    QCOMPARE(error, qt_error_string(EFBIG));
    QCOMPARE(readAll(path), old);
    QCOMPARE(filesIn(dir), QStringList{"full.cbt"});
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestHostileFiles::saveKeepsTheOwner() {
#ifdef Q_OS_UNIX
    if (::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    QTemporaryDir dir;
    const QString path = dir.filePath("theirs.cbt");
    writeAll(path, "old\n");
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chown(native.constData(), 65534, 65534), 0); // nobody:nogroup
    setMode(path, 02664);
    QString error;
    QVERIFY2(writeFileSafely(path, "new\n", &error), qPrintable(error));
    struct stat st;
    QCOMPARE(::stat(native.constData(), &st), 0);
    QCOMPARE(st.st_uid, uid_t(65534));
    QCOMPARE(st.st_gid, gid_t(65534));
    QCOMPARE(modeOf(path), mode_t(02664));
    QCOMPARE(readAll(path), QByteArray("new\n"));
#else
    QSKIP("POSIX owners");
#endif
}

// A file system that is full: a small tmpfs, mounted when the test may.
void TestHostileFiles::fullFileSystemNamesTheCause() {
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable("cannot mount a tmpfs here: " + qt_error_string(errno)));
    const auto unmount = qScopeGuard([&] { ::umount(mountPoint.constData()); });
    const QString path = dir.filePath("full.cbt");
    const QByteArray old = "the old table\n";
    writeAll(path, old);
    QString error;
    QVERIFY(!writeFileSafely(path, QByteArray(256 * 1024, 'x'), &error));
    QCOMPARE(error, qt_error_string(ENOSPC));
    QCOMPARE(readAll(path), old);
    QCOMPARE(filesIn(dir), QStringList{"full.cbt"});
    // A save that fits still works there.
    QVERIFY2(writeFileSafely(path, "new\n", &error), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("new\n"));
#else
    QSKIP("needs a Linux tmpfs");
#endif
}

// A save killed before its rename leaves its temporary file ("NAME.XXXXXX")
// where the file system makes no unnamed ones; the next save of the same
// file removes it, but not a fresh one (another save in progress) and
// nothing else beside the file.
void TestHostileFiles::saveRemovesWhatAKilledSaveLeft() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.cbt"));
    const QString left = path + QStringLiteral(".Ab12Cd");
    const QString fresh = path + QStringLiteral(".Xy34Zw");
    const QString other = path + QStringLiteral(".backup");
    const QString longer = path + QStringLiteral(".Ab12Cde");
    for (const QString& f : {left, fresh, other, longer})
        testing::writeAll(f, "half a table");
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QString& f : {left, other, longer}) {
        QFile file(f);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QString error;
    QVERIFY2(writeFileSafely(path, "0000000000000000\n", &error), qPrintable(error));
    QVERIFY(nothingAt(left));
    QVERIFY(QFileInfo::exists(fresh));
    QVERIFY(QFileInfo::exists(other));
    QVERIFY(QFileInfo::exists(longer));
    QCOMPARE(testing::readAll(path), QByteArray("0000000000000000\n"));
}

CHORDMAP_CORE_TEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
