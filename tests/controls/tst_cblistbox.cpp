// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cblistbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <memory>

using chordmap::cblistbox;
using chordmap::testing::PaintCounter;

namespace {

// Written without alpha because both users mask the pixel with 0xFFFFFF first: an opaque RGB32
// pixel reads 0xFF00FF00 and compares as 0x00FF00.
const QRgb kGreen = 0x00FF00;

// A list as the window sets one up: 8 centred columns, four rows, 70
// pixels high.
struct Fixture {
    std::unique_ptr<cblistbox> list = std::make_unique<cblistbox>();
    QList<int> picks;             // columns reported by setselected
    // Runs parallel to picks: entry i is the value of `selected` when picks[i] was reported.
    // Comparing both lists with the same expected columns shows that the field is written before
    // the signal goes out.
    QList<int> selectedAtPick;    // `selected` when each report arrived
    QList<QPair<int, int>> edits; // cells reported by celledited

    // The handlers are connected before Open, because Open raises opening and the opening handler
    // is what creates the columns. Rows beyond those added there are topped up afterwards.
    explicit Fixture(int rows = 4) {
        QObject::connect(list.get(), &cblistbox::opening, [](cblistbox* l) {
            l->setColumnCount(8);
            for (int c = 0; c < 8; ++c)
                l->setColumnCentred(c);
            // Two rows come from the handler and the loop after Open adds the rest. That loop only
            // adds, so a `rows` below 2 does not give a shorter list.
            l->addRow();
            l->addRow();
        });
        QObject::connect(list.get(), &cblistbox::setselected, [this](cblistbox* l, int column) {
            // A failed QVERIFY returns from this lambda only, not from the test. The pick is then
            // not recorded, so a later comparison of picks fails as well.
            QVERIFY(l == list.get());
            picks << column;
            selectedAtPick << l->selected;
        });
        QObject::connect(list.get(), &cblistbox::celledited,
                         [this](cblistbox* l, int row, int column) {
                             QVERIFY(l == list.get());
                             edits << qMakePair(row, column);
                         });
        list->Open();
        while (list->rowCount() < rows)
            list->addRow();
        // The size is set before the window is shown, so a test that wants another height calls
        // resize again before show(), as the 200 pixel case does.
        list->resize(320, 70);
    }

    // Clicks and geometry checks need the window on screen. A timeout is returned as false instead
    // of being checked here, so callers wrap the call in QVERIFY to stop their own test.
    bool show() {
        list->show();
        return QTest::qWaitForWindowExposed(list.get());
    }

    // The rectangle is in viewport coordinates, the same system that click() sends its events in
    // and cellImage() cuts its picture from.
    QRect cellRect(int row, int column) const {
        return list->visualRect(list->model()->index(row, column));
    }

    // An item view takes mouse input on its viewport, so the event goes there and not to the list
    // itself. The event is sent directly, so picks is filled by the time this returns.
    void click(int row, int column) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellRect(row, column).center());
    }

    // The cell as painted, in viewport coordinates.
    QImage cellImage(int row, int column) const {
        // grab() renders the viewport afresh instead of reading the screen. It therefore shows the
        // current state even if the list forgot to ask for a repaint, which is why that case is
        // tested separately with a PaintCounter.
        const QImage all = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return all.copy(cellRect(row, column));
    }

    // A point of the cell's background well away from its centred text.
    bool marked(int row, int column) const {
        // Only one pixel is looked at, so false does not prove that the cell is free of green.
        // Tests that want no mark at all run anyGreen over the whole cell image.
        const QImage img = cellImage(row, column);
        return (img.pixel(3, img.height() / 2) & 0xFFFFFF) == kGreen;
    }

    // Open editors are children of the viewport. Hidden ones are skipped because a closed editor
    // may still exist as a child until its deferred deletion runs.
    QLineEdit* editor() const {
        for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
};

bool anyGreen(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == kGreen)
                return true;
    return false;
}

