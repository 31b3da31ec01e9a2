// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label that hands its text to screen readers each time it changes.
#include "practice/window/spokenlabel.h"

#include <QAccessible>

namespace chordmap {

SpokenLabel::SpokenLabel(const QString& accessibleName, QWidget* parent) : QLabel(parent) {
    setAccessibleName(accessibleName);
    setTextFormat(Qt::PlainText);
}

void SpokenLabel::setSpokenText(const QString& text, const QString& spoken) {
    const QString description = spoken.isEmpty() ? text : spoken;
    if (text == this->text() && description == accessibleDescription())
        return;
    setText(text);
    // setAccessibleDescription tells screen readers of the change itself.
    setAccessibleDescription(description);
}

} // namespace chordmap
