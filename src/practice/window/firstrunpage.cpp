// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's first page: a few words, the Open button, the examples and
// the recent tables, each a button the keyboard reaches with Tab.
#include "practice/window/firstrunpage.h"

#include "practice/core/recenttables.h"
#include "practice/window/spokenlabel.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace chordmap {

FirstRunPage::FirstRunPage(QWidget* parent)
    : QWidget(parent), m_message(new SpokenLabel(tr("Message"), this)),
      m_open(new QPushButton(tr("&Open a table\u2026"), this)) {
    setObjectName(QStringLiteral("FirstRunPage"));
    auto* heading = new QLabel(tr("Choose a chord table to practise"), this);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    heading->setFont(big);
    auto* words = new QLabel(
        tr("The trainer drills the chords of a chord table, a .cbt file that says which "
           "chord types which character (rows 1 and 0 of each slot, as Test in chordmap "
           "types them). Open a table of your own, or start with an example that comes with "
           "the program."),
        this);
    words->setWordWrap(true);
    m_message->setWordWrap(true);
    m_message->hide();
    // Alt+O is the window's, as on the drill's page.
    m_open->setShortcut(QKeySequence());
    m_open->setAccessibleName(tr("Open"));
    m_open->setAccessibleDescription(tr("Opens a table file (Ctrl+O)"));
    m_open->setToolTip(tr("Opens a table file (Ctrl+O)"));
    connect(m_open, &QPushButton::clicked, this, &FirstRunPage::openRequested);

    auto* examples = new QGroupBox(tr("Examples"), this);
    m_examplesBox = examples;
    m_examples = new QVBoxLayout(examples);
    auto* recent = new QGroupBox(tr("Recent tables"), this);
    m_recentBox = recent;
    m_recent = new QVBoxLayout(recent);

    auto* column = new QVBoxLayout;
    column->addStretch(1);
    column->addWidget(heading);
    column->addWidget(words);
    column->addWidget(m_message);
    column->addSpacing(8);
    column->addWidget(m_open, 0, Qt::AlignLeft);
    column->addWidget(recent);
    column->addWidget(examples);
    column->addStretch(2);
    auto* row = new QHBoxLayout(this);
    row->addStretch(1);
    row->addLayout(column, 4);
    row->addStretch(1);
    setTables({}, {});
}

void FirstRunPage::setMessage(const QString& text, bool problem) {
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::WindowText, problem ? QColor(0xb0, 0x24, 0x1c)
                                                   : this->palette().color(QPalette::WindowText));
    m_message->setPalette(palette);
    m_message->setSpokenText(text);
    m_message->setVisible(!text.isEmpty());
}

QPushButton* FirstRunPage::tableButton(const QString& path, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // Shown now rather than by the layout's later call, so that the keyboard
    // reaches it at once on a page already shown.
    button->show();
    button->setToolTip(QDir::toNativeSeparators(path));
    connect(button, &QPushButton::clicked, this, [this, path] { emit tableChosen(path); });
    return button;
}

void FirstRunPage::setTables(const QStringList& examples, const QStringList& recent) {
    qDeleteAll(m_exampleButtons);
    qDeleteAll(m_recentButtons);
    m_exampleButtons.clear();
    m_recentButtons.clear();
    for (const QString& path : examples) {
        const QString name = QFileInfo(path).fileName();
        const QString about = exampleDescription(name);
        QPushButton* button = tableButton(
            path, about.isEmpty() ? name : tr("%1: %2").arg(name, about), m_examplesBox);
        m_examples->addWidget(button);
        m_exampleButtons << button;
    }
    for (const QString& path : recent) {
        const QFileInfo info(path);
        QPushButton* button = tableButton(
            path, tr("%1 (in %2)").arg(info.fileName(), QDir::toNativeSeparators(info.path())),
            m_recentBox);
        m_recent->addWidget(button);
        m_recentButtons << button;
    }
    m_examplesBox->setVisible(!examples.isEmpty());
    m_recentBox->setVisible(!recent.isEmpty());
    // The keyboard goes from Open through the recent tables to the examples.
    QWidget* previous = m_open;
    for (QPushButton* b : m_recentButtons + m_exampleButtons) {
        setTabOrder(previous, b);
        previous = b;
    }
}

} // namespace chordmap
