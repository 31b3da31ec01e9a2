// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// KeyHeatMap: a 4 x 4 pad shaded key by key, for the statistics page.
#pragma once

#include "table/chords.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

namespace chordmap {

// One figure per pad key, with the text the key shows.
struct KeyFigure {
    std::optional<double> share; // 0 to 1, how strongly the key is shaded; none: no data
    QString text;
};
using KeyFigures = std::array<KeyFigure, kPadKeys>;

// A 4 x 4 pad with each key shaded by a figure of the chords that use it,
// from the chart's light key colour (0) to `strong` (1). Keys without data
// keep the plain key colour and show a dash.
class KeyHeatMap : public QWidget {
    Q_OBJECT

public:
    KeyHeatMap(const QString& title, const QColor& strong, QWidget* parent = nullptr);

    const KeyFigures& figures() const { return m_figures; }
    void setFigures(const KeyFigures& figures);
    // The colour key k is filled with.
    QColor keyColor(int k) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QColor m_strong;
    KeyFigures m_figures;
};

} // namespace chordmap
