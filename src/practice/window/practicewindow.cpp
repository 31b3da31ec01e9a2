// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer window: its pages, the drill's prompts shown, keys passed on.
#include "practice/window/practicewindow.h"

#include "optimise/progresstimes.h"
#include "optimise/suggestion.h"
#include "practice/core/recenttables.h"
#include "practice/core/statsreport.h"
#include "practice/core/textdecode.h"
#include "practice/window/drillview.h"
#include "practice/window/firstrunpage.h"
#include "practice/window/spokenlabel.h"
#include "practice/window/statspicture.h"
#include "practice/window/statsview.h"
#include "practice/window/unlockview.h"
#include "table/files.h"
#include "table/typedletters.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace chordmap {

namespace {

QString modeName(PracticeMode mode) {
    switch (mode) {
    case PracticeMode::Learn:
        return PracticeWindow::tr("Learn");
    case PracticeMode::Review:
        return PracticeWindow::tr("Review");
    case PracticeMode::Words:
        return PracticeWindow::tr("Words");
    }
    return {};
}

// The line of words as typing trainers show it: the word being typed with
// its typed part pale and the character to type underlined, then the Space
// after it (a visible mark, underlined while it is the prompt, when the
// table has a Space), then the words ahead, smaller.
QString wordLineMarkup(const QString& word, int position, bool spaceAsked, bool atSpace,
                       const QStringList& ahead, double aheadPoints) {
    const QStringList characters = wordCharacters(word);
    QString html;
    for (int i = 0; i < characters.size(); ++i) {
        const QString c = characters[i].toHtmlEscaped();
        if (i < position)
            html += QStringLiteral("<span style=\"color:#9a9a9a\">%1</span>").arg(c);
        else if (i == position)
            html += QStringLiteral("<u>%1</u>").arg(c);
        else
            html += c;
    }
    // U+2423 OPEN BOX, the sign for a typed space.
    if (spaceAsked)
        html += atSpace ? QStringLiteral("<u>\u2423</u>")
                        : QStringLiteral("<span style=\"color:#9a9a9a\">\u2423</span>");
    else
        html += QStringLiteral("&nbsp;");
    QStringList rest;
    for (const QString& w : ahead)
        rest << w.toHtmlEscaped();
    if (!rest.isEmpty())
        html +=
            QStringLiteral("<span style=\"font-size:%1pt; color:#5a5a5a\">%2</span>")
                .arg(aheadPoints, 0, 'f', 1)
                .arg(rest.join(spaceAsked ? QStringLiteral("\u2423") : QStringLiteral("&nbsp;")));
    return html;
}

// What the prompt reads for a target: what the keystroke types (a name of
// several characters such as "Lfet" types "l" only), and a special typed
// after Shift says so.
QString promptText(const Target& target) {
    if (!target.isSpecial())
        return target.text;
    if (target.row == 0)
        return PracticeWindow::tr("Shift+%1").arg(target.name);
    return target.name;
}

QString spokenPrompt(const Target& target) {
    if (target.isSpecial() && target.row == 0)
        return PracticeWindow::tr("%1, after Shift").arg(target.name);
    return promptText(target);
}

// A store for the table of `setup`, whose loading has begun.
std::unique_ptr<ProgressStore> loadingStore(const PracticeSetup& setup) {
    auto store = std::make_unique<ProgressStore>(setup.tablePath, setup.table, setup.targets,
                                                 targetTimeMs(setup.options.targetCpm));
    store->startLoad();
    return store;
}

} // namespace

