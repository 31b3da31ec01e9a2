// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a chart's pads, names, lists and legend with QPainter.
#include "tabletool/chartpaint.h"

#include "pad/padstyle.h"
#include "table/chords.h"
#include "table/slotuse.h"
#include "tabletool/chartlayout.h"
#include "tabletool/charttext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace chordmap {

namespace {

// A palette that prints well in black and white: marks differ by word as
// well as by colour. The pads' own colours are those of every pad.
using namespace padstyle;
const QColor kQuiet(0x6b, 0x6b, 0x6b);
const QColor kDim(0x8a, 0x8a, 0x8a);
const QColor kCardEdge(0xbd, 0xbd, 0xbd);
const QColor kUnusedEdge(0xdd, 0xdd, 0xdd);
const QColor kFaultFill(0xfb, 0xea, 0xea);
const QColor kFaultEdge(0xd4, 0x8a, 0x8a);
const QColor kFaultInk(0xb0, 0x24, 0x1c);
const QColor kInfoInk(0x4a, 0x5f, 0x8a);
const QColor kGridEdge(0x7a, 0x7a, 0x7a);

QString chartText(const char* text) {
    return QCoreApplication::translate("chordmap::Chart", text);
}

// A name cut short on its card, listed whole elsewhere on the sheet.
struct LongName {
    int slot;
    int row;
};

// How one slot's card looks.
struct CardLook {
    QString mark;
    QColor markInk = kFaultInk;
    QColor nameInk = kDim;
    QPen edge = QPen(kFaultEdge, 0.6);
    QBrush fill = QBrush(kFaultFill);
    bool typed = false;
};

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const ChordTable& table, const ChartLayout& layout)
        : m_painter(painter), m_table(table), m_layout(layout), m_fonts(painter) {}

    void paint(const ChartOptions& options, const QList<int>& offPadSlots,
               const QList<LongName>& longNames);

private:
    void paintTitle(const QString& title);
    void paintPads();
    void paintLabels(int index);
    void paintLegend();
    void paintCards();
    void paintOffPad(const QList<int>& offPadSlots);
    void paintLongNames(const QList<LongName>& longNames);
    void paintFooter(const ChartOptions& options);
    void paintGrids(const QList<QPair<MiniGrid, QString>>& grids, const QColor& ink);
    void paintHeading(const QRectF& place, const QString& heading, const QString& note);
    CardLook cardLook(int slot) const;
    qreal text(const QRectF& place, const QString& s, qreal points, const QColor& color,
               Qt::Alignment alignment = Qt::AlignLeft, bool bold = false);

    QPainter& m_painter;
    const ChordTable& m_table;
    const ChartLayout& m_layout;
    ChartFonts m_fonts;
};

qreal ChartPainter::text(const QRectF& place, const QString& s, qreal points, const QColor& color,
                         Qt::Alignment alignment, bool bold) {
    m_painter.setFont(m_fonts.font(points, bold));
    m_painter.setPen(color);
    return drawFitted(m_painter, place, s, alignment);
}

void ChartPainter::paintHeading(const QRectF& place, const QString& heading, const QString& note) {
    const qreal width = text(place, heading, m_layout.headingFont, kInk, Qt::AlignLeft, true);
    if (!note.isEmpty())
        text(place.adjusted(width + 6, 0, 0, 0), note, m_layout.smallFont, kQuiet);
}

// The squares of many grids: first every square white, then the keys of
// each chord in `ink`, so that the SVG needs two groups instead of one per
// square.
void ChartPainter::paintGrids(const QList<QPair<MiniGrid, QString>>& grids, const QColor& ink) {
    m_painter.setPen(QPen(kGridEdge, 0.4));
    m_painter.setBrush(Qt::white);
    for (const auto& [grid, chord] : grids) {
        for (int k = 0; k < kPadKeys; ++k)
            m_painter.drawRect(grid.squareRect(k));
    }
    m_painter.setBrush(ink);
    for (const auto& [grid, chord] : grids) {
        for (int k = 0; k < kPadKeys; ++k) {
            if (patternBit(chord, k))
                m_painter.drawRect(grid.squareRect(k));
        }
    }
}

