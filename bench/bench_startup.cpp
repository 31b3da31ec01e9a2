// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real window against a bare QMainWindow with the same menu
// bar and size: construction, show and the first paint, alternated in one run.
#include "app/app.h"
#include "app/menubar1.h"
#include "benchsupport.h"
#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "table/chords.h"
#include "window/chordtablemodel.h"
#include "window/main.h"
#include "window/tableedits.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QSet>
#include <QUndoStack>

#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Under callgrind, --profile leaves the first (cold) start-up out.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define CHORDMAP_BENCH_ZERO_PROFILE() CALLGRIND_ZERO_STATS
#else
#define CHORDMAP_BENCH_ZERO_PROFILE()
#endif

namespace chordmap::bench {

namespace {

// Watches the application's events for the milestones of one start-up: the
// creation of the native window (the start of show()) and the first paint of
// the top-level window.
class StartupProbe : public QObject {
public:
    void arm() {
        surfaceNs = -1;
        firstPaintNs = -1;
        paintEvents = 0;
        clock.start();
    }
    qint64 now() const { return clock.nsecsElapsed(); }

    qint64 surfaceNs = -1;
    qint64 firstPaintNs = -1;
    int paintEvents = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface && watched->isWindowType()) {
            if (surfaceNs < 0)
                surfaceNs = now();
        } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++paintEvents;
            if (firstPaintNs < 0 && qobject_cast<QMainWindow*>(watched))
                firstPaintNs = now();
        }
        return false;
    }

private:
    QElapsedTimer clock;
};

struct Sample {
    double constructMs = 0;
    double showMs = 0;
    double paintMs = 0;
    double totalMs = 0;
    int paintEvents = 0;
    bool surfaceSeen = false;
};

double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

