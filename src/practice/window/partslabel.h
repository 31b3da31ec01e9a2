// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PartsLabel: a line of parts joined by dots, each part drawn once and kept.
#pragma once

#include "practice/window/spokenlabel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPixmap>

namespace chordmap {

// Which pieces stand on which line when pieces `widths` wide, with
// `separator` between two on a line, fill lines `width` wide one after the
// other; empty when a piece alone is wider than a line.
QList<QList<int>> flowPieces(const QList<qreal>& widths, qreal separator, qreal width);

// The drill's lines of words change with nearly every answer, but only in
// some of their parts ("e: 3 more tries", "97 % right"), and the parts come
// back, and their words far more often ("more", "tries", "5"). Such a line
// is cut into its parts at the dots that join them, and the parts into
// words; a word seen a second time is drawn into a picture and kept, and
// a line whose words have all been seen is set from the pictures into at
// most `lines` centred lines. A line with a new word is painted as any
// label paints it. Its
// height is that many lines whatever its text, so that a new text never
// makes the window's layout measure it.
class PartsLabel : public SpokenLabel {
    Q_OBJECT

public:
    PartsLabel(const QString& accessibleName, int lines, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // How many words are known (for tests).
    int keptWords() const { return m_wordCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A word drawn in its colour (once it has been shown twice), and how
    // far it advances the line.
    struct Word {
        QPixmap picture;  // starts `margin` before the word; none until drawn
        qreal width = -1; // not measured yet
        qreal margin = 0;
    };
    // Notes a word as seen; true when it had been seen before.
    bool noteWord(const QString& text, const QColor& ink);
    // A seen word, measured and drawn.
    const Word& word(const QString& text, const QColor& ink, const QFontMetricsF& metrics);

    int m_lines;
    // The font and pixel ratio of the kept words.
    QFont m_drawnFont;
    qreal m_drawnRatio = 0;
    QHash<QRgb, QHash<QString, Word>> m_words; // by colour, then text
    int m_wordCount = 0;
};

} // namespace chordmap
