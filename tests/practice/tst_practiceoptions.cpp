// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of chordmap-practice and the setup read from it.
#include "practice/core/options.h"
#include "practicefixture.h"
#include "support/coremain.h"
#include "support/testfiles.h"
#include "table/files.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest/QtTest>

using namespace chordmap;

namespace {

ParsedCommandLine parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("chordmap-practice"));
    return parsePracticeCommandLine(arguments);
}

} // namespace

class TestPracticeOptions : public QObject {
    Q_OBJECT
private slots:
    void defaults() {
        const ParsedCommandLine p = parse({});
        QCOMPARE(p.outcome, ParsedCommandLine::Run);
        QCOMPARE(p.options.tableFile, QString());
        QCOMPARE(p.options.mode, PracticeMode::Learn);
        QCOMPARE(p.options.targetCpm, 175);
        QCOMPARE(p.options.hintDelaySeconds, 1.5);
        QVERIFY(!p.options.stats);
        QVERIFY(!p.options.json);
    }

    void everyOption() {
        const ParsedCommandLine p =
            parse({"--text", "words.txt", "--target-cpm", "240", "--words", "--hint-delay", "0.25",
                   "--stats", "--format", "json", "table.cbt"});
        QCOMPARE(p.outcome, ParsedCommandLine::Run);
        QCOMPARE(p.options.tableFile, QStringLiteral("table.cbt"));
        QCOMPARE(p.options.textFile, QStringLiteral("words.txt"));
        QCOMPARE(p.options.targetCpm, 240);
        QCOMPARE(p.options.mode, PracticeMode::Words);
        QCOMPARE(p.options.hintDelaySeconds, 0.25);
        QVERIFY(p.options.stats);
        QVERIFY(p.options.json);
        QCOMPARE(parse({"--review"}).options.mode, PracticeMode::Review);
    }

    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("speed 0") << QStringList{"--target-cpm", "0"};
        QTest::newRow("speed in words") << QStringList{"--target-cpm", "fast"};
        QTest::newRow("negative delay") << QStringList{"--hint-delay", "-1"};
        QTest::newRow("delay of an hour") << QStringList{"--hint-delay", "3600"};
        QTest::newRow("format") << QStringList{"--format", "yaml"};
        QTest::newRow("two modes") << QStringList{"--review", "--words"};
        QTest::newRow("two files") << QStringList{"a.cbt", "b.cbt"};
        QTest::newRow("empty text name") << QStringList{"--text="};
        QTest::newRow("unknown") << QStringList{"--fast"};
    }
    void refused() {
        QFETCH(QStringList, arguments);
        const ParsedCommandLine p = parse(arguments);
        QCOMPARE(p.outcome, ParsedCommandLine::Exit);
        QCOMPARE(p.exitCode, 2);
        QVERIFY(!p.error.isEmpty());
    }

    void setupFromAText() {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("t.cbt"));
        QString error;
        QVERIFY(saveTableFile(table, testing::practiceTable(), &error));
        testing::writeAll(dir.filePath(QStringLiteral("text.txt")), "tea, tee; TEA\n");
        PracticeOptions o;
        o.tableFile = table;
        o.textFile = dir.filePath(QStringLiteral("text.txt"));
        o.mode = PracticeMode::Words;
        const auto setup = preparePractice(o, &error);
        QVERIFY2(setup, qPrintable(error));
        QCOMPARE(setup->tablePath, table);
        QCOMPARE(setup->targets.size(), 12);
        // The text's own counts order the targets: e (3), then t, space.
        QCOMPARE(setup->frequencies.first().text, QStringLiteral("e"));
        // "TEA" needs a capital A, which this table cannot type.
        QCOMPARE(setup->words, (QStringList{QStringLiteral("tea"), QStringLiteral("tee")}));
        QCOMPARE(setup->drillSettings().mode, PracticeMode::Words);
        QCOMPARE(setup->drillSettings().words, setup->words);
    }

    // A --text in UTF-16 or UTF-32 reads with its byte-order mark and is
    // refused, naming the encoding, without one; NUL bytes are no text.
    void textEncodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");
        const QString text = QStringLiteral("tea tee\n");
        const auto encoded = [&text](QStringConverter::Encoding e, bool mark) {
            QStringEncoder encode(e, mark ? QStringConverter::Flag::WriteBom
                                          : QStringConverter::Flag::Default);
            return QByteArray(encode(text));
        };
        QTest::newRow("UTF-8") << text.toUtf8() << QString();
        QTest::newRow("UTF-8 with its mark") << encoded(QStringConverter::Utf8, true) << QString();
        QTest::newRow("UTF-16LE with its mark")
            << encoded(QStringConverter::Utf16LE, true) << QString();
        QTest::newRow("UTF-16BE with its mark")
            << encoded(QStringConverter::Utf16BE, true) << QString();
        QTest::newRow("UTF-32LE with its mark")
            << encoded(QStringConverter::Utf32LE, true) << QString();
        QTest::newRow("UTF-16LE without a mark")
            << encoded(QStringConverter::Utf16LE, false)
            << QStringLiteral("UTF-16LE without a byte-order mark");
        QTest::newRow("UTF-16BE without a mark")
            << encoded(QStringConverter::Utf16BE, false)
            << QStringLiteral("UTF-16BE without a byte-order mark");
        QTest::newRow("UTF-32LE without a mark")
            << encoded(QStringConverter::Utf32LE, false)
            << QStringLiteral("UTF-32LE without a byte-order mark");
        QTest::newRow("UTF-32BE without a mark")
            << encoded(QStringConverter::Utf32BE, false)
            << QStringLiteral("UTF-32BE without a byte-order mark");
        QTest::newRow("NUL bytes") << QByteArray("tea\0tee\n", 8) << QStringLiteral("NUL bytes");
    }
    void textEncodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        QString error;
        const QString table = dir.filePath(QStringLiteral("t.cbt"));
        QVERIFY(saveTableFile(table, testing::practiceTable(), &error));
        testing::writeAll(dir.filePath(QStringLiteral("text.txt")), bytes);
        PracticeOptions o;
        o.tableFile = table;
        o.textFile = dir.filePath(QStringLiteral("text.txt"));
        o.mode = PracticeMode::Words;
        const auto setup = preparePractice(o, &error);
        if (refusal.isEmpty()) {
            QVERIFY2(setup, qPrintable(error));
            QCOMPARE(setup->words, (QStringList{QStringLiteral("tea"), QStringLiteral("tee")}));
        } else {
            QVERIFY(!setup);
            QVERIFY2(error.contains(refusal), qPrintable(error));
            QVERIFY(error.contains(QDir::toNativeSeparators(o.textFile)));
        }
    }

    // Words longer than 64 characters are left out, and counted; one of
    // exactly 64 stays.
    void longWordsAreSkippedWithACount() {
        QTemporaryDir dir;
        QString error;
        const QString table = dir.filePath(QStringLiteral("t.cbt"));
        QVERIFY(saveTableFile(table, testing::practiceTable(), &error));
        const QByteArray longest(64, 't');
        testing::writeAll(dir.filePath(QStringLiteral("text.txt")),
                          "tea " + QByteArray(65, 'e') + " tee " + QByteArray(1000000, 't') + " " +
                              longest + "\n");
        PracticeOptions o;
        o.tableFile = table;
        o.textFile = dir.filePath(QStringLiteral("text.txt"));
        o.mode = PracticeMode::Words;
        const auto setup = preparePractice(o, &error);
        QVERIFY2(setup, qPrintable(error));
        QCOMPARE(setup->skippedLongWords, 2);
        QCOMPARE(setup->words, (QStringList{QStringLiteral("tea"), QStringLiteral("tee"),
                                            QString::fromLatin1(longest)}));
    }

    // An oversized text is refused in the words for a text file; an
    // oversized table still in those for a table file.
    void oversizedFilesAreNamedByKind_data() {
        QTest::addColumn<bool>("textTooBig");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << true
                              << "the text %1 could not be read: the file is 200.0 MB, but a text "
                                 "file may be at most 64 MB";
        QTest::newRow("table") << false
                               << "the table %1 could not be read: the file is 200.0 MB, but a "
                                  "table file may be at most 64 MB";
    }
    void oversizedFilesAreNamedByKind() {
        QFETCH(bool, textTooBig);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("t.cbt"));
        const QString text = dir.filePath(QStringLiteral("text.txt"));
        QString error;
        QVERIFY(saveTableFile(table, testing::practiceTable(), &error));
        testing::writeAll(text, "tea\n");
        // Sparse: it takes no room on the disk.
        QFile big(textTooBig ? text : table);
        QVERIFY(big.open(QIODevice::ReadWrite));
        QVERIFY(big.resize(qint64(200) * 1024 * 1024));
        big.close();
        PracticeOptions o;
        o.tableFile = table;
        o.textFile = text;
        QVERIFY(!preparePractice(o, &error));
        QCOMPARE(error, reason.arg(QDir::toNativeSeparators(textTooBig ? text : table)));
    }

    void englishWithoutAText() {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("t.cbt"));
        QString error;
        QVERIFY(saveTableFile(table, testing::practiceTable(), &error));
        PracticeOptions o;
        o.tableFile = table;
        const auto setup = preparePractice(o, &error);
        QVERIFY2(setup, qPrintable(error));
        QCOMPARE(setup->frequencies, englishLetterFrequencies());
        QVERIFY(setup->words.isEmpty());
    }
};

CHORDMAP_CORE_TEST_MAIN(TestPracticeOptions)
#include "tst_practiceoptions.moc"
