// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printable chart: what the SVG says, the PDF's page, the PNG's size,
// the layout's places, fitting long names, and `chordmap-table chart` run as
// a user runs it, without a display.
#include "support/reference.h"
#include "support/sandbox.h"
#include "support/testfiles.h"

#include "table/chords.h"
#include "table/labelnumbers.h"
#include "table/slotuse.h"
#include "table/textformat.h"
#include "tabletool/chart.h"
#include "tabletool/chartlayout.h"
#include "tabletool/chartpaint.h"
#include "tabletool/chartsvg.h"
#include "tabletool/charttext.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace chordmap;
using chordmap::testing::readAll;
using chordmap::testing::tableOf;
#ifdef Q_OS_UNIX
using chordmap::testing::modeOf;
using chordmap::testing::setMode;
#endif

namespace {

const QChar kEllipsis(0x2026);

QString chordOf(std::initializer_list<int> keys) {
    QString p(kPadKeys, u'0');
    for (int k : keys)
        p[k] = u'1';
    return p;
}

// One slot of every kind: keys, a pair in a row, a pair in a column, a
// 2 x 2 block, chords the pad cannot show, a duplicate, a named slot with no
// chord, a bad pattern, and unused slots. No name is a bare number or a word
// of the chart's own, so every text found is the one put there.
ChordTable mixedTable() {
    return tableOf(
        {chordOf({0}), chordOf({15}), chordOf({1, 2}), chordOf({6, 10}), chordOf({0, 1, 4, 5}),
         chordOf({0, 5}), chordOf({3, 6, 9, 12}), chordOf({1, 2}), PatternList::zero(),
         QStringLiteral("10101"), chordOf({13, 14}), chordOf({10, 11, 14, 15})},
        {QStringLiteral("ee\tEE\tone\tzero"), QStringLiteral("ww\tWW\tdigit\tF1"),
         QStringLiteral("yy\tYY\tplus\tEnter"), QStringLiteral("vv\tVV\tmns\tTab"),
         QStringLiteral("Space\tSPC\tTab\tBkSp"), QStringLiteral("diag\tDIAG\tstar\tslash"),
         QStringLiteral("qu\tQU\teq\tpct"), QStringLiteral("dup\tDUP\tdupnum\tdupzero"),
         QStringLiteral("orphan\t\t\t"), QStringLiteral("bad\t\t\t"),
         QStringLiteral("<\t&\t\"q\"\ta  b"), QStringLiteral("Enter\tRet\tEsc\tDel")});
}

// Every slot typed and none on the pad; the names of row 3 are too long
// for any place.
ChordTable offPadTable() {
    QStringList patterns;
    QStringList names;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Keys 0 and 15 with one more key: never a key, a pair or a block.
        QString p = chordOf({0, 15});
        p[1 + slot % 14] = u'1';
        if (slot >= 14)
            p[4 + (slot - 14) % 10] = u'1';
        patterns << p;
        names << QStringLiteral("Wide%1WWWWWWWWWWWWWWWW\tsh%1\tnm%1\tzr%1").arg(slot);
    }
    return tableOf(patterns, names);
}

// The texts of the SVG's <text> elements, each with the position it is
// drawn at.
struct SvgText {
    QString text;
    QPointF at;
};

QList<SvgText> svgTexts(const QByteArray& svg, QString* error) {
    QList<SvgText> texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"text")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF at(a.value(QLatin1String("x")).toDouble(),
                         a.value(QLatin1String("y")).toDouble());
        texts.append({xml.readElementText(QXmlStreamReader::IncludeChildElements), at});
    }
    if (xml.hasError())
        *error = xml.errorString();
    return texts;
}

QHash<QString, int> countTexts(const QList<SvgText>& texts) {
    QHash<QString, int> counts;
    for (const SvgText& t : texts)
        ++counts[t.text];
    return counts;
}

// How often each name must appear: on the four pads (rows 3 to 0, each
// chord by the slot that wins it) and on every slot card. The list of
// chords the pad cannot show names slots and keys, not names.
QHash<QString, int> expectedNames(const ChordTable& t) {
    QHash<QString, int> counts;
    auto add = [&](const QString& name) {
        if (!name.isEmpty())
            ++counts[name];
    };
    for (int row : {3, 2, 1, 0}) {
        for (int k = 0; k < kPadKeys; ++k)
            add(t.nameFor(keyChord(k), row));
        for (int n = 0; n < kChordLabels; ++n)
            add(t.nameFor(labelChord(n), row));
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int row = 0; row < kNameRows; ++row)
            add(t.name(slot, row));
    }
    return counts;
}

// Why `svg` is not a well-formed XML document, "" when it is: checked by
// QXmlStreamReader and, where it is installed, by xmllint.
QString svgWellFormedProblem(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return QStringLiteral("QXmlStreamReader: ") + xml.errorString();
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QString();
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("-")});
    lint.write(svg);
    lint.closeWriteChannel();
    if (!lint.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    if (lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0)
        return QStringLiteral("xmllint: ") + QString::fromUtf8(lint.readAllStandardError());
    return QString();
}

// The chart's bytes; an SVG that is not well-formed gives none, so that no
// test can pass on one.
QByteArray chartBytes(const QTemporaryDir& dir, const ChordTable& table, const QString& name,
                      const ChartOptions& options = {}) {
    const QString path = dir.filePath(name);
    QString error;
    if (!writeChart(table, path, options, &error)) {
        qWarning("writeChart failed: %s", qPrintable(error));
        return QByteArray();
    }
    const QByteArray bytes = readAll(path);
    if (name.endsWith(QLatin1String(".svg"))) {
        if (const QString problem = svgWellFormedProblem(bytes); !problem.isEmpty()) {
            qWarning("the SVG is not well-formed: %s", qPrintable(problem));
            return QByteArray();
        }
    }
    return bytes;
}

// A full table as people write them: the letters on the keys and on the
// pairs of a row, digits and punctuation in row 1, the shifted symbols in
// row 0, and special names on the 2 x 2 blocks.
ChordTable fullTable() {
    QStringList patterns;
    for (int k = 0; k < kPadKeys; ++k)
        patterns << keyChord(k);
    for (int n = 0; n < kHorizontalPairLabels; ++n)
        patterns << labelChord(n);
    for (int n = 0; n < 4; ++n)
        patterns << labelChord(kFirstBlockLabel + n);
    const QString row1 = QStringLiteral("1234567890-=[];'\\,./`");
    const QString row0 = QStringLiteral("!@#$%^&*()_+{}:\"|<>?~");
    QStringList names;
    for (int slot = 0; slot < 26; ++slot) {
        const QChar letter(u'a' + slot);
        names << QStringList{letter, letter.toUpper(), row1[slot % row1.size()],
                             row0[slot % row0.size()]}
                     .join(u'\t');
    }
    for (const char* special : {"Enter", "Space", "BkSp", "Tab", "Esc", "Del"})
        names << QStringList(4, QString::fromLatin1(special)).join(u'\t');
    return tableOf(patterns, names);
}

// The smallest font size any text of `svg` has, in points (one SVG unit).
qreal smallestFontSize(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    QList<qreal> sizes{1000};
    qreal smallest = 1000;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView size = xml.attributes().value(QLatin1String("font-size"));
            sizes.append(size.isEmpty() ? sizes.back() : size.toDouble());
            if (xml.name() == u"text")
                smallest = std::min(smallest, sizes.back());
        } else if (token == QXmlStreamReader::EndElement) {
            sizes.removeLast();
        }
    }
    return smallest;
}

