// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of one chord on a pad, for the hint.
#include "practice/window/hintpad.h"

#include "practice/window/padpainter.h"
#include "table/chords.h"

#include <QPainter>
#include <QStringList>

namespace chordmap {

HintPad::HintPad(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Chord"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HintPad::setChord(const QString& chord) {
    if (chord == m_chord)
        return;
    m_chord = chord;
    setAccessibleDescription(spokenChord(chord));
    update();
}

void HintPad::setAlignment(Qt::Alignment alignment) {
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

QSize HintPad::sizeHint() const {
    return padSizeFor(36);
}

QSize HintPad::minimumSizeHint() const {
    return padSizeFor(18);
}

void HintPad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const PadShape shape = snappedToPixels(fitPad(rect(), m_alignment), devicePixelRatioF());
    paintPadPanel(painter, shape);
    for (int k = 0; k < kPadKeys; ++k)
        m_keys.paintKey(painter, shape, k,
                        patternBit(m_chord, k) ? padstyle::kInk : padstyle::kKeyFill);
}

QString spokenChord(const QString& chord) {
    QStringList keys;
    for (int k = 0; k < kPadKeys; ++k) {
        if (patternBit(chord, k))
            keys << QString::number(k);
    }
    if (keys.isEmpty())
        return QString();
    return keys.size() == 1 ? HintPad::tr("key %1").arg(keys.first())
                            : HintPad::tr("keys %1").arg(keys.join(QLatin1Char('+')));
}

} // namespace chordmap