PracticeWindow::PracticeWindow(const PracticeOptions& options,
                               const std::optional<PracticeSetup>& setup, const QString& error,
                               RandomSource random, QWidget* parent)
    : QMainWindow(parent), m_options(options), m_random(std::move(random)),
      m_firstStore(setup ? loadingStore(*setup) : nullptr), m_tabs(new QTabBar(this)),
      m_pages(new QStackedWidget(this)), m_practicePage(new QWidget(this)),
      m_drillView(new DrillView(this)), m_statsPage(new QWidget(this)),
      m_open(new QPushButton(tr("&Open\u2026"), this)),
      m_recent(new QPushButton(tr("&Recent tables"), this)),
      m_endSession(new QPushButton(tr("&End session"), this)) {
    setObjectName(QStringLiteral("PracticeWindow"));
    // Buttons leave the keyboard to the drill, so that Space and Enter are
    // answers, never clicks; each has its Alt key, and Open has Ctrl+O.
    for (QPushButton* button : {m_open, m_recent, m_endSession})
        button->setFocusPolicy(Qt::NoFocus);
    m_endSession->setAccessibleName(tr("End session"));
    m_endSession->setToolTip(tr("Records this session, saves the progress and sums it up (Alt+E)"));
    m_open->setAccessibleName(tr("Open"));
    m_open->setToolTip(tr("Opens another table (Ctrl+O)"));
    m_recent->setAccessibleName(tr("Recent tables"));
    m_recent->setToolTip(tr("Opens a table opened lately (Alt+R)"));

    auto* column = new QVBoxLayout(m_practicePage);
    column->addWidget(m_drillView, 1);
    m_unlockView = new UnlockView(m_practicePage);
    m_unlockView->hide();
    column->addWidget(m_unlockView);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_recent);
    buttons->addStretch();
    buttons->addWidget(m_endSession);
    column->addLayout(buttons);
    // A tab bar over a stack rather than a QTabWidget, which alone would
    // take longer to show than the rest of the window.
    m_tabs->addTab(tr("Practice"));
    m_tabs->addTab(tr("Statistics"));
    m_tabs->setDrawBase(true);
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_pages->addWidget(m_practicePage);
    m_pages->addWidget(m_statsPage);
    auto* statsLayout = new QVBoxLayout(m_statsPage);
    statsLayout->setContentsMargins(0, 0, 0, 0);
    auto* central = new QWidget(this);
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(m_tabs);
    stack->addWidget(m_pages, 1);
    setCentralWidget(central);
    resize(1100, 700);

    auto* closeAction = new QAction(tr("Close"), this);
    closeAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);
    auto* openAction = new QAction(tr("Open"), this);
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(openAction, &QAction::triggered, this, &PracticeWindow::chooseTable);
    addAction(openAction);
    // Ctrl+Tab and Ctrl+PgDn go to the next page, as in tabbed windows.
    auto* nextPage = new QAction(tr("Next page"), this);
    nextPage->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    connect(nextPage, &QAction::triggered, this, [this] { switchPage(1); });
    addAction(nextPage);
    auto* previousPage = new QAction(tr("Previous page"), this);
    previousPage->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    connect(previousPage, &QAction::triggered, this, [this] { switchPage(-1); });
    addAction(previousPage);

    // The buttons' Alt keys, as actions of the window: a button's own
    // mnemonic clicks it only after a short animation, and the drill needs
    // its focus back at once.
    const auto altKey = [this](QPushButton* button, Qt::Key key, auto&& run) {
        button->setShortcut(QKeySequence());
        auto* action = new QAction(button->accessibleName(), this);
        action->setShortcut(QKeySequence(Qt::ALT | key));
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    // Open works on the first page too, whose button shows the same key.
    altKey(m_open, Qt::Key_O, [this] { chooseTable(); });
    altKey(m_recent, Qt::Key_R, [this] {
        if (m_drill)
            showRecentMenu();
    });
    altKey(m_endSession, Qt::Key_E, [this] {
        if (m_drill && m_endSession->isEnabled())
            m_endSession->click();
    });
    altKey(m_drillView->hintButton(), Qt::Key_H, [this] {
        if (m_drill && m_drillView->hintButton()->isEnabled())
            m_drillView->hintButton()->click();
    });

    m_drillView->target()->installEventFilter(this);
    m_drillView->result()->installEventFilter(this);
    m_hintTimer.setSingleShot(true);
    connect(&m_hintTimer, &QTimer::timeout, this, &PracticeWindow::hintDelayElapsed);
    connect(m_drillView, &DrillView::keyPressed, this, &PracticeWindow::handleKey);
    connect(m_drillView, &DrillView::hintRequested, this, &PracticeWindow::showHint);
    connect(m_drillView, &DrillView::hintDelayChanged, this, &PracticeWindow::setHintDelay);
    connect(m_open, &QPushButton::clicked, this, &PracticeWindow::chooseTable);
    connect(m_recent, &QPushButton::clicked, this, &PracticeWindow::showRecentMenu);
    connect(m_endSession, &QPushButton::clicked, this, [this] {
        endSession();
        m_drillView->takeFocus();
    });
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int page) {
        if (page == m_pages->indexOf(m_statsPage))
            refreshStatistics();
        else if (page == m_pages->indexOf(m_practicePage))
            m_drillView->takeFocus();
    });
    m_drillView->setHintDelay(options.hintDelaySeconds);
    if (setup) {
        startDrill(*setup, std::move(m_firstStore));
        return;
    }
    // Without a table of the user's own the first page says where the
    // default would be, rather than that it cannot be read.
    const QString defaultTable = defaultTablePath();
    const bool noDefault = options.tableFile.isEmpty() && nothingAt(defaultTable);
    m_examplesFolder = shippedExamplesFolder();
    if (noDefault)
        showFirstRun(tr("chordmap has no default table yet (it would be %1).")
                         .arg(QDir::toNativeSeparators(defaultTable)),
                     false);
    else
        showFirstRun(error);
}

