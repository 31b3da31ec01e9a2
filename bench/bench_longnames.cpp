// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Repaint and start-up of the window when its names are very long, against
// the same table with one-letter names; and the opening of a cell editor on
// a very long name.
//
//   QT_QPA_PLATFORM=offscreen ./build/bench/bench/bench_longnames
//
// Options: --iterations N (one-letter runs, default 30), --long-iterations N
// (runs with long names, default 15), --startup 0 and --editor 0 leave those
// parts out. Goal: the full repaint with 128 names of 1 MB takes at most
// twice the one with one-letter names.
#include "app/app.h"
#include "benchsupport.h"
#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "table/chords.h"
#include "table/chordtable.h"
#include "table/textformat.h"
#include "window/main.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace chordmap::bench {

namespace {

// A "1 MB" name: a million ASCII characters, one byte each in the file.
constexpr qsizetype kOneMb = 1000 * 1000;
constexpr qsizetype kTenMb = 10 * kOneMb;

// Names of one table: `longCount` of the 128 names (slot by slot, row by
// row) are `longLength` characters long, the others one letter. Every name
// starts with its own letter, so that no two long names share their text.
struct NameSet {
    const char* label;
    qsizetype longLength;
    int longCount;
};

const NameSet kShort{"one-letter names", 1, 0};
const NameSet kAllOneMb{"128 names of 1 MB", kOneMb, kSlotCount* kNameRows};
const NameSet kOneTenMb{"one name of 10 MB", kTenMb, 1};

// Slots 0-15 are the pad keys alone, 16-31 the first 16 chord labels, so
// that every key and most labels show a name.
ChordTable benchTable(const NameSet& names) {
    ChordTable table;
    table.hasNames = true;
    for (int slot = 0; slot < kSlotCount; ++slot)
        table.chords.append(slot < kPadKeys ? keyChord(slot) : labelChord(slot - kPadKeys));
    int n = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (int row = 0; row < kNameRows; ++row, ++n) {
            const QChar letter(u'a' + n % 26);
            const qsizetype length = n < names.longCount ? names.longLength : 1;
            QString name(length, u'n');
            name[0] = letter;
            table.setName(slot, row, name);
        }
    }
    return table;
}

struct PaintCounts {
    int keys = 0;
    int labels = 0;
    int cells = 0; // list viewports
    int all = 0;
};

// Counts the paint events of the controls that show names, to show that a
// repaint reaches all of them.
class PaintTally : public QObject {
public:
    PaintCounts counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        ++counts.all;
        if (qobject_cast<cbkey*>(watched))
            ++counts.keys;
        else if (qobject_cast<cblabel*>(watched))
            ++counts.labels;
        else if (qobject_cast<cblistbox*>(watched->parent()))
            ++counts.cells;
        return false;
    }
};

// --- Repaint ---------------------------------------------------------------

struct RepaintFigure {
    double medianMs = 0;
    double minMs = 0;
    double maxMs = 0;
    PaintCounts paints;
};

// A full repaint paints every visible widget of the window once, as when
// all of its contents change. QWidget::repaint() of the top level alone is
// not one: it leaves out the children that paint their own background (the
// chord labels, the list viewports), whose pixels the backing store keeps.
// So every widget is marked for an update, and the top level's repaint()
// then paints all that is marked at once, through the backing store, and
// returns when it is done.
void repaintAll(QWidget& window) {
    window.update();
    const auto children = window.findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (w->isVisible())
            w->update();
    }
    window.repaint();
}

RepaintFigure measureRepaint(chordmap::main& window, int iterations, PaintTally& tally) {
    repaintAll(window); // warm: font caches, glyphs
    drainEvents();
    std::vector<double> samples;
    RepaintFigure f;
    for (int i = 0; i < iterations; ++i) {
        tally.counts = {};
        QElapsedTimer t;
        t.start();
        repaintAll(window);
        samples.push_back(msSince(t));
        f.paints = tally.counts;
    }
    f.medianMs = median(samples);
    f.minMs = *std::min_element(samples.begin(), samples.end());
    f.maxMs = *std::max_element(samples.begin(), samples.end());
    return f;
}

void runRepaint(int iterations, int longIterations) {
    PaintTally tally;
    qApp->installEventFilter(&tally);
    const std::vector<NameSet> sets{kShort, kAllOneMb, kOneTenMb};
    std::vector<RepaintFigure> figures;
    for (const NameSet& set : sets) {
        auto window = openWindow();
        window->showTable(benchTable(set));
        drainEvents();
        const int n = set.longCount == 0 ? iterations : longIterations;
        figures.push_back(measureRepaint(*window, n, tally));
        std::printf("  measured %-20s (%d repaints)\n", set.label, n);
        std::fflush(stdout);
    }
    qApp->removeEventFilter(&tally);

    std::printf(
        "\nfull repaint of the window (every visible widget updated, then painted at once)\n");
    std::printf("%-20s %10s %10s %10s %10s %8s %7s %6s %6s\n", "names", "median[ms]", "min", "max",
                "ratio", "paints", "keys", "labels", "cells");
    for (size_t i = 0; i < sets.size(); ++i) {
        const RepaintFigure& f = figures[i];
        std::printf("%-20s %10.3f %10.3f %10.3f %10.2f %8d %7d %6d %6d\n", sets[i].label,
                    f.medianMs, f.minMs, f.maxMs, ratio(f.medianMs, figures[0].medianMs),
                    f.paints.all, f.paints.keys, f.paints.labels, f.paints.cells);
    }
    const double r = ratio(figures[1].medianMs, figures[0].medianMs);
    std::printf("repaint ratio 1 MB names / one-letter names: %.2f, goal <= 2: %s\n", r,
                r <= 2 ? "met" : "NOT met");
    std::fflush(stdout);
}

