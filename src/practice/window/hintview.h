// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HintView: the hint for a target, with the Shift chord where it is needed.
#pragma once

#include <QString>
#include <QWidget>

namespace chordmap {

class HintPad;
class SpokenLabel;

// The hint for one target: its chord on a pad and, for a target typed after
// Shift, "Shift, then" with the Shift chord on a pad of its own before it.
class HintView : public QWidget {
    Q_OBJECT

public:
    explicit HintView(QWidget* parent = nullptr);

    // `shiftChord` is the chord that lights Shift, "" when the table has
    // none; it is shown only when `afterShift`.
    void setHint(const QString& chord, bool afterShift, const QString& shiftChord);

    HintPad* pad() const { return m_pad; }
    HintPad* shiftPad() const { return m_shiftPad; }
    SpokenLabel* words() const { return m_words; }
    SpokenLabel* shiftWords() const { return m_shiftWords; }

private:
    SpokenLabel* m_words;
    SpokenLabel* m_shiftWords;
    HintPad* m_shiftPad;
    HintPad* m_pad;
};

} // namespace chordmap
