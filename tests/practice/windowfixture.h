// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the trainer's window tests share: patterns, a table of three letters,
// a keyboard at a steady speed and seeded draws.
#pragma once

#include "support/fixture.h"

#include "practice/core/drill.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <random>

namespace chordmap::testing {

inline QString pattern(std::initializer_list<int> keys) {
    QString p(16, QLatin1Char('0'));
    for (int k : keys)
        p[k] = QLatin1Char('1');
    return p;
}

// Three letters and nothing else.
inline QString lettersTable() {
    QStringList patterns = {pattern({0}), pattern({1}), pattern({2})};
    while (patterns.size() < 32)
        patterns << pattern({});
    return tableText(patterns, {QStringLiteral("e\tE\te\t"), QStringLiteral("t\tT\tt\t"),
                                QStringLiteral("a\tA\ta\t")});
}

// The same draws in every run of a test.
inline RandomSource seededRandom(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

// Sends key events as a keyboard at a steady speed does: each press
// `stepMs` after the one before, by the events' timestamps, so that the
// drill times every prompt without any real waiting.
class SteadyKeyboard {
public:
    explicit SteadyKeyboard(QWidget* target, quint64 stepMs = 100)
        : m_target(target), m_step(stepMs) {}

    void press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        m_now += m_step;
        send(QEvent::KeyPress, key, text, modifiers);
        send(QEvent::KeyRelease, key, text, modifiers);
    }
    // A modifier on its own, as the Shift chord sends it.
    void pressModifier(Qt::Key key) {
        m_now += 1;
        send(QEvent::KeyPress, key, QString(), {});
    }

private:
    void send(QEvent::Type type, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
        QKeyEvent event(type, key, mods, text);
        event.setTimestamp(m_now);
        QApplication::sendEvent(m_target, &event);
    }

    QWidget* m_target;
    quint64 m_step;
    quint64 m_now = 1000;
};

} // namespace chordmap::testing
