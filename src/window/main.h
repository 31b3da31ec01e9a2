// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, handlers and the table model it coordinates.
//
// The controls keep the names the window's users and older setups know
// them by; what each one is on screen:
//   TabPanel1   the tabs on the left: Keyboard (the pad), Keys, Help
//   pix(0-15)   the 16 keys of the pad, row by row from the top left; a click
//               lights or darkens a key of the chord being defined
//   l1(0-32)    the chord labels in the gaps and corners between pad keys,
//               naming the two- and four-key chords (numbered as in
//               table/labelnumbers.h)
//   kshift      the Shift key under the pad: the pad shows name row 2
//   knum        the Num key beside it: the pad shows name row 1
//   cbkey2      the "space" key under the pad: types a space into TextArea1
//   GroupBox1   the "Normal/Patter Define" box under the keys, holding:
//     rbmode(0) the Normal and rbmode(1) the Define radio button: the mode
//     kset      Set: stores the lit keys as the chord of the picked slot
//     ktest     Test: types what the lit chord stands for (row 1, row 0 after
//               Shift) into TextArea1
//     kedit     Edit (Define only): lets every cell of the lists be edited
//   lb1(0-3)    the four character lists in the middle, eight slots side by
//               side each, name rows 0 to 3 of a slot under each other
//               (lb1(4) and lb1(5) exist but stay hidden)
//   pix2(i)     the small squares under each list picturing each slot's
//               chord, 16 per slot, painted by one GridStrip
//   TextArea1   the test area on the right, where Test and space type
//   TextArea2   the text of the Help tab
//   TextArea3   the list of special key names on the Keys tab
//   kcopy       Copy to Clipboard, under the test area
//   kclear      Clear, beside it: empties the test area
#pragma once

#include "table/chords.h"
#include "table/chordtable.h"
#include "table/patternlist.h"
#include "window/controlarray.h"

#include <QModelIndex>

#include <QList>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextStream;

namespace chordmap {

class cbkey;
class cblabel;
class cblistbox;
class ChordTableModel;
class GridSquare;
class GridStrip;
class TableEdits;
class TableFileChooser;

// The one main window. It coordinates: it holds the controls and the table
// model, and its operations (all defined in this folder, one file per
// area) hand the real work to the table core, the pad geometry and the
// controls.
class main : public QMainWindow {
    Q_OBJECT

public:
    // Opens with the default table, or with the table file `tableFile`
    // in its place (read as Load reads it).
    explicit main(const QString& tableFile = QString());
    ~main() override;

    // --- State ---
    // The pad's rows and columns, the last slot and the distance from one
    // character list to the next: fixed for the life of the window.
    static constexpr int hpix = 4;
    static constexpr int wpix = 4;
    static constexpr int maxchar = kLastSlot;
    static constexpr int rowspace = 120;

    // The table the window shows; lists, grids and captions follow it.
    ChordTableModel* tableModel() const { return m_model; }
    // The user's edits of that table, with their undo stack.
    TableEdits* tableEdits() const { return m_edits; }
    // The chord of each slot.
    const PatternList& pattern() const;
    // The slot picked for editing, -1 for none.
    int selected() const { return m_selected; }
    const QList<int>& keytable() const { return m_keytable; }

    // --- Construction and window events (main.cpp, layout.cpp) ---
    void Layout();
    void CreateControls();
    void AddMenuHandlers(main* window);
    void Event_Open();
    void Event_Close();

    // --- Controls ---
    QTabWidget* TabPanel1() const { return m_TabPanel1; }
    QGroupBox* GroupBox1() const { return m_GroupBox1; }
    QPushButton* kset() const { return m_kset; }
    QPushButton* ktest() const { return m_ktest; }
    cbkey* kedit() const { return m_kedit; }
    cbkey* kshift() const { return m_kshift; }
    cbkey* cbkey2() const { return m_cbkey2; }
    cbkey* knum() const { return m_knum; }
    QPlainTextEdit* TextArea1() const { return m_TextArea1; }
    QPlainTextEdit* TextArea2() const { return m_TextArea2; }
    QPlainTextEdit* TextArea3() const { return m_TextArea3; }
    QPushButton* kcopy() const { return m_kcopy; }
    QPushButton* kclear() const { return m_kclear; }
    QWidget* content() const { return m_content; }
    GridStrip* gridStrip() const { return m_strip; }

    // Control arrays: element by index, nullptr when there is none.
    QRadioButton* rbmode(int i) const { return m_rbmode.at(i); }
    cbkey* pix(int i) const { return m_pix.at(i); }
    cblabel* l1(int i) const { return m_l1.at(i); }
    cblistbox* lb1(int i) const { return m_lb1.at(i); }
    GridSquare* pix2(int i) const { return m_pix2.at(i); }
    const ControlArray<QRadioButton>& rbmodeArray() const { return m_rbmode; }
    const ControlArray<cbkey>& pixArray() const { return m_pix; }
    const ControlArray<cblabel>& l1Array() const { return m_l1; }
    const ControlArray<cblistbox>& lb1Array() const { return m_lb1; }
    const ControlArray<GridSquare>& pix2Array() const { return m_pix2; }

    // Grow the arrays: each new element is a copy of element 0, wired to the
    // same handler, already open.
    cbkey* newpix();
    cblabel* newl1();
    GridSquare* newpix2();