QSizeF paperPoints(ChartOptions::Paper paper) {
    // A4 is 297 x 210 mm, Letter 11 x 8.5 inches, both landscape.
    return paper == ChartOptions::Paper::A4 ? QSizeF(297 / 25.4 * 72, 210 / 25.4 * 72)
                                            : QSizeF(11 * 72, 8.5 * 72);
}

// The page objects of a PDF; "/Type /Pages" is the page tree, not a page.
int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++pages;
    return pages;
}

QRectF pdfMediaBox(const QByteArray& pdf) {
    static const QRegularExpression box(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    if (!m.hasMatch())
        return QRectF();
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// Checks the SVG, PDF or PNG file at `path` for `paper`; "" when it is
// right, else what is wrong.
QString checkChartFile(const QString& path, ChartOptions::Paper paper) {
    const QByteArray bytes = readAll(path);
    const QSizeF points = paperPoints(paper);
    if (path.endsWith(QLatin1String(".pdf"))) {
        if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF"))
            return QStringLiteral("not a complete PDF");
        if (pdfPageCount(bytes) != 1)
            return QStringLiteral("%1 pages").arg(pdfPageCount(bytes));
        const QRectF box = pdfMediaBox(bytes);
        if (qAbs(box.width() - points.width()) > 1 || qAbs(box.height() - points.height()) > 1)
            return QStringLiteral("media box %1 x %2").arg(box.width()).arg(box.height());
        return QString();
    }
    if (path.endsWith(QLatin1String(".png"))) {
        const QImage image = QImage::fromData(bytes, "PNG");
        const QSize expected = (points / 72 * 150).toSize();
        if (image.size() != expected)
            return QStringLiteral("image %1 x %2").arg(image.width()).arg(image.height());
        if (qAbs(image.dotsPerMeterX() - 5906) > 1 || qAbs(image.dotsPerMeterY() - 5906) > 1)
            return QStringLiteral("resolution %1 dots per meter").arg(image.dotsPerMeterX());
        return QString();
    }
    if (const QString problem = svgWellFormedProblem(bytes); !problem.isEmpty())
        return QStringLiteral("SVG is not well-formed: ") + problem;
    QString error;
    const QList<SvgText> texts = svgTexts(bytes, &error);
    if (!error.isEmpty())
        return QStringLiteral("SVG does not parse: ") + error;
    if (texts.isEmpty())
        return QStringLiteral("SVG without text");
    static const QRegularExpression size(
        QStringLiteral("<svg[^>]*width=\"([\\d.]+)mm\"[^>]*height=\"([\\d.]+)mm\""));
    const QRegularExpressionMatch m = size.match(QString::fromUtf8(bytes.left(2000)));
    const QSizeF mm = points / 72 * 25.4;
    if (!m.hasMatch() || qAbs(m.captured(1).toDouble() - mm.width()) > 0.5 ||
        qAbs(m.captured(2).toDouble() - mm.height()) > 0.5)
        return QStringLiteral("SVG page size is not %1 x %2 mm").arg(mm.width()).arg(mm.height());
    return QString();
}

// Every place of the layout that text goes into, with what it is for.
QList<QPair<QString, QRectF>> textPlaces(const ChartLayout& layout) {
    QList<QPair<QString, QRectF>> places;
    places.append({QStringLiteral("title"), layout.title});
    places.append({QStringLiteral("footer"), layout.footer});
    places.append({QStringLiteral("slots heading"), layout.slotsHeading});
    places.append({QStringLiteral("off-pad heading"), layout.offPadHeading});
    for (int p = 0; p < kChartPads; ++p) {
        const PadPlaces& pad = layout.pads[p];
        places.append({QStringLiteral("pad %1 heading").arg(p), pad.heading});
        for (int k = 0; k < kPadKeys; ++k) {
            places.append(
                {QStringLiteral("pad %1 key %2 number").arg(p).arg(k), pad.keyNumbers[k]});
            places.append({QStringLiteral("pad %1 key %2 name").arg(p).arg(k), pad.keyNames[k]});
        }
        for (int n = 0; n < kChordLabels; ++n)
            places.append({QStringLiteral("pad %1 label %2").arg(p).arg(n), pad.labels[n]});
    }
    for (int s = 0; s < kSlotCount; ++s) {
        const SlotCard& card = layout.cards[s];
        places.append({QStringLiteral("card %1 number").arg(s), card.number});
        places.append({QStringLiteral("card %1 mark").arg(s), card.mark});
        places.append({QStringLiteral("card %1 grid").arg(s), card.grid.bounds()});
        for (int i = 0; i < kNameRows; ++i) {
            places.append(
                {QStringLiteral("card %1 row label %2").arg(s).arg(i), card.rowLabels[i]});
            places.append({QStringLiteral("card %1 name %2").arg(s).arg(i), card.names[i]});
        }
    }
    for (int e = 0; e < layout.offPad.size(); ++e) {
        const OffPadEntry& entry = layout.offPad[e];
        places.append({QStringLiteral("entry %1 slot").arg(e), entry.slot});
        places.append({QStringLiteral("entry %1 keys").arg(e), entry.keys});
    }
    places.append({QStringLiteral("legend"), layout.legend});
    if (!layout.longNamesHeading.isEmpty())
        places.append({QStringLiteral("long names heading"), layout.longNamesHeading});
    for (int i = 0; i < layout.longNames.size(); ++i)
        places.append({QStringLiteral("long name %1").arg(i), layout.longNames[i]});
    return places;
}

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray err;
};

// Runs chordmap-table as from a shell with no display: no platform plugin
// chosen and no X11 or Wayland server.
ToolRun runTool(const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CHORDMAP_TABLE_EXE), arguments);
    ToolRun run;
    // The limit only turns a hang into a failure.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

Q_DECLARE_METATYPE(ChordTable)
Q_DECLARE_METATYPE(ChartOptions::Paper)

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void svgHoldsEveryNameItShows_data();
    void svgHoldsEveryNameItShows();
    void namesStandWhereTheirChordIs_data();
    void namesStandWhereTheirChordIs();
    void padsStandSideBySide();
    void untypedSlotsAreMarked();
    void titleIsShown_data();
    void titleIsShown();
    void longNamesAreShortened_data();
    void longNamesAreShortened();
    void fittedTextStaysInItsWidth_data();
    void fittedTextStaysInItsWidth();
    void layoutKeepsPlacesApart_data();
    void layoutKeepsPlacesApart();
    void labelsStandBetweenTheirKeys();
    void filesHaveThePaperSize_data();
    void filesHaveThePaperSize();
    void pngLeavesTheMarginsEmpty_data();
    void pngLeavesTheMarginsEmpty();
    void pdfEmbedsSelectableText();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void chartReplacesAnOlderFile();
#ifdef Q_OS_UNIX
    void chartRefusesWhatMustNotBeReplaced_data();
    void chartRefusesWhatMustNotBeReplaced();
    void chartWritesThroughASymlink();
    void chartKeepsOwnerAndMode();
    void fullDiskNamesTheCause();