// Runs the event loop until the window has been painted, then delivers what
// is still pending. The paint and the flush of the backing store happen in
// the same pass over the expose event.
bool waitForFirstPaint(const StartupProbe& probe) {
    QElapsedTimer deadline;
    deadline.start();
    while (probe.firstPaintNs < 0) {
        if (deadline.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    drainEvents();
    return true;
}

Sample finish(const StartupProbe& probe, qint64 built, qint64 constructEnd) {
    Sample s;
    const qint64 painted = probe.now();
    s.surfaceSeen = probe.surfaceNs >= 0 && probe.surfaceNs <= built;
    const qint64 showStart = s.surfaceSeen ? probe.surfaceNs : constructEnd;
    s.constructMs = ms(showStart);
    s.showMs = ms(built - showStart);
    s.paintMs = ms(painted - built);
    s.totalMs = ms(painted);
    s.paintEvents = probe.paintEvents;
    return s;
}

// The timed part of a real start-up: its constructor builds, loads and
// shows; then the first paint. Kept apart for a profiler (callgrind can
// collect inside this function alone with --toggle-collect).
[[gnu::noinline]] chordmap::main* openReal(StartupProbe& probe, qint64* built) {
    probe.arm();
    auto* window = new chordmap::main;
    *built = probe.now();
    if (!waitForFirstPaint(probe))
        qFatal("the real window was never painted");
    return window;
}

// One start-up of the real window.
Sample startReal(StartupProbe& probe, QSize* size) {
    MenuBar1::instance(); // the shared bar exists before the clock starts
    drainEvents();
    qint64 built = 0;
    chordmap::main* window = openReal(probe, &built);
    Sample s = finish(probe, built, built);
    if (size)
        *size = window->size();
    delete window; // takes the menu bar with it
    drainEvents();
    return s;
}

// One start-up of a bare window with the same menu bar and size.
Sample startBare(StartupProbe& probe, const QSize& size) {
    MenuBar1::instance();
    drainEvents();
    probe.arm();
    auto* window = new QMainWindow;
    window->setMenuBar(MenuBar1::instance());
    window->resize(size);
    const qint64 constructEnd = probe.now();
    window->show();
    const qint64 built = probe.now();
    if (!waitForFirstPaint(probe))
        qFatal("the bare window was never painted");
    Sample s = finish(probe, built, constructEnd);
    delete window;
    drainEvents();
    return s;
}

struct Summary {
    double construct, show, paint, total, totalMin, totalMax;
    int paintEvents;
    bool surfaceSeen;
};

Summary summarize(const std::vector<Sample>& samples) {
    std::vector<double> c, sh, p, t;
    bool seen = true;
    for (const Sample& s : samples) {
        c.push_back(s.constructMs);
        sh.push_back(s.showMs);
        p.push_back(s.paintMs);
        t.push_back(s.totalMs);
        seen = seen && s.surfaceSeen;
    }
    return {median(c),
            median(sh),
            median(p),
            median(t),
            *std::min_element(t.begin(), t.end()),
            *std::max_element(t.begin(), t.end()),
            samples.back().paintEvents,
            seen};
}

// A whole process start-up, in a fresh process: application object, window
// and first paint. Prints "cold <total ms> <application ms>".
int coldChild(int argc, char** argv, bool realWindow, const QSize& bareSize) {
    testing::prepareTestEnvironment();
    testing::writeConfig(QString(QLatin1String("")));
    QElapsedTimer clock;
    clock.start();
    App app(argc, argv);
    const qint64 appReady = clock.nsecsElapsed();
    StartupProbe probe;
    app.installEventFilter(&probe);
    probe.arm();
    QMainWindow* window = nullptr;
    if (realWindow) {
        window = new chordmap::main;
    } else {
        window = new QMainWindow;
        window->setMenuBar(MenuBar1::instance());
        window->resize(bareSize);
        window->show();
    }
    if (!waitForFirstPaint(probe))
        qFatal("the window was never painted");
    const qint64 total = clock.nsecsElapsed();
    std::printf("cold %.3f %.3f\n", ms(total), ms(appReady));
    delete window;
    return 0;
}

struct Cold {
    double totalMs = 0;
    double appMs = 0;
};

Cold runColdChild(const QString& kind, const QSize& size) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--cold-child"), kind, QStringLiteral("--width"),
                 QString::number(size.width()), QStringLiteral("--height"),
                 QString::number(size.height())});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("cold start-up child failed");
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3 || fields[0] != "cold")
        qFatal("cold start-up child printed no figures");
    return {fields[1].toDouble(), fields[2].toDouble()};
}

void runCold(int count, const QSize& size) {
    std::vector<double> realTotal, bareTotal, realApp, bareApp;
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < 2; ++k) {
            const bool real = (i + k) % 2 == 0;
            const Cold c =
                runColdChild(real ? QStringLiteral("real") : QStringLiteral("bare"), size);
            (real ? realTotal : bareTotal).push_back(c.totalMs);
            (real ? realApp : bareApp).push_back(c.appMs);
        }
    }
    const double r = median(realTotal);
    const double b = median(bareTotal);
    std::printf("\ncold start-up in a fresh process (application + window + first paint), "
                "%d alternated processes each\n",
                count);
    std::printf("%-22s %12s %12s %10s\n", "median [ms]", "real", "bare", "real/bare");
    std::printf("%-22s %12.3f %12.3f %10.2f\n", "application object", median(realApp),
                median(bareApp), ratio(median(realApp), median(bareApp)));
    std::printf("%-22s %12.3f %12.3f %10.2f\n", "total", r, b, ratio(r, b));
    std::printf("cold ratio real/bare (total): %.2f, goal <= 1.5: %s\n", ratio(r, b),
                ratio(r, b) <= 1.5 ? "met" : "NOT met");
}

// Counts the paint events of the pad's keys and chord labels.
class CaptionPaints : public QObject {
public:
    explicit CaptionPaints(const chordmap::main& w) {
        for (int k = 0; k < kPadKeys; ++k)
            m_captions.insert(w.pix(k));
        for (int n = 0; n < kChordLabels; ++n)
            m_captions.insert(w.l1(n));
    }
    QSet<QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_captions.contains(watched))
            painted.insert(watched);
        return false;
    }

