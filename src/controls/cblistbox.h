#pragma once

#include <QTableWidget>

namespace chordmap {

// The character list: a grid of text cells whose marked column is painted
// green behind every non-empty cell. A click on a cell marks its column and
// reports it through `setselected`.
class cblistbox : public QTableWidget {
    Q_OBJECT

public:
    explicit cblistbox(QWidget* parent = nullptr);

    int selected = -1; // the marked column, -1 for none

    // Opening step: raises `opening` so that the owner can set the list up.
    void Open();

    void Clrselected();
    void Editall(bool b);

    // Appends one row of empty cells.
    void addRow();
    // Cell text, "" for a cell that does not exist.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Centres the text of a column (for new and existing cells).
    void setColumnCentred(int column);
    // True when the cells of the column can be edited in place.
    bool columnEditable(int column) const;
    // Fits the row height so that `rows` rows fill the list's height.
    void fitRows(int rows);

signals:
    void opening(chordmap::cblistbox* list);
    void setselected(chordmap::cblistbox* list, int column);
    // The user committed an edit of a cell.
    void celledited(chordmap::cblistbox* list, int row, int column);

private:
    void onCellClicked(int row, int column);
    bool m_editable[8] = {};
};

} // namespace chordmap
