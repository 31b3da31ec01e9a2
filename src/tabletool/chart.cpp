// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a chart as SVG, PDF or PNG, in memory first, then in one save.
#include "tabletool/chart.h"

#include "table/files.h"
#include "tabletool/chartlayout.h"
#include "tabletool/chartpaint.h"
#include "tabletool/chartsvg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace chordmap {

namespace {

constexpr int kPngDpi = 150;
constexpr int kPdfDpi = 1200;
constexpr qreal kPointsPerInch = 72;

QPageSize pageSizeOf(ChartOptions::Paper paper) {
    return QPageSize(paper == ChartOptions::Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

// Each format paints into memory first; the file is written in one go
// afterwards, so a failed chart never leaves half a file behind.
bool paintSvg(QIODevice* out, const ChordTable& table, const ChartOptions& options, QSizeF page) {
    QByteArray drawn;
    QBuffer buffer(&drawn);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(static_cast<int>(kPointsPerInch)); // one SVG unit is one point
    generator.setSize(page.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), page));
    // The generator writes its title and description as they are, markup
    // included; the rewrite below puts them in escaped.
    generator.setTitle(QString());
    generator.setDescription(QString());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paintChart(painter, table, options, page);
    if (!painter.end())
        return false;
    const std::optional<QByteArray> compact =
        compactSvg(drawn, chartTitle(options),
                   QCoreApplication::translate("chordmap::Chart", "Chord table chart"));
    return compact && out->write(*compact) == compact->size();
}

bool paintPdf(QIODevice* out, const ChordTable& table, const ChartOptions& options) {
    const ChartOptions::Paper paper = options.paper;
    QPdfWriter writer(out);
    writer.setResolution(kPdfDpi);
    writer.setPageLayout(QPageLayout(pageSizeOf(paper), QPageLayout::Landscape, QMarginsF()));
    writer.setTitle(xmlSafeText(chartTitle(options)));
    writer.setCreator(QStringLiteral("chordmap-table"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const qreal scale = writer.resolution() / kPointsPerInch;
    painter.scale(scale, scale);
    paintChart(painter, table, options, chartPageSize(paper));
    return painter.end();
}

bool paintPng(QIODevice* out, const ChordTable& table, const ChartOptions& options) {
    const ChartOptions::Paper paper = options.paper;
    const QSize pixels = pageSizeOf(paper).sizePixels(kPngDpi).transposed();
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    const int dotsPerMeter = qRound(kPngDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const qreal scale = kPngDpi / kPointsPerInch;
        painter.scale(scale, scale);
        paintChart(painter, table, options, QSizeF(pixels) / scale);
    }
    return image.save(out, "PNG");
}

} // namespace

std::optional<ChartFormat> chartFormatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return ChartFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return ChartFormat::Pdf;
    if (suffix == QLatin1String("png"))
        return ChartFormat::Png;
    return std::nullopt;
}

bool writeChart(const ChordTable& table, const QString& path, const ChartOptions& options,
                QString* error) {
    const std::optional<ChartFormat> format = chartFormatFor(path);
    if (!format) {
        *error = QCoreApplication::translate("chordmap::Chart",
                                             "%1: a chart file must end in .svg, .pdf or .png")
                     .arg(path);
        return false;
    }
    // Fonts and painters need the GUI application; without one Qt would
    // abort instead of failing.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        *error = QCoreApplication::translate("chordmap::Chart", "charts need a QGuiApplication");
        return false;
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    switch (*format) {
    case ChartFormat::Svg:
        painted = paintSvg(&buffer, table, options, chartPageSize(options.paper));
        break;
    case ChartFormat::Pdf:
        painted = paintPdf(&buffer, table, options);
        break;
    case ChartFormat::Png:
        painted = paintPng(&buffer, table, options);
        break;
    }
    buffer.close();
    if (!painted || bytes.isEmpty()) {
        *error = QCoreApplication::translate("chordmap::Chart", "%1: the chart could not be drawn")
                     .arg(path);
        return false;
    }

    // The one checked save of the table core: it refuses what must not be
    // replaced and keeps the old file's place, owner and mode.
    QString why;
    if (!writeFileSafely(path, bytes, &why)) {
        *error =
            QCoreApplication::translate("chordmap::Chart", "cannot write %1: %2").arg(path, why);
        return false;
    }
    return true;
}

} // namespace chordmap
