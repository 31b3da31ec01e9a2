// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's words and its one or two pads, laid out in a row.
#include "practice/window/hintview.h"

#include "practice/window/hintpad.h"
#include "practice/window/partslabel.h"
#include "practice/window/spokenlabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace chordmap {

HintView::HintView(QWidget* parent)
    : QWidget(parent), m_words(new PartsLabel(tr("Hint"), 1, this)),
      m_shiftWords(new PartsLabel(tr("Shift hint"), 1, this)), m_shiftPad(new HintPad(this)),
      m_pad(new HintPad(this)) {
    m_shiftPad->setAccessibleName(tr("Shift chord"));
    // Each pad has its own words over it: "Shift" over the Shift chord,
    // "then ..." over the slot's chord.
    m_words->setAlignment(Qt::AlignCenter);
    m_shiftWords->setAlignment(Qt::AlignCenter);
    auto* shiftColumn = new QVBoxLayout;
    shiftColumn->addWidget(m_shiftWords);
    shiftColumn->addWidget(m_shiftPad, 1);
    auto* slotColumn = new QVBoxLayout;
    slotColumn->addWidget(m_words);
    slotColumn->addWidget(m_pad, 1);
    auto* pads = new QHBoxLayout(this);
    pads->setContentsMargins(0, 0, 0, 0);
    pads->setSpacing(fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    pads->addLayout(shiftColumn);
    pads->addLayout(slotColumn);
}

void HintView::setHint(const QString& chord, bool afterShift, const QString& shiftChord) {
    m_pad->setChord(chord);
    m_shiftPad->setChord(shiftChord);
    const bool twoPads = afterShift && !shiftChord.isEmpty();
    m_shiftPad->setVisible(twoPads);
    m_shiftWords->setVisible(twoPads);
    // Two pads stand together in the middle, one stands centred.
    m_shiftPad->setAlignment(Qt::AlignRight);
    m_pad->setAlignment(twoPads ? Qt::AlignLeft : Qt::AlignHCenter);
    const QString keys = spokenChord(chord);
    if (afterShift) {
        m_shiftWords->setSpokenText(tr("Shift (%1)").arg(spokenChord(shiftChord)));
        m_words->setSpokenText(twoPads ? tr("then %1").arg(keys) : tr("Shift, then %1").arg(keys),
                               shiftChord.isEmpty()
                                   ? tr("Shift, then %1").arg(keys)
                                   : tr("Shift (%1), then %2").arg(spokenChord(shiftChord), keys));
    } else {
        m_words->setSpokenText(keys);
    }
}

} // namespace chordmap
