// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/sandbox.h"
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace chordmap {
class main;
}

namespace chordmap::testing {

// A table text in the file format: `patterns` for slots 0.., then the
// marker and one name line per slot ("row3\trow2\trow1\trow0").
QString tableText(const QStringList& patterns, const QStringList& nameLines);

// Creates the main window with the given default table (an empty table
// when none is given), shown and exposed.
std::unique_ptr<chordmap::main> makeWindow(const QString& configText = QString());

// A control's geometry in the window's content coordinates.
QRect inContent(const chordmap::main& w, const QWidget* control);

// The two helpers below watch every modal window that shows while their
// action runs and react when it shows, in its own event loop. Nested, the
// inner helper is asked first: answerMessageBoxes takes the message boxes
// and leaves other windows to an outer withModalDialog. A modal window that
// no helper takes fails the test at once with its text (a message box's
// text, otherwise its title) and is closed, so that nothing waits for it.

// Runs `action` and answers every message box that shows meanwhile as
// Enter would (its default button, or its only one), or with `button` when
// one is given; returns the texts of the boxes in order.
QStringList answerMessageBoxes(const std::function<void()>& action,
                               QMessageBox::StandardButton button = QMessageBox::NoButton);

// Calls `handler` with the first modal dialog that `action` opens, once the
// dialog is shown and active; the handler must close the dialog. Any
// further modal window fails the test.
void withModalDialog(const std::function<void(QWidget* dialog)>& handler,
                     const std::function<void()>& action);

// The same for several modal windows in turn: the n-th window that shows
// goes to the n-th handler. Fewer windows than handlers, or more, fail the
// test.
void withModalDialogs(const QList<std::function<void(QWidget* dialog)>>& handlers,
                      const std::function<void()>& action);

// From now on, a modal window that shows while no helper above is watching
// fails the test at once and is closed, instead of waiting for the time
// limit. The test main turns this on for every window test.
void failOnUnansweredModalWindows();

// Counts the paint events that a shown widget receives.
class PaintCounter : public QObject {
public:
    // Delivers the repaints already requested, then starts counting at 0.
    explicit PaintCounter(QWidget* widget);

    // Delivers every repaint requested so far in the widget's window and
    // returns the paint events counted since the previous call.
    int flush();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    int m_count = 0;
};

// Delivers at once every repaint requested so far in `widget`'s window.
void deliverRepaints(QWidget* widget);

} // namespace chordmap::testing
