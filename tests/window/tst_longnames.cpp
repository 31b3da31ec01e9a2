// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Very long names: keys, chord labels and list cells show a short, elided
// form of them, while the table keeps, saves, edits and types them whole.
#include "support/fixture.h"
#include "support/testmain.h"

#include "controls/cbkey.h"
#include "controls/cblabel.h"
#include "controls/cblistbox.h"
#include "controls/shownname.h"
#include "table/chords.h"
#include "table/textformat.h"
#include "window/main.h"

#include <QAccessible>
#include <QBuffer>
#include <QClipboard>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <climits>

using namespace chordmap;
using chordmap::testing::tableText;

namespace {

// Feeds names of up to ten million characters through the shortening functions, single widgets and
// a whole window, and checks that the short form appears on screen while the stored name stays
// complete. Painting is observed by rendering a widget onto TextDevice, whose TextRecorder engine
// keeps the text instead of drawing it. The caught text, like label texts, model data and
// accessible names, then goes through standsFor by way of VERIFY_STANDS_FOR. Stored names are
// compared whole with the original.
constexpr qsizetype kTenMb = 10 * 1000 * 1000;
// One UTF-16 unit, so a cut name is at most kShownNameChars + 1 units long.
const QString kEllipsis(QChar(0x2026));

// `length` characters: `first`, then filler.
QString longName(QChar first, qsizetype length) {
    // The length must be at least 1, since the first character is overwritten. Different first
    // letters keep the long names of one test apart.
    QString name(length, QLatin1Char('n'));
    name[0] = first;
    return name;
}

// Records the text that is painted on it and nothing else.
class TextRecorder : public QPaintEngine {
public:
    // Claims each feature, so that the painter does not emulate missing ones and passes text on as
    // text items.
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // On false the painter would not start and nothing would be recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // The base class would turn the text into paths here, and its characters would be lost.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

// A paint device of a widget's size whose engine records the painted text.
class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // A fixed resolution, so that point sizes convert to pixels without regard to the real
            // screen.
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        // Qt expects this metric as the ratio times a fixed scale; the scale alone therefore means
        // a ratio of 1.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    QSize m_size;
    // Mutable because paintEngine is const but has to hand out a pointer through which the painter
    // changes the engine.
    mutable TextRecorder m_engine;
};

// The text items `widget` paints, its children included.
QStringList paintedTexts(QWidget* widget) {
    TextDevice device(widget->size());
    // Works for a widget that was never shown, which several tests here rely on.
    widget->render(&device);
    return device.texts();
}

// All text items `widget` paints, joined.
QString paintedText(QWidget* widget) {
    // One string can arrive as several text items, for instance when the ellipsis comes from
    // another font, so the pieces are put together before they are compared.
    return paintedTexts(widget).join(QString());
}

// True when `shown` is a short stand-in for the long `name`: no longer than
// the bound and its ellipsis, the ellipsis last, and the rest the start of
// the name (nothing, in a place too narrow for more). The message says what
// is wrong.
bool standsFor(const QString& shown, const QString& name, QByteArray* why) {
    // The bound counts UTF-16 units and the + 1 is the ellipsis. Failure messages quote at most 20
    // characters, as the text may be millions long.
    if (shown.size() > kShownNameChars + 1) {
        *why = "shown text has " + QByteArray::number(shown.size()) + " characters";
        return false;
    }
    if (!shown.endsWith(kEllipsis)) {
        *why = "shown text does not end in an ellipsis: " + shown.right(20).toUtf8();
        return false;
    }
    // chopped(1) takes the ellipsis off. If nothing is left, the test still passes, since each
    // string starts with the empty one.
    if (!name.startsWith(shown.chopped(1))) {
        *why = "shown text is not the start of the name: " + shown.left(20).toUtf8();
        return false;
    }
    return true;
}

// A macro and not a function, so that a failure is reported at the line that uses it and QVERIFY2
// returns from the test itself. The do-while makes it a single statement that takes a semicolon.
#define VERIFY_STANDS_FOR(shown, name)                                                             \
    do {                                                                                           \
        QByteArray why;                                                                            \
        QVERIFY2(standsFor((shown), (name), &why), why.constData());                               \
    } while (false)

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    // Without an interface the empty string comes back, which standsFor rejects for its missing
    // ellipsis, so the test fails instead of crashing.
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString accessibleCellName(cblistbox* list, int row, int column) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    if (!iface || !iface->tableInterface())
        return QString();
    // Cells are reached through the table interface of the list, by row and column, as assistive
    // programs do.
    QAccessibleInterface* cell = iface->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QString();
}

} // namespace