private:
    QSet<QObject*> m_captions;
};

// One name typed into a list cell: which captions repaint, against those
// that show the slot.
void runEditRepaint() {
    auto window = openWindow();
    // Slot 0 is key 1, slot 9 the pair of keys 1 and 2, slot 17 key 16.
    ChordTable table;
    table.hasNames = true;
    for (int slot = 0; slot < kSlotCount; ++slot)
        table.chords.append(PatternList::zero());
    table.chords.set(0, keyChord(0));
    table.chords.set(9, labelChord(0));
    table.chords.set(17, keyChord(15));
    for (int slot = 0; slot < kSlotCount; ++slot)
        table.setName(slot, 3, QStringLiteral("n%1").arg(slot));
    window->showTable(table);
    drainEvents();

    CaptionPaints paints(*window);
    qApp->installEventFilter(&paints);
    cblistbox* list = window->lb1(1); // slot 9: list 1, column 1, name row 3
    list->Editall(true);
    list->setCurrentIndex(list->model()->index(3, 1));
    list->edit(list->currentIndex());
    if (auto* editor = list->findChild<QLineEdit*>())
        editor->setText(QStringLiteral("typed"));
    drainEvents();
    paints.painted.clear(); // the editor opening is not the edit
    list->commitEdit();
    drainEvents();
    qApp->removeEventFilter(&paints);

    QStringList repainted;
    for (int k = 0; k < kPadKeys; ++k) {
        if (paints.painted.contains(window->pix(k)))
            repainted << QStringLiteral("key %1").arg(k);
    }
    int showing = 0;
    for (int n = 0; n < kChordLabels; ++n) {
        if (paints.painted.contains(window->l1(n)))
            repainted << QStringLiteral("label %1").arg(n);
        if (window->tableModel()->slotOf(labelChord(n)) == 9)
            ++showing;
    }
    for (int k = 0; k < kPadKeys; ++k) {
        if (window->tableModel()->slotOf(keyChord(k)) == 9)
            ++showing;
    }
    std::printf("\none name typed into a list cell (slot 9, which label 0 shows)\n");
    std::printf("captions that show the slot: %d, captions repainted: %lld (%s): %s\n", showing,
                static_cast<long long>(repainted.size()),
                qPrintable(repainted.join(QStringLiteral(", "))),
                repainted.size() == showing ? "only those" : "NOT only those");
    std::fflush(stdout);
}

// Watches the paint events of the pad, the lists and the grid strip, with
// the area each one paints.
class ViewPaints : public QObject {
public:
    explicit ViewPaints(const chordmap::main& w) : m_w(w) {}
    QList<QPair<QObject*, QRegion>> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted.append({watched, static_cast<QPaintEvent*>(event)->region()});
        return false;
    }

private:
    const chordmap::main& m_w;
};

// The slots whose cells or grid squares lie in a painted area, and the pad
// captions that were painted.
struct RepaintedSlots {
    QSet<int> listSlots;
    QSet<int> gridSlots;
    QStringList captions;
    int otherWidgets = 0;
};

