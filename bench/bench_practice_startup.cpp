// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the practice window to its first painted prompt, against a
// bare QMainWindow of the same size to its first paint: in one process,
// alternated, and as fresh processes. The real start-up includes reading the
// table, working out its targets and loading the progress file.
#include "benchsupport.h"
#include "practicefixture.h"

#include "practice/core/options.h"
#include "practice/window/drillview.h"
#include "practice/window/practicewindow.h"
#include "practice/window/spokenlabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace chordmap::bench {

namespace {

// The size of the practice window, which the bare window takes too.
QSize g_size;

// Where the practice window's start-up goes, over the runs.
struct Breakdown {
    std::vector<double> prepare, construct, paint;
};
Breakdown g_breakdown;

// Notes when the frame with the first paint of the watched widget is done
// (painted and flushed) once the run has begun: a zero timer posted at that
// paint runs once the frame is done, before anything the window itself
// left for after its first frame.
class PaintProbe : public QObject {
public:
    void arm(QObject* watched) {
        m_watched = watched;
        paintedNs = -1;
        frameDoneNs = -1;
        clock.start();
    }
    void watch(QObject* watched) { m_watched = watched; }
    qint64 paintedNs = -1;
    qint64 frameDoneNs = -1;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == m_watched && paintedNs < 0) {
            paintedNs = clock.nsecsElapsed();
            QTimer::singleShot(0, this, [this] { frameDoneNs = clock.nsecsElapsed(); });
        }
        return false;
    }

private:
    QObject* m_watched = nullptr;
};

// Waits for the first frame; returns its ms on the probe's clock, or -1.
double waitForPaint(const PaintProbe& probe) {
    QElapsedTimer deadline;
    deadline.start();
    while (probe.frameDoneNs < 0) {
        if (deadline.elapsed() > 10000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const double ms = probe.frameDoneNs / 1e6;
    drainEvents(); // what the window left for after its first frame, untimed
    return ms;
}

PracticeOptions fixtureOptions() {
    PracticeOptions options;
    options.tableFile = writeLettersTable();
    return options;
}

// One start-up of the practice window; ms to its first painted prompt.
double startReal(PaintProbe& probe, const PracticeOptions& options) {
    probe.arm(nullptr);
    QString error;
    const auto setup = preparePractice(options, &error);
    if (!setup)
        qFatal("the fixture table was refused: %s", qPrintable(error));
    const double prepared = msSince(probe.clock);
    auto* window = new PracticeWindow(options, setup, error);
    const double built = msSince(probe.clock);
    probe.watch(window->drillView()->target());
    window->show();
    const double ms = waitForPaint(probe);
    if (ms < 0)
        qFatal("the practice window was never painted");
    g_breakdown.prepare.push_back(prepared);
    g_breakdown.construct.push_back(built - prepared);
    g_breakdown.paint.push_back(ms - built);
    g_size = window->size();
    delete window;
    drainEvents();
    return ms;
}

double startBare(PaintProbe& probe) {
    probe.arm(nullptr);
    auto* window = new QMainWindow;
    window->resize(g_size);
    probe.watch(window);
    window->show();
    const double ms = waitForPaint(probe);
    if (ms < 0)
        qFatal("the bare window was never painted");
    delete window;
    drainEvents();
    return ms;
}

// The least a window that shows the prompt must do: a QMainWindow of the
// same size whose only child is a label with one letter in the prompt's
// large bold font. Its first paint needs the font database, which the bare
// window never touches.
double startLabel(PaintProbe& probe) {
    probe.arm(nullptr);
    auto* window = new QMainWindow;
    window->resize(g_size);
    auto* label = new QLabel(QStringLiteral("e"), window);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 6);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    window->setCentralWidget(label);
    probe.watch(label);
    window->show();
    const double ms = waitForPaint(probe);
    if (ms < 0)
        qFatal("the label window was never painted");
    delete window;
    drainEvents();
    return ms;
}

// What a run starts: the practice window, the bare window, or the window
// with one label.
enum class Kind { Real, Bare, Label };

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Real:
        return "real";
    case Kind::Bare:
        return "bare";
    case Kind::Label:
        return "label";
    }
    return "";
}

double start(Kind kind, PaintProbe& probe, const PracticeOptions& options) {
    switch (kind) {
    case Kind::Real:
        return startReal(probe, options);
    case Kind::Bare:
        return startBare(probe);
    case Kind::Label:
        return startLabel(probe);
    }
    return 0;
}