void PracticeWindow::setExamplesFolder(const QString& folder) {
    m_examplesFolder = folder;
    if (!m_drill && m_firstRun)
        m_firstRun->setTables(exampleTables(m_examplesFolder), readRecentTables());
}

void PracticeWindow::showFirstRun(const QString& why, bool problem) {
    closeDrill();
    setWindowTitle(tr("chordmap-practice"));
    m_tabs->hide();
    m_practicePage->setEnabled(false);
    // Built when first needed: a start on a table goes without it.
    if (!m_firstRun) {
        m_firstRun = new FirstRunPage(this);
        m_pages->addWidget(m_firstRun);
        connect(m_firstRun, &FirstRunPage::openRequested, this, &PracticeWindow::chooseTable);
        connect(m_firstRun, &FirstRunPage::tableChosen, this, &PracticeWindow::openTable);
    }
    m_pages->setCurrentWidget(m_firstRun);
    m_firstRun->setMessage(why, problem);
    m_firstRun->setTables(exampleTables(m_examplesFolder), readRecentTables());
    // Back again, the table practised last is one Space away.
    if (!m_firstRun->recentButtons().isEmpty())
        m_firstRun->recentButtons().first()->setFocus(Qt::OtherFocusReason);
    else
        m_firstRun->openButton()->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::closeDrill() {
    if (!m_drill)
        return;
    m_hintTimer.stop();
    m_drill->endSession();
    saveBeforeLeaving();
    m_drill.reset();
    m_store.reset();
    m_setup.reset();
}

void PracticeWindow::chooseTable() {
    // With a table open the dialog starts beside it; before any, in the
    // examples, which a new user needs first.
    QString start = m_setup ? QFileInfo(m_setup->tablePath).absolutePath() : m_examplesFolder;
    if (start.isEmpty())
        start = dialogStartFolder();
    const QString path =
        m_chooser ? m_chooser(this, start)
                  : QFileDialog::getOpenFileName(this, tr("Open a table"), start,
                                                 tr("Chord tables (*.cbt)") + QStringLiteral(";;") +
                                                     tr("All files (*)"));
    if (m_drill)
        m_drillView->takeFocus();
    if (!path.isEmpty())
        openTable(path);
}

bool PracticeWindow::openTable(const QString& path) {
    PracticeOptions options = m_options;
    options.tableFile = path;
    QString error;
    const auto setup = preparePractice(options, &error);
    if (!setup) {
        if (m_drill || !m_firstRun)
            showMessage(error);
        else
            m_firstRun->setMessage(error);
        return false;
    }
    startDrill(*setup);
    return true;
}

QMenu* PracticeWindow::recentMenu() {
    // Made when first asked for: a menu costs the start-up time to build.
    if (!m_recentMenu) {
        m_recentMenu = new QMenu(this);
        m_recentMenu->setAccessibleName(tr("Recent tables"));
        connect(m_recentMenu, &QMenu::aboutToHide, m_drillView, &DrillView::takeFocus);
    }
    fillRecentMenu();
    return m_recentMenu;
}

void PracticeWindow::showRecentMenu() {
    QMenu* menu = recentMenu();
    menu->popup(m_recent->mapToGlobal(QPoint(0, m_recent->height())));
}

void PracticeWindow::fillRecentMenu() {
    QMenu* menu = m_recentMenu;
    menu->clear();
    const QStringList tables = readRecentTables();
    for (const QString& path : tables) {
        QAction* action = menu->addAction(
            tr("%1 (in %2)")
                .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).path())));
        connect(action, &QAction::triggered, this, [this, path] { openTable(path); });
    }
    if (tables.isEmpty())
        menu->addAction(tr("No table opened yet"))->setEnabled(false);
}

