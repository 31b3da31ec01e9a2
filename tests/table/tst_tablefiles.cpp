// Table files: the text format through the window, Load, Save, Save Default
// and the default table at start.
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "table/chords.h"
#include "pad/gridsquare.h"
#include "table/files.h"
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
using chordmap::testing::makeWindow;
using chordmap::testing::tableText;
using chordmap::testing::withModalDialog;

namespace {

const QString Z = QStringLiteral("0000000000000000");

void load(chordmap::main& w, const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream in(&buffer);
    in.setEncoding(QStringConverter::Utf8);
    in.setAutoDetectUnicode(false);
    w.kbdload(in);
}

QByteArray save(chordmap::main& w) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QTextStream out(&buffer);
        out.setEncoding(QStringConverter::Utf8);
        w.kbdsave(out);
    }
    return buffer.data();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList namesOf(chordmap::main& w, int slot) {
    return {w.slotName(slot, 3), w.slotName(slot, 2), w.slotName(slot, 1), w.slotName(slot, 0)};
}

// Types a name into the file dialog's name field, as the user would.
void typeFileName(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
}

// Answers the next message box that shows with `button`; records its text.
class BoxAnswer : public QObject {
public:
    BoxAnswer(QMessageBox::StandardButton button, QString* text) : m_button(button), m_text(text) {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box && box->isVisible() && box->button(m_button)) {
                    m_timer.stop();
                    if (m_text)
                        *m_text = box->text();
                    box->button(m_button)->click();
                    return;
                }
            }
        });
        m_timer.start();
    }

private:
    QMessageBox::StandardButton m_button;
    QString* m_text;
    QTimer m_timer;
};

// Reference reader: what the file format says a text means.
struct Expected {
    QStringList patterns;
    bool marker = false;
    QList<QStringList> names;
};

Expected referenceRead(QByteArray bytes) {
    // A byte-order mark at the very start is dropped; any other stays.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decode(bytes);
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    if (!lines.isEmpty() && lines.last().isEmpty() && !text.isEmpty())
        lines.removeLast();
    if (text.isEmpty())
        lines.clear();
    Expected e;
    int i = 0;
    for (; i < lines.size(); ++i) {
        if (lines[i] == "<Char>") {
            e.marker = true;
            ++i;
            break;
        }
        e.patterns << lines[i];
    }
    while (e.patterns.size() < 32)
        e.patterns << Z;
    if (e.marker) {
        for (int slot = 0; slot < 32; ++slot, ++i) {
            const QString line = i < lines.size() ? lines[i] : QString();
            QStringList f = line.split('\t');
            QStringList rows;
            for (int k = 0; k < 3; ++k)
                rows << (k < f.size() - 1 ? f[k].trimmed()
                                          : (k == f.size() - 1 ? f[k] : QString()));
            rows << (f.size() > 3 ? QStringList(f.mid(3)).join('\t') : QString());
            e.names << rows;
        }
    }
    return e;
}

} // namespace

class TestTableFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void roundTripOfAFullTable();
    void writerOutput();
    void reader_data();
    void reader();
    void readerKeepsNamesWithoutMarker();
    void hostileInputs_data();
    void hostileInputs();
    void randomTables();
    void loadRefreshesGridsAndCaptions();
    void startupMessages_data();
    void startupMessages();
    void saveDefaultIsLoadedAtNextStart();
    void saveKeepsANameStillBeingTyped();
    void loadThroughTheDialog();
    void loadCancelled();
    void saveThroughTheDialog_data();
    void saveThroughTheDialog();
    void saveAsksBeforeReplacingTheFileTheRuleNames_data();
    void saveAsksBeforeReplacingTheFileTheRuleNames();
    void saveThatCannotBeWritten_data();
    void saveThatCannotBeWritten();
    void saveDefaultOverADirectory();
    void saveThroughTheDialogThatFails();
    void interruptedSaveKeepsTheOldFile();
};

void TestTableFiles::init() {
    QDir().rmdir(QDir::homePath() + "/Documents");
}

