// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a long name is cut and elided to fit the place that shows it.
#pragma once

#include "table/namebound.h"

#include <QFontMetrics>
#include <QString>

namespace chordmap {

// shownName() for a place `width` pixels wide. A cut name is elided to the
// width as well, so that its start and the ellipsis are in sight whatever
// the alignment; a name within the bound is returned as it is, and looks as
// it always did. Text narrower than a pixel a character is no text anyone
// reads, so no more characters than pixels are measured: a paint then
// costs what a short name costs.
inline QString fittedName(const QString& name, const QFontMetrics& metrics, int width) {
    if (!isCutName(name))
        return name;
    const QString text = cutName(name, qBound(qsizetype(1), qsizetype(width), kShownNameChars));
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    // Too narrow even for the ellipsis: show the ellipsis alone, never an
    // empty place that looks like a missing name.
    return elided.isEmpty() ? QString(kNameEllipsis) : elided;
}

} // namespace chordmap
