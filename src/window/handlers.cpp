// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The click handlers: the mode buttons, the pad keys, Set, Test, Edit,
// Shift, Num, the space key, Copy and Clear.
#include "window/main.h"

#include "controls/cbkey.h"
#include "controls/cblistbox.h"
#include "platform/presskey.h"
#include "table/testaction.h"
#include "window/chordtablemodel.h"
#include "window/tableedits.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace chordmap {

void main::rbmode_Action(QRadioButton* button) {
    if (m_rbmode.indexOf(button) == 0) {
        m_kset->setVisible(false);
        m_kedit->setVisible(false);
        return;
    }
    if (m_selected == -1) {
        showMessage(tr(" Select key to modify first"));
        return;
    }
    m_kset->setVisible(true);
    m_kset->setEnabled(true);
    m_kedit->setVisible(true);
}

void main::kset_Action(QPushButton*) {
    const QString s = getpattern();
    setWindowTitle(s);
    // One undoable command; the model's report repaints the slot's grid
    // and refills the captions.
    if (m_selected != -1)
        m_edits->setChord(m_selected, s);
    for (int i = 0; i < m_lb1.count(); ++i)
        m_lb1.at(i)->Clrselected();
}

void main::ktest_Action(QPushButton*) {
    PressKey key;
    key.Shift = false;
    int row = 1;
    if (m_kshift->lit) {
        // Shift is one-shot: this Test uses it up.
        row = 0;
        m_kshift->setlit(false);
        key.Shift = true;
    }
    m_TextArea1->setFocus(Qt::OtherFocusReason);

    const TestAction todo = resolveTestName(pattern_char(getpattern(), row), m_keytable);
    switch (todo.kind) {
    case TestAction::Nothing:
        return;
    case TestAction::ToggleShift:
        m_kshift->Toglit();
        return;
    case TestAction::ToggleNum:
        m_knum->Toglit();
        m_knum->setVisible(true);
        return;
    case TestAction::Press:
        key.Keycode = todo.key.keycode;
        if (todo.key.option)
            key.Option = true;
        if (todo.key.shift)
            key.Shift = true;
        key.Press();
        return;
    }
}

void main::kedit_action(cbkey* key) {
    key->Toglit();
    for (int i = 0; i <= maxchar / 8; ++i) {
        if (cblistbox* list = lb1(i))
            list->Editall(key->lit);
    }
}

void main::kedit_open1(cbkey* key) {
    key->setcaption(0, tr("Edit"));
}

void main::kshift_open1(cbkey* key) {
    key->setcaption(0, tr("Shift"));
}

void main::kshift_action(cbkey* key) {
    key->Toglit();
}

void main::kshift_litchange(cbkey*) {
    updcap();
}

void main::cbkey2_open1(cbkey* key) {
    key->setcaption(0, tr("space"));
}

void main::cbkey2_action(cbkey*) {
    // A cursor of its own: the user's cursor and selection stay untouched.
    QTextCursor end(m_TextArea1->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" "));
}

void main::pix_action(cbkey* key) {
    key->Toglit();
    setWindowTitle(getpattern());
}

void main::knum_open1(cbkey* key) {
    key->setcaption(0, tr("Num"));
}

void main::knum_action(cbkey* key) {
    key->Toglit();
}

void main::knum_litchange(cbkey*) {
    updcap();
}

void main::kcopy_Action(QPushButton*) {
    QApplication::clipboard()->setText(m_TextArea1->toPlainText());
}

void main::kclear_Action(QPushButton*) {
    m_TextArea1->setPlainText(QString());
}

} // namespace chordmap
