// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Places controls in the window's content coordinates.
#pragma once

#include <QRect>

class QWidget;

namespace chordmap {

// Controls are laid out in the window's content coordinates, also those that
// sit on a tab page or in the group box. These helpers keep a control at its
// content position whatever offset its container has (the tab bar's height
// depends on the style).
void placeInContent(QWidget* control, QWidget* content, const QRect& contentGeometry);

// The geometry a control was given in content coordinates.
QRect contentGeometry(const QWidget* control);

// Places again every control below `container` that was placed with
// placeInContent, after the container moved or was resized.
void replaceInContent(QWidget* container, QWidget* content);

} // namespace chordmap