// Goes from the bare text functions to single widgets and then to the window, so the first failing
// test is usually the one closest to the cause.
class TestLongNames : public QObject {
    Q_OBJECT

private slots:
    void shownForm_data();
    void shownForm();
    void fittedForm_data();
    void fittedForm();
    void keyDrawsALongCaptionElided();
    void keyDrawsAnOrdinaryCaptionAsItIs();
    void labelShowsALongCaptionElided();
    void labelRefitsWhenResized();
    void labelKeepsTextSetDirectly();
    void cellShowsALongNameElided();
    void cellSizeHintIsThatOfTheShownForm();
    void editorEditsTheWholeName();
    void windowKeepsALongNameWhole();
};

void TestLongNames::shownForm_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    const QString bound(kShownNameChars, QLatin1Char('a'));
    const QString pair = QStringLiteral("\U0001F600"); // two UTF-16 units
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short") << "Tab"
                           << "Tab";
    QTest::newRow("as long as the bound") << bound << bound;
    // One character too many is enough for a cut: the "b" goes and the ellipsis takes its place.
    QTest::newRow("one longer") << bound + "b" << bound + kEllipsis;
    // Here kShownNameChars - 2 letters and the two units of the pair fill the bound exactly, so
    // the pair stays whole and the "b" is cut.
    QTest::newRow("pair ends at the bound") << bound.left(kShownNameChars - 2) + pair + "b"
                                            << bound.left(kShownNameChars - 2) + pair + kEllipsis;
    // The bound falls between the halves of the pair. Half a pair is no valid character, so both
    // units go and the kept text is one unit shorter than the bound.
    QTest::newRow("pair across the bound")
        << bound.left(kShownNameChars - 1) + pair << bound.left(kShownNameChars - 1) + kEllipsis;
}

void TestLongNames::shownForm() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(shownName(name), shown);
    // isCutName has to agree with shownName: true exactly when the shown form differs from the
    // name.
    QCOMPARE(isCutName(name), shown != name);
}

void TestLongNames::fittedForm_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("fitted"); // "" = the name elided to the width
    // Names within the bound come back unchanged even when they are too wide for their place.
    QTest::newRow("short name wider than its place") << "Backspace" << 10 << "Backspace";
    QTest::newRow("name at the bound wider than its place")
        << QString(kShownNameChars, QLatin1Char('w')) << 40
        << QString(kShownNameChars, QLatin1Char('w'));
    QTest::newRow("long name") << longName(u'L', kTenMb) << 40 << "";
    // With this much room it is the bound on characters, not only the width, that has to keep the
    // result short.
    QTest::newRow("long name in a wide place") << longName(u'L', kTenMb) << 5000 << "";
    // The ellipsis alone is expected although it is wider than 0 pixels. The filled third column
    // also keeps this row away from the width check.
    QTest::newRow("long name, no room") << longName(u'L', kTenMb) << 0 << kEllipsis;
    // Surrogate pairs both wide and of no width at all (tag characters).
    QTest::newRow("long name of pairs") << QStringLiteral("\U0001F600").repeated(1000) << 37 << "";
    QTest::newRow("long name of invisible pairs")
        << QStringLiteral("\U000E0041").repeated(1000) << 37 << "";
}

void TestLongNames::fittedForm() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(QString, fitted);
    const QFontMetrics metrics(QApplication::font());
    const QString result = fittedName(name, metrics, width);
    // Rows with an exact result end here; the rest are checked by their properties, since the cut
    // depends on the font.
    if (!fitted.isEmpty()) {
        QCOMPARE(result, fitted);
        return;
    }
    VERIFY_STANDS_FOR(result, name);
    QVERIFY(metrics.horizontalAdvance(result) <= width);
    // A high surrogate just before the ellipsis would be the first half of a pair that was cut
    // apart. back() needs a non-empty string, so these rows must leave room for at least one
    // character.
    QVERIFY(!result.chopped(1).back().isHighSurrogate());
}

void TestLongNames::keyDrawsALongCaptionElided() {
    cbkey key;
    key.resize(45, 45);
    key.Open();
    const QString name = longName(u'K', kTenMb);
    key.setcaption(0, name);
    // The key keeps the whole caption; the cut happens on the way to the screen. QVERIFY with ==
    // keeps the huge strings out of the failure message.
    QVERIFY(key.shownCaption() == name);
    const QString drawn = paintedText(&key);
    VERIFY_STANDS_FOR(drawn, name);
    // standsFor accepts a lone ellipsis, so a key that shows nothing of the name has to be caught
    // separately.
    QVERIFY(drawn.size() > 1); // the start of the name is in sight
    QFont font = key.font();
    // The key may draw in another size than its font() has, so the width is measured with the size
    // it really uses.
    font.setPointSize(key.effectiveTextSize());
    QVERIFY(QFontMetrics(font).horizontalAdvance(drawn) <= key.width());
    VERIFY_STANDS_FOR(accessibleName(&key), name);
}

