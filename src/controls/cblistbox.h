// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// cblistbox: a character list, a grid of name cells with one marked column.
#pragma once

#include <QSet>
#include <QTableView>

class QStandardItemModel;

namespace chordmap {

// The character list: a view of a grid of text cells whose marked column is
// painted green behind every non-empty cell. A click on a cell marks its
// column and reports it through `setselected`. The cells are the list's own
// unless it is given a model to show (the window's table); either way a
// cell's edit role holds its name whole and its display role the shown form
// of that name. Which columns are centred and which can be edited is the
// list's setting, whatever model it shows.
class cblistbox : public QTableView {
    Q_OBJECT

public:
    // Shows and edits the cells of `cells`, or cells of its own when none
    // are given. The list does not take `cells` over.
    explicit cblistbox(QWidget* parent = nullptr, QAbstractItemModel* cells = nullptr);

    // Shows and edits the cells of `cells` instead (nullptr: cells of its
    // own).
    void setCells(QAbstractItemModel* cells);

    using QTableView::edit;

    int rowCount() const;
    int columnCount() const;
    void setColumnCount(int columns);

    int selected = -1; // the marked column, -1 for none

    // Opening step: raises `opening` so that the owner can set the list up.
    void Open();

    void Clrselected();
    void Editall(bool b);
    // Ends an edit in progress and keeps what was typed.
    void commitEdit();

    // Appends one row of empty cells.
    void addRow();
    // Cell text, "" for a cell that does not exist.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Centres the text of a column (for new and existing cells).
    void setColumnCentred(int column);
    // True when the cells of the column can be edited in place.
    bool columnEditable(int column) const;
    // True when the column's texts are centred.
    bool columnCentred(int column) const;
    // Fits the row height so that `rows` rows fill the list's height.
    // The list keeps fitting that many rows when it is resized or its font
    // changes; it starts with 4. Rows are never higher than the font needs.
    void fitRows(int rows);

    // Marks the column of cell (row, column), makes it the current cell,
    // takes the focus and reports the pick through `setselected`, as a
    // click on the cell does.
    void selectCell(int row, int column);

    // The type of the data a dragged column carries.
    static QString columnMimeType();

signals:
    void opening(chordmap::cblistbox* list);
    void setselected(chordmap::cblistbox* list, int column);
    // The user committed a changed text into a cell (never raised for
    // setCell or other changes made by the program).
    void celledited(chordmap::cblistbox* list, int row, int column);
    // An arrow key led past the list's edge from cell (row, column); `key`
    // is the arrow (Qt::Key_Left, ...). The owner decides where it goes.
    void movedpast(chordmap::cblistbox* list, int key, int row, int column);
    // A column of `source` (a list of this program) was dragged onto
    // column `column` of this list.
    void columndropped(chordmap::cblistbox* list, int column, chordmap::cblistbox* source,
                       int sourceColumn);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // `mayEdit`: a click opens the editor of an editable cell; a move by
    // the keyboard leaves that to F2 or Enter.
    void onCellClicked(const QModelIndex& index, bool mayEdit);
    void applyRowHeight();
    QStandardItemModel* m_ownCells = nullptr;
    bool m_editable[8] = {};
    QSet<int> m_centred;
    int m_fitRows = 4;
    QPoint m_pressPos;
    int m_pressColumn = -1; // the column a drag would take, -1 for none
};

} // namespace chordmap