// The threshold keeps the mark itself from counting as dark: qGray weighs green at 16/32, so pure
// green gives 255 * 16 / 32 = 127, above 100, while black text gives 0.
bool anyDark(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots one by one, and each builds its own list, so no test relies on
// what another left behind. A slot ending in _data fills the table for the slot of the same name,
// which then runs once per row.
class tst_cblistbox : public QObject {
    Q_OBJECT

private slots:
    void openRaisesOpeningForTheOwner();
    void fourRowsFitSeventyPixels();
    void columnsShareTheWidth();
    void cellsMissingAndCreated();
    void clickMarksColumnInEveryRow();
    void markedTextKeepsOrdinaryColour();
    void clrselectedRemovesTheMark();
    void clrselectedRepaintsByItself();
    void everyClickReportsItsColumn_data();
    void everyClickReportsItsColumn();
    void editallTogglesEditing();
    void editallCoversEightColumnsOnly();
    void editorKeepsNamesOnOneLine_data();
    void editorKeepsNamesOnOneLine();
    void pastedLineBreaksBecomeSpaces();
    void programmaticChangesAreNoEdits();
    void unchangedEditorKeepsALongName();
    void commitEditKeepsWhatWasTyped();
};

// Uses a bare list, because a Fixture has already called Open in its constructor and the test must
// see the signal from the first moment.
void tst_cblistbox::openRaisesOpeningForTheOwner() {
    cblistbox list;
    QList<cblistbox*> opened;
    connect(&list, &cblistbox::opening, [&](cblistbox* l) { opened << l; });
    list.Open();
    // Comparing the whole list checks two things at once: the signal came exactly once, and it
    // carried the list that was opened.
    QCOMPARE(opened, QList<cblistbox*>({&list}));
    QCOMPARE(list.selected, -1);
}

void tst_cblistbox::fourRowsFitSeventyPixels() {
    Fixture f;
    QVERIFY(f.show());
    QCOMPARE(f.list->rowCount(), 4);
    QVERIFY(!f.list->verticalScrollBar()->isVisible());
    QVERIFY(!f.list->horizontalScrollBar()->isVisible());
    // rowViewportPosition gives the top edge of the last row, so its height is added to get the
    // bottom edge that must still lie inside the viewport.
    QVERIFY(f.list->rowViewportPosition(3) + f.list->rowHeight(3) <= f.list->viewport()->height());
    // 66 / 4 is 16 in integer division. With a font 14 high the row must have at least 14 pixels,
    // but with a font 20 high 16 are enough, since four taller rows would not fit.
    QVERIFY(f.list->rowHeight(0) >= qMin(f.list->fontMetrics().height(), 66 / 4));

    // A large font does not push the fourth row out of sight.
    Fixture large;
    QFont font = large.list->font();
    font.setPointSize(24);
    large.list->setFont(font);
    QVERIFY(large.show());
    // Guards the test itself: if the 24 point font were no taller than a quarter share of 16
    // pixels, the checks after it would pass without showing anything.
    QVERIFY(large.list->fontMetrics().height() > 66 / 4);
    QVERIFY(!large.list->verticalScrollBar()->isVisible());
    QVERIFY(large.list->rowViewportPosition(3) + large.list->rowHeight(3) <=
            large.list->viewport()->height());

    // In a taller list the rows keep the height that the text needs.
    Fixture tall;
    tall.list->resize(320, 200);
    QVERIFY(tall.show());
    QVERIFY(tall.list->rowHeight(0) >= tall.list->fontMetrics().height());
    // The upper bound matters as much as the lower one: rows must not stretch to fill the 200
    // pixels. Four pixels of padding are tolerated.
    QVERIFY(tall.list->rowHeight(0) <= tall.list->fontMetrics().height() + 4);

    // More rows than fit bring the scroll bar.
    f.list->addRow();
    f.list->addRow();
    // The scroll bar may appear only after a delayed layout, so the check polls while events are
    // processed.
    QTRY_VERIFY(f.list->verticalScrollBar()->isVisible());
}

void tst_cblistbox::columnsShareTheWidth() {
    Fixture f;
    QVERIFY(f.show());
    const int width = f.list->viewport()->width();
    int total = 0;
    for (int c = 0; c < 8; ++c) {
        // One pixel of tolerance covers widths that 8 does not divide. A viewport 318 wide would
        // give 39 each with 6 left over, so six columns of 40 and two of 39.
        QVERIFY(qAbs(f.list->columnWidth(c) - width / 8) <= 1);
        total += f.list->columnWidth(c);
    }
    // The sum must match exactly, so the leftover pixels have to be handed out among the columns.
    // Plain width / 8 for each column would leave a strip uncovered and fail here.
    QCOMPARE(total, width);
    QVERIFY(f.list->horizontalHeader()->isHidden());
    QVERIFY(f.list->verticalHeader()->isHidden());
    QVERIFY(f.list->frameWidth() > 0);
}

void tst_cblistbox::cellsMissingAndCreated() {
    Fixture f;
    // Three kinds of missing cell read as empty text: one not yet filled, one in a row past the
    // fourth, and one in a column past the eighth.
    QCOMPARE(f.list->cell(0, 0), QString(""));
    QCOMPARE(f.list->cell(9, 0), QString(""));
    QCOMPARE(f.list->cell(0, 12), QString(""));
    f.list->setCell(2, 5, "x");
    QCOMPARE(f.list->cell(2, 5), QString("x"));
    QVERIFY(f.list->columnCentred(5));

    // A column that is not centred keeps the default alignment, also for
    // cells that exist before it is centred later.
    cblistbox plain;
    plain.setColumnCount(2);
    plain.addRow();
    // The two columns take opposite orders: column 0 is centred before its cell is created, column
    // 1 after. Both must end up centred, while column 1 must still report false in between.
    plain.setColumnCentred(0);
    plain.setCell(0, 0, "a");
    plain.setCell(0, 1, "b");
    QVERIFY(plain.columnCentred(0));
    QVERIFY(!plain.columnCentred(1));
    plain.setColumnCentred(1);
    QVERIFY(plain.columnCentred(1));
}

void tst_cblistbox::clickMarksColumnInEveryRow() {
    Fixture f;
    // Row 2 is left out on purpose, so column 3 has one empty cell to click on.
    for (int r : {0, 1, 3})
        f.list->setCell(r, 3, QStringLiteral("c%1").arg(r));
    for (int r = 0; r < 4; ++r)
        f.list->setCell(r, 4, "n");
    QVERIFY(f.show());
    QVERIFY(!f.marked(0, 3));

    // The empty cell of the column is clicked: the column is marked all the
    // same, but that cell stays unmarked.
    f.click(2, 3);
    QCOMPARE(f.list->selected, 3);
    QCOMPARE(f.picks, QList<int>({3}));
    for (int r : {0, 1, 3})
        QVERIFY2(f.marked(r, 3), qPrintable(QStringLiteral("row %1").arg(r)));
    QVERIFY(!anyGreen(f.cellImage(2, 3)));
    // Column 4 has text in every row, so the lack of green there comes from the column not being
    // marked and not from empty cells.
    for (int r = 0; r < 4; ++r)
        QVERIFY(!anyGreen(f.cellImage(r, 4)));

    // The mark moves with the next click.
    f.click(0, 4);
    QCOMPARE(f.list->selected, 4);
    for (int r = 0; r < 4; ++r) {
        QVERIFY(f.marked(r, 4));
        // Checked over the whole cell, so that no remnant of the old mark in column 3 passes
        // unnoticed.
        QVERIFY(!anyGreen(f.cellImage(r, 3)));
    }
}

void tst_cblistbox::markedTextKeepsOrdinaryColour() {
    Fixture f;
    // Two neighbours with the same letter in the same row, so that the marked column is the only
    // difference between the two pictures.
    f.list->setCell(1, 2, "W");
    f.list->setCell(1, 3, "W");
    QVERIFY(f.show());
    f.click(1, 2);
    // The clicked row is selected; the marked cell of it shows the mark,
    // not the row highlight, with dark text on it.
    QVERIFY(f.list->selectionModel()->isRowSelected(1, QModelIndex()));
    const QImage img = f.cellImage(1, 2);
    QVERIFY(f.marked(1, 2));
    QVERIFY(anyDark(img));
    // Its neighbour in the row shows the usual highlight.
    QVERIFY(!anyGreen(f.cellImage(1, 3)));
    // Pixel (3, 3) lies near the corner, away from the centred letter, so it shows the cell's
    // background. Both sides are masked because the palette colour and the image pixel carry an
    // alpha byte.
    QCOMPARE(f.cellImage(1, 3).pixel(3, 3) & 0xFFFFFF,
             f.list->palette().color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFF);
}

void tst_cblistbox::clrselectedRemovesTheMark() {
    Fixture f;
    for (int r = 0; r < 4; ++r)
        f.list->setCell(r, 6, "m");
    QVERIFY(f.show());
    f.click(3, 6);
    QVERIFY(f.marked(0, 6));
    f.list->Clrselected();
    QCOMPARE(f.list->selected, -1);
    QVERIFY(!anyGreen(f.list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32)));
    // Clearing the mark must not be reported as a pick, so the list still holds just the 6 from
    // the click.
    QCOMPARE(f.picks, QList<int>({6}));
}