void TestTableFiles::roundTripOfAFullTable() {
    auto w = makeWindow();
    QRandomGenerator rng(7);
    for (int slot = 0; slot < 32; ++slot) {
        w->pattern.set(slot, decodePattern(int(rng.bounded(65536))));
        for (int row = 0; row < 4; ++row)
            w->setSlotName(slot, row, QString("n%1_%2\u00e9").arg(slot).arg(row));
    }
    w->setSlotName(4, 2, "  padded  ");
    w->setSlotName(4, 0, "  kept  ");
    const QByteArray bytes = save(*w);

    auto other = makeWindow();
    load(*other, bytes);
    for (int slot = 0; slot < 32; ++slot) {
        QCOMPARE(other->pattern.at(slot), w->pattern.at(slot));
        for (int row = 0; row < 4; ++row) {
            QString expected = w->slotName(slot, row);
            if (row > 0)
                expected = expected.trimmed(); // rows 3, 2, 1 lose outer spaces
            QCOMPARE(other->slotName(slot, row), expected);
        }
    }
    QCOMPARE(other->slotName(4, 0), QString("  kept  "));
    QCOMPARE(other->slotName(4, 2), QString("padded"));
}

void TestTableFiles::writerOutput() {
    auto w = makeWindow();
    w->pattern.clear(); // slots without an entry are written as the chord of no key
    w->pattern.set(1, keyChord(3));
    w->setSlotName(1, 3, "a");
    w->setSlotName(1, 0, "\u00fc");
    const QByteArray bytes = save(*w);
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 66); // 65 lines, each ending in LF
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines[0], Z.toLatin1());
    QCOMPARE(lines[1], keyChord(3).toLatin1());
    QCOMPARE(lines[32], QByteArray("<Char>"));
    QCOMPARE(lines[33], QByteArray("\t\t\t"));
    QCOMPARE(lines[34], QByteArray("a\t\t\t\xC3\xBC"));
    for (int i = 33; i < 65; ++i)
        QCOMPARE(lines[i].count('\t'), 3);
}

void TestTableFiles::reader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("firstPatterns");
    QTest::addColumn<int>("slot");          // slot whose names are checked
    QTest::addColumn<QStringList>("names"); // rows 3, 2, 1, 0; "keep" = unchanged

    const QStringList keep{"keep"};
    const QByteArray p = "1000000000000000";
    QByteArray namesBlock;
    for (int i = 0; i < 32; ++i)
        namesBlock += "r3_" + QByteArray::number(i) + "\tr2\tr1\tr0\n";

    QTest::newRow("empty file") << QByteArray() << 32 << QStringList{Z, Z} << 0 << keep;
    QTest::newRow("marker on line 5")
        << QByteArray(p + "\n" + p + "\n" + p + "\n" + p + "\n<Char>\n" + namesBlock) << 32
        << QStringList{p, p, p, p, Z} << 0 << QStringList{"r3_0", "r2", "r1", "r0"};
    QByteArray many;
    for (int i = 0; i < 48; ++i)
        many += QByteArray::number(i) + "\n";
    QTest::newRow("48 pattern lines")
        << QByteArray(many + "<Char>\n" + namesBlock) << 48 << QStringList{"0", "1", "2"} << 31
        << QStringList{"r3_31", "r2", "r1", "r0"};
    QTest::newRow("two fields") << QByteArray("<Char>\n  x  \tX \n") << 32 << QStringList{Z} << 0
                                << QStringList{"x", "X ", "", ""};
    QTest::newRow("no TAB") << QByteArray("<Char>\n  whole line  \n") << 32 << QStringList{Z} << 0
                            << QStringList{"  whole line  ", "", "", ""};
    QTest::newRow("five fields") << QByteArray("<Char>\na\tb\tc\td\te\n") << 32 << QStringList{Z}
                                 << 0 << QStringList{"a", "b", "c", "d\te"};
    QTest::newRow("only TABs") << QByteArray("<Char>\n\t\t\t\n") << 32 << QStringList{Z} << 0
                               << QStringList{"", "", "", ""};
    QTest::newRow("marker with a trailing space is a pattern")
        << QByteArray("<Char> \nx\t\t\t\n") << 32 << QStringList{"<Char> ", "x\t\t\t", Z} << 0
        << keep;
    QTest::newRow("marker in other case is a pattern")
        << QByteArray("<char>\nx\t\t\t\n") << 32 << QStringList{"<char>", "x\t\t\t"} << 0 << keep;
    QTest::newRow("CR LF line ends") << QByteArray(p + "\r\n<Char>\r\na\tb\tc\td\r\n") << 32
                                     << QStringList{p, Z} << 0 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("CR line ends") << QByteArray(p + "\r<Char>\ra\tb\tc\td\r") << 32
                                  << QStringList{p, Z} << 0 << QStringList{"a", "b", "c", "d"};
    QTest::newRow("UTF-16 mark is not UTF-16 here")
        << QByteArray("\xFF\xFEx\n") << 32 << QStringList{QString("\uFFFD\uFFFDx")} << 0 << keep;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" + p + "\n<Char>\nbom\t\t\t\n")
                                     << 32 << QStringList{p} << 0 << QStringList{"bom", "", "", ""};
    QTest::newRow("file ending inside the names")
        << QByteArray("<Char>\na\t\t\t\nb\t\t\t") << 32 << QStringList{Z} << 2
        << QStringList{"", "", "", ""};
    QTest::newRow("last name line without line end")
        << QByteArray("<Char>\na\t\t\t\nb\t\t\tz") << 32 << QStringList{Z} << 1
        << QStringList{"b", "", "", "z"};
    QTest::newRow("empty pattern line")
        << QByteArray("\n" + p + "\n") << 32 << QStringList{"", p, Z} << 0 << keep;
    QTest::newRow("invalid UTF-8 becomes replacement characters")
        << QByteArray("a\xFF\xFE"
                      "b\n<Char>\n\xC3\t\t\t\n")
        << 32 << QStringList{QString("a\uFFFD\uFFFDb")} << 0 << QStringList{"\uFFFD", "", "", ""};
}

