// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character list's cells, marked column, painting and editing.
#include "controls/cblistbox.h"

#include "controls/shownname.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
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
    // Columns are dragged by the list itself (a column is a slot), not
    // the view's rows.
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Whether a cell can be edited is up to the look's flags (Editall). A
    // single click opens the editor from the click handler, after the pick
    // was reported; an editor opened on the press would swallow the click.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new CellDelegate(this));
    setCells(cells);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { onCellClicked(index, true); });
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

void cblistbox::onCellClicked(const QModelIndex& index, bool mayEdit) {
    // A column is one slot, so the row clicked does not matter.
    const int column = index.column();
    selected = column;
    emit setselected(this, column);
    // Not just the clicked column: the green of the old one must go too.
    viewport()->update();
    // Asked only now: the owner's handler may have changed the cell types.
    if (mayEdit && columnEditable(column) && (model()->flags(index) & Qt::ItemIsEditable))
        QTableView::edit(index);
}

} // namespace chordmap

namespace chordmap {

namespace {

// What a dragged column carries: the list that it comes from, known only
// inside this program, and the column.
struct DraggedColumn {
    quintptr list = 0;
    int column = -1;
};

QByteArray encodeColumn(const cblistbox* list, int column) {
    return QByteArray::number(reinterpret_cast<quintptr>(list)) + ' ' + QByteArray::number(column);
}

DraggedColumn decodeColumn(const QMimeData* data) {
    DraggedColumn d;
    if (!data || !data->hasFormat(cblistbox::columnMimeType()))
        return d;
    const QList<QByteArray> parts = data->data(cblistbox::columnMimeType()).split(' ');
    bool okList = false;
    bool okColumn = false;
    if (parts.size() == 2) {
        d.list = parts.at(0).toULongLong(&okList);
        d.column = parts.at(1).toInt(&okColumn);
    }
    if (!okList || !okColumn)
        return {};
    return d;
}

// The list of this program that a drag came from, nullptr for any other.
cblistbox* sourceList(const QMimeData* data) {
    const DraggedColumn d = decodeColumn(data);
    if (d.column < 0)
        return nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (reinterpret_cast<quintptr>(w) == d.list)
            return qobject_cast<cblistbox*>(w);
    }
    return nullptr;
}

} // namespace

QString cblistbox::columnMimeType() {
    return QStringLiteral("application/x-chordmap-column");
}

void cblistbox::selectCell(int row, int column) {
    const QModelIndex index = model()->index(row, column);
    if (!index.isValid())
        return;
    setFocus(Qt::OtherFocusReason);
    setCurrentIndex(index);
    onCellClicked(index, false);
}

void cblistbox::keyPressEvent(QKeyEvent* event) {
    if (state() == QAbstractItemView::EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : qMax(selected, 0);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (current.isValid() && columnEditable(current.column()) &&
            (model()->flags(current) & Qt::ItemIsEditable)) {
            QTableView::edit(current);
            event->accept();
            return;
        }
    }
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QTableView::keyPressEvent(event);
        return;
    }
    int toRow = row;
    int toColumn = column;
    switch (key) {
    case Qt::Key_Left:
        toColumn = current.isValid() ? column - 1 : column;
        break;
    case Qt::Key_Right:
        toColumn = current.isValid() ? column + 1 : column;
        break;
    case Qt::Key_Up:
        toRow = current.isValid() ? row - 1 : row;
        break;
    case Qt::Key_Down:
        toRow = current.isValid() ? row + 1 : row;
        break;
    default:
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    if (toRow < 0 || toRow >= rowCount() || toColumn < 0 || toColumn >= columnCount()) {
        emit movedpast(this, key, row, column);
        return;
    }
    selectCell(toRow, toColumn);
}

void cblistbox::mousePressEvent(QMouseEvent* event) {
    m_pressColumn = -1;
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            m_pressPos = event->position().toPoint();
            m_pressColumn = index.column();
        }
    }
    QTableView::mousePressEvent(event);
}

void cblistbox::mouseMoveEvent(QMouseEvent* event) {
    const bool dragging = m_pressColumn >= 0 && (event->buttons() & Qt::LeftButton) &&
                          state() != QAbstractItemView::EditingState &&
                          (event->position().toPoint() - m_pressPos).manhattanLength() >=
                              QApplication::startDragDistance();
    if (!dragging) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const int column = m_pressColumn;
    m_pressColumn = -1;
    auto* data = new QMimeData;
    data->setData(columnMimeType(), encodeColumn(this, column));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    // The release went to the drag: the view's press ends here.
    setState(QAbstractItemView::NoState);
}

void cblistbox::dragEnterEvent(QDragEnterEvent* event) {
    if (sourceList(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void cblistbox::dragMoveEvent(QDragMoveEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && sourceList(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void cblistbox::dropEvent(QDropEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    cblistbox* source = sourceList(event->mimeData());
    if (!index.isValid() || !source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit columndropped(this, index.column(), source, decodeColumn(event->mimeData()).column);
}

} // namespace chordmap
