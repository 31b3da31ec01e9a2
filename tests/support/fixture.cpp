// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture.h"

#include "window/main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace chordmap::testing {

QString tableText(const QStringList& patterns, const QStringList& nameLines) {
    QString text;
    for (const QString& p : patterns)
        text += p + QLatin1Char('\n');
    text += QStringLiteral("<Char>\n");
    for (int i = 0; i < 32; ++i)
        text +=
            (i < nameLines.size() ? nameLines[i] : QStringLiteral("\t\t\t")) + QLatin1Char('\n');
    return text;
}

std::unique_ptr<chordmap::main> makeWindow(const QString& configText) {
    writeConfig(configText.isNull() ? QString(QLatin1String("")) : configText);
    auto w = std::make_unique<chordmap::main>();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("window not exposed");
    return w;
}

QRect inContent(const chordmap::main& w, const QWidget* control) {
    return QRect(control->mapTo(w.content(), QPoint(0, 0)), control->size());
}

namespace {

QString textOf(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return box->text();
    return window->windowTitle();
}

void closeWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}

// Fails the current test, unless it failed already, and closes the window.
void failAndClose(QWidget* window, const char* reason) {
    if (!QTest::currentTestFailed()) {
        const QString message =
            QStringLiteral("%1: \"%2\"").arg(QLatin1String(reason), textOf(window));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    closeWindow(window);
}

// One helper watching modal windows while its action runs. Watches nest;
// the innermost is asked first.
class ModalWatch : public QObject {
public:
    ModalWatch();
    ~ModalWatch() override;

    // Whether this watch answers `window`; false leaves it to the outer ones.
    virtual bool takes(QWidget* window) const = 0;
    // Answers a window this watch took; runs in the window's event loop.
    virtual void answer(QWidget* window) = 0;

    // A modal window has just been shown.
    static void shown(QWidget* window);

private:
    void queueAnswer(QWidget* window);
    std::vector<QPointer<QWidget>> m_taken;
};

std::vector<ModalWatch*>& watches() {
    static std::vector<ModalWatch*> stack;
    return stack;
}

// Sees the Show event of every widget.
class ShowFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous Show comes from the window system for a window that
        // was shown already.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal())
                ModalWatch::shown(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Installed on the application while any watch is active.
std::unique_ptr<ShowFilter> g_showFilter;

// Installed for the whole run by failOnUnansweredModalWindows().
bool g_alwaysWatching = false;

ModalWatch::ModalWatch() {
    if (watches().empty() && !g_alwaysWatching) {
        g_showFilter = std::make_unique<ShowFilter>();
        qApp->installEventFilter(g_showFilter.get());
    }
    watches().push_back(this);
}

ModalWatch::~ModalWatch() {
    watches().pop_back();
    if (watches().empty() && !g_alwaysWatching)
        g_showFilter.reset();
    // A window shown without a loop of its own (open() rather than exec())
    // may still wait for its answer when the action is over.
    for (const QPointer<QWidget>& window : m_taken)
        if (window && window->isVisible())
            failAndClose(window, "modal window still open after the action");
}

void ModalWatch::shown(QWidget* window) {
    const auto& stack = watches();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->takes(window)) {
            (*it)->queueAnswer(window);
            return;
        }
    }
    // Closing it inside its own Show event would leave exec() waiting, so
    // this too happens once its event loop runs.
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (window->isVisible())
                failAndClose(window, "modal window that no helper answers");
        },
        Qt::QueuedConnection);
}

void ModalWatch::queueAnswer(QWidget* window) {
    m_taken.emplace_back(window);
    QPointer<QWidget> guard(window);
    QMetaObject::invokeMethod(
        this,
        [this, guard] {
            if (guard && guard->isVisible())
                answer(guard);
        },
        Qt::QueuedConnection);
}

class MessageBoxWatch : public ModalWatch {
public:
    explicit MessageBoxWatch(QMessageBox::StandardButton button) : m_button(button) {}

    QStringList texts;

    bool takes(QWidget* window) const override { return qobject_cast<QMessageBox*>(window); }

    void answer(QWidget* window) override {
        auto* box = static_cast<QMessageBox*>(window);
        texts << box->text();
        if (m_button != QMessageBox::NoButton) {
            if (QAbstractButton* button = box->button(m_button))
                button->click();
            else
                failAndClose(box, "message box without the button to answer with");
            return;
        }
        // Enter picks the default button, or the only one there is.
        QAbstractButton* button = box->defaultButton();
        if (!button && box->buttons().size() == 1)
            button = box->buttons().constFirst();
        if (button)
            button->click();
        else
            box->accept();
    }

private:
    QMessageBox::StandardButton m_button;
};

// Hands the modal windows to the handlers, one each, in order.
class DialogWatch : public ModalWatch {
public:
    explicit DialogWatch(const QList<std::function<void(QWidget*)>>& handlers)
        : m_handlers(handlers) {}

    qsizetype shown = 0;

    bool takes(QWidget*) const override { return true; }

    void answer(QWidget* window) override {
        if (shown == m_handlers.size()) {
            failAndClose(window, m_handlers.size() == 1 ? "second modal window"
                                                        : "one modal window too many");
            return;
        }
        const auto& handler = m_handlers.at(shown++);
        // The handler finds the dialog as a user would: active, with the
        // focus in it. Where the platform cannot activate windows this
        // waits for it to be exposed.
        QPointer<QWidget> dialog(window);
        (void)QTest::qWaitForWindowActive(window);
        if (!dialog || !dialog->isVisible())
            return;
        handler(dialog);
        if (dialog && dialog->isVisible())
            failAndClose(dialog, "the handler left the dialog open");
    }

private:
    QList<std::function<void(QWidget*)>> m_handlers;
};

} // namespace

QStringList answerMessageBoxes(const std::function<void()>& action,
                               QMessageBox::StandardButton button) {
    MessageBoxWatch watch(button);
    action();
    return watch.texts;
}

void withModalDialogs(const QList<std::function<void(QWidget* dialog)>>& handlers,
                      const std::function<void()>& action) {
    DialogWatch watch(handlers);
    action();
    if (watch.shown < handlers.size()) {
        const QString message = QStringLiteral("%1 of %2 modal windows were shown")
                                    .arg(watch.shown)
                                    .arg(handlers.size());
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
}

void withModalDialog(const std::function<void(QWidget* dialog)>& handler,
                     const std::function<void()>& action) {
    DialogWatch watch({handler});
    action();
    if (watch.shown == 0)
        QTest::qFail("no modal dialog was shown", __FILE__, __LINE__);
}

PaintCounter::PaintCounter(QWidget* widget) : m_widget(widget) {
    deliverRepaints(widget);
    widget->installEventFilter(this);
}

int PaintCounter::flush() {
    deliverRepaints(m_widget);
    const int count = m_count;
    m_count = 0;
    return count;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && event->type() == QEvent::Paint)
        ++m_count;
    return QObject::eventFilter(watched, event);
}

void deliverRepaints(QWidget* widget) {
    // Posted events first: some of them (layouts, polish) ask for repaints.
    QCoreApplication::sendPostedEvents();
    // update() only marks a region and posts an update request; handling
    // that request now paints every marked widget of the window.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(widget->window(), &request);
}

void failOnUnansweredModalWindows() {
    if (g_alwaysWatching)
        return;
    g_alwaysWatching = true;
    if (!g_showFilter) {
        g_showFilter = std::make_unique<ShowFilter>();
        qApp->installEventFilter(g_showFilter.get());
    }
}

} // namespace chordmap::testing
