// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PromptLabel: the drill's large prompt, painted from pictures of texts it has shown.
#pragma once

#include "practice/window/spokenlabel.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>

namespace chordmap {

// The prompt is a few characters in a very large font. Glyphs that large
// are not kept by Qt's glyph cache: each paint outlines and fills them
// anew, which is most of the time from a key press to the next prompt. The
// prompts come back again and again, so each plain text shown a second time
// is drawn into a picture and copied after (the first time it is painted as
// any label paints it: a picture costs more than one painting). Rich text (the line of words) is
// painted as any label paints it.
class PromptLabel : public SpokenLabel {
    Q_OBJECT

public:
    using SpokenLabel::SpokenLabel;

    // One line of its font, whatever the text: a new prompt never makes the
    // window's layout measure it.
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // How many texts' pictures are kept (for tests).
    int keptPictures() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& picture(const QString& text);

    // What every kept picture was drawn with; a change clears them.
    QFont m_drawnFont;
    QColor m_drawnInk;
    qreal m_drawnRatio = 0;
    QHash<QString, QPixmap> m_pictures; // null: seen once, not drawn yet
    QPixmap m_none;
};

} // namespace chordmap