void TestTableFiles::reader() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(QStringList, firstPatterns);
    QFETCH(int, slot);
    QFETCH(QStringList, names);

    auto w = makeWindow();
    for (int s = 0; s < 32; ++s)
        w->setSlotName(s, 3, "keep");
    load(*w, bytes);
    QCOMPARE(w->pattern.size(), size);
    for (int i = 0; i < firstPatterns.size(); ++i)
        QCOMPARE(w->pattern.at(i), firstPatterns[i]);
    if (names == QStringList{"keep"})
        QCOMPARE(w->slotName(slot, 3), QString("keep"));
    else
        QCOMPARE(namesOf(*w, slot), names);
}

void TestTableFiles::readerKeepsNamesWithoutMarker() {
    auto w = makeWindow();
    w->setSlotName(7, 1, "stays");
    load(*w, "0100000000000000\n");
    QCOMPARE(w->slotName(7, 1), QString("stays"));
    QCOMPARE(w->pattern.at(0), QString("0100000000000000"));
}

void TestTableFiles::hostileInputs_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("firstLength");

    QTest::newRow("binary with NUL bytes") << QByteArray("\0\x01\x02\n\0\0", 6) << 32 << 3;
    QTest::newRow("one line of 50 MB")
        << QByteArray(50 * 1024 * 1024, 'x') << 32 << 50 * 1024 * 1024;
    QByteArray million;
    million.reserve(17 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        million += (i % 2 ? "0101010101010101\n" : "1111000011110000\n");
    QTest::newRow("a million pattern lines") << million << 1000000 << 16;
    QByteArray tabs = "<Char>\n" + QByteArray(200000, '\t') + "\n";
    QTest::newRow("a name line with many TABs") << tabs << 32 << 16;
    QTest::newRow("lone surrogate bytes") << QByteArray("\xED\xA0\x80\n") << 32 << 3;
}