#endif
    void commandWritesEachFormat_data();
    void commandWritesEachFormat();
    void commandRejectsABadExtension();
    void shiftedTestRowHasAPad();
    void padsShowKeyNumbers();
    void legendExplainsTheLabels();
    void noTextUnderEightPoints_data();
    void noTextUnderEightPoints();
    void layoutUsesThePage_data();
    void layoutUsesThePage();
    void longNamesAreListedWhole();
    void longNamesBeyondThePageAreCounted();
    void fullTableSvgIsSmall_data();
    void fullTableSvgIsSmall();
    void footerNamesFileAndDate();
    void footerNamesStandardInput();
    void noDateGivesTheSameChart_data();
    void noDateGivesTheSameChart();
    void markupInTitleStaysText_data();
    void markupInTitleStaysText();
    void everyCodePointClassGivesWellFormedSvg();
    void compactSvgDrawsTheSame_data();
    void compactSvgDrawsTheSame();
    void compactSvgMergesOnlyEqualGroups();
};

void TestChart::svgHoldsEveryNameItShows_data() {
    QTest::addColumn<ChordTable>("table");
    QTest::newRow("every kind of slot") << mixedTable();
    QTest::newRow("nothing on the pad") << offPadTable();
    QTest::newRow("no names") << tableOf({chordOf({0}), chordOf({0, 1})}, {});
}

// Each name shown is a text element of its own, exactly as often as the
// chart shows it: nothing is missing, split up or drawn twice.
void TestChart::svgHoldsEveryNameItShows() {
    QFETCH(ChordTable, table);
    QTemporaryDir dir;
    const QByteArray svg = chartBytes(dir, table, QStringLiteral("chart.svg"));
    QString error;
    const QHash<QString, int> found = countTexts(svgTexts(svg, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QHash<QString, int> expected = expectedNames(table);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Names too long for every place they have are checked elsewhere.
        if (it.key().size() > 12)
            continue;
        QVERIFY2(found.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("\"%1\": %2 text elements, expected %3")
                                .arg(it.key())
                                .arg(found.value(it.key()))
                                .arg(it.value())));
    }
}

void TestChart::namesStandWhereTheirChordIs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    // Counted by hand for mixedTable(): a name of a chord the pad shows is on
    // one pad (row 0 on the fourth) and its card; one the pad cannot show
    // on its card only.
    QTest::newRow("key 0, row 3") << "ee" << 2;
    QTest::newRow("key 0, row 2") << "EE" << 2;
    QTest::newRow("key 0, row 1") << "one" << 2;
    QTest::newRow("key 0, row 0") << "zero" << 2;
    QTest::newRow("pair in a row") << "yy" << 2;
    QTest::newRow("pair in a column") << "vv" << 2;
    QTest::newRow("2 x 2 block") << "Space" << 2;
    QTest::newRow("row 0 of a block") << "BkSp" << 2;
    // "Tab" is row 1 of the block and row 0 of the column pair.
    QTest::newRow("one name in two slots") << "Tab" << 4;
    // "Enter" is row 0 of the row pair and row 3 of a block.
    QTest::newRow("special name") << "Enter" << 4;
    QTest::newRow("diagonal pair") << "diag" << 1;
    QTest::newRow("four keys apart") << "qu" << 1;
    QTest::newRow("row 0 off the pad") << "slash" << 1;
    QTest::newRow("duplicate: the lower slot wins the pad") << "dup" << 1;
    QTest::newRow("no chord") << "orphan" << 1;
    QTest::newRow("bad pattern") << "bad" << 1;
    QTest::newRow("markup character <") << "<" << 2;
    QTest::newRow("markup character &") << "&" << 2;
    QTest::newRow("quotes") << "\"q\"" << 2;
    QTest::newRow("inner spaces kept") << "a  b" << 2;
}