void tst_cblistbox::clrselectedRepaintsByItself() {
    Fixture f;
    f.list->setCell(0, 6, "m");
    // The field is set directly instead of by a click, so no repaint caused by a click can be
    // mistaken for the one under test.
    f.list->selected = 6;
    QVERIFY(f.show());
    // Active, so that no repaint for the activation is still to come.
    f.list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.list.get()));
    // Paint events are counted here because an image from grab() would look right even without an
    // update request. The counter starts only after activation has settled.
    PaintCounter paints(f.list->viewport());
    f.list->Clrselected();
    QVERIFY(paints.flush() > 0);
}

void tst_cblistbox::everyClickReportsItsColumn_data() {
    // The points are used as plain pairs: x() holds the row and y() the column, the reverse of
    // their usual meaning on screen.
    QTest::addColumn<QList<QPoint>>("clicks"); // (row, column)
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("one click on a filled cell") << QList<QPoint>{{0, 1}} << QList<int>{1};
    QTest::newRow("one click on an empty cell") << QList<QPoint>{{2, 7}} << QList<int>{7};
    // A second click on the column that is already selected must be reported again, so the signal
    // follows clicks and not changes of `selected`.
    QTest::newRow("same cell twice") << QList<QPoint>{{0, 1}, {0, 1}} << QList<int>{1, 1};
    QTest::newRow("same column, other rows")
        << QList<QPoint>{{0, 5}, {3, 5}, {1, 5}} << QList<int>{5, 5, 5};
    QTest::newRow("three columns") << QList<QPoint>{{0, 0}, {1, 7}, {2, 3}} << QList<int>{0, 7, 3};
}