void TestTableFiles::hostileInputs() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(int, firstLength);
    auto w = makeWindow();
    load(*w, bytes);
    QCOMPARE(w->pattern.size(), size);
    QCOMPARE(w->pattern.at(0).size(), firstLength);
    // The table still works: the pad and the captions can be refreshed.
    w->Writebig(0);
    w->buildlabels();
}

void TestTableFiles::randomTables() {
    auto w = makeWindow();
    QRandomGenerator rng(20261218);
    const QByteArray pieces[] = {"0",
                                 "1",
                                 "\t",
                                 "\n",
                                 "\r",
                                 "\r\n",
                                 "<Char>",
                                 "<Char>\n",
                                 " ",
                                 "x",
                                 "\xC3\xA9",
                                 "\xFF",
                                 "\0",
                                 "\xEF\xBB\xBF",
                                 "1000000000000000\n",
                                 "Enter",
                                 "\xE2\x80\xA8"};
    const QByteArray valid = tableText({keyChord(1), keyChord(2)}, {"a\tb\tc\td"}).toUtf8();
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        if (round % 2) {
            // A mutated valid table.
            bytes = valid;
            const int edits = int(rng.bounded(8));
            for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
                const int at = int(rng.bounded(bytes.size()));
                const QByteArray& piece = pieces[rng.bounded(int(std::size(pieces)))];
                if (rng.bounded(2))
                    bytes.insert(at, piece);
                else
                    bytes.remove(at, int(rng.bounded(6)));
            }
        } else {
            const int n = int(rng.bounded(60));
            for (int i = 0; i < n; ++i)
                bytes += pieces[rng.bounded(int(std::size(pieces)))];
        }
        for (int s = 0; s < 32; ++s)
            w->setSlotName(s, 3, "keep");
        load(*w, bytes);

        const Expected e = referenceRead(bytes);
        QCOMPARE(w->pattern.size(), e.patterns.size());
        for (int i = 0; i < e.patterns.size(); ++i)
            QCOMPARE(w->pattern.at(i), e.patterns[i]);
        for (int s = 0; s < 32; ++s)
            QCOMPARE(namesOf(*w, s)[0], e.marker ? e.names[s][0] : QString("keep"));
        if (e.marker)
            QCOMPARE(namesOf(*w, 0), e.names[0]);
    }
}

void TestTableFiles::loadRefreshesGridsAndCaptions() {
    auto w = makeWindow();
    load(*w, tableText({keyChord(0), labelChord(10)}, {"e\t\t\t", "n\t\t\t"}).toUtf8());
    QCOMPARE(w->pix2(0)->fill(), 0x000000);
    QCOMPARE(w->pix2(1)->fill(), 0xFFFFFF);
    QCOMPARE(w->pix2(16 + 13)->fill(), 0x000000);
    QCOMPARE(w->pix(0)->shownCaption(), QString("e"));
    QCOMPARE(w->l1(10)->text(), QString("n"));
    load(*w, "");
    QCOMPARE(w->pix2(0)->fill(), 0xFFFFFF);
    QCOMPARE(w->pix(0)->shownCaption(), QString());
}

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
    if (removeFolder)
        QVERIFY(QDir(QFileInfo(configPath()).path()).removeRecursively());
    std::unique_ptr<chordmap::main> w;
    const QStringList messages =
        answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    QCOMPARE(messages, QStringList{prefix + QDir::toNativeSeparators(configPath())});
    QVERIFY(w->isVisible());
    QCOMPARE(w->slotName(0, 3), QString());
    QCOMPARE(w->pattern.size(), 0);
    QCOMPARE(w->lb1(3)->rowCount(), 4);
}

void TestTableFiles::saveDefaultIsLoadedAtNextStart() {
    chordmap::testing::writeConfig(QString());
    QVERIFY(QDir(QFileInfo(configPath()).path()).removeRecursively());
    std::unique_ptr<chordmap::main> w;
    answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    load(*w, tableText({keyChord(4)}, {"saved\t\t\t"}).toUtf8());
    QVERIFY(w->_FileSaveDefault_Action()); // creates the missing folder
    w.reset();

    QStringList messages = answerMessageBoxes([&] { w = std::make_unique<chordmap::main>(); });
    QVERIFY(messages.isEmpty());
    QCOMPARE(w->slotName(0, 3), QString("saved"));
    QCOMPARE(w->pattern.at(0), keyChord(4));

    // Save Default replaces the whole file.
    load(*w, tableText({}, {}).toUtf8());
    QVERIFY(w->_FileSaveDefault_Action());
    QCOMPARE(readAll(configPath()).count('\n'), 65);
    QVERIFY(!readAll(configPath()).contains("saved"));
}

