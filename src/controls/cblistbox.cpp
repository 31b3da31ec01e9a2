// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character list's cells, marked column, painting and editing.
#include "controls/cblistbox.h"

#include "controls/shownname.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <limits>

namespace chordmap {

namespace {

constexpr int kEditColumns = 8;
constexpr int kFitRows = 4;
// Space above and below the text of a row, in pixels together.
constexpr int kRowMargin = 2;
const QColor kMarkColor(0x00, 0xFF, 0x00);

// A name is one line of a table file line whose fields are tab-separated:
// line breaks and tabs typed or pasted into a cell become spaces.
QString oneLine(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\r' || u == u'\n' || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return text;
}

// A cell of the list's own holds its name whole in the edit role, which the
// editor and cell() read. Everything else reads the display role, which is
// the name's shown form: the painting and size hints of the delegate, the
// view's keyboard search, and screen readers. (A model the list is given
// makes the same split.)
class NameItem : public QStandardItem {
public:
    QStandardItem* clone() const override { return new NameItem(*this); }

    QVariant data(int role) const override {
        QVariant value = QStandardItem::data(role == Qt::DisplayRole ? Qt::EditRole : role);
        if (role == Qt::DisplayRole && value.typeId() == QMetaType::QString &&
            isCutName(value.toString()))
            return shownName(value.toString());
        return value;
    }
};

class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(cblistbox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() != m_list->selected ||
            index.data(Qt::DisplayRole).toString().isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->fillRect(option.rect, kMarkColor);
        // The row highlight and the current-cell shading would cover the
        // mark: the marked cell is drawn as unselected, its text in the
        // ordinary text colour.
        QStyleOptionViewItem opt(option);
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QStyledItemDelegate::paint(painter, opt, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // A line edit takes 32767 characters unless told otherwise. A name
        // that long or longer gets an editor without a limit, so that it
        // is edited whole and can still grow.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            if (index.data(Qt::EditRole).toString().size() >= line->maxLength())
                line->setMaxLength(std::numeric_limits<int>::max());
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        const QString before = index.data(Qt::EditRole).toString();
        // An editor the user did not change stores nothing, should the line
        // edit hold a cut copy of the name all the same.
        if (!line->isModified() && line->text() == before.left(line->maxLength()))
            return;
        const QString text = oneLine(line->text());
        if (text == before)
            return;
        model->setData(index, text, Qt::EditRole);
        emit m_list->celledited(m_list, index.row(), index.column());
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_list->columnCentred(index.column()))
            option->displayAlignment = Qt::AlignCenter;
        // A cut name is fitted to the cell here, so that painting lays out
        // the few characters that fit and not the whole shown form.
        if (option->rect.width() <= 0)
            return;
        const QString name = index.data(Qt::EditRole).toString();
        if (!isCutName(name))
            return;
        const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
        const int margin =
            style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        option->text = fittedName(name, option->fontMetrics, option->rect.width() - 2 * margin);
    }

private:
    cblistbox* m_list;
};

} // namespace

cblistbox::cblistbox(QWidget* parent, QAbstractItemModel* cells) : QTableView(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    // Whether a cell can be edited is up to the look's flags (Editall). A
    // single click opens the editor from the click handler, after the pick
    // was reported; an editor opened on the press would swallow the click.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new CellDelegate(this));
    setCells(cells);
    connect(this, &QAbstractItemView::clicked, this, &cblistbox::onCellClicked);
    fitRows(kFitRows);
}

void cblistbox::setCells(QAbstractItemModel* cells) {
    if (!cells) {
        if (!m_ownCells) {
            m_ownCells = new QStandardItemModel(this);
            m_ownCells->setItemPrototype(new NameItem);
        }
        cells = m_ownCells;
    }
    if (model() != cells)
        setModel(cells);
}

int cblistbox::rowCount() const {
    return model()->rowCount();
}

int cblistbox::columnCount() const {
    return model()->columnCount();
}

bool cblistbox::columnCentred(int column) const {
    return m_centred.contains(column);
}

bool cblistbox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Only the columns that Editall opened take an editor.
    if (!columnEditable(index.column()))
        return false;
    return QTableView::edit(index, trigger, event);
}

void cblistbox::setColumnCount(int columns) {
    QAbstractItemModel* cells = model();
    const int now = cells->columnCount();
    if (columns > now)
        cells->insertColumns(now, columns - now);
    else if (columns < now)
        cells->removeColumns(columns, now - columns);
}

void cblistbox::Open() {
    emit opening(this);
}

void cblistbox::Clrselected() {
    selected = -1;
    viewport()->update();
}

void cblistbox::commitEdit() {
    if (state() != QAbstractItemView::EditingState)
        return;
    const QModelIndex current = currentIndex();
    if (QWidget* editor = indexWidget(current)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void cblistbox::Editall(bool b) {
    // Switching editing off ends an edit in progress; what was typed is
    // kept. (The Edit key takes no focus, so the editor would stay.)
    if (!b)
        commitEdit();
    for (int c = 0; c < kEditColumns; ++c)
        m_editable[c] = b;
}

void cblistbox::addRow() {
    QAbstractItemModel* cells = model();
    cells->insertRow(cells->rowCount());
}

QString cblistbox::cell(int row, int column) const {
    // The edit role holds the whole name; the display role is what the
    // cell shows.
    return model()->index(row, column).data(Qt::EditRole).toString();
}

void cblistbox::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    model()->setData(model()->index(row, column), text, Qt::EditRole);
}

void cblistbox::setColumnCentred(int column) {
    if (column < 0)
        return;
    m_centred.insert(column);
    viewport()->update();
}

bool cblistbox::columnEditable(int column) const {
    return column >= 0 && column < kEditColumns && m_editable[column];
}

void cblistbox::fitRows(int rows) {
    m_fitRows = rows > 0 ? rows : 1;
    applyRowHeight();
}

void cblistbox::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyRowHeight();
}

void cblistbox::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyRowHeight();
}

void cblistbox::applyRowHeight() {
    // The area inside the frame; the headers are hidden and take none of
    // it. Read from the frame and not from the viewport, whose geometry is
    // only brought up to date once a hidden list is shown.
    const int available = contentsRect().height();
    int h = fontMetrics().height() + kRowMargin;
    if (available > 0)
        h = qMin(h, available / m_fitRows);
    h = qMax(h, 1);
    QHeaderView* rowsHeader = verticalHeader();
    if (rowsHeader->defaultSectionSize() == h && rowsHeader->minimumSectionSize() == h)
        return;
    rowsHeader->setMinimumSectionSize(h);
    rowsHeader->setDefaultSectionSize(h);
}

void cblistbox::onCellClicked(const QModelIndex& index) {
    // A column is one slot, so the row clicked does not matter.
    const int column = index.column();
    selected = column;
    emit setselected(this, column);
    // Not just the clicked column: the green of the old one must go too.
    viewport()->update();
    // Asked only now: the owner's handler may have changed the cell types.
    if (columnEditable(column) && (model()->flags(index) & Qt::ItemIsEditable))
        QTableView::edit(index);
}

} // namespace chordmap
