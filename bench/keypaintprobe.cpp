// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypaintprobe.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace chordmap::bench {

namespace {
// The X protocol's KeyPress event code; the high bit marks a sent event.
constexpr unsigned char kXKeyPress = 2;
} // namespace

KeyPaintProbe::KeyPaintProbe() {
    m_clock.start();
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPaintProbe::~KeyPaintProbe() {
    QCoreApplication::instance()->removeEventFilter(this);
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

void KeyPaintProbe::watch(QWidget* window) {
    m_window = window;
}

bool KeyPaintProbe::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType == "xcb_generic_event_t" && m_keyNs < 0) {
        const auto type = static_cast<const unsigned char*>(message)[0] & 0x7f;
        if (type == kXKeyPress)
            m_keyNs = m_clock.nsecsElapsed();
    }
    return false;
}

bool KeyPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && m_keyNs >= 0 && m_paintedNs < 0 &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_window) {
        // The paint and the flush of the window to the X server happen in
        // this same pass; a zero timer runs once both are done.
        QTimer::singleShot(0, this, [this] {
            if (m_paintedNs < 0)
                m_paintedNs = m_clock.nsecsElapsed();
        });
    }
    return false;
}

KeyPaintProbe::Sample KeyPaintProbe::press(const QString& keysym) {
    drainEvents();
    m_keyNs = -1;
    m_paintedNs = -1;
    const qint64 spawnNs = m_clock.nsecsElapsed();
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keysym});
    QElapsedTimer deadline;
    deadline.start();
    while (m_paintedNs < 0 && deadline.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    xdotool.waitForFinished(5000);
    drainEvents();
    Sample s;
    if (m_paintedNs >= 0) {
        s.keyToPaintMs = (m_paintedNs - m_keyNs) / 1e6;
        s.spawnToPaintMs = (m_paintedNs - spawnNs) / 1e6;
    }
    return s;
}

bool canPressRealKeys() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("skipped: needs an X server (run with DISPLAY set and QT_QPA_PLATFORM=xcb, "
                    "for example under Xvfb); the platform is %s\n",
                    qPrintable(QGuiApplication::platformName()));
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::printf("skipped: needs xdotool to press keys through the X server\n");
        return false;
    }
    return true;
}

void printFigures(const char* what, std::vector<double> samples) {
    if (samples.empty()) {
        std::printf("%-46s no samples\n", what);
        return;
    }
    const auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
    const double low = *lo;
    const double high = *hi;
    // The 99th percentile, by the nearest rank.
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t rank = (sorted.size() * 99 + 99) / 100;
    const double p99 = sorted[std::min(sorted.size(), std::max<std::size_t>(rank, 1)) - 1];
    std::printf("%-46s median %7.3f ms  p99 %7.3f  min %7.3f  max %7.3f  (n=%zu)\n", what,
                median(samples), p99, low, high, samples.size());
}

} // namespace chordmap::bench
