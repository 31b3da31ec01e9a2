// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Creates and places the pad keys, chord labels and grid squares, and
// copies chords between the pattern list, the grids and the pad.
#include "window/main.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "pad/padgeometry.h"
#include "table/chords.h"
#include "window/placement.h"

namespace chordmap {

void main::inidrawspace() {
    // The pad grows from the keys and labels laid out at design time.
    const QRect key0 = contentGeometry(pix(0));
    PadMetrics pad;
    pad.padLeft = key0.left();
    pad.padTop = key0.top();
    pad.keyWidth = key0.width();
    pad.keyHeight = key0.height();
    pad.columns = wpix;
    pad.labelHeight = contentGeometry(l1(0)).height();
    const int keys = wpix * hpix;

    for (int k = 1; k < keys; ++k)
        newpix();
    for (int k = 0; k < keys; ++k) {
        placeInContent(pix(k), m_content, padKeyRect(pad, k));
        //: Where a pad key sits, for a screen reader: its column, then its row.
        pix(k)->setPlaceName(tr("key %1, row %2").arg(k % wpix + 1).arg(k / wpix + 1));
    }

    const int squares = (maxchar + 1) * wpix * hpix;
    for (int i = 1; i < squares; ++i)
        newpix2();
    for (int a = 0; a <= maxchar; ++a)
        buildchar(a);

    for (int i = 1; i < kChordLabels; ++i)
        newl1();
    for (int n = 0; n < kChordLabels; ++n) {
        cblabel* label = l1(n);
        placeInContent(label, m_content, chordLabelRect(pad, n));
        // Numbers until the first table fills the captions.
        label->setText(QString::number(n));
    }
}

void main::buildchar(int a) {
    const GridSquare* square0 = pix2(0);
    const QRect list0 = contentGeometry(lb1(0));
    GridMetrics grid;
    grid.gridLeft = square0->left();
    grid.gridTop = list0.top() + list0.height() + kGridBelowList;
    grid.squareSize = square0->width();
    grid.stripPitch = rowspace;
    grid.columns = wpix;
    for (int k = 0; k < 16; ++k) {
        if (GridSquare* s = pix2(16 * a + k)) {
            const QPoint p = gridSquarePos(grid, a, k);
            s->move(p.x(), p.y());
        }
    }
}

void main::Writechar(int a) {
    const QString p = pattern().value(a);
    for (int k = 0; k < 16; ++k) {
        if (GridSquare* s = pix2(16 * a + k))
            s->setFill(patternBit(p, k) ? 0x000000 : 0xFFFFFF);
    }
}

void main::Writebig(int a) {
    const QString p = pattern().value(a);
    for (int k = 0; k < 16; ++k) {
        if (cbkey* key = pix(k))
            key->setlit(patternBit(p, k));
    }
}

QString main::getpattern() {
    QString s;
    s.reserve(wpix * hpix);
    for (int k = 0; k < wpix * hpix; ++k) {
        cbkey* key = pix(k);
        s += (key && key->lit) ? QLatin1Char('1') : QLatin1Char('0');
    }
    return s;
}

cbkey* main::newpix() {
    return m_pix.create();
}

cblabel* main::newl1() {
    return m_l1.create();
}

GridSquare* main::newpix2() {
    return m_pix2.create();
}

} // namespace chordmap