void TestChart::namesStandWhereTheirChordIs() {
    QFETCH(QString, name);
    QFETCH(int, count);
    QTemporaryDir dir;
    QString error;
    const QHash<QString, int> found =
        countTexts(svgTexts(chartBytes(dir, mixedTable(), QStringLiteral("c.svg")), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(found.value(name), count);
}

// Plain, Shift and Num from left to right; within a pad, key k stands in
// row k / 4 and column k % 4.
void TestChart::padsStandSideBySide() {
    QTemporaryDir dir;
    const ChordTable table = tableOf(
        {chordOf({0}), chordOf({3}), chordOf({12})},
        {QStringLiteral("kq\tKQ\tnq\tzq"), QStringLiteral("kt\t\t\t"), QStringLiteral("kw\t\t\t")});
    QString error;
    const QList<SvgText> texts = svgTexts(chartBytes(dir, table, QStringLiteral("c.svg")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The first of each is the pad's; the card comes later.
    auto at = [&](const QString& name) {
        for (const SvgText& t : texts) {
            if (t.text == name)
                return t.at;
        }
        return QPointF(-1, -1);
    };
    const QPointF plain = at(QStringLiteral("kq"));
    const QPointF shift = at(QStringLiteral("KQ"));
    const QPointF num = at(QStringLiteral("nq"));
    const QPointF shiftedTest = at(QStringLiteral("zq"));
    QVERIFY(plain.x() > 0);
    QVERIFY(plain.x() < shift.x());
    QVERIFY(shift.x() < num.x());
    QVERIFY(num.x() < shiftedTest.x());
    QVERIFY(qAbs(shiftedTest.y() - plain.y()) < 3);
    // On one line of keys; a name shrunk to fit sits a little higher.
    QVERIFY(qAbs(shift.y() - plain.y()) < 3);
    QVERIFY(qAbs(num.y() - plain.y()) < 3);
    const QPointF three = at(QStringLiteral("kt"));
    const QPointF twelve = at(QStringLiteral("kw"));
    QVERIFY(three.x() > plain.x() && three.x() < shift.x());
    QVERIFY(qAbs(three.y() - plain.y()) < 3);
    QVERIFY(twelve.y() > plain.y());
    QVERIFY(qAbs(twelve.x() - plain.x()) < 10);
}

void TestChart::untypedSlotsAreMarked() {
    QTemporaryDir dir;
    QString error;
    const QHash<QString, int> found =
        countTexts(svgTexts(chartBytes(dir, mixedTable(), QStringLiteral("c.svg")), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Slot 7 has the chord of slot 2, which wins it.
    QCOMPARE(found.value(QStringLiteral("duplicate of 2")), 1);
    QCOMPARE(found.value(QStringLiteral("no chord")), 1);
    QCOMPARE(found.value(QStringLiteral("bad pattern")), 1);
    QCOMPARE(found.value(QStringLiteral("unused")), kSlotCount - 12);
    QCOMPARE(found.value(QStringLiteral("not on pad")), 2);
    // The list names the slots it holds, with their keys by number.
    QCOMPARE(found.value(QStringLiteral("slot 5")), 1);
    QCOMPARE(found.value(QStringLiteral("slot 6")), 1);
    QCOMPARE(found.value(QStringLiteral("slot 7")), 0);
    QCOMPARE(found.value(QStringLiteral("0+5")), 1);
    QCOMPARE(found.value(QStringLiteral("3+6+9+12")), 1);
}

void TestChart::titleIsShown_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default") << QString() << "Chord table";
    QTest::newRow("given") << "My layout.cbt"
                           << "My layout.cbt";
}

void TestChart::titleIsShown() {
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    ChartOptions options;
    options.title = title;
    const QByteArray svg = chartBytes(dir, mixedTable(), QStringLiteral("c.svg"), options);
    QString error;
    QCOMPARE(countTexts(svgTexts(svg, &error)).value(shown), 1);
    // The document carries the title as well.
    QVERIFY(svg.contains("<title>" + shown.toUtf8() + "</title>"));
}

void TestChart::longNamesAreShortened_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::newRow("40 characters") << qsizetype(40);
    QTest::newRow("300 characters") << qsizetype(300);
    QTest::newRow("10 million characters") << qsizetype(10'000'000);
}

// In a key, a gap and a card, a long name ends in an ellipsis and keeps no more than the measured
// prefix. The list of long names shows it whole when it fits on a line, else cut there too.
void TestChart::longNamesAreShortened() {
    QFETCH(qsizetype, length);
    const QString key = QString(length, u'k');
    const QString gap = QString(length, u'g');
    const QString listed = QString(length, u'l');
    const ChordTable table = tableOf({chordOf({5}), chordOf({5, 6}), chordOf({0, 15})},
                                     {key + "\t\t\t", gap + "\t\t\t", listed + "\t\t\t"});
    QTemporaryDir dir;
    const QByteArray svg = chartBytes(dir, table, QStringLiteral("c.svg"));
    QVERIFY(svg.size() < 2'000'000);
    const bool wholeInList = length <= 40;
    QString error;
    const QList<SvgText> texts = svgTexts(svg, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const auto& [name, shown] : {std::pair{key, 2}, std::pair{gap, 2}, std::pair{listed, 1}}) {
        int shortened = 0;
        int whole = 0;
        for (const SvgText& t : texts) {
            if (t.text == name)
                ++whole;
            if (t.text.endsWith(kEllipsis) && t.text.size() > 1 &&
                name.startsWith(t.text.chopped(1))) {
                QVERIFY(t.text.size() <= kMeasuredChars + 1);
                ++shortened;
            }
        }
        QCOMPARE(whole, wholeInList ? 1 : 0);
        QCOMPARE(shortened, wholeInList ? shown : shown + 1);
    }
}

void TestChart::fittedTextStaysInItsWidth_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QString>("expected"); // null: shortened, checked by shape
    QTest::newRow("fits") << "Enter" << qreal(100) << "Enter";
    QTest::newRow("too wide") << "Backspace and more" << qreal(30) << QString();
    QTest::newRow("narrow place") << "WWWW" << qreal(8) << QString();
    QTest::newRow("TAB shown") << "a\tb" << qreal(100) << "a\u21e5b";
    QTest::newRow("control shown") << QStringLiteral("a\x01") << qreal(100) << "a\ufffd";
    // Beyond the measured prefix a name is marked as cut even where the
    // prefix would fit.
    QTest::newRow("zero-width prefix") << QString(400, QChar(0x200b)) << qreal(1000) << QString();
    QTest::newRow("huge") << QString(5'000'000, u'x') << qreal(60) << QString();
    // One letter first, so that the measured prefix ends inside a pair.
    QString surrogates(1, u'a');
    for (int i = 0; i < 200; ++i)
        surrogates += QString::fromUcs4(U"\U0001F600");
    QTest::newRow("cut between surrogates") << surrogates << qreal(2000) << QString();
}

void TestChart::fittedTextStaysInItsWidth() {
    QFETCH(QString, name);
    QFETCH(qreal, width);
    QFETCH(QString, expected);
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const QFont font = ChartFonts(painter).font(7);
    const QFontMetricsF metrics(font, &image);
    const QString text = fittedText(metrics, name, width);
    QVERIFY(metrics.horizontalAdvance(text) <= width);
    QVERIFY(text.size() <= kMeasuredChars + 1);
    if (!expected.isNull()) {
        QCOMPARE(text, expected);
        return;
    }
    QVERIFY(text != name);
    if (text.isEmpty())
        return;
    QVERIFY(text.endsWith(kEllipsis));
    // No half of a surrogate pair is left before the ellipsis.
    const QString kept = text.chopped(1);
    QVERIFY(kept.isEmpty() || !kept.back().isHighSurrogate());
}

void TestChart::layoutKeepsPlacesApart_data() {
    QTest::addColumn<ChartOptions::Paper>("paper");
    QTest::addColumn<int>("offPad");
    for (auto [paper, label] : {std::pair{ChartOptions::Paper::A4, "A4"},
                                std::pair{ChartOptions::Paper::Letter, "Letter"}}) {
        for (int n : {0, 1, 5, 31, 32})
            QTest::addRow("%s, %d off the pad", label, n) << paper << n;
    }
}

// No two places that hold text overlap, all lie inside the margins, and
// the bands follow each other down the page.
void TestChart::layoutKeepsPlacesApart() {
    QFETCH(ChartOptions::Paper, paper);
    QFETCH(int, offPad);
    const QSizeF page = chartPageSize(paper);
    QVERIFY(qAbs(page.width() - paperPoints(paper).width()) < 1);
    QVERIFY(qAbs(page.height() - paperPoints(paper).height()) < 1);
    const ChartLayout layout = layoutChart(page, offPad);
    QCOMPARE(layout.offPad.size(), offPad);
    const QRectF margins = QRectF(QPointF(0, 0), page).adjusted(14, 14, -14, -14);

    const QList<QPair<QString, QRectF>> places = textPlaces(layout);
    for (const auto& [what, rect] : places) {
        QVERIFY2(rect.width() > 0 && rect.height() > 0, qPrintable(what));
        QVERIFY2(margins.contains(rect), qPrintable(what + " is outside the margins"));
    }
    // Places may touch; shrinking each by a hair keeps rounding from
    // counting that as overlap.
    auto inner = [](const QRectF& r) { return r.adjusted(1e-6, 1e-6, -1e-6, -1e-6); };
    for (int i = 0; i < places.size(); ++i) {
        for (int j = i + 1; j < places.size(); ++j) {
            if (inner(places[i].second).intersects(inner(places[j].second)))
                QFAIL(qPrintable(places[i].first + " overlaps " + places[j].first));
        }
    }
    // Fonts fit their places: a key or a gap holds one line of its font.
    for (const PadPlaces& pad : layout.pads) {
        QVERIFY(pad.keyFont >= kSmallestFont && pad.labelFont >= kSmallestFont);
        QVERIFY(pad.keyNames[0].height() > pad.keyFont * 1.2);
        QVERIFY(pad.labels[12].height() > pad.labelFont * 1.2);
        for (const QRectF& key : pad.keys)
            QVERIFY(pad.panel.contains(key));
        QVERIFY(pad.heading.bottom() <= pad.panel.top());
        QVERIFY(pad.panel.bottom() <= layout.slotsHeading.top());
    }
    QVERIFY(layout.cards[0].names[0].height() > layout.nameFont * 1.15);
    QVERIFY(layout.slotsHeading.bottom() <= layout.cards[0].frame.top());
    QVERIFY(layout.cards[kLastSlot].frame.bottom() <= layout.offPadHeading.top());
    for (const OffPadEntry& entry : layout.offPad)
        QVERIFY(entry.keys.bottom() <= layout.footer.top());
    for (int a = 0; a < kSlotCount; ++a) {
        for (int b = a + 1; b < kSlotCount; ++b)
            QVERIFY(!layout.cards[a].frame.intersects(layout.cards[b].frame));
    }
}

// Each chord label lies between the keys of its chord: inside their bounds
// and on none of the keys.
void TestChart::labelsStandBetweenTheirKeys() {
    const ChartLayout layout = layoutChart(chartPageSize(ChartOptions::Paper::A4), 0);
    for (const PadPlaces& pad : layout.pads) {
        for (int n = 0; n < kChordLabels; ++n) {
            const QString chord = labelChord(n);
            QRectF bounds;
            for (int k = 0; k < kPadKeys; ++k) {
                if (patternBit(chord, k))
                    bounds |= pad.keys[k];
                QVERIFY2(!pad.labels[n].intersects(pad.keys[k]),
                         qPrintable(QStringLiteral("label %1 on key %2").arg(n).arg(k)));
            }
            QVERIFY2(bounds.contains(pad.labels[n].center()),
                     qPrintable(QStringLiteral("label %1 is not between its keys").arg(n)));
        }
    }
}

void TestChart::filesHaveThePaperSize_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<ChartOptions::Paper>("paper");
    for (const char* ext : {"svg", "pdf", "png"}) {
        QTest::addRow("%s, A4", ext)
            << QStringLiteral("chart.%1").arg(ext) << ChartOptions::Paper::A4;
        QTest::addRow("%s, Letter", ext)
            << QStringLiteral("chart.%1").arg(ext) << ChartOptions::Paper::Letter;
    }
    QTest::newRow("extension in capitals") << "CHART.PDF" << ChartOptions::Paper::A4;
}

void TestChart::filesHaveThePaperSize() {
    QFETCH(QString, file);
    QFETCH(ChartOptions::Paper, paper);
    QTemporaryDir dir;
    ChartOptions options;
    options.paper = paper;
    QString error;
    QVERIFY2(writeChart(mixedTable(), dir.filePath(file), options, &error), qPrintable(error));
    // The checks go by the lower-case extension.
    const QString lower = dir.filePath(file.toLower());
    if (lower != dir.filePath(file))
        QVERIFY(QFile::rename(dir.filePath(file), lower));
    const QString problem = checkChartFile(lower, paper);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestChart::pngLeavesTheMarginsEmpty_data() {
    QTest::addColumn<ChordTable>("table");
    QTest::addColumn<ChartOptions::Paper>("paper");
    QTest::newRow("every kind, A4") << mixedTable() << ChartOptions::Paper::A4;
    QTest::newRow("32 off the pad, A4") << offPadTable() << ChartOptions::Paper::A4;
    QTest::newRow("32 off the pad, Letter") << offPadTable() << ChartOptions::Paper::Letter;
}

// Nothing runs off the page: a band along every edge stays white, while
// the page itself is drawn on.
void TestChart::pngLeavesTheMarginsEmpty() {
    QFETCH(ChordTable, table);
    QFETCH(ChartOptions::Paper, paper);
    QTemporaryDir dir;
    ChartOptions options;
    options.paper = paper;
    const QImage image =
        QImage::fromData(chartBytes(dir, table, QStringLiteral("c.png"), options), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    const int band = 30; // pixels, 5 mm at 150 dpi
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool inBand =
                x < band || y < band || x >= image.width() - band || y >= image.height() - band;
            if (inBand && line[x] != qRgb(255, 255, 255))
                QFAIL(qPrintable(QStringLiteral("drawn at the edge, pixel %1, %2").arg(x).arg(y)));
            if (qGray(line[x]) < 128)
                ++dark;
        }
    }
    QVERIFY(dark > 10000);
}

// Text in the PDF is real text in an embedded font with a map back to
// Unicode, so that it can be selected and searched.
void TestChart::pdfEmbedsSelectableText() {
    QTemporaryDir dir;
    const QByteArray pdf = chartBytes(dir, mixedTable(), QStringLiteral("c.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("/FontFile2"));
    QVERIFY(pdf.contains("/ToUnicode"));
}

void TestChart::failuresLeaveNoFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::newRow("other extension") << "chart.txt"
                                     << ".svg, .pdf or .png";
    QTest::newRow("no extension") << "chart"
                                  << ".svg, .pdf or .png";
    QTest::newRow("extension in the middle") << "chart.svg.bak"
                                             << ".svg, .pdf or .png";
    QTest::newRow("missing folder") << "missing/chart.svg"
                                    << "cannot write";
}

void TestChart::failuresLeaveNoFile() {
    QFETCH(QString, file);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QString message;
    QVERIFY(!writeChart(mixedTable(), dir.filePath(file), ChartOptions(), &message));
    QVERIFY2(message.contains(error), qPrintable(message));
    QVERIFY(!QFile::exists(dir.filePath(file)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestChart::chartReplacesAnOlderFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a chart");
    }
    QString error;
    QVERIFY2(writeChart(mixedTable(), path, ChartOptions(), &error), qPrintable(error));
    const QString problem = checkChartFile(path, ChartOptions::Paper::A4);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

#ifdef Q_OS_UNIX

void TestChart::chartRefusesWhatMustNotBeReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::newRow("named pipe") << "fifo"
                                << "named pipe";
    QTest::newRow("symbolic link loop") << "loop"
                                        << "symbolic link loop";
    QTest::newRow("read-only file") << "read-only"
                                    << "read-only";
    QTest::newRow("link to a character device") << "device"
                                                << "character device";
}

// A chart goes through the checked save: a named pipe, a link loop, a
// read-only file and a device are left exactly as they were, and the
// message names the cause.
void TestChart::chartRefusesWhatMustNotBeReplaced() {
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    const QByteArray native = QFile::encodeName(path);
    struct stat before {};
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    } else if (kind == u"loop") {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("other.svg")), path));
        QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("other.svg"))));
    } else if (kind == u"read-only") {
        chordmap::testing::writeAll(path, "old chart");
        setMode(path, 0444);
    } else {
        if (::geteuid() != 0)
            QSKIP("device nodes can only be made as root");
        const QString node = dir.filePath(QStringLiteral("null"));
        QCOMPARE(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        QVERIFY(QFile::link(node, path));
    }
    QCOMPARE(::lstat(native.constData(), &before), 0);

    QString error;
    QVERIFY(!writeChart(mixedTable(), path, ChartOptions(), &error));
    QVERIFY2(error.contains(cause), qPrintable(error));
    QVERIFY2(error.contains(path), qPrintable(error));
    struct stat after {};
    QCOMPARE(::lstat(native.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    if (kind == u"read-only")
        QCOMPARE(readAll(path), QByteArray("old chart"));
    if (kind == u"device") {
        struct stat node {};
        QCOMPARE(::stat(native.constData(), &node), 0);
        QVERIFY(S_ISCHR(node.st_mode));
    }
}

// A chart written to a link replaces the file the link leads to; the link
// stays a link.
void TestChart::chartWritesThroughASymlink() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.svg"));
    const QString link = dir.filePath(QStringLiteral("chart.svg"));
    chordmap::testing::writeAll(target, "old chart");
    QVERIFY(QFile::link(target, link));
    QString error;
    QVERIFY2(writeChart(mixedTable(), link, ChartOptions(), &error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    const QString problem = checkChartFile(target, ChartOptions::Paper::A4);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The new chart keeps the old file's permission bits, and as root its
// owner and group too.
void TestChart::chartKeepsOwnerAndMode() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    chordmap::testing::writeAll(path, "old chart");
    const bool root = ::geteuid() == 0;
    const struct passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
    const struct group* nogroup = root ? ::getgrnam("nogroup") : nullptr;
    if (nobody && nogroup)
        QCOMPARE(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nogroup->gr_gid), 0);
    setMode(path, root ? 02664 : 0664);
    QString error;
    QVERIFY2(writeChart(mixedTable(), path, ChartOptions(), &error), qPrintable(error));
    QCOMPARE(modeOf(path), mode_t(root ? 02664 : 0664));
    if (nobody && nogroup) {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_uid, nobody->pw_uid);
        QCOMPARE(st.st_gid, nogroup->gr_gid);
    } else {
        qInfo("owner and group are kept only where this user may give them: run as root to see");
    }
    const QString problem = checkChartFile(path, ChartOptions::Paper::A4);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A write that the system refuses halfway (here past a file-size limit,
// as on a full disk) names the system's reason and keeps the old chart.
void TestChart::fullDiskNamesTheCause() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    chordmap::testing::writeAll(path, "old chart");
    QString error;
    {
        const chordmap::testing::FileSizeLimit limit(4096);
        QVERIFY(!writeChart(fullTable(), path, ChartOptions(), &error));
    }
    QVERIFY2(error.contains(QLatin1String("File too large")), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("old chart"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("chart.svg")});
}

#endif // Q_OS_UNIX

void TestChart::commandWritesEachFormat_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<ChartOptions::Paper>("paper");
    QTest::newRow("svg") << "out.svg" << QStringList() << ChartOptions::Paper::A4;
    QTest::newRow("pdf") << "out.pdf" << QStringList() << ChartOptions::Paper::A4;
    QTest::newRow("png") << "out.png" << QStringList() << ChartOptions::Paper::A4;
    QTest::newRow("pdf, letter") << "out.pdf" << QStringList{"--paper", "letter"}
                                 << ChartOptions::Paper::Letter;
    QTest::newRow("png, letter") << "out.png" << QStringList{"--paper", "letter"}
                                 << ChartOptions::Paper::Letter;
    QTest::newRow("svg, title") << "out.svg" << QStringList{"--title", "Layout of mine"}
                                << ChartOptions::Paper::A4;
}

void TestChart::commandWritesEachFormat() {
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(ChartOptions::Paper, paper);
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("table.cbt"));
    {
        QFile f(table);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tableBytes(mixedTable()));
    }
    const QString out = dir.filePath(file);
    const ToolRun run = runTool(QStringList{"chart", table, "-o", out} + options);
    QVERIFY2(run.finished, "chordmap-table did not finish");
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString problem = checkChartFile(out, paper);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const qsizetype title = options.indexOf(QStringLiteral("--title"));
    if (title >= 0) {
        QString error;
        QCOMPARE(countTexts(svgTexts(readAll(out), &error)).value(options[title + 1]), 1);
    }
}

