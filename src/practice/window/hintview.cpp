// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's words and its one or two pads, laid out in a row.
#include "practice/window/hintview.h"

#include "practice/window/hintpad.h"
#include "practice/window/spokenlabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace chordmap {

HintView::HintView(QWidget* parent)
    : QWidget(parent), m_words(new SpokenLabel(tr("Hint"), this)), m_shiftPad(new HintPad(this)),
      m_pad(new HintPad(this)) {
    m_shiftPad->setAccessibleName(tr("Shift chord"));
    m_words->setAlignment(Qt::AlignCenter);
    auto* pads = new QHBoxLayout;
    pads->setSpacing(fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    pads->addWidget(m_shiftPad);
    pads->addWidget(m_pad);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_words);
    column->addLayout(pads, 1);
}

void HintView::setHint(const QString& chord, bool afterShift, const QString& shiftChord) {
    m_pad->setChord(chord);
    m_shiftPad->setChord(shiftChord);
    const bool twoPads = afterShift && !shiftChord.isEmpty();
    m_shiftPad->setVisible(twoPads);
    // Two pads stand together in the middle, one stands centred.
    m_shiftPad->setAlignment(Qt::AlignRight);
    m_pad->setAlignment(twoPads ? Qt::AlignLeft : Qt::AlignHCenter);
    const QString keys = spokenChord(chord);
    if (afterShift) {
        m_words->setSpokenText(tr("Shift, then"),
                               shiftChord.isEmpty()
                                   ? tr("Shift, then %1").arg(keys)
                                   : tr("Shift (%1), then %2").arg(spokenChord(shiftChord), keys));
    } else {
        m_words->setSpokenText(keys);
    }
}

} // namespace chordmap
