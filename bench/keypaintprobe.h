// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace chordmap::bench {

// Times one real key press through the X server: `xdotool key` injects it
// (XTest), the probe notes when the X key event reaches this process and
// when the watched window has first been painted after it, and flushed.
class KeyPaintProbe : public QObject, public QAbstractNativeEventFilter {
public:
    KeyPaintProbe();
    ~KeyPaintProbe() override;

    // Starts watching the paints of the widgets of the window `window`.
    void watch(QWidget* window);

    struct Sample {
        double keyToPaintMs = -1;   // X event read by Qt -> painted and flushed
        double spawnToPaintMs = -1; // xdotool started -> painted and flushed
    };
    // Presses `keysym` with xdotool and waits until the watched window has
    // been painted after the key reached the process; -1 figures on time-out.
    Sample press(const QString& keysym);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer m_clock;
    QWidget* m_window = nullptr;
    qint64 m_keyNs = -1;
    qint64 m_paintedNs = -1;
};

// True when the application runs on X11 and xdotool is there; else prints
// why not.
bool canPressRealKeys();

// Summary line: median, minimum and maximum of `samples`.
void printFigures(const char* what, std::vector<double> samples);

} // namespace chordmap::bench