void TestChart::commandRejectsABadExtension() {
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("table.cbt"));
    {
        QFile f(table);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tableBytes(mixedTable()));
    }
    const QString out = dir.filePath(QStringLiteral("out.jpg"));
    const ToolRun run = runTool({QStringLiteral("chart"), table, QStringLiteral("-o"), out});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("chordmap-table: "), run.err.constData());
    QVERIFY(!QFile::exists(out));
}

// Row 0, what Test types while Shift is lit, has a pad of its own: the
// fourth, at the right.
void TestChart::shiftedTestRowHasAPad() {
    QTemporaryDir dir;
    QString error;
    const QList<SvgText> texts =
        svgTexts(chartBytes(dir, fullTable(), QStringLiteral("c.svg")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const ChartLayout layout = layoutChart(chartPageSize(ChartOptions::Paper::A4), 0);
    const PadPlaces& pad = layout.pads[3];
    QCOMPARE(kPadRows[3], 0);
    for (const auto& [symbol, key] :
         {std::pair{QStringLiteral("!"), 0}, std::pair{QStringLiteral("@"), 1},
          std::pair{QStringLiteral("#"), 2}}) {
        bool onPad = false;
        for (const SvgText& t : texts)
            onPad = onPad || (t.text == symbol && pad.keys[key].contains(t.at));
        QVERIFY2(onPad, qPrintable(symbol + " is not on key " + QString::number(key) +
                                   " of the fourth pad"));
    }
}

// Every key of every pad carries its number, inside the key.
void TestChart::padsShowKeyNumbers() {
    QTemporaryDir dir;
    QString error;
    const QList<SvgText> texts =
        svgTexts(chartBytes(dir, fullTable(), QStringLiteral("c.svg")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const ChartLayout layout = layoutChart(chartPageSize(ChartOptions::Paper::A4), 0);
    for (int p = 0; p < kChartPads; ++p) {
        for (int k = 0; k < kPadKeys; ++k) {
            bool found = false;
            for (const SvgText& t : texts)
                // The SVG keeps positions to a few digits only.
                found =
                    found || (t.text == QString::number(k) &&
                              layout.pads[p].keyNumbers[k].adjusted(-0.1, 0, 0, 0).contains(t.at));
            QVERIFY2(found, qPrintable(QStringLiteral("pad %1 lacks key number %2").arg(p).arg(k)));
        }
    }
}

void TestChart::legendExplainsTheLabels() {
    QTemporaryDir dir;
    QString error;
    const QList<SvgText> texts =
        svgTexts(chartBytes(dir, fullTable(), QStringLiteral("c.svg")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList legend;
    for (const SvgText& t : texts) {
        if (t.text.startsWith(QLatin1String("name on a")) ||
            t.text.startsWith(QLatin1String("small number")))
            legend << t.text;
    }
    // Whole, not cut short for want of room.
    QCOMPARE(legend, (QStringList{"small number: the key's number, 0\u201315",
                                  "name on a grey bar: the chord of the two keys it joins",
                                  "name on a blue badge: the chord of the four keys around it"}));
}

void TestChart::noTextUnderEightPoints_data() {
    QTest::addColumn<ChordTable>("table");
    QTest::addColumn<ChartOptions::Paper>("paper");
    QTest::newRow("full, A4") << fullTable() << ChartOptions::Paper::A4;
    QTest::newRow("full, Letter") << fullTable() << ChartOptions::Paper::Letter;
    QTest::newRow("every kind of slot") << mixedTable() << ChartOptions::Paper::A4;
    QTest::newRow("nothing on the pad") << offPadTable() << ChartOptions::Paper::Letter;
}

// Read at arm's length: every text of the SVG is at least 8 pt (one SVG
// unit is one point), and the grids' squares are at least 3 mm.
void TestChart::noTextUnderEightPoints() {
    QFETCH(ChordTable, table);
    QFETCH(ChartOptions::Paper, paper);
    QTemporaryDir dir;
    ChartOptions options;
    options.paper = paper;
    const QByteArray svg = chartBytes(dir, table, QStringLiteral("c.svg"), options);
    QVERIFY(!svg.isEmpty());
    const qreal smallest = smallestFontSize(svg);
    QVERIFY2(smallest >= kSmallestFont - 1e-9, qPrintable(QString::number(smallest)));
    const ChartLayout layout = layoutChart(chartPageSize(paper), kSlotCount, kSlotCount);
    const qreal threeMillimetres = 3 / 25.4 * 72;
    QVERIFY(layout.cards[0].grid.square >= threeMillimetres);
}

void TestChart::layoutUsesThePage_data() {
    QTest::addColumn<ChartOptions::Paper>("paper");
    QTest::addColumn<int>("offPad");
    QTest::newRow("A4, all on the pads") << ChartOptions::Paper::A4 << 0;
    QTest::newRow("Letter, all on the pads") << ChartOptions::Paper::Letter << 0;
    QTest::newRow("A4, 8 off the pad") << ChartOptions::Paper::A4 << 8;
}

// Less than a tenth of the page's height stays empty above the footer.
void TestChart::layoutUsesThePage() {
    QFETCH(ChartOptions::Paper, paper);
    QFETCH(int, offPad);
    const QSizeF page = chartPageSize(paper);
    const ChartLayout layout = layoutChart(page, offPad);
    qreal lowest = layout.offPadNone.bottom();
    for (const OffPadEntry& entry : layout.offPad)
        lowest = std::max(lowest, entry.keys.bottom());
    QVERIFY2(layout.footer.top() - lowest < page.height() / 10,
             qPrintable(QString::number(layout.footer.top() - lowest)));
}

// A name that its card cuts short appears whole once, in the list of long
// names, after its slot and row.
void TestChart::longNamesAreListedWhole() {
    const QString first = QStringLiteral("Backspace-and-more");
    const QString second = QStringLiteral("Ctrl+Alt+Delete");
    const ChordTable table = tableOf({chordOf({0}), chordOf({0, 15})},
                                     {first + "\tB\t\t", QStringLiteral("x\ty\tz\t") + second});
    QTemporaryDir dir;
    QString error;
    const QHash<QString, int> found =
        countTexts(svgTexts(chartBytes(dir, table, QStringLiteral("c.svg")), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(found.value(first), 1);
    QCOMPARE(found.value(second), 1);
    QCOMPARE(found.value(QStringLiteral("slot 0, row 3:")), 1);
    QCOMPARE(found.value(QStringLiteral("slot 1, row 0:")), 1);
    QCOMPARE(found.value(QStringLiteral("Long names")), 1);
    // Names that fit their cards are not listed.
    QCOMPARE(found.value(QStringLiteral("slot 0, row 2:")), 0);
}

// When there are more long names than lines left on the page, the list
// says how many it leaves out; none is drawn twice.
void TestChart::longNamesBeyondThePageAreCounted() {
    QStringList patterns;
    QStringList names;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        patterns << keyChord(slot % kPadKeys);
        names << QStringLiteral("long name %1 row 3\tlong name %1 row 2\tlong name %1 row 1\t"
                                "long name %1 row 0")
                     .arg(slot, 2, 10, QLatin1Char('0'));
    }
    QTemporaryDir dir;
    QString error;
    const QList<SvgText> texts =
        svgTexts(chartBytes(dir, tableOf(patterns, names), QStringLiteral("c.svg")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    int listed = 0;
    int leftOut = -1;
    static const QRegularExpression note(QStringLiteral("left out for want of room: (\\d+)$"));
    for (const SvgText& t : texts) {
        if (t.text.startsWith(QLatin1String("long name ")) && !t.text.endsWith(kEllipsis))
            ++listed;
        if (const QRegularExpressionMatch m = note.match(t.text); m.hasMatch())
            leftOut = m.captured(1).toInt();
    }
    QVERIFY(listed > 0);
    QCOMPARE(listed + leftOut, kSlotCount * kNameRows);
}

void TestChart::fullTableSvgIsSmall_data() {
    QTest::addColumn<ChordTable>("table");
    QTest::newRow("full table") << fullTable();
    QTest::newRow("every kind of slot") << mixedTable();
    QTest::newRow("nothing on the pad") << offPadTable();
}

// A full table's SVG stays under 150 KB: the drawing is grouped by style,
// not one group per item.
void TestChart::fullTableSvgIsSmall() {
    QFETCH(ChordTable, table);
    QTemporaryDir dir;
    const QByteArray svg = chartBytes(dir, table, QStringLiteral("c.svg"));
    QVERIFY(!svg.isEmpty());
    QVERIFY2(svg.size() < 150 * 1024, qPrintable(QString::number(svg.size())));
    QVERIFY2(svg.count("<g") < 100, qPrintable(QString::number(svg.count("<g"))));
}

// The footer ends in the table's file name and today's date.
void TestChart::footerNamesFileAndDate() {
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("my table.cbt"));
    chordmap::testing::writeAll(table, tableBytes(fullTable()));
    const QString out = dir.filePath(QStringLiteral("out.svg"));
    const QDate before = QDate::currentDate();
    const ToolRun run = runTool({QStringLiteral("chart"), table, QStringLiteral("-o"), out});
    const QDate after = QDate::currentDate();
    QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
    QString error;
    const QHash<QString, int> found = countTexts(svgTexts(readAll(out), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString footer = QStringLiteral("my table.cbt \u00b7 ");
    QVERIFY(found.value(footer + before.toString(Qt::ISODate)) == 1 ||
            found.value(footer + after.toString(Qt::ISODate)) == 1);
}

// A table read from standard input is named so in the footer.
void TestChart::footerNamesStandardInput() {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.svg"));
    QProcess process;
    process.start(QStringLiteral(CHORDMAP_TABLE_EXE),
                  {QStringLiteral("chart"), QStringLiteral("-"), QStringLiteral("-o"), out,
                   QStringLiteral("--no-date")});
    process.write(tableBytes(fullTable()));
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QString error;
    QCOMPARE(countTexts(svgTexts(readAll(out), &error)).value(QStringLiteral("standard input")), 1);
}

void TestChart::noDateGivesTheSameChart_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("svg") << "out.svg";
    QTest::newRow("png") << "out.png";
}

// With --no-date the footer holds the file name only, and two runs write
// the same bytes.
void TestChart::noDateGivesTheSameChart() {
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("table.cbt"));
    chordmap::testing::writeAll(table, tableBytes(fullTable()));
    QByteArray previous;
    for (int run = 0; run < 2; ++run) {
        const QString out = dir.filePath(QString::number(run) + file);
        const ToolRun tool = runTool({QStringLiteral("chart"), table, QStringLiteral("-o"), out,
                                      QStringLiteral("--no-date")});
        QVERIFY2(tool.finished && tool.exitCode == 0, tool.err.constData());
        const QByteArray bytes = readAll(out);
        QVERIFY(!bytes.isEmpty());
        if (run == 1)
            QVERIFY(bytes == previous);
        previous = bytes;
    }
    if (!file.endsWith(QLatin1String(".svg")))
        return;
    QString error;
    const QList<SvgText> texts = svgTexts(previous, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    static const QRegularExpression date(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"));
    bool footer = false;
    for (const SvgText& t : texts) {
        QVERIFY2(!date.match(t.text).hasMatch(), qPrintable(t.text));
        footer = footer || t.text == u"table.cbt";
    }
    QVERIFY(footer);
}

void TestChart::markupInTitleStaysText_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("documentTitle");
    QTest::newRow("script") << "</title><script>x</script>"
                            << "</title><script>x</script>";
    QTest::newRow("ampersand") << "A & B"
                               << "A & B";
    QTest::newRow("entity") << "&amp; &lt; &#0;"
                            << "&amp; &lt; &#0;";
    QTest::newRow("quotes") << "\"q\" 'a'"
                            << "\"q\" 'a'";
    QTest::newRow("comment and CDATA") << "<!-- x --><![CDATA[y]]>"
                                       << "<!-- x --><![CDATA[y]]>";
    QTest::newRow("escape") << QStringLiteral("\x1b]0;pwn\x07")
                            << QStringLiteral("\ufffd]0;pwn\ufffd");
}

// A title is text wherever it goes: the document's title and the heading,
// never markup of the SVG's own.
void TestChart::markupInTitleStaysText() {
    QFETCH(QString, title);
    QFETCH(QString, documentTitle);
    QTemporaryDir dir;
    ChartOptions options;
    options.title = title;
    const QByteArray svg = chartBytes(dir, mixedTable(), QStringLiteral("c.svg"), options);
    QVERIFY(!svg.isEmpty());
    QXmlStreamReader xml(svg);
    QString shownTitle;
    int titles = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        QVERIFY2(xml.name() != u"script", "a script element");
        if (xml.name() == u"title") {
            ++titles;
            shownTitle = xml.readElementText();
        }
    }
    QVERIFY(!xml.hasError());
    QCOMPARE(titles, 1);
    QCOMPARE(shownTitle, documentTitle);
    QString error;
    const QHash<QString, int> texts = countTexts(svgTexts(svg, &error));
    QCOMPARE(texts.value(documentTitle), 1);
}

// Titles and names made of every class of code point: the SVG stays
// well-formed, and what XML 1.0 cannot hold is U+FFFD.
void TestChart::everyCodePointClassGivesWellFormedSvg() {
    QString every;
    for (char16_t c = 0; c < 0x20; ++c)
        every += QChar(c);
    every += QStringLiteral("\x7f");
    for (char16_t c = 0x80; c < 0xa0; ++c)
        every += QChar(c);
    const char16_t others[] = {u'<',   u'>',   u'&',   u'"',   u'\'',  0x00a0, 0x200b, 0x202e,
                               0x2066, 0xd7ff, 0xe000, 0xfdd0, 0xfeff, 0xfffd, 0xfffe, 0xffff};
    for (char16_t c : others)
        every += QChar(c);
    every += QChar(0xd800); // a lone high surrogate
    every += u'x';
    every += QChar(0xdc00);                    // a lone low surrogate
    every += QString::fromUcs4(U"\U0001F600"); // a whole pair
    every += QString::fromUcs4(U"\U0001FFFE"); // a noncharacter XML allows
    every += QChar(0xdc00);
    every += QChar(0xd800); // a pair the wrong way round

    // Names are set directly: a line of a table file could not hold an LF.
    ChordTable table = tableOf(
        {chordOf({0}), chordOf({0, 1}), chordOf({0, 4}), chordOf({0, 1, 4, 5}), chordOf({0, 15})},
        {});
    for (int slot = 0; slot < 4; ++slot) {
        for (int row = 0; row < kNameRows; ++row)
            table.setName(slot, row, every.mid((slot * 4 + row) * 5, 12));
    }
    table.setName(4, 3, every);
    table.setName(4, 0, every);
    QTemporaryDir dir;
    for (const QString& file : {QStringLiteral("c.svg"), QStringLiteral("c.pdf")}) {
        ChartOptions options;
        options.title = every;
        options.source = every;
        const QByteArray bytes = chartBytes(dir, table, file, options);
        QVERIFY2(!bytes.isEmpty(), qPrintable(file));
        if (!file.endsWith(QLatin1String(".svg")))
            continue;
        QXmlStreamReader xml(bytes);
        QString title;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"title")
                title = xml.readElementText();
        }
        QVERIFY(!xml.hasError());
        // Worked out by hand: TAB, LF and CR stay, the other C0 controls,
        // U+FFFE, U+FFFF and every surrogate that is not part of a pair go.
        QString expected;
        for (char16_t c = 0; c < 0x20; ++c)
            expected += (c == u'\t' || c == u'\n' || c == u'\r') ? QChar(c) : QChar(0xfffd);
        expected += QStringLiteral("\x7f");
        for (char16_t c = 0x80; c < 0xa0; ++c)
            expected += QChar(c);
        for (char16_t c : others)
            expected += (c == 0xfffe || c == 0xffff) ? QChar(0xfffd) : QChar(c);
        expected += QChar(0xfffd);
        expected += u'x';
        expected += QChar(0xfffd);
        expected += QString::fromUcs4(U"\U0001F600");
        expected += QString::fromUcs4(U"\U0001FFFE");
        expected += QChar(0xfffd);
        expected += QChar(0xfffd);
        // XML reads a CR LF, or a lone CR, as LF.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QCOMPARE(title, expected);
    }
}

void TestChart::compactSvgDrawsTheSame_data() {
    QTest::addColumn<ChordTable>("table");
    QTest::newRow("full table") << fullTable();
    QTest::newRow("every kind of slot") << mixedTable();
    QTest::newRow("nothing on the pad") << offPadTable();
}

// The rewritten SVG draws exactly what the generator's own did, pixel for
// pixel, in a fraction of the size.
void TestChart::compactSvgDrawsTheSame() {
    QFETCH(ChordTable, table);
    const QSizeF page = chartPageSize(ChartOptions::Paper::A4);
    QByteArray raw;
    {
        QBuffer buffer(&raw);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(72);
        generator.setSize(page.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), page));
        QPainter painter(&generator);
        paintChart(painter, table, ChartOptions(), page);
    }
    const std::optional<QByteArray> compact = compactSvg(raw, QStringLiteral("t"), QString());
    QVERIFY(compact);
    QVERIFY(compact->size() < raw.size() / 2);
    auto render = [&](const QByteArray& svg) {
        QSvgRenderer renderer(svg);
        QImage image((page * 2).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    };
    const QImage before = render(raw);
    const QImage after = render(*compact);
    QVERIFY(!before.isNull());
    QVERIFY(before == after);
}

// Neighbouring groups become one only when their styles are the same; a
// transform that moves anything stays.
void TestChart::compactSvgMergesOnlyEqualGroups() {
    // clang-format off
    const QByteArray svg = R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
<title>old</title><desc>old</desc>
<g fill="none" stroke="black">
<g fill="#ff0000" stroke="none" transform="matrix(1,0,0,1,0,0)"><rect x="0" y="0" width="1" height="1"/></g>
<g fill="#ff0000" stroke="none" transform="matrix(1,0,0,1,0,0)"><rect x="1" y="0" width="1" height="1"/></g>
<g fill="#00ff00" stroke="none"><rect x="2" y="0" width="1" height="1"/></g>
<g fill="#00ff00" stroke="none" transform="matrix(1,0,0,1,5,0)"><rect x="3" y="0" width="1" height="1"/></g>
<g fill="none" stroke="black"><text fill="#000000" xml:space="preserve" x="0" y="9"> a &amp; b </text></g>
</g>
</svg>)svg";
    // clang-format on
    const std::optional<QByteArray> compact =
        compactSvg(svg, QStringLiteral("A & B"), QStringLiteral("<d>"));
    QVERIFY(compact);
    const QString out = QString::fromUtf8(*compact);
    // The outer group, the two red ones as one, the two green ones apart,
    // and the text's.
    QCOMPARE(out.count(QStringLiteral("<g")), 5);
    QCOMPARE(out.count(QStringLiteral("<rect")), 4);
    QVERIFY(!out.contains(QStringLiteral("matrix(1,0,0,1,0,0)")));
    QVERIFY(out.contains(QStringLiteral("matrix(1,0,0,1,5,0)")));
    // The inner group repeats its parent's style: it keeps no attribute.
    QVERIFY(out.contains(QStringLiteral("<g>")));
    QVERIFY(out.contains(QStringLiteral("> a &amp; b </text>")));
    QVERIFY(out.contains(QStringLiteral("<title>A &amp; B</title>")));
    QVERIFY(out.contains(QStringLiteral("<desc>&lt;d&gt;</desc>")));
    QVERIFY(!out.contains(QStringLiteral("old")));
    QVERIFY(!compactSvg("<svg><g></svg>", QString(), QString()));
}

int main(int argc, char** argv) {
    chordmap::testing::prepareTestEnvironment();
    QGuiApplication app(argc, argv);
    TestChart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chart.moc"