void TestTableFiles::saveKeepsANameStillBeingTyped() {
    auto w = makeWindow();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->kedit_action(w->kedit()); // Edit lit: the lists can be edited
    cblistbox* list = w->lb1(0);
    const QRect cell = list->visualRect(list->model()->index(3, 5));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    QTest::keyClicks(editor, "pending");
    // Save Default opens no dialog that would end the edit.
    QVERIFY(w->_FileSaveDefault_Action());
    QCOMPARE(readAll(configPath()).split('\n').value(33 + 5), QByteArray("pending\t\t\t"));
    QCOMPARE(w->slotName(5, 3), QString("pending"));
}

void TestTableFiles::loadThroughTheDialog() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.cbt");
    writeAll(path, tableText({keyChord(9)}, {"loaded\t\t\t"}).toUtf8());
    QDir().mkpath(QDir::homePath() + "/Documents");
    const bool rootDocuments = QFileInfo("/Documents").isDir();

    auto w = makeWindow();
    bool result = false;
    withModalDialog(
        [&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Select a ORN-5 file"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->nameFilters(), QStringList{"cbtxt (*.cbt)"});
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QString("orn5.cbt"));
            if (!rootDocuments)
                QCOMPARE(dialog->directory().absolutePath(), QDir::homePath() + "/Documents");
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        },
        [&] { result = w->_Fileload_Action(); });
    QVERIFY(result);
    QCOMPARE(w->slotName(0, 3), QString("loaded"));
    QCOMPARE(w->pix(9)->shownCaption(), QString("loaded"));
}

void TestTableFiles::loadCancelled() {
    auto w = makeWindow(tableText({keyChord(1)}, {"before\t\t\t"}));
    bool result = true;
    withModalDialog(
        [&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialog);
            // Without a Documents folder the dialog starts at home.
            if (!QFileInfo("/Documents").isDir())
                QCOMPARE(dialog->directory().absolutePath(), QDir::homePath());
            dialog->reject();
        },
        [&] { result = w->_Fileload_Action(); });
    QVERIFY(!result);
    QCOMPARE(w->slotName(0, 3), QString("before"));
}

void TestTableFiles::saveThroughTheDialog_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("name without extension gets .cbt") << "mytable"
                                                      << "mytable.cbt";
    QTest::newRow(".cbt inside the name is kept") << "set.cbt.old"
                                                  << "set.cbt.old";
    QTest::newRow("extension in capitals is kept") << "Table.CBT"
                                                   << "Table.CBT";
    QTest::newRow("ordinary name") << "plain.cbt"
                                   << "plain.cbt";
}

void TestTableFiles::saveThroughTheDialog() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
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
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                     QString("Vessmar.cbt"));
            typeFileName(dialog, dir.filePath(chosen));
            static_cast<QDialog*>(dialog)->accept();
        },
        [&] { result = w->_FileSave_Action(); });
    QVERIFY(result);
    QVERIFY2(QFileInfo::exists(dir.filePath(written)),
             qPrintable(QDir(dir.path()).entryList(QDir::Files).join(',')));
    QCOMPARE(readAll(dir.filePath(written)), save(*w));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

void TestTableFiles::saveAsksBeforeReplacingTheFileTheRuleNames_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("answered No") << false;
    QTest::newRow("answered Yes") << true;
}