void TestLongNames::keyDrawsAnOrdinaryCaptionAsItIs() {
    // Wider than the key, but as long names always were: drawn whole.
    cbkey key;
    key.resize(20, 20);
    key.Open();
    key.setcaption(0, "Backspace");
    QCOMPARE(paintedText(&key), QString("Backspace"));
    QCOMPARE(accessibleName(&key), QString("Backspace"));
}

void TestLongNames::labelShowsALongCaptionElided() {
    cblabel label;
    label.resize(20, 20);
    label.setText("z");
    label.Open();
    const QString name = longName(u'L', kTenMb);
    label.setcaption(0, name);
    QVERIFY(label.caparray.at(0) == name);
    VERIFY_STANDS_FOR(label.text(), name);
    // The label paints just what text() returns, so checking text() elsewhere is enough.
    QCOMPARE(paintedText(&label), label.text());
    VERIFY_STANDS_FOR(accessibleName(&label), name);
    // Switching layers shows the others as they are, and back the cut one.
    label.setcaption(1, "Enter");
    label.selcaption(1);
    QCOMPARE(label.text(), QString("Enter"));
    // The cut form has to come back for the long caption after another layer was shown.
    label.selcaption(0);
    VERIFY_STANDS_FOR(label.text(), name);
}

void TestLongNames::labelRefitsWhenResized() {
    // A hidden label gets its resize events when it is shown.
    cblabel label;
    label.resize(20, 20);
    label.setText("z");
    label.Open();
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    const QString name = longName(u'L', kTenMb);
    label.setcaption(0, name);
    // Kept for comparison with the text after the label has grown.
    const QString narrow = label.text();
    label.resize(400, 20);
    VERIFY_STANDS_FOR(label.text(), name);
    // More of the name can only appear if the label fits it again from the whole caption; the
    // already cut text could not grow.
    QVERIFY(label.text().size() > narrow.size());
    // Measured against contentsRect, since a frame or margins would leave less room than the
    // label's width.
    QVERIFY(label.fontMetrics().horizontalAdvance(label.text()) <= label.contentsRect().width());
}

void TestLongNames::labelKeepsTextSetDirectly() {
    cblabel label;
    label.resize(20, 20);
    label.setText("z");
    label.Open();
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.setcaption(0, longName(u'L', kTenMb));
    // Replaces the long caption on screen. The resize that follows must not fit the caption again
    // and write over this text.
    label.setText("7");
    label.resize(400, 20);
    QCOMPARE(label.text(), QString("7"));
}

void TestLongNames::cellShowsALongNameElided() {
    cblistbox list;
    list.resize(320, 70);
    list.setColumnCount(8);
    list.addRow();
    list.setColumnCentred(2);
    const QString name = longName(u'C', kTenMb);
    list.setCell(0, 2, name);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QVERIFY(list.cell(0, 2) == name);
    VERIFY_STANDS_FOR(list.model()->index(0, 2).data().toString(), name);
    VERIFY_STANDS_FOR(list.model()->index(0, 2).data(Qt::DisplayRole).toString(), name);
    // The edit role gives the whole name and the display role the short one. If the edit role were
    // cut as well, editing a cell would lose the rest of the name.
    QVERIFY(list.model()->index(0, 2).data(Qt::EditRole).toString() == name);
    VERIFY_STANDS_FOR(accessibleCellName(&list, 0, 2), name);

    const QString drawn = paintedText(&list);
    VERIFY_STANDS_FOR(drawn, name);
    // The list has one filled cell, so the joined text is that cell's and can be measured against
    // its column.
    QVERIFY(list.fontMetrics().horizontalAdvance(drawn) <= list.columnWidth(2));
}

void TestLongNames::cellSizeHintIsThatOfTheShownForm() {
    cblistbox list;
    list.setColumnCount(2);
    list.addRow();
    const QString name = longName(u'C', kTenMb);
    list.setCell(0, 0, name);
    // The second cell holds the short form outright, which gives the size that the long name's
    // hint has to equal.
    list.setCell(0, 1, shownName(name));
    QAbstractItemDelegate* delegate = list.itemDelegate();
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = QRect(); // as the view asks for a size hint: no place yet
    const QSize cut = delegate->sizeHint(option, list.model()->index(0, 0));
    QCOMPARE(cut, delegate->sizeHint(option, list.model()->index(0, 1)));
    // A hint taken from the whole name would be far wider than its first 1000 characters.
    QVERIFY(cut.width() < QFontMetrics(list.font()).horizontalAdvance(name.left(1000)));
}