RepaintedSlots repaintedSlots(const chordmap::main& w, const QList<QPair<QObject*, QRegion>>& all) {
    RepaintedSlots r;
    for (const auto& [object, region] : all) {
        bool known = false;
        for (int k = 0; k < kPadKeys; ++k) {
            if (object == w.pix(k)) {
                r.captions << QStringLiteral("key %1").arg(k);
                known = true;
            }
        }
        for (int n = 0; n < kChordLabels; ++n) {
            if (object == w.l1(n)) {
                r.captions << QStringLiteral("label %1").arg(n);
                known = true;
            }
        }
        for (int l = 0; l < w.lb1Array().count(); ++l) {
            cblistbox* list = w.lb1(l);
            if (object != list->viewport() && object != list)
                continue;
            known = true;
            for (int row = 0; row < list->rowCount(); ++row) {
                for (int c = 0; c < list->columnCount(); ++c) {
                    if (region.intersects(list->visualRect(list->model()->index(row, c))))
                        r.listSlots.insert(slotAt(l, c));
                }
            }
        }
        if (object == w.gridStrip()) {
            known = true;
            const QPoint origin = w.gridStrip()->mapTo(w.content(), QPoint(0, 0));
            for (int slot = 0; slot < kSlotCount; ++slot) {
                for (int i = 0; i < kPadKeys; ++i) {
                    const QRect square = w.pix2(16 * slot + i)->geometry().translated(-origin);
                    if (region.intersects(square))
                        r.gridSlots.insert(slot);
                }
            }
        }
        if (!known && object->isWidgetType()) {
            // A widget under the transparent grid strip repaints where the
            // strip does; only paint outside the two slots' grids counts.
            auto* widget = static_cast<QWidget*>(object);
            QRegion outside =
                region.translated(w.content()->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))));
            for (int slot : {0, 17}) {
                for (int i = 0; i < kPadKeys; ++i)
                    outside -= w.pix2(16 * slot + i)->geometry().adjusted(-4, -4, 4, 4);
            }
            // The same under the two pad keys that show the slots.
            for (int k : {0, 15}) {
                cbkey* key = w.pix(k);
                outside -=
                    QRect(w.content()->mapFromGlobal(key->mapToGlobal(QPoint(0, 0))), key->size());
            }
            if (!outside.isEmpty()) {
                ++r.otherWidgets;
                if (qEnvironmentVariableIsSet("CHORDMAP_BENCH_DEBUG"))
                    std::printf("  %s %s %d,%d %dx%d\n", object->metaObject()->className(),
                                qPrintable(object->objectName()), outside.boundingRect().x(),
                                outside.boundingRect().y(), outside.boundingRect().width(),
                                outside.boundingRect().height());
            }
        }
    }
    return r;
}

QString slotList(const QSet<int>& which) {
    QList<int> sorted(which.begin(), which.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList out;
    for (int s : sorted)
        out << QString::number(s);
    return out.isEmpty() ? QStringLiteral("none") : out.join(QStringLiteral(", "));
}

// A swap of two slots undone: what repaints, against what shows the two
// slots (their list columns, their grids, the pad captions that show them).
void runSwapUndoRepaint() {
    auto window = openWindow();
    ChordTable table;
    table.hasNames = true;
    for (int slot = 0; slot < kSlotCount; ++slot)
        table.chords.append(PatternList::zero());
    table.chords.set(0, keyChord(0));
    table.chords.set(9, labelChord(0));
    table.chords.set(17, keyChord(15));
    for (int slot = 0; slot < kSlotCount; ++slot)
        table.setName(slot, 3, QStringLiteral("n%1").arg(slot));
    window->showTable(table);
    window->tableEdits()->swapSlots(0, 17);
    drainEvents();

    ViewPaints paints(*window);
    qApp->installEventFilter(&paints);
    window->tableEdits()->stack()->undo();
    drainEvents();
    qApp->removeEventFilter(&paints);

    const RepaintedSlots r = repaintedSlots(*window, paints.painted);
    const QSet<int> two = {0, 17};
    std::printf("\nswap of slots 0 (key 0) and 17 (key 15) undone\n");
    std::printf("list cells repainted, of slots: %s\n", qPrintable(slotList(r.listSlots)));
    std::printf("grid squares repainted, of slots: %s\n", qPrintable(slotList(r.gridSlots)));
    std::printf("pad captions repainted: %s\n", qPrintable(r.captions.join(QStringLiteral(", "))));
    std::printf("widgets below them repainted elsewhere: %d\n", r.otherWidgets);
    const bool only = r.listSlots == two && r.gridSlots == two &&
                      r.captions == QStringList({"key 0", "key 15"}) && r.otherWidgets == 0;
    std::printf("repainted only what shows the two slots: %s\n", only ? "yes" : "NO");
    std::fflush(stdout);
}

} // namespace

