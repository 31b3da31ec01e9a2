// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the programs write goes through the table core's checked save.
// This reads the sources: a new writer that opens a file for writing on its
// own, or a second QSaveFile, fails here with its place.
#include "support/coremain.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// The one place that may open files for writing.
const QString kSave = QStringLiteral("table/files.cpp");

struct Source {
    QString path; // below src/
    QString text;
};

QList<Source> sources() {
    QList<Source> list;
    const QString root = QStringLiteral(CHORDMAP_SOURCE_DIR "/src");
    QDirIterator it(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            list.append({path.mid(root.size() + 1), QString::fromUtf8(f.readAll())});
    }
    return list;
}

int lineOf(const QString& text, qsizetype offset) {
    return int(text.left(offset).count(u'\n')) + 1;
}

} // namespace

class TestOneSave : public QObject {
    Q_OBJECT

private slots:
    void sourcesAreFound();
    void noOtherWriter_data();
    void noOtherWriter();
    void openedForWritingOnlyInMemory();
    void everyProgramIgnoresTheFileSizeSignal();
};

void TestOneSave::sourcesAreFound() {
    const QList<Source> all = sources();
    QVERIFY(all.size() > 20);
    const bool hasSave =
        std::any_of(all.begin(), all.end(), [](const Source& s) { return s.path == kSave; });
    QVERIFY(hasSave);
}

void TestOneSave::noOtherWriter_data() {
    QTest::addColumn<QString>("pattern");
    // Ways to create or replace a file without the checked save.
    for (const char* p :
         {"QSaveFile", "QTemporaryFile", "std::ofstream", "std::fstream", "fopen\\(", "O_WRONLY",
          "O_RDWR", "O_CREAT", "\\bcreat\\(", "QFile::copy", "QLockFile"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

void TestOneSave::noOtherWriter() {
    QFETCH(QString, pattern);
    const QRegularExpression expression(pattern);
    QStringList places;
    for (const Source& s : sources()) {
        if (s.path == kSave)
            continue;
        for (const auto& match : expression.globalMatch(s.text))
            places << s.path + u':' + QString::number(lineOf(s.text, match.capturedStart()));
    }
    QVERIFY2(places.isEmpty(), qPrintable("write through writeFileSafely instead: " +
                                          places.join(QStringLiteral(", "))));
}

// open() with a writing mode is for buffers in memory only, which the
// same source declares as QBuffer.
void TestOneSave::openedForWritingOnlyInMemory() {
    static const QRegularExpression opened(QStringLiteral(
        R"((\w+)\s*(?:\.|->)\s*open\s*\(([^;]*(WriteOnly|ReadWrite|Append)[^;]*)\))"));
    QStringList places;
    for (const Source& s : sources()) {
        if (s.path == kSave)
            continue;
        for (const auto& match : opened.globalMatch(s.text)) {
            const QString name = match.captured(1);
            const QRegularExpression buffer(QStringLiteral(R"(QBuffer\s+%1\b)").arg(name));
            if (!buffer.match(s.text).hasMatch())
                places << s.path + u':' + QString::number(lineOf(s.text, match.capturedStart()));
        }
    }
    QVERIFY2(places.isEmpty(), qPrintable("a file opened for writing past the checked save: " +
                                          places.join(QStringLiteral(", "))));
}

// Past "ulimit -f" a write must fail with its cause, not end the program.
void TestOneSave::everyProgramIgnoresTheFileSizeSignal() {
    static const QRegularExpression mainFunction(QStringLiteral(R"(\bint\s+main\s*\()"));
    QStringList programs;
    QStringList missing;
    for (const Source& s : sources()) {
        if (!mainFunction.match(s.text).hasMatch())
            continue;
        programs << s.path;
        if (!s.text.contains(QLatin1String("ignoreFileSizeSignal()")))
            missing << s.path;
    }
    QVERIFY(programs.size() >= 4); // the window, chordmap-table, its chart helper, the trainer
    QVERIFY2(missing.isEmpty(), qPrintable("main() without ignoreFileSizeSignal(): " +
                                           missing.join(QStringLiteral(", "))));
}

CHORDMAP_CORE_TEST_MAIN(TestOneSave)
#include "tst_onesave.moc"
