// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// UnlockView: Learn mode's strip of unlocked targets, each with how close it
// is to known, and the line that says what the next unlock waits for.
#pragma once

#include "practice/core/unlockreport.h"

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QWidget>

namespace chordmap {

class SpokenLabel;

// A row of small cells, one per unlocked target: its name over a bar that
// fills as the target nears known and turns green once it is; below, what
// the next unlock waits for.
class UnlockView : public QWidget {
    Q_OBJECT

public:
    explicit UnlockView(QWidget* parent = nullptr);

    void setProgress(const QList<UnlockCell>& cells, const QString& waitsFor);
    const QList<UnlockCell>& cells() const { return m_cells; }
    SpokenLabel* waitLine() const { return m_wait; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect stripRect() const;
    const QStaticText& laidOutName(const QString& name);

    QList<UnlockCell> m_cells;
    SpokenLabel* m_wait;
    QHash<QString, QStaticText> m_names; // laid out in m_namesFont
    QFont m_namesFont;
};

} // namespace chordmap
