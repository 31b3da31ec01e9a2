// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a chart fits names into their places, and its fonts in points.
#pragma once

#include "table/namebound.h"

#include <QFont>
#include <QRectF>
#include <QString>

class QFontMetricsF;
class QPaintDevice;
class QPainter;

namespace chordmap {

// Only this many characters of a name are ever measured or drawn, as in
// the window.
constexpr qsizetype kMeasuredChars = kShownNameChars;

// The text that shows `name` in a place `width` points wide: control
// characters as their visible pictures, shortened with an ellipsis where it
// does not fit (and always when the name was longer than the measured
// prefix).
QString fittedText(const QFontMetricsF& metrics, const QString& name, qreal width);

// `name` as the chart shows it when there is room: cut to the measured
// prefix, control characters and characters XML cannot hold made visible.
QString visibleText(const QString& name);

// True when `name` is shown whole, not shortened, in a place `width` wide.
bool fitsWhole(const QFontMetricsF& metrics, const QString& name, qreal width);

// Fonts in points on any device. Qt turns a point size into device pixels by
// the device's resolution, while the chart's painter is already scaled to
// points, so each size is divided by that scale once here.
class ChartFonts {
public:
    explicit ChartFonts(const QPainter& painter);
    QFont font(qreal points, bool bold = false) const;
    const QString& family() const { return m_family; }

private:
    QString m_family;
    qreal m_scale = 1;
};

// How a name is drawn in its place: `text` in `font` with its baseline
// starting at `origin`, `width` wide. An empty text draws nothing.
struct FittedName {
    QFont font;
    QString text;
    QPointF origin;
    qreal width = 0;
};

// Fits `name` into `place` in `font`: centred on it vertically, aligned
// left, right or centred horizontally. A name too wide for the place is
// first set smaller, down to `minScale` times the font size, and then
// shortened.
FittedName fitName(const QFont& font, const QPaintDevice* device, const QRectF& place,
                   const QString& name, Qt::Alignment alignment, qreal minScale = 1);

// Draws `name` as one text item, fitted by fitName in the painter's font.
// Returns the width drawn, 0 for nothing.
qreal drawFitted(QPainter& painter, const QRectF& place, const QString& name,
                 Qt::Alignment alignment, qreal minScale = 1);
void drawFitted(QPainter& painter, const FittedName& fitted);

} // namespace chordmap
