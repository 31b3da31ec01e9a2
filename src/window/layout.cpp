// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the window and every control that exists before the window opens.
// The numbered steps keep the creation order: a later control stacks above
// an earlier one where they overlap.
#include "window/main.h"

#include "app/menubar1.h"
#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "pad/gridsquare.h"
#include "window/placement.h"
#include "window/slotlistmodel.h"
#include "window/texts.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace chordmap {

namespace {

constexpr QSize kContentSize(1016, 531);
// Design geometry of element 0 of the arrays that grow at run time; new
// elements start from it and their creator moves them.
constexpr QRect kPix0(40, 45, 45, 45);
constexpr QRect kL10(85, 60, 20, 20);
constexpr QRect kPix20(318, 60, 6, 6);

void setupPushButton(QPushButton* b) {
    // A click does not take the keyboard focus from the test area.
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoDefault(false);
}

void setupKey(cbkey* k) {
    k->litcolor = 0x80FF80;
    k->offcolor = 0xFFFFFF;
    k->textsize = 0;
    // Reached by Tab for the keyboard alone; a click leaves the focus where
    // it is, so that Test types into the test area.
    k->setFocusPolicy(Qt::TabFocus);
}

void setupTextArea(QPlainTextEdit* t, const QString& text) {
    t->setFrameShape(QFrame::StyledPanel);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette p = t->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Text, Qt::black);
    }
    // The selection shows only while the area has the focus.
    p.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    t->setPalette(p);
    t->setPlainText(text);
}

} // namespace

