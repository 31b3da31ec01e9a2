// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SessionChart: speed and accuracy per session, for the statistics page.
#pragma once

#include <QList>
#include <QWidget>

namespace chordmap {

// What the chart shows of one session.
struct SessionPoint {
    double cpm = 0;      // characters per minute
    double accuracy = 0; // 0 to 1
    bool operator==(const SessionPoint&) const = default;
};

// Characters per minute (left scale) and accuracy (right scale, 0-100 %)
// per session, oldest on the left. Drawn with QPainter: two lines over a
// few dozen points need nothing more.
class SessionChart : public QWidget {
    Q_OBJECT

public:
    explicit SessionChart(QWidget* parent = nullptr);

    const QList<SessionPoint>& sessions() const { return m_sessions; }
    void setSessions(const QList<SessionPoint>& sessions);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<SessionPoint> m_sessions;
};

// The top of the cpm scale: a round number at or above `highest`.
double cpmScaleTop(double highest);

} // namespace chordmap
