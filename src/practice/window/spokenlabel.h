// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SpokenLabel: a label whose text a screen reader reads.
#pragma once

#include <QLabel>

namespace chordmap {

// A label whose text a screen reader gets. Qt 6.4 gives a screen reader a
// label's accessible name instead of its text once the label has a name, so
// the text also goes into the accessible description, each time it changes.
class SpokenLabel : public QLabel {
    Q_OBJECT

public:
    SpokenLabel(const QString& accessibleName, QWidget* parent = nullptr);

    // Shows `text` and hands it to screen readers; `spoken` replaces it for
    // them where the screen shows something they cannot read (a blank).
    void setSpokenText(const QString& text, const QString& spoken = QString());
};

} // namespace chordmap