// --- Start-up --------------------------------------------------------------

// Notes the first paint of a top-level main window.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched))
            painted = true;
        return false;
    }
};

// One start-up: the window's constructor (which reads the default table
// and shows the window), then the event loop up to its first paint. A
// table whose file the reader would refuse as too large is shown from
// memory right after the constructor, before that first paint, as the
// constructor's own load would have shown it.
double startOnce(const NameSet& set, bool fromFile, const ChordTable& table) {
    if (fromFile)
        testing::writeConfig(QString::fromUtf8(tableBytes(table)));
    else
        testing::writeConfig(QString(QLatin1String("")));
    drainEvents();
    FirstPaint probe;
    qApp->installEventFilter(&probe);
    QElapsedTimer t;
    t.start();
    auto* window = new chordmap::main;
    if (!fromFile)
        window->showTable(table);
    QElapsedTimer deadline;
    deadline.start();
    while (!probe.painted) {
        if (deadline.elapsed() > 600000)
            qFatal("the window was never painted (%s)", set.label);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    drainEvents();
    const double ms = msSince(t);
    qApp->removeEventFilter(&probe);
    delete window;
    drainEvents();
    return ms;
}

struct StartupCase {
    NameSet set;
    bool fromFile;
};

void runStartup(int iterations, int longIterations) {
    // 128 names of 1 MB make a file of 128 MB, more than the reader takes.
    const std::vector<StartupCase> cases{
        {kShort, true}, {kShort, false}, {kOneTenMb, true}, {kAllOneMb, false}};
    std::vector<double> medians;
    for (const StartupCase& c : cases) {
        const ChordTable table = benchTable(c.set);
        startOnce(c.set, c.fromFile, table); // warm
        std::vector<double> samples;
        const int n = c.set.longCount == 0 ? iterations : longIterations;
        for (int i = 0; i < n; ++i)
            samples.push_back(startOnce(c.set, c.fromFile, table));
        medians.push_back(median(samples));
        std::printf("  measured start-up, %-20s %s (%d runs)\n", c.set.label,
                    c.fromFile ? "from the file" : "from memory", n);
        std::fflush(stdout);
    }
    std::printf("\nstart-up (constructor with the default table, up to the first paint)\n");
    std::printf("%-20s %-14s %12s %10s\n", "names", "table", "median[ms]", "ratio");
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each against the one-letter start-up that got its table the same way.
        const double base = medians[cases[i].fromFile ? 0 : 1];
        std::printf("%-20s %-14s %12.3f %10.2f\n", cases[i].set.label,
                    cases[i].fromFile ? "file" : "memory", medians[i], ratio(medians[i], base));
    }
    std::fflush(stdout);
}

// --- Editor on a long name -------------------------------------------------

// Opening the cell editor on a name: from the edit request until the editor
// exists and the list has painted it. This is the user's explicit action,
// measured once per size.
void runEditor() {
    std::printf("\ncell editor opened on a name (edit request up to its first paint)\n");
    std::printf("%-20s %12s %14s\n", "name chars", "open[ms]", "editor chars");
    for (const qsizetype length : {qsizetype(1), kOneMb, kTenMb}) {
        auto window = openWindow();
        cblistbox* list = window->lb1(0);
        list->setCell(0, 0, QString(length, u'e'));
        list->Editall(true);
        drainEvents();
        QElapsedTimer t;
        t.start();
        list->edit(list->model()->index(0, 0));
        drainEvents();
        window->repaint();
        const double ms = msSince(t);
        auto* editor = list->findChild<QLineEdit*>();
        std::printf("%-20lld %12.3f %14lld\n", static_cast<long long>(length), ms,
                    editor ? static_cast<long long>(editor->text().size()) : -1LL);
        list->commitEdit();
    }
    std::fflush(stdout);
}

} // namespace

int run(int argc, char** argv) {
    quietPlatformWarnings();
    const int iterations = intArg(argc, argv, "--iterations", 30);
    const int longIterations = intArg(argc, argv, "--long-iterations", 15);
    const bool startup = intArg(argc, argv, "--startup", 1) != 0;
    const bool editor = intArg(argc, argv, "--editor", 1) != 0;

    testing::prepareTestEnvironment();
    App app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    std::printf("long names, platform %s\n", qPrintable(QGuiApplication::platformName()));
    runRepaint(iterations, longIterations);
    if (startup)
        runStartup(iterations, longIterations);
    if (editor)
        runEditor();
    return 0;
}

} // namespace chordmap::bench

int main(int argc, char** argv) {
    return chordmap::bench::run(argc, argv);
}
