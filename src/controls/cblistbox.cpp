// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/cblistbox.h"

#include "controls/shownname.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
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

// A cell holds its name whole in the edit role, which the editor and
// cell() read. Everything else reads the display role, which is the name's
// shown form: the painting and size hints of the delegate, the view's
// keyboard search, and screen readers. (QTableWidgetItem keeps a single
// text for both roles.)
class NameItem : public QTableWidgetItem {
public:
    NameItem() : QTableWidgetItem(QString()) {}

    QTableWidgetItem* clone() const override { return new NameItem(*this); }

    QVariant data(int role) const override {
        QVariant value = QTableWidgetItem::data(role);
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

cblistbox::cblistbox(QWidget* parent) : QTableWidget(parent) {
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
    // Whether a cell can be edited is up to its item's flags (Editall). A
    // single click opens the editor from the click handler, after the pick
    // was reported; an editor opened on the press would swallow the click.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new CellDelegate(this));
    // Should the model ever make an item itself (a cell edited before it
    // had one), it is a name cell as well.
    setItemPrototype(new NameItem);

    // Every cell has an item from the start, so that its flags (and with
    // them its editability) are ours and not the model's defaults.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int r = first; r <= last; ++r)
                    for (int c = 0; c < columnCount(); ++c)
                        ensureItem(r, c);
            });
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int r = 0; r < rowCount(); ++r)
                    for (int c = first; c <= last; ++c)
                        ensureItem(r, c);
            });
    connect(this, &QTableWidget::cellClicked, this, &cblistbox::onCellClicked);
    fitRows(kFitRows);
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
    for (int c = 0; c < kEditColumns; ++c) {
        m_editable[c] = b;
        for (int r = 0; r < rowCount(); ++r)
            if (QTableWidgetItem* it = item(r, c))
                it->setFlags(flagsFor(c));
    }
}

void cblistbox::addRow() {
    insertRow(rowCount());
}

QString cblistbox::cell(int row, int column) const {
    // The edit role holds the whole name; text() is what the cell shows.
    const QTableWidgetItem* it = item(row, column);
    return it ? it->data(Qt::EditRole).toString() : QString();
}

void cblistbox::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    ensureItem(row, column)->setText(text);
}

void cblistbox::setColumnCentred(int column) {
    if (column < 0)
        return;
    m_centred.insert(column);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, column))
            it->setTextAlignment(Qt::AlignCenter);
}

bool cblistbox::columnEditable(int column) const {
    return column >= 0 && column < kEditColumns && m_editable[column];
}

void cblistbox::fitRows(int rows) {
    m_fitRows = rows > 0 ? rows : 1;
    applyRowHeight();
}

void cblistbox::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    applyRowHeight();
}

void cblistbox::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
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

Qt::ItemFlags cblistbox::flagsFor(int column) const {
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (columnEditable(column))
        f |= Qt::ItemIsEditable;
    return f;
}

QTableWidgetItem* cblistbox::ensureItem(int row, int column) {
    if (QTableWidgetItem* it = item(row, column))
        return it;
    auto* it = new NameItem;
    it->setFlags(flagsFor(column));
    if (m_centred.contains(column))
        it->setTextAlignment(Qt::AlignCenter);
    setItem(row, column, it);
    return it;
}

void cblistbox::onCellClicked(int row, int column) {
    // A column is one slot, so the row clicked does not matter.
    selected = column;
    emit setselected(this, column);
    // Not just the clicked column: the green of the old one must go too.
    viewport()->update();
    // Asked only now: the owner's handler may have changed the cell types.
    if (columnEditable(column))
        if (QTableWidgetItem* it = item(row, column))
            editItem(it);
}

} // namespace chordmap
