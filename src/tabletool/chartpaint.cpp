// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tabletool/chartpaint.h"

#include "table/chords.h"
#include "table/slotuse.h"
#include "tabletool/chartlayout.h"
#include "tabletool/charttext.h"
#include "tabletool/padstyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace chordmap {

namespace {

// A palette that prints well in black and white: marks differ by word as
// well as by colour. The pads' own colours are those of every pad.
using namespace padstyle;
const QColor kQuiet(0x6b, 0x6b, 0x6b);
const QColor kDim(0x9a, 0x9a, 0x9a);
const QColor kCrossingFill(0xdf, 0xe7, 0xf3);
const QColor kCardEdge(0xbd, 0xbd, 0xbd);
const QColor kUnusedEdge(0xdd, 0xdd, 0xdd);
const QColor kFaultFill(0xfb, 0xea, 0xea);
const QColor kFaultEdge(0xd4, 0x8a, 0x8a);
const QColor kFaultInk(0xb0, 0x24, 0x1c);
const QColor kInfoInk(0x4a, 0x5f, 0x8a);
const QColor kGridEdge(0x7a, 0x7a, 0x7a);

// Names on the pads may shrink this far before they are shortened, so that
// a word like "Enter" stays whole on a key.
constexpr qreal kShrinkOnPad = 0.7;

const std::array<QString, kChartPads> kPadTitles = {QStringLiteral("Plain"),
                                                    QStringLiteral("Shift"), QStringLiteral("Num")};

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const ChordTable& table, const ChartLayout& layout)
        : m_painter(painter), m_table(table), m_layout(layout), m_fonts(painter) {}

    void paint(const QString& title, const QList<int>& offPadSlots);

private:
    void paintTitle(const QString& title);
    void paintPad(int index);
    void paintCard(int slot);
    void paintOffPad(const QList<int>& offPadSlots);
    void paintGrid(const MiniGrid& grid, const QString& chord, const QColor& ink);
    void paintHeading(const QRectF& place, const QString& heading, const QString& note);
    void text(const QRectF& place, const QString& s, qreal points, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft, bool bold = false);

    QPainter& m_painter;
    const ChordTable& m_table;
    const ChartLayout& m_layout;
    ChartFonts m_fonts;
};

void ChartPainter::text(const QRectF& place, const QString& s, qreal points, const QColor& color,
                        Qt::Alignment alignment, bool bold) {
    m_painter.setFont(m_fonts.font(points, bold));
    m_painter.setPen(color);
    drawFitted(m_painter, place, s, alignment);
}

void ChartPainter::paintHeading(const QRectF& place, const QString& heading, const QString& note) {
    m_painter.setFont(m_fonts.font(m_layout.headingFont, true));
    m_painter.setPen(kInk);
    const qreal width = drawFitted(m_painter, place, heading, Qt::AlignLeft);
    if (!note.isEmpty())
        text(place.adjusted(width + 6, 0, 0, 0), note, m_layout.smallFont + 0.5, kQuiet);
}

void ChartPainter::paintGrid(const MiniGrid& grid, const QString& chord, const QColor& ink) {
    m_painter.setPen(QPen(kGridEdge, 0.35));
    for (int k = 0; k < kPadKeys; ++k) {
        m_painter.setBrush(patternBit(chord, k) ? ink : QColor(Qt::white));
        m_painter.drawRect(grid.squareRect(k));
    }
}

void ChartPainter::paintPad(int index) {
    const PadPlaces& pad = m_layout.pads[index];
    const int row = kPadRows[index];
    paintHeading(pad.heading, kPadTitles[index], QStringLiteral("name row %1").arg(row));

    m_painter.setPen(QPen(kPanelEdge, 0.5));
    m_painter.setBrush(kPanelFill);
    m_painter.drawRoundedRect(pad.panel, kPanelRadius, kPanelRadius);
    m_painter.setPen(QPen(kKeyEdge, 0.6));
    m_painter.setBrush(kKeyFill);
    for (const QRectF& key : pad.keys)
        m_painter.drawRoundedRect(key, kKeyRadius, kKeyRadius);

    const QFont keyFont = m_fonts.font(pad.keyFont);
    m_painter.setPen(kInk);
    for (int k = 0; k < kPadKeys; ++k) {
        drawFitted(m_painter,
                   fitName(keyFont, m_painter.device(), pad.keyNames[k],
                           m_table.nameFor(keyChord(k), row), Qt::AlignHCenter, kShrinkOnPad));
    }

    const QFont labelFont = m_fonts.font(pad.labelFont);
    for (int n = 0; n < kChordLabels; ++n) {
        const QRectF& place = pad.labels[n];
        const FittedName fitted =
            fitName(labelFont, m_painter.device(), place.adjusted(1, 0, -1, 0),
                    m_table.nameFor(labelChord(n), row), Qt::AlignHCenter, kShrinkOnPad);
        if (fitted.text.isEmpty())
            continue;
        // A block's name sits on a tint, so that it is not read as one of
        // the pair names beside it in the same gap.
        if (n >= 24) {
            const qreal height = std::min(
                place.height(), QFontMetricsF(fitted.font, m_painter.device()).height() + 1);
            const QRectF tint(fitted.origin.x() - 1.5, place.center().y() - height / 2,
                              fitted.width + 3, height);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(kCrossingFill);
            m_painter.drawRoundedRect(tint & place, 2, 2);
        }
        m_painter.setPen(kInk);
        drawFitted(m_painter, fitted);
    }
}

