// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer window: its pages, the drill's prompts shown, keys passed on.
#include "practice/window/practicewindow.h"

#include "practice/core/statsreport.h"
#include "practice/window/drillview.h"
#include "practice/window/spokenlabel.h"
#include "practice/window/statspicture.h"
#include "practice/window/statsview.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <cstdio>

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

// The word with its typed part pale and the character to type underlined.
QString wordMarkup(const QString& word, int position) {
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
    return html;
}

} // namespace

PracticeWindow::PracticeWindow(const PracticeOptions& options,
                               const std::optional<PracticeSetup>& setup, const QString& error,
                               RandomSource random, QWidget* parent)
    : QMainWindow(parent), m_options(options), m_tabs(new QTabBar(this)),
      m_pages(new QStackedWidget(this)), m_drillView(new DrillView(this)),
      m_statsPage(new QWidget(this)), m_endSession(new QPushButton(tr("End session"), this)) {
    setObjectName(QStringLiteral("PracticeWindow"));
    m_endSession->setFocusPolicy(Qt::NoFocus);
    m_endSession->setToolTip(tr("Records this session and saves the progress"));

    auto* practicePage = new QWidget(this);
    auto* column = new QVBoxLayout(practicePage);
    column->addWidget(m_drillView, 1);
    auto* buttons = new QHBoxLayout;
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
    m_pages->addWidget(practicePage);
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

    m_hintTimer.setSingleShot(true);
    connect(&m_hintTimer, &QTimer::timeout, this, &PracticeWindow::hintDelayElapsed);
    connect(m_drillView, &DrillView::keyPressed, this, &PracticeWindow::handleKey);
    connect(m_drillView, &DrillView::hintRequested, this, &PracticeWindow::showHint);
    connect(m_drillView, &DrillView::hintDelayChanged, this, &PracticeWindow::setHintDelay);
    connect(m_endSession, &QPushButton::clicked, this, &PracticeWindow::endSession);
    connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int page) {
        if (page == m_pages->indexOf(m_statsPage))
            refreshStatistics();
        else
            m_drillView->setFocus();
    });
    m_drillView->setHintDelay(options.hintDelaySeconds);

    if (!setup) {
        setWindowTitle(tr("chordmap-practice"));
        showMessage(error);
        m_drillView->setTarget(QString(), tr("No target"));
        m_drillView->hintButton()->setEnabled(false);
        m_endSession->setEnabled(false);
        return;
    }

    setWindowTitle(tr("%1 \u2013 %2 \u2013 chordmap-practice")
                       .arg(QFileInfo(setup->tablePath).fileName(), modeName(options.mode)));
    m_store = std::make_unique<ProgressStore>(setup->tablePath, setup->table, setup->targets,
                                              targetTimeMs(options.targetCpm));
    // A failed commit stays said until saving works again.
    connect(m_store.get(), &ProgressStore::saveFailed, this, &PracticeWindow::showMessage);
    connect(m_store.get(), &ProgressStore::saved, this, [this] {
        showMessage(tr("The progress is saved again in %1.")
                        .arg(QDir::toNativeSeparators(m_store->databasePath())));
    });
    // A bad database is set aside by the store; the drill starts fresh and
    // the window says why, without stopping the user.
    showMessage(m_store->load());
    m_clock.start();
    PracticeDrill::Settings settings = setup->drillSettings();
    if (random)
        settings.random = std::move(random);
    m_drill =
        std::make_unique<PracticeDrill>(setup->targets, &m_store->progress(), std::move(settings));
    m_drillView->setResult(tr("Type what is shown above"));
    showPrompt();
    showFigures();
    m_drillView->setFocus();
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::showMessage(const QString& text) {
    m_drillView->setMessage(text);
}

void PracticeWindow::handleKey(const KeyPress& press) {
    if (!m_drill)
        return;
    const KeystrokeResult result = m_drill->keystroke(press.key, press.text, m_clock.elapsed());
    switch (result.kind) {
    case KeystrokeResult::Ignored:
        return;
    case KeystrokeResult::Wrong:
        m_drillView->setResult(tr("Wrong: you typed %1").arg(result.typed));
        m_hintTimer.stop();
        showHint();
        break;
    case KeystrokeResult::Right: {
        m_store->commit(result.answer);
        QString text = result.missed ? tr("Right, after a miss") : tr("Right");
        if (result.unlocked) {
            const QList<int>& order = m_drill->unlockOrder();
            const int newest = m_drill->unlockedCount() - 1;
            if (newest >= 0 && newest < order.size())
                text += QStringLiteral(". ") +
                        tr("New target: %1").arg(m_drill->targets()[order[newest]].name);
        }
        if (result.wordDone)
            text += QStringLiteral(". ") + tr("Word done");
        m_drillView->setResult(text);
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

void PracticeWindow::showPrompt() {
    m_hintTimer.stop();
    m_drillView->hideHint();
    const Target* target = m_drill->currentTarget();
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
        return;
    }
    if (m_drill->mode() == PracticeMode::Words) {
        const QString word = m_drill->currentWord();
        m_drillView->target()->setTextFormat(Qt::RichText);
        m_drillView->setTarget(wordMarkup(word, m_drill->positionInWord()),
                               tr("%1, next: %2").arg(word, target->name));
    } else {
        m_drillView->setTarget(target->name, target->name);
    }
    const double delay = m_drillView->hintDelay();
    if (delay <= 0)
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
}

void PracticeWindow::showStatistics() {
    m_tabs->setCurrentIndex(m_pages->indexOf(m_statsPage));
}

void PracticeWindow::refreshStatistics() {
    if (!m_drill)
        return;
    if (!m_statsView) {
        m_statsView = new StatsView(m_statsPage);
        m_statsPage->layout()->addWidget(m_statsView);
        m_statsView->show();
    }
    QList<SessionRecord> sessions = m_store->progress().sessions();
    if (m_drill->session().attempts > 0)
        sessions.append(m_drill->session());
    m_statsView->showPicture(
        statsPicture(targetStats(m_drill->targets(), m_store->progress(), m_drill->targetMs()),
                     sessions, m_drill->targetMs()));
}

void PracticeWindow::endSession() {
    if (!m_drill)
        return;
    // Every answer of the session is in the database already.
    m_drill->endSession();
    showFigures();
    if (m_pages->currentWidget() == m_statsPage)
        refreshStatistics();
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
    if (m_drill) {
        m_hintTimer.stop();
        m_drill->endSession();
        // Answers that could not be saved are said once more, naming the
        // database, while the window is still there to say it.
        while (!m_store->retry()) {
            const QString message =
                tr("%n answer(s) could not be saved to the progress database %1: %2", nullptr,
                   m_store->pendingAnswers())
                    .arg(QDir::toNativeSeparators(m_store->databasePath()), m_store->lastError());
            std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(message));
            const bool again =
                m_askUnsaved ? m_askUnsaved(message)
                             : QMessageBox::warning(this, tr("Progress not saved"),
                                                    message + QStringLiteral("\n\n") +
                                                        tr("Try again, or close and lose them?"),
                                                    QMessageBox::Retry | QMessageBox::Discard,
                                                    QMessageBox::Retry) == QMessageBox::Retry;
            if (!again)
                break;
        }
    }
    QMainWindow::closeEvent(event);
}

} // namespace chordmap