int run(int argc, char** argv) {
    quietPlatformWarnings();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--cold-child") == 0) {
            const QSize size(intArg(argc, argv, "--width", 1016),
                             intArg(argc, argv, "--height", 550));
            return coldChild(argc, argv, std::strcmp(argv[i + 1], "real") == 0, size);
        }
    }
    const int iterations = intArg(argc, argv, "--iterations", 30);
    const int warmup = intArg(argc, argv, "--warmup", 5);
    const int profile = intArg(argc, argv, "--profile", 0);
    const int cold = intArg(argc, argv, "--cold", 10);

    testing::prepareTestEnvironment();
    App app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    testing::writeConfig(QString(QLatin1String(""))); // an empty default table: no message box
    StartupProbe probe;
    app.installEventFilter(&probe);

    if (profile > 0) {
        // Warm start-ups only: what the first one loads once (fonts, style)
        // is left out of the profile.
        startReal(probe, nullptr);
        CHORDMAP_BENCH_ZERO_PROFILE();
        for (int i = 0; i < profile; ++i)
            startReal(probe, nullptr);
        std::printf("profiled %d start-ups of the real window\n", profile);
        return 0;
    }

    QSize size;
    for (int i = 0; i < warmup; ++i) {
        startReal(probe, &size);
        startBare(probe, size);
    }
    std::vector<Sample> real, bare;
    for (int i = 0; i < iterations; ++i) {
        // Alternate which one goes first, so that neither always follows the
        // other's clean-up.
        if (i % 2 == 0) {
            real.push_back(startReal(probe, &size));
            bare.push_back(startBare(probe, size));
        } else {
            bare.push_back(startBare(probe, size));
            real.push_back(startReal(probe, &size));
        }
    }

    const Summary r = summarize(real);
    const Summary b = summarize(bare);
    std::printf("start-up, %d alternated runs each after %d warm-ups, window %dx%d, platform %s\n",
                iterations, warmup, size.width(), size.height(),
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-22s %12s %12s %10s\n", "median [ms]", "real", "bare", "real/bare");
    std::printf("%-22s %12.3f %12.3f %10.2f\n", "construct", r.construct, b.construct,
                ratio(r.construct, b.construct));
    std::printf("%-22s %12.3f %12.3f %10.2f\n", "show", r.show, b.show, ratio(r.show, b.show));
    std::printf("%-22s %12.3f %12.3f %10.2f\n", "first paint", r.paint, b.paint,
                ratio(r.paint, b.paint));
    std::printf("%-22s %12.3f %12.3f %10.2f\n", "total", r.total, b.total, ratio(r.total, b.total));
    std::printf("%-22s %12.3f %12.3f\n", "total min", r.totalMin, b.totalMin);
    std::printf("%-22s %12.3f %12.3f\n", "total max", r.totalMax, b.totalMax);
    std::printf("%-22s %12d %12d\n", "paint events", r.paintEvents, b.paintEvents);
    if (!r.surfaceSeen || !b.surfaceSeen)
        std::printf("note: native window creation not seen before the end of construction; "
                    "show is counted in construct\n");
    const double total = ratio(r.total, b.total);
    std::printf("ratio real/bare (total): %.2f, goal <= 1.5: %s\n", total,
                total <= 1.5 ? "met" : "NOT met");
    std::fflush(stdout);
    if (cold > 0)
        runCold(cold, size);
    runEditRepaint();
    runSwapUndoRepaint();
    return 0;
}

} // namespace chordmap::bench

int main(int argc, char** argv) {
    return chordmap::bench::run(argc, argv);
}