void ChartPainter::paintCard(int slot) {
    const SlotCard& card = m_layout.cards[slot];
    const QString chord = m_table.chord(slot);
    const SlotUse use = slotUse(m_table, slot);
    QString mark;
    QColor markInk = kFaultInk;
    QColor nameInk = kDim;
    QPen edge(kFaultEdge, 0.6);
    QBrush fill(kFaultFill);
    switch (use) {
    case SlotUse::Typed:
        edge = QPen(kCardEdge, 0.5);
        fill = QBrush(Qt::white);
        nameInk = kInk;
        if (!padShowsChord(chord)) {
            mark = QStringLiteral("not on pad");
            markInk = kInfoInk;
        }
        break;
    case SlotUse::Unused:
        edge = QPen(kUnusedEdge, 0.5, Qt::DashLine);
        fill = QBrush(Qt::white);
        mark = QStringLiteral("unused");
        markInk = kDim;
        break;
    case SlotUse::Shadowed:
        mark = QStringLiteral("duplicate chord");
        break;
    case SlotUse::NoChord:
        mark = QStringLiteral("no chord");
        break;
    case SlotUse::BadPattern:
        mark = QStringLiteral("bad pattern");
        break;
    }
    m_painter.setPen(edge);
    m_painter.setBrush(fill);
    m_painter.drawRoundedRect(card.frame, 2, 2);

    const bool typed = use == SlotUse::Typed;
    text(card.number, QString::number(slot), m_layout.nameFont, typed ? kInk : kQuiet,
         Qt::AlignLeft, true);
    text(card.mark, mark, m_layout.smallFont, markInk, Qt::AlignRight);
    paintGrid(card.grid, chord, typed ? QColor(Qt::black) : kQuiet);
    for (int i = 0; i < kNameRows; ++i) {
        const int row = 3 - i;
        text(card.rowLabels[i], QString::number(row), m_layout.smallFont, kDim);
        text(card.names[i], m_table.name(slot, row), m_layout.nameFont, nameInk);
    }
}

void ChartPainter::paintOffPad(const QList<int>& offPadSlots) {
    paintHeading(m_layout.offPadHeading, QStringLiteral("Chords the pad cannot show"),
                 offPadSlots.isEmpty()
                     ? QString()
                     : QStringLiteral("%1, shown only by their grids").arg(offPadSlots.size()));
    if (offPadSlots.isEmpty()) {
        text(m_layout.offPadNone, QStringLiteral("None: every chord of this table is on the pads."),
             m_layout.nameFont, kQuiet);
        return;
    }
    for (int i = 0; i < offPadSlots.size() && i < m_layout.offPad.size(); ++i) {
        const OffPadEntry& entry = m_layout.offPad[i];
        const int slot = offPadSlots[i];
        paintGrid(entry.grid, m_table.chord(slot), Qt::black);
        text(entry.slot, QStringLiteral("slot %1").arg(slot), m_layout.smallFont + 0.5, kQuiet);
        for (int j = 0; j < kNameRows; ++j) {
            const int row = 3 - j;
            text(entry.rowLabels[j], QString::number(row), m_layout.smallFont, kDim);
            text(entry.names[j], m_table.name(slot, row), m_layout.nameFont, kInk);
        }
    }
}

// The title, and on the same line how many slots the keyboard reaches.
void ChartPainter::paintTitle(const QString& title) {
    auto count = [&](std::initializer_list<SlotUse> uses) {
        int n = 0;
        for (int slot = 0; slot < kSlotCount; ++slot)
            n += std::find(uses.begin(), uses.end(), slotUse(m_table, slot)) != uses.end();
        return n;
    };
    QStringList parts = {QStringLiteral("%1 slots typed").arg(count({SlotUse::Typed}))};
    if (const int never = count({SlotUse::Shadowed, SlotUse::NoChord, SlotUse::BadPattern}))
        parts << QStringLiteral("%1 never typed").arg(never);
    if (const int unused = count({SlotUse::Unused}))
        parts << QStringLiteral("%1 unused").arg(unused);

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

void ChartPainter::paint(const QString& title, const QList<int>& offPadSlots) {
    m_painter.fillRect(QRectF(QPointF(0, 0), m_layout.page), Qt::white);
    paintTitle(title);
    for (int i = 0; i < kChartPads; ++i)
        paintPad(i);
    paintHeading(m_layout.slotsHeading, QStringLiteral("Slots 0\u201331"),
                 QStringLiteral("black squares are the keys of each chord; "
                                "its names follow by row, 3 to 0"));
    for (int slot = 0; slot < kSlotCount; ++slot)
        paintCard(slot);
    paintOffPad(offPadSlots);
    text(m_layout.footer,
         QStringLiteral("Keys count 0\u201315 row by row from the top left. Test types row 1, "
                        "or row 0 while Shift is lit. Marked slots are never typed."),
         m_layout.smallFont, kQuiet);
}

} // namespace

void paintChart(QPainter& painter, const ChordTable& table, const QString& title, QSizeF page) {
    // The typed slots whose chord has no place on the pads.
    QList<int> offPad;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slotUse(table, slot) == SlotUse::Typed && !padShowsChord(table.chord(slot)))
            offPad.append(slot);
    }
    const ChartLayout layout = layoutChart(page, static_cast<int>(offPad.size()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ChartPainter(painter, table, layout).paint(title, offPad);
    painter.restore();
}

} // namespace chordmap
