// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PracticeWindow: the trainer's one window, its first page, practice page and statistics.
#pragma once

#include "practice/core/drill.h"
#include "practice/core/options.h"
#include "practice/core/sessionsummary.h"
#include "progress/progressstore.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace chordmap {

class DrillView;
class UnlockView;
class FirstRunPage;
class StatsView;
struct KeyPress;

// The trainer's one window: the drill on one page, the statistics on the
// other, and while no table is open a first page that leads to one. It
// shows what the drill decides and passes it every key press; the drill,
// the rules and the progress file are the engine's.
class PracticeWindow : public QMainWindow {
    Q_OBJECT

public:
    // With no `setup` the window shows its first page, with `error` saying
    // why. `random` draws the prompts (empty: the system's randomness);
    // tests pass a seeded one.
    PracticeWindow(const PracticeOptions& options, const std::optional<PracticeSetup>& setup,
                   const QString& error, RandomSource random = {}, QWidget* parent = nullptr);
    ~PracticeWindow() override;

    DrillView* drillView() const { return m_drillView; }
    // Learn mode's unlocked targets and the next unlock's line.
    UnlockView* unlockView() const { return m_unlockView; }
    // The first page, built when first shown; null until then.
    FirstRunPage* firstRunPage() const { return m_firstRun; }
    // The statistics page is built when it is first shown, so that the
    // drill starts without it; null until then.
    StatsView* statsView() const { return m_statsView; }
    // Shows the statistics page (the tab does the same).
    void showStatistics();
    QTabBar* tabs() const { return m_tabs; }
    QPushButton* endSessionButton() const { return m_endSession; }
    QPushButton* openButton() const { return m_open; }
    QPushButton* recentButton() const { return m_recent; }
    // The menu of the recent tables, filled anew (Recent tables shows it).
    QMenu* recentMenu();
    // The drill and the store; null while no table is open.
    const PracticeDrill* drill() const { return m_drill.get(); }
    ProgressStore* store() const { return m_store.get(); }
    QString tablePath() const { return m_setup ? m_setup->tablePath : QString(); }

    // Asks for a table file, starting in `startFolder`; "" when cancelled.
    // The file dialog by default; tests answer in its place.
    using TableChooser = std::function<QString(QWidget* parent, const QString& startFolder)>;
    void setTableChooser(TableChooser chooser) { m_chooser = std::move(chooser); }
    // Where the examples are looked for (the shipped folder by default).
    void setExamplesFolder(const QString& folder);
    QString examplesFolder() const { return m_examplesFolder; }

    // The timer that shows the hint when a prompt waits too long. Tests and
    // benchmarks check it and call hintDelayElapsed() instead of waiting.
    const QTimer& hintTimer() const { return m_hintTimer; }

    // Asked at close while answers could not be saved: `message` names the
    // database and says why; true to try once more, false to close without
    // them. A message box by default; tests answer it themselves.
    using UnsavedQuestion = std::function<bool(const QString& message)>;
    void setUnsavedQuestion(UnsavedQuestion ask) { m_askUnsaved = std::move(ask); }

public slots:
    void hintDelayElapsed();
    // Ends the session: records it, saves in the background and shows its
    // summary.
    void endSession();
    // Asks for a table and opens it (Open, Ctrl+O).
    void chooseTable();
    // Opens `path` for practice, ending the session of the table before.
    // On failure says why and keeps what was open; returns false.
    bool openTable(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `loading`: the table's store, its load already begun; none: made here.
    void startDrill(const PracticeSetup& setup, std::unique_ptr<ProgressStore> loading = {});
    void closeDrill();
    void showFirstRun(const QString& why, bool problem = true);
    void handleKey(const KeyPress& press);
    bool answers(const KeyPress& press) const;
    void showPrompt();
    void showHint();
    void showFigures();
    void refreshStatistics();
    void setHintDelay(double seconds);
    void showMessage(const QString& text);
    // The whole-file check and the recent list, once the first prompt is painted.
    void afterFirstPrompt();
    void checkDatabase();
    void saveBeforeLeaving();
    void setDrillControlsEnabled(bool enabled);
    void switchPage(int step);
    void fillRecentMenu();
    void showRecentMenu();

    PracticeOptions m_options;
    std::optional<PracticeSetup> m_setup;
    RandomSource m_random;
    std::unique_ptr<ProgressStore> m_store;
    std::unique_ptr<PracticeDrill> m_drill;
    // The first table's store loads while the widgets below are built.
    std::unique_ptr<ProgressStore> m_firstStore;
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    QWidget* m_practicePage;
    DrillView* m_drillView;
    UnlockView* m_unlockView = nullptr;
    QWidget* m_statsPage;
    FirstRunPage* m_firstRun = nullptr; // built when first shown
    StatsView* m_statsView = nullptr;
    QPushButton* m_open;
    QPushButton* m_recent;
    QMenu* m_recentMenu = nullptr;
    QPushButton* m_endSession;
    QTimer m_hintTimer;
    // Answer times come from this monotonic clock, never from the key
    // events' timestamps, which wrap (X11's every 49.7 days).
    QElapsedTimer m_clock;
    UnsavedQuestion m_askUnsaved;
    std::optional<qint64> m_promptPaintedMs; // on m_clock: the first prompt painted
    // What waits for the first prompt's painting: the database's whole-file
    // check and the recent list.
    bool m_checkAfterPaint = false;
    QStringList m_unrememberedTables; // opened, not yet in the recent list
    TableChooser m_chooser;
    QString m_examplesFolder;
    SessionTally m_tally;
    std::optional<ReviewOutlook> m_reviewOutlook; // a review: what was due at its start
    QSet<int> m_answerKeys;                       // the Qt keys of the special targets
};

} // namespace chordmap
