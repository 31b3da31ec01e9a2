// The chord pad, the chord labels and the pattern grids.
#include "window/main.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "table/chords.h"
#include "pad/gridsquare.h"
#include "window/placement.h"

namespace chordmap {

void main::inidrawspace() {
    cbkey* key0 = pix(0);
    const QRect k0 = contentGeometry(key0);
    const int W = k0.width();
    const int H = k0.height();
    const int J = k0.left();
    const int K = k0.top();
    const int P = W + 20; // key pitch, both axes
    const int keys = wpix * hpix;

    for (int k = 1; k < keys; ++k)
        newpix();
    for (int k = 0; k < keys; ++k) {
        cbkey* key = pix(k);
        placeInContent(key, m_content,
                       QRect(J + P * (k % wpix), K + P * (k / wpix), key->width(), key->height()));
    }

    const int squares = (maxchar + 1) * wpix * hpix;
    for (int i = 1; i < squares; ++i)
        newpix2();
    for (int a = 0; a <= maxchar; ++a)
        buildchar(a);

    for (int i = 1; i <= 32; ++i)
        newl1();
    auto placeLabel = [this](int index, int left, int top, int width) {
        cblabel* label = l1(index);
        placeInContent(label, m_content, QRect(left, top, width, contentGeometry(label).height()));
        label->setText(QString::number(index));
    };
    for (int i = 0; i < 12; ++i) {
        const int top = static_cast<int>(K + W / 2.0 - 10) + P * (i / (wpix - 1));
        placeLabel(i, J + W + P * (i % (wpix - 1)), top, 20);
    }
    for (int i = 0; i < 12; ++i) {
        const int left = static_cast<int>(J + W / 2.0 - 20) + P * (i % wpix);
        placeLabel(12 + i, left, K + H + P * (i / wpix), 40);
    }
    for (int i = 0; i < 9; ++i)
        placeLabel(24 + i, J + W - 20 + P * (i % (wpix - 1)), K + H + P * (i / (wpix - 1)), 60);
}

void main::buildchar(int a) {
    GridSquare* square0 = pix2(0);
    const int d = square0->width();
    const int f = square0->left();
    const QRect list0 = contentGeometry(lb1(0));
    const int g = list0.top();
    const int h = list0.height();
    for (int k = 0; k < 16; ++k) {
        GridSquare* s = pix2(16 * a + k);
        if (!s)
            continue;
        s->move(f + 40 * (a % 8) + (d + 1) * (k % wpix),
                g + h + 10 + (d + 1) * (k / wpix) + rowspace * (a / 8));
    }
}

void main::Writechar(int a) {
    const QString p = pattern.value(a);
    for (int k = 0; k < 16; ++k) {
        if (GridSquare* s = pix2(16 * a + k))
            s->setFill(patternBit(p, k) ? 0x000000 : 0xFFFFFF);
    }
}

void main::Writebig(int a) {
    const QString p = pattern.value(a);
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
