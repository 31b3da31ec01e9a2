// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PracticeWindow: the trainer's one window, practice page and statistics.
#pragma once

#include "practice/core/drill.h"
#include "practice/core/options.h"
#include "progress/progressstore.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace chordmap {

class DrillView;
class StatsView;
struct KeyPress;

// The trainer's one window: the drill on one page, the statistics on the
// other. It shows what the drill decides and passes it every key press;
// the drill, the rules and the progress file are the engine's.
class PracticeWindow : public QMainWindow {
    Q_OBJECT

public:
    // With no `setup` the window only shows `error`. `random` draws the
    // prompts (empty: the system's randomness); tests pass a seeded one.
    PracticeWindow(const PracticeOptions& options, const std::optional<PracticeSetup>& setup,
                   const QString& error, RandomSource random = {}, QWidget* parent = nullptr);
    ~PracticeWindow() override;

    DrillView* drillView() const { return m_drillView; }
    // The statistics page is built when it is first shown, so that the
    // drill starts without it; null until then.
    StatsView* statsView() const { return m_statsView; }
    // Shows the statistics page (the tab does the same).
    void showStatistics();
    QTabBar* tabs() const { return m_tabs; }
    QPushButton* endSessionButton() const { return m_endSession; }
    // The drill and the store; null when the window only shows an error.
    const PracticeDrill* drill() const { return m_drill.get(); }
    ProgressStore* store() const { return m_store.get(); }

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
    // Ends the session: records it and saves in the background.
    void endSession();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void handleKey(const KeyPress& press);
    void showPrompt();
    void showHint();
    void showFigures();
    void refreshStatistics();
    void setHintDelay(double seconds);
    void showMessage(const QString& text);

    PracticeOptions m_options;
    std::unique_ptr<ProgressStore> m_store;
    std::unique_ptr<PracticeDrill> m_drill;
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    DrillView* m_drillView;
    QWidget* m_statsPage;
    StatsView* m_statsView = nullptr;
    QPushButton* m_endSession;
    QTimer m_hintTimer;
    // Answer times come from this monotonic clock, never from the key
    // events' timestamps, which wrap (X11's every 49.7 days).
    QElapsedTimer m_clock;
    UnsavedQuestion m_askUnsaved;
};

} // namespace chordmap