void PracticeWindow::startDrill(const PracticeSetup& setup,
                                std::unique_ptr<ProgressStore> loading) {
    closeDrill();
    m_setup = setup;
    m_options = setup.options;
    m_options.hintDelaySeconds = m_drillView->hintDelay();
    setWindowTitle(tr("%1 \u2013 %2 \u2013 chordmap-practice")
                       .arg(QFileInfo(setup.tablePath).fileName(), modeName(m_options.mode)));
    m_store = loading ? std::move(loading) : loadingStore(setup);
    // A failed commit stays said until saving works again.
    connect(m_store.get(), &ProgressStore::saveFailed, this, &PracticeWindow::showMessage);
    connect(m_store.get(), &ProgressStore::saved, this, [this] {
        showMessage(tr("The progress is saved again in %1.")
                        .arg(QDir::toNativeSeparators(m_store->databasePath())));
    });
    // A bad database is set aside by the store; the drill starts fresh and
    // the window says why, without stopping the user.
    QStringList messages;
    if (const QString loaded = m_store->finishLoad(); !loaded.isEmpty())
        messages << loaded;
    // Said in the table core's words, as chordmap-table stats says it.
    if (const QString note = noLettersNote(setup.table); !note.isEmpty())
        messages << tr("This table has nothing to teach letters with: %1.").arg(note);
    if (setup.skippedLongWords > 0)
        messages << tr("Words longer than %1 characters are left out of the drill: %2.")
                        .arg(kMaxWordCharacters)
                        .arg(setup.skippedLongWords);
    showMessage(messages.join(QLatin1Char('\n')));
    m_checkAfterPaint = true;
    m_unrememberedTables.append(setup.tablePath);
    m_clock.start();
    PracticeDrill::Settings settings = setup.drillSettings();
    if (m_random)
        settings.random = m_random;
    m_drill =
        std::make_unique<PracticeDrill>(setup.targets, &m_store->progress(), std::move(settings));
    m_answerKeys.clear();
    for (const Target& t : setup.targets) {
        if (t.isSpecial())
            m_answerKeys.insert(t.qtKey);
    }
    if (m_answerKeys.contains(Qt::Key_Return))
        m_answerKeys.insert(Qt::Key_Enter);
    if (m_answerKeys.contains(Qt::Key_Tab))
        m_answerKeys.insert(Qt::Key_Backtab); // Shift+Tab
    m_tally.clear();
    m_reviewOutlook.reset();
    if (m_drill->mode() == PracticeMode::Review)
        m_reviewOutlook =
            reviewOutlook(setup.targets, m_store->progress(), QDateTime::currentDateTimeUtc());

    m_tabs->show();
    m_practicePage->setEnabled(true);
    m_tabs->setCurrentIndex(0);
    m_pages->setCurrentWidget(m_practicePage);
    m_drillView->setSummary(QString());
    if (m_reviewOutlook && m_reviewOutlook->due > 0) {
        m_drillView->setResult(m_reviewOutlook->due == 1
                                   ? tr("1 target is due for review")
                                   : tr("%1 targets are due for review").arg(m_reviewOutlook->due));
    } else {
        m_drillView->setResult(tr("Type what is shown above"));
    }
    showPrompt();
    showFigures();
    m_drillView->takeFocus();
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::showMessage(const QString& text) {
    m_drillView->setMessage(text);
}

// Keys that no target types (F1, Esc or Tab in a table without them)
// are no answers: they are neither right nor wrong.
bool PracticeWindow::answers(const KeyPress& press) const {
    if (m_answerKeys.contains(press.key))
        return true;
    if (press.key == Qt::Key_Space || press.text.isEmpty())
        return false;
    return std::none_of(press.text.begin(), press.text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

void PracticeWindow::handleKey(const KeyPress& press) {
    if (m_store)
        m_store->finishCommit();
    if (!m_drill || !m_drill->currentTarget() || !answers(press))
        return;
    const Target answered = *m_drill->currentTarget();
    const qint64 now = m_clock.elapsed();
    // The first prompt of a session is timed from its painting.
    if (m_drill->waitsForPromptTime() && m_promptPaintedMs)
        m_drill->promptShown(*m_promptPaintedMs);
    const KeystrokeResult result = m_drill->keystroke(press.key, press.text, now, press.modifiers);
    switch (result.kind) {
    case KeystrokeResult::Ignored:
        return;
    case KeystrokeResult::Wrong:
        m_tally.wrongKey(answered);
        m_drillView->setSummary(QString());
        m_drillView->setResult(
            tr("\u2717 Wrong: you typed %1 for %2").arg(result.typed, promptText(answered)),
            DrillView::Tone::Wrong);
        m_hintTimer.stop();
        showHint();
        break;
    case KeystrokeResult::Right: {
        // Committed while the next prompt is set up and painted; the result
        // line's paint waits for it (see eventFilter).
        m_store->beginCommit(result.answer);
        m_tally.answered(answered, now, result.missed);
        m_drillView->setSummary(QString());
        // The line names the answer it is about, and what comes next, so
        // that a target shown again is seen to be a new prompt.
        QString text = result.missed ? tr("\u2713 Right after a miss: %1").arg(promptText(answered))
                                     : tr("\u2713 Right: %1").arg(promptText(answered));
        if (result.unlocked) {
            const QList<int>& order = m_drill->unlockOrder();
            const int newest = m_drill->unlockedCount() - 1;
            if (newest >= 0 && newest < order.size()) {
                const QString name = m_drill->targets()[order[newest]].name;
                m_tally.unlocked(name);
                text += QStringLiteral(". ") + tr("New target: %1").arg(name);
            }
        }
        if (result.wordDone)
            text += QStringLiteral(". ") + tr("Word done");
        if (const Target* next = m_drill->currentTarget()) {
            text += QStringLiteral(" \u00b7 ") + (next->key() == answered.key()
                                                      ? tr("next: %1 again").arg(promptText(*next))
                                                      : tr("next: %1").arg(promptText(*next)));
        }
        m_drillView->setResult(text, DrillView::Tone::Right);
        m_drillView->result()->update(); // painted even when its words are the same
        showPrompt();
        // A review ends once nothing more is due: its session is saved.
        if (!m_drill->currentTarget())
            endSession();
        break;
    }
    }
    showFigures();
    if (m_pages->currentWidget() == m_statsPage)
        refreshStatistics();
}

void PracticeWindow::setDrillControlsEnabled(bool enabled) {
    m_drillView->hintButton()->setEnabled(enabled);
    m_drillView->hintDelayBox()->setEnabled(enabled);
}

void PracticeWindow::showPrompt() {
    m_hintTimer.stop();
    m_promptPaintedMs.reset();
    m_drillView->hideHint();
    const Target* target = m_drill->currentTarget();
    setDrillControlsEnabled(target != nullptr);
    if (!target) {
        QString text;
        if (m_drill->mode() == PracticeMode::Review) {
            const std::optional<QDateTime> next = m_drill->nextDue();
            text = next ? tr("Nothing is due now. The next review is due %1.")
                              .arg(QLocale().toString(next->toLocalTime(), QLocale::ShortFormat))
                        : tr("Nothing is due now, and no review is planned.");
        } else {
            text = tr("There is nothing to type.");
        }
        m_drillView->target()->setTextFormat(Qt::PlainText);
        m_drillView->setTarget(QString(), text);
        m_drillView->setResult(text);
        // Nothing to end while nothing was typed.
        m_endSession->setEnabled(m_drill->session().attempts > 0);
        return;
    }
    m_endSession->setEnabled(true);
    if (m_drill->mode() == PracticeMode::Words) {
        const QString word = m_drill->currentWord();
        const QStringList ahead = m_drill->wordsAhead();
        const bool spaceAsked =
            std::any_of(m_drill->targets().begin(), m_drill->targets().end(),
                        [](const Target& t) { return t.row == 1 && t.qtKey == Qt::Key_Space; });
        m_drillView->target()->setTextFormat(Qt::RichText);
        m_drillView->setTarget(wordLineMarkup(word, m_drill->positionInWord(), spaceAsked,
                                              m_drill->atSpaceAfterWord(), ahead,
                                              m_drillView->target()->font().pointSizeF() * 0.45),
                               tr("%1, next: %2; then %3")
                                   .arg(word, spokenPrompt(*target), ahead.join(QLatin1Char(' '))));
    } else {
        m_drillView->target()->setTextFormat(Qt::PlainText);
        m_drillView->setTarget(promptText(*target), spokenPrompt(*target));
    }
    // A target never answered before comes with its hint: there is
    // nothing to recall yet.
    const TargetRecord* record = m_store->progress().find(*target);
    const double delay = m_drillView->hintDelay();
    if (delay <= 0 || !record || record->attempts == 0)
        showHint();
    else
        m_hintTimer.start(qRound(delay * 1000));
}

void PracticeWindow::hintDelayElapsed() {
    showHint();
}

void PracticeWindow::showHint() {
    if (!m_drill)
        return;
    const Target* target = m_drill->currentTarget();
    if (!target)
        return;
    m_hintTimer.stop();
    m_drillView->showHint(target->chord, target->row == 0, target->shiftChord);
    // Seen before the answer: a review of it is not recall.
    m_drill->hintShown();
}

void PracticeWindow::setHintDelay(double seconds) {
    m_options.hintDelaySeconds = seconds;
    // A prompt that waits already gets the new delay from now on.
    if (seconds <= 0)
        showHint();
    else if (m_hintTimer.isActive())
        m_hintTimer.start(qRound(seconds * 1000));
}

void PracticeWindow::showFigures() {
    if (!m_drill)
        return;
    const SessionRecord& session = m_drill->session();
    QString text = tr("%1 characters per minute \u00b7 %2 % right")
                       .arg(qRound(session.cpm()))
                       .arg(qRound(m_drill->accuracy() * 100));
    if (m_drill->mode() == PracticeMode::Learn) {
        text += QStringLiteral(" \u00b7 ") + tr("%1 of %2 targets unlocked")
                                                 .arg(m_drill->unlockedCount())
                                                 .arg(m_drill->targets().size());
    }
    m_drillView->setFigures(text);
    // Learn: how close each unlocked target is to known, and what the
    // next unlock waits for.
    const bool learning = m_drill->mode() == PracticeMode::Learn;
    m_unlockView->setVisible(learning);
    if (learning)
        m_unlockView->setProgress(unlockCells(m_drill->unlocking(), m_drill->targets()),
                                  unlockWaitText(m_drill->unlocking(), m_drill->targets()));
}

void PracticeWindow::showStatistics() {
    m_tabs->setCurrentIndex(m_pages->indexOf(m_statsPage));
}

void PracticeWindow::refreshStatistics() {
    if (!m_drill)
        return;
    // What the page shows as scored is stored first.
    m_store->finishCommit();
    if (!m_statsView) {
        m_statsView = new StatsView(m_statsPage);
        m_statsPage->layout()->addWidget(m_statsView);
        m_statsView->show();
    }
    // The chart compares like with like: the sessions of this mode (those
    // recorded before modes were kept count as Learn).
    const QString mode = modeKey(m_drill->mode());
    QList<SessionRecord> sessions;
    for (const SessionRecord& s : m_store->progress().sessions()) {
        if (s.mode == mode || (s.mode.isEmpty() && m_drill->mode() == PracticeMode::Learn))
            sessions.append(s);
    }
    if (m_drill->session().attempts > 0)
        sessions.append(m_drill->session());
    StatsPicture picture =
        statsPicture(targetStats(m_drill->targets(), m_store->progress(), m_drill->targetCpm()),
                     sessions, m_drill->targetMs());
    // The same search as chordmap-table optimise --moves 3, on what was measured.
    if (m_setup)
        picture.suggestion = suggestionText(
            suggestTable(m_setup->table, measurementsFromProgress(m_store->progress(),
                                                                  shiftChordOf(m_setup->table))));
    m_statsView->showPicture(picture);
}

void PracticeWindow::endSession() {
    if (!m_drill)
        return;
    const double cpm = m_drill->session().cpm();
    // Every answer of the session is in the database once the last commit is done.
    m_store->finishCommit();
    m_drill->endSession();
    // The prompt on screen opens the next session: it is timed from now,
    // as if painted anew, not left without a time.
    if (m_drill->currentTarget())
        m_promptPaintedMs = m_clock.elapsed();
    std::optional<ReviewOutlook> review;
    if (m_reviewOutlook) {
        review = m_reviewOutlook;
        review->nextDue = m_drill->nextDue();
    }
    m_drillView->setSummary(sessionSummaryText(m_tally, cpm, review));
    m_tally.clear();
    if (!m_drill->currentTarget())
        m_endSession->setEnabled(false);
    showFigures();
    if (m_pages->currentWidget() == m_statsPage)
        refreshStatistics();
}

void PracticeWindow::switchPage(int step) {
    if (!m_drill)
        return;
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) % m_tabs->count());
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event) {
    // The first painting of a prompt that has nothing else to be timed from.
    if (event->type() == QEvent::Paint && watched == m_drillView->target() && m_drill &&
        m_drill->waitsForPromptTime() && !m_promptPaintedMs)
        m_promptPaintedMs = m_clock.elapsed();
    // What the first prompt need not wait for is done once it is on
    // screen; a zero timer runs after this paint has been flushed.
    if (event->type() == QEvent::Paint && watched == m_drillView->target() && m_checkAfterPaint) {
        m_checkAfterPaint = false;
        QTimer::singleShot(0, this, &PracticeWindow::afterFirstPrompt);
    }
    // The result line is the last of the drill to be painted, and the
    // frame reaches the screen only after it: once the commit of the answer
    // is finished here, nothing is shown as scored that is not stored, and
    // the rest of the frame was painted while it was being written.
    if (event->type() == QEvent::Paint && watched == m_drillView->result() && m_store)
        m_store->finishCommit();
    return QMainWindow::eventFilter(watched, event);
}

void PracticeWindow::afterFirstPrompt() {
    checkDatabase();
    // Written after the first paint: a new user's first start would
    // otherwise wait for the file to reach the disk before any prompt.
    // Every table opened since, the last one newest.
    for (const QString& table : std::exchange(m_unrememberedTables, {})) {
        QString error;
        if (!rememberRecentTable(table, &error))
            std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(error));
    }
}