// A fresh process: application object, window and first paint. Prints
// "cold <ms>".
int coldChild(int argc, char** argv) {
    testing::prepareTestEnvironment();
    Kind kind = Kind::Real;
    for (Kind k : {Kind::Real, Kind::Bare, Kind::Label}) {
        if (std::strcmp(argv[2], kindName(k)) == 0)
            kind = k;
    }
    const PracticeOptions options = kind == Kind::Real ? fixtureOptions() : PracticeOptions();
    g_size = QSize(std::atoi(argv[3]), std::atoi(argv[4]));
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    const double appMs = msSince(clock);
    PaintProbe probe;
    app.installEventFilter(&probe);
    // The run's own clock starts where this one reads appMs, give or take
    // the filter's installation.
    const double total = appMs + start(kind, probe, options);
    if (kind == Kind::Real)
        std::printf("cold %.3f %.3f %.3f %.3f %.3f\n", total, appMs, g_breakdown.prepare.back(),
                    g_breakdown.construct.back(), g_breakdown.paint.back());
    else
        std::printf("cold %.3f\n", total);
    return 0;
}

// The practice window's cold runs: the application object, then the same
// three parts as the warm runs.
Breakdown g_coldBreakdown;
std::vector<double> g_coldApp;

double runColdChild(Kind kind) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--cold-child"), QString::fromLatin1(kindName(kind)),
                 QString::number(g_size.width()), QString::number(g_size.height())});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("cold start-up child failed");
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    const qsizetype expected = kind == Kind::Real ? 6 : 2;
    if (fields.size() != expected || fields[0] != "cold")
        qFatal("cold start-up child printed no figures");
    if (kind == Kind::Real) {
        g_coldApp.push_back(fields[2].toDouble());
        g_coldBreakdown.prepare.push_back(fields[3].toDouble());
        g_coldBreakdown.construct.push_back(fields[4].toDouble());
        g_coldBreakdown.paint.push_back(fields[5].toDouble());
    }
    return fields[1].toDouble();
}

void report(const char* what, const std::vector<double>& real, const std::vector<double>& bare,
            const std::vector<double>& label) {
    const double r = median(real);
    const double b = median(bare);
    const double l = median(label);
    std::printf("%s\n", what);
    std::printf("  practice window to first painted prompt  median %8.3f ms\n", r);
    std::printf("  bare QMainWindow to first paint          median %8.3f ms\n", b);
    std::printf("  QMainWindow with one label, prompt font  median %8.3f ms (%.2f x bare)\n", l,
                ratio(l, b));
    std::printf("  ratio %.2f; goal at most 1.5 x: %s; against the one-label window %.2f\n",
                ratio(r, b), ratio(r, b) <= 1.5 ? "met" : "NOT met", ratio(r, l));
}

} // namespace

int run(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "--cold-child") == 0)
        return coldChild(argc, argv);

    testing::prepareTestEnvironment();
    quietPlatformWarnings();
    QApplication app(argc, argv);
    const int iterations = intArg(argc, argv, "--iterations", 30);
    const int warmup = intArg(argc, argv, "--warmup", 5);
    const int cold = intArg(argc, argv, "--cold", 10);
    const PracticeOptions options = fixtureOptions();

    PaintProbe probe;
    app.installEventFilter(&probe);
    startReal(probe, options); // learns the window's size
    // Each round starts all three kinds, in an order that turns, so that
    // none always comes first.
    const std::array<Kind, 3> kinds{Kind::Real, Kind::Bare, Kind::Label};
    for (int i = 0; i < warmup; ++i) {
        for (Kind kind : kinds)
            start(kind, probe, options);
    }
    g_breakdown = {};
    std::map<Kind, std::vector<double>> warm;
    for (int i = 0; i < iterations; ++i) {
        for (int k = 0; k < 3; ++k) {
            const Kind kind = kinds[(i + k) % 3];
            warm[kind].push_back(start(kind, probe, options));
        }
    }
    std::printf("platform %s, window %dx%d\n", qPrintable(QGuiApplication::platformName()),
                g_size.width(), g_size.height());
    report("warm start-up in one process, turn about", warm[Kind::Real], warm[Kind::Bare],
           warm[Kind::Label]);
    std::printf("  of which: table, targets and text %.3f ms; window built (progress "
                "loaded meanwhile) %.3f ms; shown and painted %.3f ms (medians)\n",
                median(g_breakdown.prepare), median(g_breakdown.construct),
                median(g_breakdown.paint));

    if (cold > 0) {
        std::map<Kind, std::vector<double>> fresh;
        for (int i = 0; i < cold; ++i) {
            for (int k = 0; k < 3; ++k) {
                const Kind kind = kinds[(i + k) % 3];
                fresh[kind].push_back(runColdChild(kind));
            }
        }
        report("cold start-up in fresh processes (application + window + first paint)",
               fresh[Kind::Real], fresh[Kind::Bare], fresh[Kind::Label]);
        std::printf("  of which: application object %.3f ms; table, targets and text %.3f ms; "
                    "window built %.3f ms; shown and painted %.3f ms (medians)\n",
                    median(g_coldApp), median(g_coldBreakdown.prepare),
                    median(g_coldBreakdown.construct), median(g_coldBreakdown.paint));
    }
    return 0;
}

} // namespace chordmap::bench

int main(int argc, char** argv) {
    return chordmap::bench::run(argc, argv);
}
