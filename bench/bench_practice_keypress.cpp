// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a real key press to the next prompt painted: xdotool presses the key
// through the X server (XTest), and the time runs from the moment the X key
// event reaches the program until the new prompt is painted and flushed. The
// practice window, answering its prompts right, is compared with a bare
// label that changes its text on a key press, in alternated blocks of one
// run. Every right answer is committed to the progress database before its
// frame reaches the screen.
// Needs X: run under Xvfb, for example
//     Xvfb :70 & DISPLAY=:70 QT_QPA_PLATFORM=xcb build/bench/bench/bench_practice_keypress
#include "benchsupport.h"
#include "keypaintprobe.h"
#include "practicefixture.h"

#include "practice/core/options.h"
#include "practice/window/drillview.h"
#include "practice/window/practicewindow.h"
#include "practice/window/spokenlabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <cstdio>

namespace chordmap::bench {

namespace {

// The baseline: a large label that shows the count of key presses.
class BareLabel : public QLabel {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        setText(QStringLiteral("%1 %2").arg(event->text()).arg(++m_presses));
    }

private:
    int m_presses = 0;
};

void focus(QWidget* window, QWidget* widget) {
    window->raise();
    window->activateWindow();
    widget->setFocus();
    drainEvents();
}

} // namespace

int run(int argc, char** argv) {
    testing::prepareTestEnvironment();
    QApplication app(argc, argv);
    if (!canPressRealKeys())
        return 0;
    const int blocks = intArg(argc, argv, "--blocks", 4);
    const int perBlock = intArg(argc, argv, "--presses", 40);

    BareLabel bare;
    QFont big = bare.font();
    big.setPointSizeF(big.pointSizeF() * 6);
    big.setBold(true);
    bare.setFont(big);
    bare.setAlignment(Qt::AlignCenter);
    bare.setText(QStringLiteral("a"));
    bare.resize(900, 640);
    bare.show();

    PracticeOptions options;
    options.tableFile = writeLettersTable();
    options.hintDelaySeconds = 60; // no hint timer fires while measuring
    QString error;
    const auto setup = preparePractice(options, &error);
    if (!setup) {
        std::printf("the fixture table was refused: %s\n", qPrintable(error));
        return 1;
    }
    PracticeWindow window(options, setup, error);
    window.show();
    drainEvents();

    KeyPaintProbe probe;
    std::vector<double> bareKey, bareSpawn, realKey, realSpawn;
    int wrongPrompts = 0;
    for (int b = 0; b < blocks; ++b) {
        focus(&bare, &bare);
        probe.watch(&bare);
        for (int i = 0; i < perBlock; ++i) {
            const KeyPaintProbe::Sample s = probe.press(QStringLiteral("a"));
            if (s.keyToPaintMs < 0) {
                std::printf("a key press never reached the bare label\n");
                return 1;
            }
            bareKey.push_back(s.keyToPaintMs);
            bareSpawn.push_back(s.spawnToPaintMs);
        }
        focus(&window, window.drillView());
        probe.watch(&window);
        for (int i = 0; i < perBlock; ++i) {
            const Target* target = window.drill()->currentTarget();
            const int before = window.drill()->session().attempts;
            const KeyPaintProbe::Sample s = probe.press(target->text);
            if (window.drill()->session().attempts != before + 1)
                ++wrongPrompts;
            if (s.keyToPaintMs < 0) {
                std::printf("a key press never reached the practice window\n");
                return 1;
            }
            realKey.push_back(s.keyToPaintMs);
            realSpawn.push_back(s.spawnToPaintMs);
        }
    }
    window.close(); // saves
    if (wrongPrompts > 0)
        std::printf("warning: %d presses did not answer their prompt\n", wrongPrompts);

    std::printf("key press to next prompt painted, through the X server (xdotool key), "
                "%d alternated blocks of %d presses\n",
                blocks, perBlock);
    printFigures("bare label: key event -> painted", bareKey);
    printFigures("practice window: key event -> prompt painted", realKey);
    printFigures("bare label: xdotool started -> painted", bareSpawn);
    printFigures("practice window: xdotool started -> painted", realSpawn);
    const double real = median(realKey);
    const double base = median(bareKey);
    const double spawnRatio = ratio(median(realSpawn), median(bareSpawn));
    std::printf("\nratio practice / bare label (key event -> painted): %.2f\n", ratio(real, base));
    std::printf("ratio practice / bare label (xdotool started -> painted): %.2f\n", spawnRatio);
    std::printf("goal: next prompt painted within 16 ms of the key press: %s (median %.3f ms, "
                "max %.3f ms)\n",
                real <= 16 && median(realSpawn) <= 16 ? "met" : "NOT met", real,
                realKey.empty() ? 0.0 : *std::max_element(realKey.begin(), realKey.end()));
    std::printf("goal: at most 1.5 x the bare label: %s\n",
                ratio(real, base) <= 1.5 && spawnRatio <= 1.5 ? "met" : "NOT met");
    return 0;
}

} // namespace chordmap::bench

int main(int argc, char** argv) {
    return chordmap::bench::run(argc, argv);
}