const QString& padTitle(int index) {
    static const std::array<QString, kChartPads> titles = {
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "Plain")),
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "Shift")),
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "Num")),
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "Test with Shift"))};
    return titles[index];
}

// Everything of one kind on all four pads at once: the panels, the keys,
// their numbers, the names; few changes of pen and font keep the SVG small.
void ChartPainter::paintPads() {
    for (int p = 0; p < kChartPads; ++p)
        paintHeading(
            m_layout.pads[p].heading, padTitle(p),
            chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "name row %1")).arg(kPadRows[p]));
    m_painter.setPen(QPen(kPanelEdge, 0.5));
    m_painter.setBrush(kPanelFill);
    for (const PadPlaces& pad : m_layout.pads)
        m_painter.drawRoundedRect(pad.panel, kPanelRadius, kPanelRadius);
    m_painter.setPen(QPen(kKeyEdge, 0.6));
    m_painter.setBrush(kKeyFill);
    for (const PadPlaces& pad : m_layout.pads) {
        for (const QRectF& key : pad.keys)
            m_painter.drawRoundedRect(key, kKeyRadius, kKeyRadius);
    }
    m_painter.setFont(m_fonts.font(m_layout.smallFont));
    m_painter.setPen(kKeyNumberInk);
    for (const PadPlaces& pad : m_layout.pads) {
        for (int k = 0; k < kPadKeys; ++k)
            drawFitted(m_painter, pad.keyNumbers[k], QString::number(k), Qt::AlignLeft);
    }
    m_painter.setPen(kInk);
    for (int p = 0; p < kChartPads; ++p) {
        const PadPlaces& pad = m_layout.pads[p];
        const QFont keyFont = m_fonts.font(pad.keyFont);
        for (int k = 0; k < kPadKeys; ++k) {
            drawFitted(m_painter, fitName(keyFont, m_painter.device(), pad.keyNames[k],
                                          m_table.nameFor(keyChord(k), kPadRows[p]),
                                          Qt::AlignHCenter, kSmallestFont / pad.keyFont));
        }
    }
    for (int p = 0; p < kChartPads; ++p)
        paintLabels(p);
}

// The names between the keys. A pair's name sits on a grey bar that joins
// its two keys; a block's name on a blue badge with an edge, clear of the
// keys, so that a line such as "q Enter r" cannot be read as three pairs.
void ChartPainter::paintLabels(int index) {
    const PadPlaces& pad = m_layout.pads[index];
    const QFont labelFont = m_fonts.font(pad.labelFont);
    std::array<FittedName, kChordLabels> fitted;
    for (int n = 0; n < kChordLabels; ++n) {
        fitted[n] = fitName(labelFont, m_painter.device(), pad.labels[n].adjusted(0.5, 0, -0.5, 0),
                            m_table.nameFor(labelChord(n), kPadRows[index]), Qt::AlignHCenter,
                            kSmallestFont / pad.labelFont);
    }
    const qreal lineHeight = QFontMetricsF(labelFont, m_painter.device()).height();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(kBridgeFill);
    for (int n = 0; n < kFirstBlockLabel; ++n) {
        if (fitted[n].text.isEmpty())
            continue;
        const QRectF& place = pad.labels[n];
        if (n < kFirstVerticalPairLabel) {
            const qreal h = std::min(place.height(), lineHeight + 2);
            m_painter.drawRect(
                QRectF(place.left() - 1, place.center().y() - h / 2, place.width() + 2, h));
        } else {
            const qreal w = std::min(place.width(), fitted[n].width + 4);
            m_painter.drawRect(QRectF(place.center().x() - w / 2, place.top(), w, place.height()));
        }
    }
    m_painter.setPen(QPen(kCrossingEdge, 0.5));
    m_painter.setBrush(kCrossingFill);
    for (int n = kFirstBlockLabel; n < kChordLabels; ++n) {
        if (fitted[n].text.isEmpty())
            continue;
        const QRectF& place = pad.labels[n];
        const qreal h = std::min(place.height() - 1, lineHeight + 1);
        const QRectF badge(fitted[n].origin.x() - 1.5, place.center().y() - h / 2,
                           fitted[n].width + 3, h);
        m_painter.drawRoundedRect(badge & place.adjusted(0, 0.5, 0, -0.5), 2, 2);
    }
    m_painter.setPen(kInk);
    for (const FittedName& name : fitted)
        drawFitted(m_painter, name);
}

