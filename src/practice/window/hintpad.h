// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HintPad: one chord drawn on a 4 x 4 pad.
#pragma once

#include "practice/window/padpainter.h"

#include <QString>
#include <QWidget>

namespace chordmap {

// One chord on a 4 x 4 pad, drawn with the chart's key shapes and colours:
// the keys of the chord dark, the others light.
class HintPad : public QWidget {
    Q_OBJECT

public:
    explicit HintPad(QWidget* parent = nullptr);

    QString chord() const { return m_chord; }
    void setChord(const QString& chord);
    // Where the pad sits in a widget wider than it: centred, or at its left
    // or right edge, so that two pads side by side stand together.
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_chord;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    PadKeySprites m_keys;
};

// "keys 0+5" for the keys of a pattern, as a screen reader says a chord.
QString spokenChord(const QString& chord);

} // namespace chordmap
