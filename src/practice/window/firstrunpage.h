// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page the trainer shows while it has no table: what it needs, why the
// table it looked for could not be used, and the ways to one.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace chordmap {

class SpokenLabel;

class FirstRunPage : public QWidget {
    Q_OBJECT

public:
    explicit FirstRunPage(QWidget* parent = nullptr);

    // Why no table is open ("" hides the line); a `problem` (a table that
    // could not be used) reads in red, a plain note in the page's colour.
    void setMessage(const QString& text, bool problem = true);
    // One button per example table and per recent table (absolute paths).
    void setTables(const QStringList& examples, const QStringList& recent);

    SpokenLabel* message() const { return m_message; }
    QPushButton* openButton() const { return m_open; }
    const QList<QPushButton*>& exampleButtons() const { return m_exampleButtons; }
    const QList<QPushButton*>& recentButtons() const { return m_recentButtons; }

signals:
    void openRequested();
    void tableChosen(const QString& path);

private:
    QPushButton* tableButton(const QString& path, const QString& text, QWidget* parent);

    SpokenLabel* m_message;
    QPushButton* m_open;
    QWidget* m_examplesBox;
    QVBoxLayout* m_examples;
    QWidget* m_recentBox;
    QVBoxLayout* m_recent;
    QList<QPushButton*> m_exampleButtons;
    QList<QPushButton*> m_recentButtons;
};

} // namespace chordmap