// One line under the pads that says how to read them, each part after a
// small sample of what it explains: a key number, a pair's bar, a block's
// badge.
void ChartPainter::paintLegend() {
    const QRectF& place = m_layout.legend;
    const QFont font = m_fonts.font(m_layout.smallFont);
    const QFontMetricsF metrics(font, m_painter.device());
    const qreal h = std::min(place.height(), metrics.height() + 1);
    const QString number = QStringLiteral("7");
    const QString letter = QStringLiteral("a");
    const std::array<QString, 3> samples = {number, letter, letter};
    const std::array<QString, 3> words = {
        chartText(
            QT_TRANSLATE_NOOP("chordmap::Chart", "small number: the key's number, 0\u201315")),
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart",
                                    "name on a grey bar: the chord of the two keys it joins")),
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart",
                                    "name on a blue badge: the chord of the four keys around it"))};
    std::array<QRectF, 3> swatches;
    std::array<QRectF, 3> explanations;
    qreal x = place.left();
    for (int i = 0; i < 3; ++i) {
        swatches[i] =
            QRectF(x, place.center().y() - h / 2, metrics.horizontalAdvance(samples[i]) + 6, h);
        x = swatches[i].right() + 4;
        const qreal w = std::min(metrics.horizontalAdvance(words[i]) + 1, place.right() - x);
        explanations[i] = QRectF(x, place.top(), std::max(0.0, w), place.height());
        x = explanations[i].right() + 16;
    }
    m_painter.setPen(QPen(kKeyEdge, 0.6));
    m_painter.setBrush(kKeyFill);
    m_painter.drawRoundedRect(swatches[0], 2, 2);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(kBridgeFill);
    m_painter.drawRect(swatches[1]);
    m_painter.setPen(QPen(kCrossingEdge, 0.5));
    m_painter.setBrush(kCrossingFill);
    m_painter.drawRoundedRect(swatches[2], 2, 2);
    m_painter.setFont(font);
    m_painter.setPen(kKeyNumberInk);
    drawFitted(m_painter, swatches[0], number, Qt::AlignHCenter);
    m_painter.setPen(kInk);
    drawFitted(m_painter, swatches[1], letter, Qt::AlignHCenter);
    drawFitted(m_painter, swatches[2], letter, Qt::AlignHCenter);
    m_painter.setPen(kQuiet);
    for (int i = 0; i < 3; ++i)
        drawFitted(m_painter, explanations[i], words[i], Qt::AlignLeft);
}

CardLook ChartPainter::cardLook(int slot) const {
    const QString chord = m_table.chord(slot);
    CardLook look;
    switch (slotUse(m_table, slot)) {
    case SlotUse::Typed:
        look.edge = QPen(kCardEdge, 0.5);
        look.fill = QBrush(Qt::white);
        look.nameInk = kInk;
        look.typed = true;
        if (!padShowsChord(chord)) {
            look.mark = chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "not on pad"));
            look.markInk = kInfoInk;
        }
        break;
    case SlotUse::Unused:
        look.edge = QPen(kUnusedEdge, 0.5, Qt::DashLine);
        look.fill = QBrush(Qt::white);
        look.mark = chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "unused"));
        look.markInk = kDim;
        break;
    case SlotUse::Shadowed:
        // The lower slot with the same chord is the one the chord types.
        look.mark = chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "duplicate of %1"))
                        .arg(m_table.slotOf(chord));
        break;
    case SlotUse::NoChord:
        look.mark = chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "no chord"));
        break;
    case SlotUse::BadPattern:
        look.mark = chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "bad pattern"));
        break;
    }
    return look;
}

