// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the trainer's window on their own: what a screen reader
// gets from its labels, the hint pads, the heat map's shades, the sorting of
// the table of targets and the chart of sessions.
#include "support/testmain.h"

#include "practice/window/heatmap.h"
#include "practice/window/hintpad.h"
#include "practice/window/hintview.h"
#include "practice/window/padpainter.h"
#include "practice/window/partslabel.h"
#include "practice/window/promptlabel.h"
#include "practice/window/sessionchart.h"
#include "practice/window/spokenlabel.h"
#include "practice/window/statspicture.h"
#include "practice/window/statsview.h"
#include "practice/window/targetmodel.h"

#include <limits>

#include <QAccessible>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTableView>

using namespace chordmap;

namespace {

// Each slot feeds fixed data to a widget, model or function and compares the result with values
// worked out by hand. Results are read from getters, from the description given to QAccessible,
// and from pixels of a widget rendered into an image. The three helpers here serve those slots.
// The class has no fields, so a slot shares nothing with the next. A slot whose name ends in _data
// fills the rows that Qt Test then feeds to the slot of the same name.
QString accessibleDescription(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// The widget need not be shown, as render() works on a hidden one. A new QImage holds undefined
// pixels, so it is filled first. The format has no alpha, which lets callers compare pixels with
// opaque colours exactly.
QImage grab(QWidget* widget, QSize size) {
    widget->resize(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// Dark pixels of an image of text.
int inkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y).lightness() < 100;
    }
    return n;
}

// Dark pixels of `a` with no darkish pixel of `b` within a pixel across.
int unmatchedInk(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixelColor(x, y).lightness() >= 100)
                continue;
            bool near = false;
            for (int dx = -1; dx <= 1 && !near; ++dx) {
                const int bx = x + dx;
                near = bx >= 0 && bx < b.width() && b.pixelColor(bx, y).lightness() < 160;
            }
            n += !near;
        }
    }
    return n;
}

// Every row gets the same chord, as the table tests here do not look at it. Pass std::nullopt for
// a figure the target does not have; that differs from 0, which is a value and sorts as one.
TargetRow row(const QString& name, int attempts, int misses, std::optional<double> ms,
              std::optional<double> confidence) {
    TargetRow r;
    r.name = name;
    r.chord = QStringLiteral("1000000000000000");
    r.attempts = attempts;
    r.misses = misses;
    r.medianMs = ms;
    r.confidence = confidence;
    return r;
}

} // namespace

class tst_PracticeWindowParts : public QObject {
    Q_OBJECT

private slots:
    void spokenLabelGivesItsTextToScreenReaders() {
        SpokenLabel label(QStringLiteral("Target"));
        label.setSpokenText(QStringLiteral("e"));
        // Fetched once and read again after the second setSpokenText(), so the description must
        // follow later changes of the label.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Target"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("e"));
        // A lone blank tells a listener nothing, so the second argument replaces it in the
        // description while the visible text stays a blank.
        label.setSpokenText(QStringLiteral(" "), QStringLiteral("Space"));
        QCOMPARE(label.text(), QStringLiteral(" "));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Space"));
    }

    void spokenChord_data() {
        QTest::addColumn<QString>("chord");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one key") << "0100000000000000"
                                 << "key 1";
        QTest::newRow("pair") << "1000010000000000"
                              << "keys 0+5";
        QTest::newRow("last key") << "0000000000000001"
                                  << "key 15";
        QTest::newRow("no key") << "0000000000000000"
                                << "";
        QTest::newRow("short pattern") << "11"
                                       << "keys 0+1";
    }
    void spokenChord() {
        QFETCH(QString, chord);
        QFETCH(QString, spoken);
        QCOMPARE(chordmap::spokenChord(chord), spoken);
    }