void main::Layout() {
    setMenuBar(MenuBar1::instance());
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    m_content->installEventFilter(this);

    setWindowTitle(tr("Untitled"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kContentSize.width(), kContentSize.height() + menuBar()->sizeHint().height());
}

void main::CreateControls() {
    QWidget* content = m_content;
    auto place = [content](QWidget* w, int x, int y, int width, int height) {
        placeInContent(w, content, QRect(x, y, width, height));
    };

    // 1 TabPanel1
    m_TabPanel1 = new QTabWidget(content);
    m_TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    auto* keyboardPage = new QWidget;
    auto* keysPage = new QWidget;
    auto* helpPage = new QWidget;
    m_TabPanel1->addTab(keyboardPage, tr("Keyboard"));
    m_TabPanel1->addTab(keysPage, tr("Keys"));
    m_TabPanel1->addTab(helpPage, tr("Help"));
    m_TabPanel1->setCurrentIndex(0);
    place(m_TabPanel1, 14, 2, 280, 509);
    for (QWidget* page : {keyboardPage, keysPage, helpPage})
        page->installEventFilter(this);

    // 2 GroupBox1
    m_GroupBox1 = new QGroupBox(tr("Normal/Patter Define"), keyboardPage);
    m_GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    place(m_GroupBox1, 24, 377, 253, 100);

    // 3, 4 rbmode(0), rbmode(1): one group inside GroupBox1
    const char* const modeTexts[] = {QT_TR_NOOP("Normal"), QT_TR_NOOP("Define")};
    const int modeTops[] = {404, 436};
    const int modeWidths[] = {81, 64};
    for (int i = 0; i < 2; ++i) {
        auto* rb = new QRadioButton(tr(modeTexts[i]), m_GroupBox1);
        rb->setObjectName(QStringLiteral("rbmode%1").arg(i));
        place(rb, 38, modeTops[i], modeWidths[i], 20);
        m_rbmode.add(rb);
        // Every click runs the handler, also on the button already chosen.
        connect(rb, &QRadioButton::clicked, this, [this, rb] { rbmode_Action(rb); });
    }
    m_rbmode.at(0)->setChecked(true);
    m_rbmode.at(1)->setToolTip(tr("Define key paterns"));

    // 5 kset
    m_kset = new QPushButton(tr("Set"), m_GroupBox1);
    m_kset->setObjectName(QStringLiteral("kset"));
    setupPushButton(m_kset);
    place(m_kset, 140, 436, 50, 24);
    m_kset->setVisible(false);
    m_kset->setEnabled(false);
    connect(m_kset, &QPushButton::clicked, this, [this] { kset_Action(m_kset); });

    // 6 ktest
    m_ktest = new QPushButton(tr("Test"), m_GroupBox1);
    m_ktest->setObjectName(QStringLiteral("ktest"));
    setupPushButton(m_ktest);
    place(m_ktest, 140, 402, 60, 22);
    connect(m_ktest, &QPushButton::clicked, this, [this] { ktest_Action(m_ktest); });

    // 7 kedit
    m_kedit = new cbkey(m_GroupBox1);
    m_kedit->setObjectName(QStringLiteral("kedit"));
    setupKey(m_kedit);
    place(m_kedit, 202, 430, 63, 30);
    m_kedit->setVisible(false);
    connect(m_kedit, &cbkey::action, this, &main::kedit_action);
    connect(m_kedit, &cbkey::open1, this, &main::kedit_open1);

    // 8 kshift
    m_kshift = new cbkey(keyboardPage);
    m_kshift->setObjectName(QStringLiteral("kshift"));
    setupKey(m_kshift);
    place(m_kshift, 40, 308, 62, 57);
    connect(m_kshift, &cbkey::open1, this, &main::kshift_open1);
    connect(m_kshift, &cbkey::action, this, &main::kshift_action);
    connect(m_kshift, &cbkey::litchange, this, &main::kshift_litchange);

    // 9 cbkey2
    m_cbkey2 = new cbkey(keyboardPage);
    m_cbkey2->setObjectName(QStringLiteral("cbkey2"));
    setupKey(m_cbkey2);
    place(m_cbkey2, 202, 308, 62, 57);
    connect(m_cbkey2, &cbkey::open1, this, &main::cbkey2_open1);
    connect(m_cbkey2, &cbkey::action, this, &main::cbkey2_action);

    // 10 TextArea2
    m_TextArea2 = new QPlainTextEdit(helpPage);
    m_TextArea2->setObjectName(QStringLiteral("TextArea2"));
    setupTextArea(m_TextArea2, helpText());
    place(m_TextArea2, 20, 39, 265, 456);

    // 11 pix(0)
    auto* key0 = new cbkey(keyboardPage);
    key0->setObjectName(QStringLiteral("pix0"));
    setupKey(key0);
    placeInContent(key0, content, kPix0);
    m_pix.add(key0);
    connect(key0, &cbkey::action, this, &main::pix_action);
    m_pix.setFactory([this](int index) {
        cbkey* first = m_pix.at(0);
        auto* k = new cbkey(first->parentWidget());
        k->setObjectName(QStringLiteral("pix%1").arg(index));
        setupKey(k);
        placeInContent(k, m_content, kPix0);
        connect(k, &cbkey::action, this, &main::pix_action);
        m_pix.add(k);
        k->setVisible(!first->isHidden());
        k->Open();
        return k;
    });

    // 12 knum
    m_knum = new cbkey(keyboardPage);
    m_knum->setObjectName(QStringLiteral("knum"));
    setupKey(m_knum);
    place(m_knum, 123, 308, 62, 57);
    m_knum->setVisible(false);
    connect(m_knum, &cbkey::open1, this, &main::knum_open1);
    connect(m_knum, &cbkey::action, this, &main::knum_action);
    connect(m_knum, &cbkey::litchange, this, &main::knum_litchange);

    // 13 l1(0)
    auto* label0 = new cblabel(keyboardPage);
    label0->setObjectName(QStringLiteral("l10"));
    label0->setText(QStringLiteral("z"));
    label0->setAlignment(Qt::AlignCenter);
    placeInContent(label0, content, kL10);
    m_l1.add(label0);
    m_l1.setFactory([this](int index) {
        cblabel* first = m_l1.at(0);
        auto* l = new cblabel(first->parentWidget());
        l->setObjectName(QStringLiteral("l1%1").arg(index));
        // The design settings of l1(0), not its current text.
        l->setText(QStringLiteral("z"));
        l->setAlignment(Qt::AlignCenter);
        placeInContent(l, m_content, kL10);
        m_l1.add(l);
        l->setVisible(!first->isHidden());
        l->Open();
        return l;
    });

    // 14 TextArea3
    m_TextArea3 = new QPlainTextEdit(keysPage);
    m_TextArea3->setObjectName(QStringLiteral("TextArea3"));
    setupTextArea(m_TextArea3, keyNamesText());
    place(m_TextArea3, 23, 41, 69, 441);

    // 15 TextArea1: the test area
    m_TextArea1 = new QPlainTextEdit(content);
    m_TextArea1->setObjectName(QStringLiteral("TextArea1"));
    setupTextArea(m_TextArea1, QString());
    place(m_TextArea1, 659, -1, 345, 461);

    // 16 lb1(0), 17 pix2(0), 18-22 lb1(1..5)
    auto addList = [this, content, &place](int index, int left, int top) {
        // The list shows its eight slots of the table from the start.
        auto* list = new cblistbox(content, new SlotListModel(m_model, index, this, m_edits));
        list->setObjectName(QStringLiteral("lb1%1").arg(index));
        place(list, left, top, 320, 40);
        m_lb1.add(list);
        connect(list, &cblistbox::opening, this, &main::lb1_Open);
        connect(list, &cblistbox::setselected, this, &main::lb1_setselected);
        connect(list, &cblistbox::movedpast, this, &main::lb1_movedpast);
        connect(list, &cblistbox::columndropped, this, &main::lb1_columndropped);
        return list;
    };
    addList(0, 314, 15)->setToolTip(tr("Select character to edit"));

    m_strip = new GridStrip(content);
    m_strip->setObjectName(QStringLiteral("pix2"));
    m_strip->setAccessibleName(tr("Chord grids"));
    GridSquare* square0 = m_strip->addSquare();
    square0->setGeometry(kPix20);
    square0->setFill(0xFFFFFF);
    square0->setBorder(0x000000, 1);
    m_pix2.add(square0);
    m_pix2.setFactory([this](int) {
        GridSquare* s = m_strip->addSquare();
        s->setGeometry(kPix20);
        s->setFill(0xFFFFFF);
        s->setBorder(0x000000, 1);
        m_pix2.add(s);
        return s;
    });

    addList(1, 314, 105);
    addList(2, 314, 195);
    addList(3, 314, 285);
    addList(4, 316, 375);
    addList(5, 314, 455);

    // 23 kcopy, 24 kclear
    m_kcopy = new QPushButton(tr("Copy to Clipboard"), content);
    m_kcopy->setObjectName(QStringLiteral("kcopy"));
    setupPushButton(m_kcopy);
    place(m_kcopy, 674, 473, 185, 38);
    connect(m_kcopy, &QPushButton::clicked, this, [this] { kcopy_Action(m_kcopy); });

    m_kclear = new QPushButton(tr("Clear"), content);
    m_kclear->setObjectName(QStringLiteral("kclear"));
    setupPushButton(m_kclear);
    place(m_kclear, 899, 473, 77, 38);
    connect(m_kclear, &QPushButton::clicked, this, [this] { kclear_Action(m_kclear); });

    // The order in which Tab moves through the controls.
    QWidget::setTabOrder(m_rbmode.at(0), m_rbmode.at(1));
    QWidget::setTabOrder(m_rbmode.at(1), m_kset);
    QWidget::setTabOrder(m_kset, m_ktest);
    QWidget* previous = m_TabPanel1;
    for (QWidget* w : std::initializer_list<QWidget*>{m_TextArea1, m_lb1.at(0), m_lb1.at(1),
                                                      m_lb1.at(2), m_lb1.at(3), m_lb1.at(4),
                                                      m_lb1.at(5), m_kcopy, m_kclear}) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void main::anchorControls() {
    // TabPanel1 follows the bottom edge; TextArea1 follows all four edges.
    const QSize grow = m_content->size() - kContentSize;
    placeInContent(m_TabPanel1, m_content, QRect(14, 2, 280, qMax(0, 509 + grow.height())));
    placeInContent(m_TextArea1, m_content,
                   QRect(659, -1, qMax(0, 345 + grow.width()), qMax(0, 461 + grow.height())));
}

} // namespace chordmap