void ChartPainter::paintCards() {
    std::array<CardLook, kSlotCount> looks;
    for (int slot = 0; slot < kSlotCount; ++slot)
        looks[slot] = cardLook(slot);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_painter.setPen(looks[slot].edge);
        m_painter.setBrush(looks[slot].fill);
        m_painter.drawRoundedRect(m_layout.cards[slot].frame, 2, 2);
    }
    QList<QPair<MiniGrid, QString>> typedGrids;
    QList<QPair<MiniGrid, QString>> otherGrids;
    for (int slot = 0; slot < kSlotCount; ++slot)
        (looks[slot].typed ? typedGrids : otherGrids)
            .append({m_layout.cards[slot].grid, m_table.chord(slot)});
    paintGrids(typedGrids, Qt::black);
    paintGrids(otherGrids, kQuiet);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotCard& card = m_layout.cards[slot];
        text(card.number, QString::number(slot), m_layout.nameFont,
             looks[slot].typed ? kInk : kQuiet, Qt::AlignLeft, true);
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
        text(m_layout.cards[slot].mark, looks[slot].mark, m_layout.smallFont, looks[slot].markInk,
             Qt::AlignRight);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int i = 0; i < kNameRows; ++i)
            text(m_layout.cards[slot].rowLabels[i], QString::number(3 - i), m_layout.smallFont,
                 kDim);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int i = 0; i < kNameRows; ++i)
            text(m_layout.cards[slot].names[i], m_table.name(slot, 3 - i), m_layout.nameFont,
                 looks[slot].nameInk);
    }
}

// The keys of `chord` by number, as the pads count them.
QString keyNumbers(const QString& chord) {
    QStringList keys;
    for (int k = 0; k < kPadKeys; ++k) {
        if (patternBit(chord, k))
            keys << QString::number(k);
    }
    return keys.join(u'+');
}

void ChartPainter::paintOffPad(const QList<int>& offPadSlots) {
    paintHeading(
        m_layout.offPadHeading,
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "Chords the pad cannot show")),
        offPadSlots.isEmpty()
            ? QString()
            : chartText(QT_TRANSLATE_NOOP("chordmap::Chart",
                                          "%1, by slot and their keys' numbers; their cards above "
                                          "hold the names"))
                  .arg(offPadSlots.size()));
    if (offPadSlots.isEmpty()) {
        text(m_layout.offPadNone,
             chartText(QT_TRANSLATE_NOOP("chordmap::Chart",
                                         "None: every chord of this table is on the pads.")),
             m_layout.smallFont, kQuiet);
        return;
    }
    const qsizetype count = std::min(offPadSlots.size(), m_layout.offPad.size());
    for (qsizetype i = 0; i < count; ++i)
        text(m_layout.offPad[i].slot,
             chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "slot %1")).arg(offPadSlots[i]),
             m_layout.smallFont, kQuiet);
    for (qsizetype i = 0; i < count; ++i)
        text(m_layout.offPad[i].keys, keyNumbers(m_table.chord(offPadSlots[i])), m_layout.smallFont,
             kInk);
}

void ChartPainter::paintLongNames(const QList<LongName>& longNames) {
    if (longNames.isEmpty() || m_layout.longNamesHeading.isEmpty())
        return;
    const qsizetype shown = std::min(longNames.size(), m_layout.longNames.size());
    QString note =
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "names cut short on their cards, in full"));
    if (shown < longNames.size())
        note += chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "; left out for want of room: %1"))
                    .arg(longNames.size() - shown);
    paintHeading(m_layout.longNamesHeading,
                 chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "Long names")), note);
    for (qsizetype i = 0; i < shown; ++i) {
        const QRectF& place = m_layout.longNames[i];
        const qreal w = text(place,
                             chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "slot %1, row %2:"))
                                 .arg(longNames[i].slot)
                                 .arg(longNames[i].row),
                             m_layout.smallFont, kQuiet);
        text(place.adjusted(w + 4, 0, 0, 0), m_table.name(longNames[i].slot, longNames[i].row),
             m_layout.nameFont, kInk);
    }
}

// The footer: how Test reads the rows, and on the right the table's file
// name and the date, when given.
void ChartPainter::paintFooter(const ChartOptions& options) {
    QStringList source;
    if (!options.source.isEmpty())
        source << QFileInfo(options.source).fileName();
    if (options.date.isValid())
        source << options.date.toString(Qt::ISODate);
    const QRectF& place = m_layout.footer;
    const qreal right = text(place, source.join(QStringLiteral(" \u00b7 ")), m_layout.smallFont,
                             kQuiet, Qt::AlignRight);
    text(place.adjusted(0, 0, -(right > 0 ? right + 16 : 0), 0),
         chartText(QT_TRANSLATE_NOOP(
             "chordmap::Chart",
             "Test types row 1, or row 0 while Shift is lit. Marked slots are never typed.")),
         m_layout.smallFont, kQuiet);
}

