// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps controls at their content positions inside containers.
#include "window/placement.h"

#include <QVariant>
#include <QWidget>

namespace chordmap {

namespace {
const char* const kContentGeometry = "chordmapContentGeometry";
const char* const kPlacedOffset = "chordmapPlacedOffset";

QPoint offsetOf(QWidget* container, QWidget* content) {
    return container == content ? QPoint(0, 0) : container->mapTo(content, QPoint(0, 0));
}

void applyPlacement(QWidget* control, QWidget* content) {
    const QRect r = contentGeometry(control);
    QWidget* parent = control->parentWidget();
    const QPoint offset =
        (parent && parent != content) ? parent->mapTo(content, QPoint(0, 0)) : QPoint(0, 0);
    control->setGeometry(r.translated(-offset));
}
} // namespace

void placeInContent(QWidget* control, QWidget* content, const QRect& contentGeometry) {
    control->setProperty(kContentGeometry, contentGeometry);
    applyPlacement(control, content);
}

QRect contentGeometry(const QWidget* control) {
    return control->property(kContentGeometry).toRect();
}

void replaceInContent(QWidget* container, QWidget* content) {
    // Pages are resized far more often than they move.
    const QVariant offset = offsetOf(container, content);
    if (container->property(kPlacedOffset) == offset)
        return;
    container->setProperty(kPlacedOffset, offset);
    const auto children = container->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->property(kContentGeometry).isValid())
            applyPlacement(child, content);
    }
}

} // namespace chordmap