void TestTableFiles::saveAsksBeforeReplacingTheFileTheRuleNames() {
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QString target = dir.filePath("mytable.cbt");
    writeAll(target, "old contents\n");
    auto w = makeWindow(tableText({keyChord(2)}, {"s\t\t\t"}));
    QString question;
    std::unique_ptr<BoxAnswer> answer;
    bool result = !replace;
    withModalDialog(
        [&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialog);
            typeFileName(dialog, dir.filePath("mytable"));
            answer = std::make_unique<BoxAnswer>(replace ? QMessageBox::Yes : QMessageBox::No,
                                                 &question);
            static_cast<QDialog*>(dialog)->accept();
        },
        [&] {
            // After "No" the dialog shows again; this user then cancels.
            bool reshown = false;
            QTimer again;
            again.setInterval(10);
            QObject::connect(&again, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!question.isEmpty() && dialog && dialog->isVisible()) {
                    reshown = true;
                    again.stop();
                    dialog->reject();
                }
            });
            again.start();
            result = w->_FileSave_Action();
            QCOMPARE(reshown, !replace);
        });
    QCOMPARE(result, replace);
    QVERIFY(question.contains(QDir::toNativeSeparators(target)));
    if (replace)
        QCOMPARE(readAll(target), save(*w));
    else
        QCOMPARE(readAll(target), QByteArray("old contents\n"));
}

void TestTableFiles::saveThatCannotBeWritten_data() {
    QTest::addColumn<bool>("directoryInPlace");
    QTest::newRow("a directory in its place") << true;
    QTest::newRow("a missing folder") << false;
}

void TestTableFiles::saveThatCannotBeWritten() {
    QFETCH(bool, directoryInPlace);
    QTemporaryDir dir;
    const QString target =
        directoryInPlace ? dir.filePath("taken.cbt") : dir.filePath("missing/inside.cbt");
    if (directoryInPlace) {
        QVERIFY(QDir().mkpath(target));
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
        QVERIFY(!QFileInfo::exists(QFileInfo(target).path()));
    }
}

void TestTableFiles::saveDefaultOverADirectory() {
    auto w = makeWindow();
    QVERIFY(QFile::remove(configPath()));
    QVERIFY(QDir().mkpath(configPath()));
    const QStringList messages = answerMessageBoxes([&] { w->_FileSaveDefault_Action(); });
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(configPath())), qPrintable(messages[0]));
    QVERIFY(QFileInfo(configPath()).isDir());
    QVERIFY(QDir().rmdir(configPath()));
}

void TestTableFiles::saveThroughTheDialogThatFails() {
#ifdef Q_OS_LINUX
    // The disk "fills up" while the chosen file is written.
    QTemporaryDir dir;
    auto w = makeWindow(tableText({keyChord(2)}, {"s\t\t\t"}));
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    bool result = true;
    QStringList messages;
    withModalDialog(
        [&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialog);
            typeFileName(dialog, dir.filePath("full.cbt"));
            struct rlimit small = saved;
            small.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &small);
            static_cast<QDialog*>(dialog)->accept();
        },
        [&] { messages = answerMessageBoxes([&] { result = w->_FileSave_Action(); }); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(!result);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(dir.filePath("full.cbt"))),
             qPrintable(messages[0]));
    QVERIFY(!QFileInfo::exists(dir.filePath("full.cbt")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestTableFiles::interruptedSaveKeepsTheOldFile() {
#ifdef Q_OS_LINUX
    // A file-size limit makes the write fail half-way, as a full disk would.
    auto w = makeWindow(tableText({keyChord(2)}, {"s\t\t\t"}));
    const QByteArray old = readAll(configPath());
    QVERIFY(!old.isEmpty());
    load(*w, tableText({keyChord(3)}, {"new\t\t\t"}).toUtf8());

    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    QStringList messages = answerMessageBoxes([&] { w->_FileSaveDefault_Action(); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QDir::toNativeSeparators(configPath())));
    QCOMPARE(readAll(configPath()), old);
    const QStringList leftovers =
        QDir(QFileInfo(configPath()).path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(leftovers, QStringList{"vrdn3.ini"});
#else
    QSKIP("needs a file-size limit");
#endif
}

CHORDMAP_TEST_MAIN(TestTableFiles)
#include "tst_tablefiles.moc"