void tst_cblistbox::everyClickReportsItsColumn() {
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QList<int>, columns);
    Fixture f;
    f.list->setCell(0, 1, "a");
    QVERIFY(f.show());
    for (const QPoint& c : clicks)
        f.click(c.x(), c.y());
    QCOMPARE(f.picks, columns);
    // The owner finds `selected` already set when the report arrives.
    QCOMPARE(f.selectedAtPick, columns);
    // last() needs a non-empty list, so a new table row must contain at least one click. For the
    // clicks on columns 0, 7 and 3 the field ends at 3.
    QCOMPARE(f.list->selected, columns.last());
}

void tst_cblistbox::editallTogglesEditing() {
    Fixture f;
    f.list->setCell(1, 2, "old");
    QVERIFY(f.show());

    // With editing still off, a click on a filled cell opens no editor. It does record column 2 in
    // picks, which is why picks is cleared further down.
    f.click(1, 2);
    QVERIFY(!f.editor());

    f.list->Editall(true);
    for (int c = 0; c < 8; ++c) {
        QVERIFY(f.list->columnEditable(c));
        for (int r = 0; r < 4; ++r)
            QVERIFY(f.list->columnEditable(c));
    }
    // Rows added later are editable too.
    f.list->addRow();
    QVERIFY(f.list->columnEditable(0));

    f.picks.clear();
    f.click(2, 5);
    QCOMPARE(f.picks, QList<int>({5}));
    // indexWidget ties the editor to cell (2, 5), whereas editor() alone would accept one opened
    // in any cell.
    QVERIFY(f.list->indexWidget(f.list->model()->index(2, 5)));
    QVERIFY(f.editor());
    QCOMPARE(f.list->currentIndex().row(), 2);
    QCOMPARE(f.list->currentIndex().column(), 5);

    QTest::keyClicks(f.editor(), "xy");

    // Back to plain: the edit in progress ends, keeping what was typed, and
    // a click opens no new editor.
    f.list->Editall(false);
    QVERIFY(!f.editor());
    QCOMPARE(f.list->cell(2, 5), QString("xy"));
    // Ending the edit through Editall(false) counts as an edit by the user, and it is reported
    // once.
    QCOMPARE(f.edits, (QList<QPair<int, int>>{{2, 5}}));
    for (int c = 0; c < 8; ++c) {
        QVERIFY(!f.list->columnEditable(c));
        QVERIFY(!(f.list->columnEditable(c)));
    }
    f.click(0, 0);
    QVERIFY(!f.editor());
    // Columns are still reported once editing is off again: 5 from the click that opened the
    // editor, then 0.
    QCOMPARE(f.picks, QList<int>({5, 0}));
}

void tst_cblistbox::editallCoversEightColumnsOnly() {
    Fixture f;
    // A ninth column is needed to test the upper limit: index 8 exists here, so a false answer for
    // it comes from the limit and not from a missing column.
    f.list->setColumnCount(9);
    QVERIFY(!f.list->columnEditable(-1));
    f.list->Editall(true);
    QVERIFY(f.list->columnEditable(7));
    QVERIFY(!f.list->columnEditable(8));
    QVERIFY(f.list->columnEditable(7));
    QVERIFY(!(f.list->columnEditable(8)));
}

