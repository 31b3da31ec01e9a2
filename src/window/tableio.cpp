// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of reading and writing a table: the text format itself
// lives in the table core.
#include "window/main.h"

#include "controls/cblistbox.h"
#include "table/textformat.h"
#include "window/chordtablemodel.h"
#include "window/tableedits.h"

#include <QScopedValueRollback>
#include <QTextStream>

namespace chordmap {

QString main::splittab(QString& rest) {
    return chordmap::splittab(rest);
}

void main::kbdsave(QTextStream& out) {
    writeTable(out, currentTable());
}

void main::kbdload(QTextStream& in) {
    showTable(readTable(in));
}

ChordTable main::currentTable() {
    // A name still being typed is part of the table the user sees.
    for (int i = 0; i < m_lb1.count(); ++i)
        m_lb1.at(i)->commitEdit();
    return m_model->table();
}

void main::showTable(const ChordTable& table, const QString& what) {
    // The model reports what changed, and the lists, grids and captions
    // follow. A first table is drawn whole all the same: the grids and
    // captions have not shown any table yet.
    {
        const QScopedValueRollback<bool> whole(m_showingWholeTable, true);
        //: Undo/redo text: a table read from a file.
        m_edits->setTable(table, what.isEmpty() ? tr("Load") : what);
    }
    for (int slot = 0; slot <= maxchar; ++slot)
        Writechar(slot);
    buildlabels();
}

} // namespace chordmap
