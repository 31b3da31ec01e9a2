// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TableFileChooser: the seam through which the window asks for a file.
#pragma once

#include <QString>

class QWidget;

namespace chordmap {

// Picks the path of a table file for Load and Save. The window asks through
// this one seam, so that tests can answer without a modal dialog.
class TableFileChooser {
public:
    virtual ~TableFileChooser() = default;
    // The file to load, "" when the user cancelled.
    virtual QString chooseTableToOpen(QWidget* parent) = 0;
    // The file to save to, suggesting `suggestedName`; "" when cancelled.
    virtual QString chooseTableToSave(QWidget* parent, const QString& suggestedName) = 0;
};

// The real chooser: the platform's file dialogs.
class DialogFileChooser : public TableFileChooser {
public:
    QString chooseTableToOpen(QWidget* parent) override;
    QString chooseTableToSave(QWidget* parent, const QString& suggestedName) override;
};

} // namespace chordmap