void tst_cblistbox::editorKeepsNamesOnOneLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain text") << "Enter"
                                << "Enter";
    QTest::newRow("tab") << "a\tb"
                         << "a b";
    // Each character is replaced on its own, so CR LF turns into two spaces and not one.
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a  b";
    // The replaced character at the end stays as a space, so the stored text is not trimmed.
    QTest::newRow("LF at the end") << "ab\n"
                                   << "ab ";
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b"
                                    << "a b";
    QTest::newRow("paragraph separator") << QString("a") + QChar(0x2029) + "b"
                                         << "a b";
}

void tst_cblistbox::editorKeepsNamesOnOneLine() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Fixture f;
    f.list->Editall(true);
    QVERIFY(f.show());
    f.click(3, 6);
    QLineEdit* editor = f.editor();
    QVERIFY(editor);
    // setText goes past both key handling and paste, so the raw characters are in the editor when
    // Return commits them. The result must not depend on how they got in.
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor may close through a queued call, so the test waits for it before it reads the
    // cell.
    QTRY_VERIFY(!f.editor());
    QCOMPARE(f.list->cell(3, 6), stored);
    QCOMPARE(f.edits, (QList<QPair<int, int>>{{3, 6}}));
}

void tst_cblistbox::pastedLineBreaksBecomeSpaces() {
    Fixture f;
    f.list->Editall(true);
    QVERIFY(f.show());
    f.click(0, 1);
    QLineEdit* editor = f.editor();
    QVERIFY(editor);
    QGuiApplication::clipboard()->setText("x\ty\nz");
    // Typing first puts the cursor behind the "a", so the paste appends: "a" and "x\ty\nz" are
    // stored as "ax y z", with the tab and the line feed each becoming one space.
    QTest::keyClicks(editor, "a");
    editor->paste();
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!f.editor());
    QCOMPARE(f.list->cell(0, 1), QString("ax y z"));
    QCOMPARE(f.edits, (QList<QPair<int, int>>{{0, 1}}));
}

void tst_cblistbox::programmaticChangesAreNoEdits() {
    Fixture f;
    f.list->Editall(true);
    f.list->setCell(0, 0, "a");
    // Writes through the model with the default edit role, so a report tied to every data change
    // in the model would show up as a false edit.
    f.list->model()->setData(f.list->model()->index(0, 0), "b");
    QVERIFY(f.show());
    // An editor closed without a change is no edit either.
    f.click(0, 0);
    QVERIFY(f.editor());
    QTest::keyClick(f.editor(), Qt::Key_Return);
    QTRY_VERIFY(!f.editor());
    QCOMPARE(f.list->cell(0, 0), QString("b"));
    // One check covers all three cases: setCell, setData on the model, and an editor closed with
    // its text unchanged.
    QVERIFY(f.edits.isEmpty());
}

void tst_cblistbox::unchangedEditorKeepsALongName() {
    // Longer than a line edit holds by default: an editor closed without a
    // change must not cut it.
    Fixture f;
    // A QLineEdit holds 32767 characters by default, so of these 40000 it would show only the
    // first part. Writing that back on close would lose the rest of the name.
    const QString name(40000, QLatin1Char('n'));
    f.list->setCell(1, 2, name);
    f.list->Editall(true);
    QVERIFY(f.show());
    f.click(1, 2);
    QVERIFY(f.editor());
    QTest::keyClick(f.editor(), Qt::Key_Return);
    QTRY_VERIFY(!f.editor());
    QCOMPARE(f.list->cell(1, 2), name);
    QVERIFY(f.edits.isEmpty());
}

void tst_cblistbox::commitEditKeepsWhatWasTyped() {
    Fixture f;
    f.list->Editall(true);
    QVERIFY(f.show());
    f.click(2, 4);
    QVERIFY(f.editor());
    QTest::keyClicks(f.editor(), "typed");
    f.list->commitEdit();
    // There is no waiting here, unlike after Return: commitEdit has to close the editor and store
    // the text before it returns.
    QVERIFY(!f.editor());
    QCOMPARE(f.list->cell(2, 4), QString("typed"));
    QCOMPARE(f.edits, (QList<QPair<int, int>>{{2, 4}}));
    f.list->commitEdit(); // nothing in progress: nothing happens
    QCOMPARE(f.edits.size(), 1);
}

CHORDMAP_TEST_MAIN(tst_cblistbox)
#include "tst_cblistbox.moc"