    // --- Control event handlers ---
    void rbmode_Action(QRadioButton* button);
    void kset_Action(QPushButton* button);
    void ktest_Action(QPushButton* button);
    void kcopy_Action(QPushButton* button);
    void kclear_Action(QPushButton* button);
    void kedit_action(cbkey* key);
    void kedit_open1(cbkey* key);
    void kshift_open1(cbkey* key);
    void kshift_action(cbkey* key);
    void kshift_litchange(cbkey* key);
    void cbkey2_open1(cbkey* key);
    void cbkey2_action(cbkey* key);
    void pix_action(cbkey* key);
    void knum_open1(cbkey* key);
    void knum_action(cbkey* key);
    void knum_litchange(cbkey* key);
    void lb1_Open(cblistbox* list);
    void lb1_setselected(cblistbox* list, int column);
    // An arrow key led past a list's edge: the pick moves on to the next
    // list, or stays where it is at the first and the last slot.
    void lb1_movedpast(cblistbox* list, int key, int row, int column);
    // A list column was dragged onto another: the two slots swap.
    void lb1_columndropped(cblistbox* list, int column, cblistbox* source, int sourceColumn);

    // --- Menu command handlers ---
    bool _Fileload_Action();
    bool _FileSave_Action();
    bool _FileSaveDefault_Action();
    // Reads the table file at `path` and shows it; on failure says why and
    // keeps the table shown.
    bool loadTableFile(const QString& path);

    // --- Edit menu (editcommands.cpp) ---
    void _EditUndo_Action();
    void _EditRedo_Action();
    void _EditCopy_Action();
    void _EditCut_Action();
    void _EditPaste_Action();
    // Asks for the other slot, then swaps.
    void _EditSwap_Action();
    void _EditSuggest_Action();
    // Swaps the selected slot with `other`; false when nothing changed.
    bool swapSelectedWith(int other);

    // --- Character table (tableslots.cpp, tableio.cpp, filecommands.cpp) ---
    void initlb1();
    // The name that chord `p` stands for in name row `row`, "" for none.
    QString pattern_char(const QString& p, int row) const;
    QString splittab(QString& rest);
    void initkeytable();
    void kbdsave(QTextStream& out);
    void kbdload(QTextStream& in);
    QString opencbtfile();                      // "" when cancelled
    QString saveascbtfile(const QString& name); // "" when cancelled
    void initconfig();

    // Name row `row` of character slot `slot` ("" when there is no such cell).
    QString slotName(int slot, int row) const;
    void setSlotName(int slot, int row, const QString& name);

    // The table as the user sees it, a name still being typed included.
    ChordTable currentTable();
    // Shows a table that was read: its chords, its names when it has them,
    // the grids and the captions.
    // `what` names the undoable command ("Load" when empty).
    void showTable(const ChordTable& table, const QString& what = QString());

    // Replaces how Load and Save pick their files; nullptr restores the
    // file dialogs.
    void setFileChooser(std::unique_ptr<TableFileChooser> chooser);

    // --- Drawing space, captions, Define/Set/Test (drawspace.cpp, captions.cpp, handlers.cpp) ---
    void inidrawspace();
    void buildchar(int a);
    void Writechar(int a);
    void Writebig(int a);
    QString getpattern();
    void buildlabels();
    void buildlabels1(int L);
    void updcap();

    // Tells the user something that needs no decision: one OK button.
    void showMessage(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saveconfig();
    void anchorControls();
    bool openStartFile();
    // Keeps the grids and captions in step with the table (the lists are
    // views of it and follow by themselves).
    void tableChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                      const QList<int>& roles);
    // Which slot each pad key and chord label shows, -1 for none.
    void findCaptionSlots();
    void addEditMenuHandlers();
    // False, after saying so, when no slot is selected.
    bool slotSelected();

    TableEdits* m_edits = nullptr;
    int m_lastSuggestion = 0; // the chord Suggest last lit, 0 for none

    ChordTableModel* m_model = nullptr;
    // Set while a whole table is shown: the pad is redrawn once at the end
    // instead of once for every report of the model.
    bool m_showingWholeTable = false;
    QString m_startFile;
    bool m_startingWithFile = false;
    int m_selected = -1;
    QList<int> m_keytable;
    std::array<int, kPadKeys> m_keySlot{};
    std::array<int, kChordLabels> m_labelSlot{};

    QWidget* m_content = nullptr;
    QTabWidget* m_TabPanel1 = nullptr;
    QGroupBox* m_GroupBox1 = nullptr;
    QPushButton* m_kset = nullptr;
    QPushButton* m_ktest = nullptr;
    cbkey* m_kedit = nullptr;
    cbkey* m_kshift = nullptr;
    cbkey* m_cbkey2 = nullptr;
    cbkey* m_knum = nullptr;
    QPlainTextEdit* m_TextArea1 = nullptr;
    QPlainTextEdit* m_TextArea2 = nullptr;
    QPlainTextEdit* m_TextArea3 = nullptr;
    QPushButton* m_kcopy = nullptr;
    QPushButton* m_kclear = nullptr;
    GridStrip* m_strip = nullptr;
    std::unique_ptr<TableFileChooser> m_chooser;

    ControlArray<QRadioButton> m_rbmode;
    ControlArray<cbkey> m_pix;
    ControlArray<cblabel> m_l1;
    ControlArray<cblistbox> m_lb1;
    ControlArray<GridSquare> m_pix2;
};

} // namespace chordmap