void TestLongNames::editorEditsTheWholeName() {
    // Longer than a line edit holds unless told otherwise. The editor
    // copies, keeps and extends the whole name.
    cblistbox list;
    list.resize(320, 70);
    list.setColumnCount(8);
    list.addRow();
    // QLineEdit stops at 32767 characters by default, so 100000 shows whether the editor's limit
    // was raised.
    const QString name = longName(u'E', 100000);
    list.setCell(0, 3, name);
    list.Editall(true);
    QList<QPair<int, int>> edits;
    // Collects each reported edit, so that the end of the test can tell one report from none or
    // several.
    connect(&list, &cblistbox::celledited, &list,
            [&](cblistbox*, int row, int column) { edits << qMakePair(row, column); });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the list.
    const QRect cell = list.visualRect(list.model()->index(0, 3));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    auto* editor = list.findChild<QLineEdit*>();
    QVERIFY(editor);
    QVERIFY(editor->text() == name);
    editor->selectAll();
    editor->copy();
    QVERIFY(QGuiApplication::clipboard()->text() == name);
    // end(false) also drops the selection made for copying; otherwise the typed "x" would replace
    // the whole name.
    editor->end(false);
    QTest::keyClicks(editor, "x");
    editor->home(false);
    QTest::keyClicks(editor, "y");
    // Typing changes just the editor; the cell is compared after the edit has been committed.
    list.commitEdit();
    QVERIFY(list.cell(0, 3) == "y" + name + "x");
    QCOMPARE(edits, (QList<QPair<int, int>>{{0, 3}}));
}

void TestLongNames::windowKeepsALongNameWhole() {
    // Slot 0 is key 0 alone, slot 1 the chord of label 0. The pad shows
    // name row 3; Test without Shift types row 1.
    const QString keyName = longName(u'k', kTenMb);
    const QString typedName = longName(u't', kTenMb);
    const QString labelName = longName(u'l', kTenMb);
    QStringList names(32, "\t\t\t");
    // The fields of a line run from row 3 down to row 0, so the key name lands in row 3 and the
    // typed name, third in the line, in row 1.
    names[0] = keyName + "\t\t" + typedName + "\t";
    names[1] = labelName + "\t\t\t";
    auto w = chordmap::testing::makeWindow(tableText({keyChord(0), labelChord(0)}, names));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    QVERIFY(w->slotName(0, 3) == keyName);
    QVERIFY(w->slotName(0, 1) == typedName);
    QVERIFY(w->slotName(1, 3) == labelName);

    QVERIFY(w->pix(0)->shownCaption() == keyName);
    VERIFY_STANDS_FOR(paintedText(w->pix(0)), keyName);
    QVERIFY(w->l1(0)->caparray.at(0) == labelName);
    VERIFY_STANDS_FOR(w->l1(0)->text(), labelName);
    VERIFY_STANDS_FOR(paintedText(w->l1(0)), labelName);
    cblistbox* list = w->lb1(0);
    // In this list the rows are the name rows and the columns are the slots: (3, 1) is row 3 of
    // slot 1.
    VERIFY_STANDS_FOR(list->model()->index(3, 0).data().toString(), keyName);
    VERIFY_STANDS_FOR(list->model()->index(1, 0).data().toString(), typedName);
    VERIFY_STANDS_FOR(list->model()->index(3, 1).data().toString(), labelName);
    const QStringList drawn = paintedTexts(list);
    // Three long names are in the list, and each is to be drawn with one ellipsis of its own.
    QCOMPARE(drawn.join(QString()).count(kEllipsis), 3);
    for (const QString& text : drawn)
        QVERIFY2(text.size() <= kShownNameChars + 1, qPrintable(text.left(20)));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The stream holds text back until it is flushed; its destructor does that at the end of
        // this block, before the buffer is read.
        QTextStream out(&buffer);
        out.setEncoding(QStringConverter::Utf8);
        w->kbdsave(out);
    }
    const QByteArray saved = buffer.data();
    const QList<QByteArray> lines = saved.split('\n');
    QVERIFY(lines.value(33) == (keyName + "\t\t" + typedName + "\t").toUtf8());
    QVERIFY(lines.value(34) == (labelName + "\t\t\t").toUtf8());
    // Reading the saved bytes back shows that the long names also survive the way in.
    const ChordTable reread = readTable(saved);
    QVERIFY(reread.name(0, 3) == keyName);
    QVERIFY(reread.name(1, 3) == labelName);

    QTest::mouseClick(w->pix(0), Qt::LeftButton);
    QTest::mouseClick(w->ktest(), Qt::LeftButton);
    QCOMPARE(w->TextArea1()->toPlainText(), QString("t"));
}

CHORDMAP_TEST_MAIN(TestLongNames)
#include "tst_longnames.moc"
