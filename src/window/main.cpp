// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's construction, opening and closing, menu handlers and messages.
#include "window/main.h"

#include "app/menubar1.h"
#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "window/chordtablemodel.h"
#include "window/filechooser.h"
#include "window/placement.h"
#include "window/tableedits.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTabWidget>
#include <QUndoStack>

namespace chordmap {

main::main(const QString& tableFile)
    : m_model(new ChordTableModel(this)), m_startFile(tableFile),
      m_chooser(std::make_unique<DialogFileChooser>()) {
    m_keySlot.fill(-1);
    m_labelSlot.fill(-1);
    m_edits = new TableEdits(m_model, this);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &main::tableChanged);
    Layout();
    CreateControls();
    AddMenuHandlers(this);

    // The controls open first: initconfig fills caption slots that only
    // their opening steps create.
    m_kedit->Open();
    m_kshift->Open();
    m_cbkey2->Open();
    m_pix.at(0)->Open();
    m_knum->Open();
    m_l1.at(0)->Open();
    for (int i = 0; i < m_lb1.count(); ++i)
        m_lb1.at(i)->Open();

    Event_Open();
    if (!isVisible())
        show();
}

main::~main() {
    // An editor still open is committed while the controls are torn down,
    // after this object is gone: nothing may reach it from then on.
    for (int i = 0; i < m_lb1.count(); ++i)
        m_lb1.at(i)->disconnect(this);
    m_model->disconnect(this);
    // The undo stack, clearing itself as it goes, reports to nobody.
    m_edits->stack()->disconnect(this);
}

void main::AddMenuHandlers(main* window) {
    MenuBar1* bar = MenuBar1::instance();
    connect(bar->Fileload, &QAction::triggered, window, [window] { window->_Fileload_Action(); });
    connect(bar->FileSave, &QAction::triggered, window, [window] { window->_FileSave_Action(); });
    connect(bar->FileSaveDefault, &QAction::triggered, window,
            [window] { window->_FileSaveDefault_Action(); });
    window->addEditMenuHandlers();
}

void main::Event_Open() {
    initlb1();
    initkeytable();
    inidrawspace();
    // A table named on the command line stands in for the default table.
    // Should it not be readable, the default table is shown after all, so
    // that nothing is lost by a Save Default after a failed start.
    if (m_startFile.isEmpty() || !openStartFile())
        initconfig();
}

void main::Event_Close() {
    // Unsaved edits are given up on purpose: the table lives in its files,
    // and Save Default is the user's explicit choice.
    QCoreApplication::exit(0);
}

void main::closeEvent(QCloseEvent* event) {
    event->accept();
    Event_Close();
}

bool main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_content && event->type() == QEvent::Resize) {
        anchorControls();
    } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
               watched->isWidgetType() && m_content) {
        // A tab page was placed by the tab panel: keep its controls at their
        // content positions.
        replaceInContent(static_cast<QWidget*>(watched), m_content);
    }
    return QMainWindow::eventFilter(watched, event);
}

void main::showMessage(const QString& text) {
    // The window stands behind the message, also while it is still opening.
    if (!isVisible())
        show();
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

} // namespace chordmap