    // The keys of the chord are dark, the others keep the chart's key colour.
    void hintPadDrawsTheChordsKeysDark() {
        HintPad pad;
        pad.setChord(QStringLiteral("1000000000000001"));
        const QSize size(300, 260);
        const QImage image = grab(&pad, size);
        // Works out the layout again from the full widget area, so the sampled points are right
        // only while HintPad fits its pad to that same rectangle.
        const PadShape shape = fitPad(QRectF(QPointF(0, 0), QSizeF(size)));
        auto at = [&](int k) { return image.pixelColor(shape.grid.key(k).center().toPoint()); };
        QCOMPARE(at(0), padstyle::kInk);
        QCOMPARE(at(15), padstyle::kInk);
        QCOMPARE(at(5), padstyle::kKeyFill);
        QCOMPARE(accessibleDescription(&pad), QStringLiteral("keys 0+15"));
    }

    // The pad copies each key's drawing; it must look like the pad drawn
    // key by key, also at sizes whose keys would fall between pixels.
    void hintPadLooksAsDrawnKeyByKey_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("chord");
        QTest::newRow("small") << QSize(120, 100) << QStringLiteral("1000010000100001");
        QTest::newRow("odd") << QSize(333, 271) << QStringLiteral("0110000000000110");
        QTest::newRow("large") << QSize(640, 560) << QStringLiteral("1111000000000000");
    }
    void hintPadLooksAsDrawnKeyByKey() {
        QFETCH(QSize, size);
        QFETCH(QString, chord);
        HintPad pad;
        pad.setChord(chord);
        const QImage copied = grab(&pad, size);
        QWidget blank; // the same background under the keys
        QImage drawn = grab(&blank, size);
        {
            QPainter painter(&drawn);
            const PadShape shape = snappedToPixels(fitPad(QRectF(QPointF(0, 0), QSizeF(size))));
            paintPadPanel(painter, shape);
            for (int k = 0; k < 16; ++k)
                paintPadKey(painter, shape, k,
                            chord[k] == QLatin1Char('1') ? padstyle::kInk : padstyle::kKeyFill);
        }
        // Edges may differ by a shade where a key sits between pixels;
        // a key out of place or of the wrong colour differs by far more.
        int far = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor a = copied.pixelColor(x, y);
                const QColor b = drawn.pixelColor(x, y);
                const int d =
                    std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
                if (d > 64)
                    ++far;
            }
        }
        QVERIFY2(far < size.width() * size.height() / 500,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(far)));
    }

    // The prompt paints a picture of its text; it must look as a label
    // painting the text itself, in the prompt's large bold font.
    void promptLooksAsALabel_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << QStringLiteral("e");
        QTest::newRow("capital") << QStringLiteral("W");
        QTest::newRow("two lines") << QStringLiteral("Shift+\nSpace");
        QTest::newRow("name") << QStringLiteral("Shift+Space");
    }
    void promptLooksAsALabel() {
        QFETCH(QString, text);
        PromptLabel prompt(QStringLiteral("Target"));
        SpokenLabel label(QStringLiteral("Target"));
        for (QLabel* l : {static_cast<QLabel*>(&prompt), static_cast<QLabel*>(&label)}) {
            QFont big = l->font();
            big.setPointSizeF(big.pointSizeF() * 6);
            big.setBold(true);
            l->setFont(big);
            l->setAlignment(Qt::AlignCenter);
            l->setText(text);
        }
        const QSize size(700, 260);
        const QImage drawn = grab(&label, size);
        QCOMPARE(grab(&prompt, size), drawn); // the first time painted as a label
        QCOMPARE(prompt.keptPictures(), 0);
        const QImage copied = grab(&prompt, size);
        QCOMPARE(prompt.keptPictures(), 1);
        int ink = 0;
        int far = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor a = copied.pixelColor(x, y);
                const QColor b = drawn.pixelColor(x, y);
                if (b.lightness() < 100)
                    ++ink;
                if (std::abs(a.lightness() - b.lightness()) > 96)
                    ++far;
            }
        }
        QVERIFY(ink > 100); // the text is there to compare
        QVERIFY2(far < ink / 20,
                 qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(far).arg(ink)));
    }

    // A text shown again is copied from its picture; rich text is painted
    // as a label paints it.
    void promptKeepsOnePicturePerText() {
        PromptLabel prompt(QStringLiteral("Target"));
        const QSize size(300, 120);
        for (const char* text : {"a", "b", "a", "b", "c", "a"}) {
            prompt.setText(QString::fromLatin1(text));
            grab(&prompt, size);
        }
        QCOMPARE(prompt.keptPictures(), 2); // "c" was seen once only
        QFont bigger = prompt.font();
        bigger.setPointSizeF(bigger.pointSizeF() * 2);
        prompt.setFont(bigger);
        grab(&prompt, size);
        grab(&prompt, size);
        QCOMPARE(prompt.keptPictures(), 1); // drawn anew in the new font
        prompt.setTextFormat(Qt::RichText);
        prompt.setText(QStringLiteral("<u>x</u>"));
        const QImage rich = grab(&prompt, size);
        QCOMPARE(prompt.keptPictures(), 1);
        bool inked = false;
        for (int y = 0; y < size.height() && !inked; ++y) {
            for (int x = 0; x < size.width() && !inked; ++x)
                inked = rich.pixelColor(x, y).lightness() < 100;
        }
        QVERIFY(inked);
    }

    void partsFlowIntoLines_data() {
        QTest::addColumn<QList<qreal>>("widths");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QList<QList<int>>>("lines");
        // The separator is 10 wide throughout.
        QTest::newRow("one line") << QList<qreal>{30, 30, 30} << qreal(110)
                                  << QList<QList<int>>{{0, 1, 2}};
        QTest::newRow("exactly full")
            << QList<qreal>{50, 50} << qreal(110) << QList<QList<int>>{{0, 1}};
        QTest::newRow("two lines")
            << QList<qreal>{60, 30, 50, 40} << qreal(100) << QList<QList<int>>{{0, 1}, {2, 3}};
        QTest::newRow("one per line")
            << QList<qreal>{80, 80, 80} << qreal(100) << QList<QList<int>>{{0}, {1}, {2}};
        QTest::newRow("a part too wide")
            << QList<qreal>{30, 120} << qreal(100) << QList<QList<int>>{};
    }
    void partsFlowIntoLines() {
        QFETCH(QList<qreal>, widths);
        QFETCH(qreal, width);
        QFETCH(QList<QList<int>>, lines);
        QCOMPARE(flowPieces(widths, 10, width), lines);
    }

    // Only a word that is new is drawn anew; the line still reads as a
    // label would paint it.
    void partsLabelLaysOutOnlyNewParts() {
        PartsLabel line(QStringLiteral("Next unlock"), 2);
        line.setAlignment(Qt::AlignCenter);
        line.setWordWrap(true);
        const QString before = QStringLiteral("Next: s, once these are known: e: 5 more tries "
                                              "\u00b7 t: 4 more tries \u00b7 a: 2 more tries");
        const QString after = QStringLiteral("Next: s, once these are known: e: 5 more tries "
                                             "\u00b7 t: 3 more tries \u00b7 a: 2 more tries");
        const QSize size(900, 60);
        SpokenLabel label(QStringLiteral("Next unlock"));
        label.setAlignment(Qt::AlignCenter);
        label.setWordWrap(true);
        label.setText(before);
        line.setText(before);
        // New words: painted as the label paints them.
        QCOMPARE(grab(&line, size), grab(&label, size));
        const int known = line.keptWords();
        line.setText(after);
        label.setText(after);
        QCOMPARE(grab(&line, size), grab(&label, size)); // "3" is new
        QCOMPARE(line.keptWords(), known + 1);
        // Every word seen: set from the kept pictures.
        const QImage parts = grab(&line, size);
        QCOMPARE(line.keptWords(), known + 1);
        const QImage whole = grab(&label, size);
        // The words stand on whole pixels, so an edge may fall a pixel
        // aside; a word out of place or missing misses by far more.
        QVERIFY(inkPixels(whole) > 100);
        QVERIFY2(unmatchedInk(whole, parts) < inkPixels(whole) / 50,
                 qPrintable(QString::number(unmatchedInk(whole, parts))));
        QVERIFY2(unmatchedInk(parts, whole) < inkPixels(parts) / 50,
                 qPrintable(QString::number(unmatchedInk(parts, whole))));
    }

    // Hundreds of words come and go (counts, times): the label keeps up,
    // and drops what it kept once there are too many.
    void partsLabelTakesManyWords() {
        PartsLabel line(QStringLiteral("Speed and accuracy"), 2);
        const QSize size(2000, 60);
        for (int round = 0; round < 60; ++round) {
            QStringList parts;
            for (int p = 0; p < 4; ++p)
                parts << QStringLiteral("%1 of %2 words").arg(round * 37 + p).arg(round * 53 + p);
            line.setText(parts.join(QStringLiteral(" \u00b7 ")));
            grab(&line, size);
            grab(&line, size);
        }
        QVERIFY(line.keptWords() > 100);
        QVERIFY(line.keptWords() <= 1024 + 20);
    }

    // Parts that need more lines than the label has are painted as a
    // label paints them (here wrapped at every space), rather than cut off.
    void partsLabelTooLongIsPaintedAsALabel() {
        PartsLabel line(QStringLiteral("Next unlock"), 2);
        line.setAlignment(Qt::AlignCenter);
        line.setWordWrap(true);
        line.setText(
            QStringLiteral("a long part that needs a line of its own \u00b7 and another long "
                           "part of its own \u00b7 and a third long part of its own"));
        SpokenLabel label(QStringLiteral("Next unlock"));
        label.setAlignment(Qt::AlignCenter);
        label.setWordWrap(true);
        label.setText(line.text());
        const QSize size(260, 80);
        QCOMPARE(grab(&line, size), grab(&label, size));
    }

    void padKeepsTheChartsProportions() {
        const PadShape shape = fitPad(QRectF(0, 0, 400, 400));
        const padstyle::PadGrid& g = shape.grid;
        QCOMPARE(g.columnGap, padstyle::kGapToKey * g.keyWidth);
        // The small tolerance absorbs rounding when the height sits exactly at the limit.
        QVERIFY(g.keyHeight <= padstyle::kMaxKeyAspect * g.keyWidth + 1e-9);
        // Grid inside panel, panel inside the given area: together these keep the keys from being
        // cut off.
        QVERIFY(shape.panel.contains(g.bounds()));
        QVERIFY(QRectF(0, 0, 400, 400).contains(shape.panel));
    }

    void hintSaysShiftThenForRowZero() {
        HintView hint;
        hint.show();
        hint.setHint(QStringLiteral("0100000000000000"), true, QStringLiteral("0000000000001000"));
        // Each pad has its words over it.
        QCOMPARE(hint.shiftWords()->text(), QStringLiteral("Shift (key 12)"));
        QVERIFY(hint.shiftWords()->isVisible());
        QCOMPARE(hint.words()->text(), QStringLiteral("then key 1"));
        QCOMPARE(hint.words()->accessibleDescription(),
                 QStringLiteral("Shift (key 12), then key 1"));
        QVERIFY(hint.shiftPad()->isVisible());
        QCOMPARE(hint.shiftPad()->chord(), QStringLiteral("0000000000001000"));
        QCOMPARE(hint.pad()->chord(), QStringLiteral("0100000000000000"));

        hint.setHint(QStringLiteral("0010000000000000"), false, QStringLiteral("0000000000001000"));
        QVERIFY(!hint.shiftPad()->isVisible());
        QVERIFY(!hint.shiftWords()->isVisible());
        QCOMPARE(hint.words()->text(), QStringLiteral("key 2"));
    }

    void heatMapShadesByShare() {
        KeyHeatMap map(QStringLiteral("Misses per key"), QColor(200, 0, 0));
        // Only keys 0 to 2 get a figure; the others stay without a share, which is not the same as
        // a share of 0.
        KeyFigures figures;
        figures[0] = {0.0, QStringLiteral("0 %")};
        figures[1] = {1.0, QStringLiteral("100 %")};
        figures[2] = {0.5, QStringLiteral("50 %")};
        map.setFigures(figures);
        QCOMPARE(map.keyColor(0), padstyle::kKeyFill);
        QCOMPARE(map.keyColor(1), QColor(200, 0, 0));
        // Asks only that a half share darkens red or green against the plain key, which leaves the
        // exact blend free to change.
        QVERIFY(map.keyColor(2).red() < padstyle::kKeyFill.red() ||
                map.keyColor(2).green() < padstyle::kKeyFill.green());
        QCOMPARE(map.keyColor(3), padstyle::kKeyFill); // no data
        // Keys without data are left out of the description.
        QCOMPARE(accessibleDescription(&map),
                 QStringLiteral("key 0: 0 %; key 1: 100 %; key 2: 50 %"));
        // What is painted is the colour reported.
        const QSize size(320, 320);
        const QImage image = grab(&map, size);
        // Must match the strip that the map keeps for its title; if that layout changes, the
        // sampled point below moves off the key.
        const int titleHeight = map.fontMetrics().height() + 4;
        const PadShape shape =
            fitPad(QRectF(0, titleHeight, size.width(), size.height() - titleHeight));
        // Four pixels in from the corner, clear of the key's edge and of any text at its centre.
        // Key 1 has the full share, so the exact colour is known.
        const QPoint corner = shape.grid.key(1).topLeft().toPoint() + QPoint(4, 4);
        QCOMPARE(image.pixelColor(corner), QColor(200, 0, 0));
    }

    void targetTableSortsByValue() {
        TargetStatsModel model;
        model.setRows({row(QStringLiteral("e"), 12, 1, 400.0, 1.2),
                       row(QStringLiteral("t"), 9, 4, 1200.0, 0.4),
                       row(QStringLiteral("a"), 0, 0, std::nullopt, std::nullopt),
                       row(QStringLiteral("o"), 30, 10, 90.0, 3.5)});
        TargetSortModel sorted;
        sorted.setSourceModel(&model);
        // Reads the names through the proxy, so they come in sorted order whichever column was
        // sorted.
        auto order = [&](int column, Qt::SortOrder o) {
            sorted.sort(column, o);
            QStringList names;
            for (int i = 0; i < sorted.rowCount(); ++i)
                names << sorted.index(i, TargetStatsModel::Target).data().toString();
            return names.join(QLatin1Char(' '));
        };
        // Numbers sort as numbers (1200 after 400); a target without the
        // figure comes last, either way.
        QCOMPARE(order(TargetStatsModel::MedianMs, Qt::AscendingOrder), QStringLiteral("o e t a"));
        // Simply reversing the ascending order would put "a" first; only the rows with a figure
        // swap places.
        QCOMPARE(order(TargetStatsModel::MedianMs, Qt::DescendingOrder), QStringLiteral("t e o a"));
        QCOMPARE(order(TargetStatsModel::Confidence, Qt::AscendingOrder),
                 QStringLiteral("t e o a"));
        QCOMPARE(order(TargetStatsModel::Confidence, Qt::DescendingOrder),
                 QStringLiteral("o e t a"));
        // Here "a" has a real 0 and comes last by value: 10, 4, 1, 0.
        QCOMPARE(order(TargetStatsModel::Misses, Qt::DescendingOrder), QStringLiteral("o t e a"));
        // Asks the source model, whose rows keep the order they were set in, so row 2 is "a". A
        // missing figure shows as a dash.
        QCOMPARE(model.index(2, TargetStatsModel::MedianMs).data().toString(),
                 QStringLiteral("\u2013"));
        QCOMPARE(model.index(1, TargetStatsModel::Confidence).data().toString(),
                 QStringLiteral("0.40"));
    }

    void recallNowIsAColumn() {
        TargetStatsModel model;
        TargetRow reviewed = row(QStringLiteral("e"), 5, 0, 300.0, 1.2);
        reviewed.recall = 0.873;
        TargetRow fading = row(QStringLiteral("t"), 5, 0, 300.0, 1.2);
        fading.recall = 0.41;
        model.setRows({reviewed, fading, row(QStringLiteral("a"), 3, 0, 500.0, 0.8)});
        QCOMPARE(model.headerData(TargetStatsModel::Recall, Qt::Horizontal).toString(),
                 QStringLiteral("Recall now"));
        QCOMPARE(model.index(0, TargetStatsModel::Recall).data().toString(),
                 QStringLiteral("87 %"));
        QCOMPARE(model.index(2, TargetStatsModel::Recall).data().toString(),
                 QStringLiteral("\u2013"));
        TargetSortModel sorted;
        sorted.setSourceModel(&model);
        sorted.sort(TargetStatsModel::Recall, Qt::AscendingOrder);
        QCOMPARE(sorted.index(0, TargetStatsModel::Target).data().toString(), QStringLiteral("t"));
        // The statistics carry it from the engine's figures.
        TargetStats s;
        s.target.name = QStringLiteral("e");
        s.retrievability = 0.5;
        QCOMPARE(statsPicture({s}, {}, 400).targets.first().recall, std::optional<double>(0.5));
    }

    void rowZeroTargetsAreMarked() {
        TargetStatsModel model;
        TargetRow r = row(QStringLiteral("E"), 1, 0, 300.0, 1.0);
        // Row zero alone brings the mark; the name in the data stays "E".
        r.row = 0;
        model.setRows({r});
        QCOMPARE(model.index(0, TargetStatsModel::Target).data().toString(),
                 QStringLiteral("E (after Shift)"));
    }

    void cpmScaleEndsOnRoundFigures_data() {
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("top");
        // With nothing to show the scale still has a height, so values can be divided by its top.
        QTest::newRow("none") << 0.0 << 50.0;
        QTest::newRow("low") << 37.0 << 50.0;
        QTest::newRow("on a step") << 150.0 << 150.0;
        // 201 goes up to 300 and not to 250, although 150 is a valid top: the steps are not 50
        // throughout.
        QTest::newRow("just over") << 201.0 << 300.0;
        QTest::newRow("fast") << 460.0 << 500.0;
    }
    void cpmScaleEndsOnRoundFigures() {
        QFETCH(double, highest);
        QFETCH(double, top);
        QCOMPARE(cpmScaleTop(highest), top);
    }

    // The chart paints its lines: the accuracy line (green) reaches the top
    // for a session with every prompt right.
    void sessionChartPaintsBothLines() {
        SessionChart chart;
        chart.setSessions({{100, 1.0}, {150, 0.5}});
        const QImage image = grab(&chart, QSize(400, 200));
        int blue = 0, green = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The comparison adds 1 or 0. Only exact matches count, so blended pixels at the
                // edges of a line are left out; the limit of 50 allows for that.
                blue += c == QColor(0x1f, 0x5f, 0xa8);
                green += c == QColor(0x2e, 0x7d, 0x32);
            }
        }
        QVERIFY(blue > 50);
        QVERIFY(green > 50);
        // The figures come from the last session in the list, not from the best or an average.
        QCOMPARE(accessibleDescription(&chart),
                 QStringLiteral("2 sessions; the last: 150 characters per minute, 50 % right"));
    }

    // Each key gathers the targets whose chord uses it: misses over
    // attempts, and the median of their median times against the target time.
    void statsPictureGathersTheTargetsOfEachKey() {
        auto stats = [](const QString& name, const QString& chord, int attempts, int misses,
                        std::optional<double> ms) {
            TargetStats s;
            s.target.name = name;
            s.target.chord = chord;
            s.attempts = attempts;
            s.misses = misses;
            s.medianMs = ms;
            return s;
        };
        // By their chords, "e" uses keys 0 and 1, "t" key 1 and "a" key 2, so key 1 is the one
        // shared by two targets.
        const QList<TargetStats> all = {
            stats(QStringLiteral("e"), QStringLiteral("1100000000000000"), 8, 2, 300.0),
            stats(QStringLiteral("t"), QStringLiteral("0100000000000000"), 2, 0, 500.0),
            stats(QStringLiteral("a"), QStringLiteral("0010000000000000"), 0, 0, std::nullopt)};
        SessionRecord session;
        session.attempts = 10;
        session.misses = 2;
        const StatsPicture picture = statsPicture(all, {session}, 400);
        // Key 0: e alone, 2 of 8; key 1: e and t, 2 of 10; key 2: never tried.
        QCOMPARE(picture.missRate[0].text, QStringLiteral("25 %"));
        // Shares are relative to the worst key: 25 % is the highest rate and gives 1.0, so 20 %
        // gives 0.20 / 0.25 = 0.8.
        QCOMPARE(picture.missRate[0].share, 1.0);
        QCOMPARE(picture.missRate[1].text, QStringLiteral("20 %"));
        QCOMPARE(*picture.missRate[1].share, 0.8);
        // No attempts means no share, rather than 0 divided by 0 or a perfect score.
        QVERIFY(!picture.missRate[2].share);
        // The median of 300 and 500 is 400, which equals the target time passed in.
        QCOMPARE(picture.medianTime[1].text, QStringLiteral("400 ms"));
        QCOMPARE(*picture.medianTime[1].share, 0.5); // the target time: half shade
        QCOMPARE(picture.medianTime[0].text, QStringLiteral("300 ms"));
        QVERIFY(!picture.medianTime[2].share);
        // No target uses key 15, so it has no data either.
        QVERIFY(!picture.missRate[15].share);
        QCOMPARE(picture.targets.size(), 3);
        QCOMPARE(picture.sessions.size(), 1);
        // (10 - 2) / 10 attempts were right.
        QCOMPARE(picture.sessions[0].accuracy, 0.8);
    }

    // Two targets on one key, each with as many attempts as an int holds:
    // their sum no longer fits, and the picture must still say 50 %.
    void statsPictureSumsHugeCountsWithoutOverflow() {
        TargetStats a;
        a.target.name = QStringLiteral("e");
        a.target.chord = QStringLiteral("1000000000000000");
        a.attempts = std::numeric_limits<int>::max();
        a.misses = std::numeric_limits<int>::max() / 2;
        TargetStats b = a;
        b.target.name = QStringLiteral("E");
        b.target.row = 0;
        b.misses = std::numeric_limits<int>::max() - a.misses;
        const StatsPicture picture = statsPicture({a, b}, {}, 400);
        QCOMPARE(picture.missRate[0].text, QStringLiteral("50 %"));
    }

    void statsViewShowsConfusions() {
        StatsView view;
        StatsPicture picture;
        picture.confusions = {{QStringLiteral("e"), QStringLiteral("r"), 3},
                              {QStringLiteral("t"), QStringLiteral("y"), 1}};
        view.showPicture(picture);
        QCOMPARE(view.confusionList()->count(), 2);
        QCOMPARE(view.confusionList()->item(0)->text(), QStringLiteral("e typed as r (3 times)"));
        QCOMPARE(view.confusionList()->item(1)->text(), QStringLiteral("t typed as y (once)"));
        // An empty picture must clear the earlier rows; otherwise item 0 would still be the first
        // confusion.
        view.showPicture({});
        QCOMPARE(view.confusionList()->item(0)->text(), QStringLiteral("No misses yet"));
    }

    // Each confusion has room for its words, also when a wider one comes
    // first after a narrower one was shown.
    void statsViewConfusionsAreNotCutOff() {
        StatsView view;
        view.resize(900, 700);
        view.show();
        StatsPicture narrow;
        narrow.confusions = {{QStringLiteral("t"), QStringLiteral("i"), 1}};
        view.showPicture(narrow);
        QCoreApplication::processEvents();
        StatsPicture wider;
        wider.confusions = {{QStringLiteral("t"), QStringLiteral("WWW"), 12},
                            {QStringLiteral("t"), QStringLiteral("i"), 1}};
        view.showPicture(wider);
        QCoreApplication::processEvents();
        QListWidget* list = view.confusionList();
        for (int i = 0; i < list->count(); ++i) {
            const int needed = list->fontMetrics().horizontalAdvance(list->item(i)->text());
            QVERIFY2(list->visualItemRect(list->item(i)).width() >= needed,
                     qPrintable(list->item(i)->text()));
        }
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included after it.
CHORDMAP_TEST_MAIN(tst_PracticeWindowParts)
#include "tst_practicewindowparts.moc"
