// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Names as the chart draws them: controls made visible, cut to fit.
#include "tabletool/charttext.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace chordmap {

namespace {

// A TAB (row 0 may hold them) or another control character would draw as
// nothing or as a box: a TAB shows as an arrow to a bar, anything else as
// the replacement character. Both are in the common sans fonts. The
// characters that no XML file may hold (U+FFFE, U+FFFF, half of a surrogate
// pair) become the replacement character too, so that every text can go
// into an SVG.
void showControls(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c == u'\t')
            text[i] = QChar(0x21e5);
        else if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0xfffe || c == 0xffff ||
                 QChar::isSurrogate(c))
            text[i] = QChar::ReplacementCharacter;
    }
}

} // namespace

QString fittedText(const QFontMetricsF& metrics, const QString& name, qreal width) {
    // A cut name ends in an ellipsis even if the prefix would fit.
    QString text = cutName(name, kMeasuredChars);
    showControls(text);
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QString visibleText(const QString& name) {
    QString text = cutName(name, kMeasuredChars);
    showControls(text);
    return text;
}

bool fitsWhole(const QFontMetricsF& metrics, const QString& name, qreal width) {
    if (isCutName(name))
        return false;
    return fittedText(metrics, name, width) == visibleText(name);
}

ChartFonts::ChartFonts(const QPainter& painter) {
    QFont probe(QStringLiteral("sans-serif"));
    probe.setStyleHint(QFont::SansSerif);
    // The family that is really installed, so that the SVG names the font
    // whose widths the names were fitted to.
    m_family = QFontInfo(probe).family();
    const QPaintDevice* device = painter.device();
    if (device && device->logicalDpiY() > 0)
        m_scale = 72.0 / device->logicalDpiY();
}

QFont ChartFonts::font(qreal points, bool bold) const {
    QFont f(m_family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points * m_scale);
    f.setBold(bold);
    // Unhinted glyphs keep their design widths, which the chart is laid out
    // in, at every scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

FittedName fitName(const QFont& font, const QPaintDevice* device, const QRectF& place,
                   const QString& name, Qt::Alignment alignment, qreal minScale) {
    FittedName fitted;
    fitted.font = font;
    if (name.isEmpty() || place.width() <= 0)
        return fitted;
    if (minScale < 1) {
        const qreal natural =
            QFontMetricsF(font, device).horizontalAdvance(name.left(kMeasuredChars));
        // A hair smaller than exact, so that rounding cannot make the
        // shrunk name a fraction too wide and cut it after all.
        if (natural > place.width())
            fitted.font.setPointSizeF(font.pointSizeF() *
                                      std::max(minScale, 0.98 * place.width() / natural));
    }
    const QFontMetricsF metrics(fitted.font, device);
    fitted.text = fittedText(metrics, name, place.width());
    if (fitted.text.isEmpty())
        return fitted;
    fitted.width = metrics.horizontalAdvance(fitted.text);
    qreal x = place.left();
    if (alignment & Qt::AlignHCenter)
        x += (place.width() - fitted.width) / 2;
    else if (alignment & Qt::AlignRight)
        x = place.right() - fitted.width;
    fitted.origin = QPointF(x, place.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    return fitted;
}

void drawFitted(QPainter& painter, const FittedName& fitted) {
    if (fitted.text.isEmpty())
        return;
    painter.setFont(fitted.font);
    painter.drawText(fitted.origin, fitted.text);
}

qreal drawFitted(QPainter& painter, const QRectF& place, const QString& name,
                 Qt::Alignment alignment, qreal minScale) {
    const FittedName fitted =
        fitName(painter.font(), painter.device(), place, name, alignment, minScale);
    drawFitted(painter, fitted);
    return fitted.width;
}

} // namespace chordmap