// The title, and on the same line how many slots the keyboard reaches.
void ChartPainter::paintTitle(const QString& title) {
    auto count = [&](std::initializer_list<SlotUse> uses) {
        int n = 0;
        for (int slot = 0; slot < kSlotCount; ++slot)
            n += std::find(uses.begin(), uses.end(), slotUse(m_table, slot)) != uses.end();
        return n;
    };
    QStringList parts = {chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "%1 slots typed"))
                             .arg(count({SlotUse::Typed}))};
    if (const int never = count({SlotUse::Shadowed, SlotUse::NoChord, SlotUse::BadPattern}))
        parts << chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "%1 never typed")).arg(never);
    if (const int unused = count({SlotUse::Unused}))
        parts << chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "%1 unused")).arg(unused);

    const QRectF& place = m_layout.title;
    // The summary stands on the title's baseline.
    const QFontMetricsF big(m_fonts.font(m_layout.titleFont, true), m_painter.device());
    const QFont small = m_fonts.font(m_layout.headingFont);
    const QFontMetricsF smallMetrics(small, m_painter.device());
    const qreal drop =
        (big.ascent() - big.descent() - smallMetrics.ascent() + smallMetrics.descent()) / 2;
    m_painter.setFont(small);
    m_painter.setPen(kQuiet);
    const QRectF summaryPlace(place.left() + place.width() / 2, place.top() + drop,
                              place.width() / 2, place.height());
    const qreal summary =
        drawFitted(m_painter, summaryPlace, parts.join(QStringLiteral(" \u00b7 ")), Qt::AlignRight);
    text(place.adjusted(0, 0, -(summary + 12), 0), title, m_layout.titleFont, kInk, Qt::AlignLeft,
         true);
}

void ChartPainter::paint(const ChartOptions& options, const QList<int>& offPadSlots,
                         const QList<LongName>& longNames) {
    m_painter.fillRect(QRectF(QPointF(0, 0), m_layout.page), Qt::white);
    paintTitle(chartTitle(options));
    paintPads();
    paintLegend();
    paintHeading(
        m_layout.slotsHeading, chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "Slots 0\u201331")),
        chartText(QT_TRANSLATE_NOOP("chordmap::Chart", "black squares are the keys of each chord; "
                                                       "its names follow by row, 3 to 0")));
    paintCards();
    paintOffPad(offPadSlots);
    paintLongNames(longNames);
    paintFooter(options);
}

// The names that their card cannot show whole, slot by slot, row 3 first.
QList<LongName> longNamesOf(const ChordTable& table, const ChartLayout& layout,
                            const ChartFonts& fonts, const QPaintDevice* device) {
    const QFontMetricsF metrics(fonts.font(layout.nameFont), device);
    QList<LongName> names;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int i = 0; i < kNameRows; ++i) {
            const QString name = table.name(slot, 3 - i);
            if (!name.isEmpty() && !fitsWhole(metrics, name, layout.cards[slot].names[i].width()))
                names.append({slot, 3 - i});
        }
    }
    return names;
}

} // namespace

void paintChart(QPainter& painter, const ChordTable& table, const ChartOptions& options,
                QSizeF page) {
    // The typed slots whose chord has no place on the pads.
    QList<int> offPad;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slotUse(table, slot) == SlotUse::Typed && !padShowsChord(table.chord(slot)))
            offPad.append(slot);
    }
    const int offPadCount = static_cast<int>(offPad.size());
    const QList<LongName> longNames =
        longNamesOf(table, layoutChart(page, offPadCount), ChartFonts(painter), painter.device());
    const ChartLayout layout = layoutChart(page, offPadCount, static_cast<int>(longNames.size()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ChartPainter(painter, table, layout).paint(options, offPad, longNames);
    painter.restore();
}

} // namespace chordmap