void PracticeWindow::checkDatabase() {
    if (!m_store)
        return;
    const QString said = m_store->checkIntegrity();
    if (said.isEmpty())
        return;
    const QString shown =
        m_drillView->message()->isHidden() ? QString() : m_drillView->message()->text();
    showMessage(shown.isEmpty() ? said : shown + QLatin1Char('\n') + said);
}

void PracticeWindow::saveBeforeLeaving() {
    // Answers that could not be saved are said once more, naming the
    // database, while the window is still there to say it.
    while (!m_store->retry()) {
        const QString message =
            tr("Answers that could not be saved to the progress database %1: %2. %3")
                .arg(QDir::toNativeSeparators(m_store->databasePath()))
                .arg(m_store->pendingAnswers())
                .arg(m_store->lastError());
        std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(message));
        const bool again = m_askUnsaved
                               ? m_askUnsaved(message)
                               : QMessageBox::warning(this, tr("Progress not saved"),
                                                      message + QStringLiteral("\n\n") +
                                                          tr("Try again, or close and lose them?"),
                                                      QMessageBox::Retry | QMessageBox::Discard,
                                                      QMessageBox::Retry) == QMessageBox::Retry;
        if (!again)
            break;
    }
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
    if (m_drill) {
        m_hintTimer.stop();
        m_drill->endSession();
        saveBeforeLeaving();
    }
    QMainWindow::closeEvent(event);
}

} // namespace chordmap
