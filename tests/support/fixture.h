#pragma once

#include "support/sandbox.h"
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

// Runs `action` and answers every message box that shows meanwhile with its
// default button; returns the texts of the boxes in order.
QStringList answerMessageBoxes(const std::function<void()>& action);

// Calls `handler` with the modal dialog that the next `action` opens; the
// handler must close the dialog.
void withModalDialog(const std::function<void(QWidget* dialog)>& handler,
                     const std::function<void()>& action);

} // namespace chordmap::testing
