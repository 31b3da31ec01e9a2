#include "support/testmain.h"

#include "controls/cblabel.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

using chordmap::cblabel;

using LabelOp = std::function<void(cblabel&)>;
Q_DECLARE_METATYPE(LabelOp)

namespace {

class RedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

} // namespace

class tst_cblabel : public QObject {
    Q_OBJECT

private slots:
    void openCopiesTextIntoFourSlots();
    void captions_data();
    void captions();
    void beforeOpenNothingHappens();
    void paintsBlackCentredTextOnItsOwnBackground();
    void accessibleAsLabel();
};

void tst_cblabel::openCopiesTextIntoFourSlots() {
    cblabel label;
    label.setText("z");
    QStringList slotsAtOpen1;
    int opened = 0;
    connect(&label, &cblabel::open1, [&](cblabel* l) {
        QVERIFY(l == &label);
        slotsAtOpen1 = l->caparray;
        ++opened;
    });
    label.Open();
    QCOMPARE(opened, 1);
    QCOMPARE(slotsAtOpen1, QStringList(4, "z"));
    QCOMPARE(label.caparray, QStringList(4, "z"));
    QCOMPARE(label.capnum, 0);
    QCOMPARE(label.text(), QString("z"));
}

// Each row starts from a label laid out with "z" and opened, runs `op` and
// checks what the label shows and holds.
void tst_cblabel::captions_data() {
    QTest::addColumn<LabelOp>("op");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("capnum");
    QTest::addColumn<QStringList>("captionSlots");
    QTest::addColumn<int>("repaints");

    const QStringList zs(4, "z");
    QTest::newRow("selcaption(2) right after opening")
        << LabelOp([](cblabel& l) { l.selcaption(2); }) << "z" << 2 << zs << 0;
    QTest::newRow("setcaption of a hidden slot")
        << LabelOp([](cblabel& l) { l.setcaption(1, "B"); }) << "z" << 0
        << QStringList{"z", "B", "z", "z"} << 0;
    QTest::newRow("hidden slot, then selcaption") << LabelOp([](cblabel& l) {
        l.setcaption(1, "B");
        l.selcaption(1);
    }) << "B" << 1 << QStringList{"z", "B", "z", "z"}
                                                  << 1;
    QTest::newRow("setcaption of the shown slot")
        << LabelOp([](cblabel& l) { l.setcaption(0, "A"); }) << "A" << 0
        << QStringList{"A", "z", "z", "z"} << 1;
    QTest::newRow("letter case counts") << LabelOp([](cblabel& l) {
        l.setcaption(0, "a");
        l.setcaption(0, "A");
    }) << "A" << 0 << QStringList{"A", "z", "z", "z"}
                                        << 2;
    QTest::newRow("direct text stays until selcaption")
        << LabelOp([](cblabel& l) { l.setText("7"); }) << "7" << 0 << zs << 0;
    QTest::newRow("selcaption of the current slot restores it") << LabelOp([](cblabel& l) {
        l.setText("7");
        l.selcaption(0);
    }) << "z" << 0 << zs << 1;
    QTest::newRow("setcaption with the slot's own text") << LabelOp([](cblabel& l) {
        l.setText("7");
        l.setcaption(0, "z");
    }) << "7" << 0 << zs << 0;
    QTest::newRow("selcaption with the text already on screen") << LabelOp([](cblabel& l) {
        l.setcaption(3, "z");
        l.selcaption(3);
        l.selcaption(3);
    }) << "z" << 3 << zs << 0;
    QTest::newRow("back to a layer shown before") << LabelOp([](cblabel& l) {
        l.setcaption(1, "B");
        l.selcaption(1);
        l.selcaption(0);
    }) << "z" << 0 << QStringList{"z", "B", "z", "z"}
                                                  << 2;
    QTest::newRow("empty caption") << LabelOp([](cblabel& l) { l.setcaption(0, ""); }) << "" << 0
                                   << QStringList{"", "z", "z", "z"} << 1;
    QTest::newRow("slot 4 ignored") << LabelOp([](cblabel& l) {
        l.setcaption(4, "x");
        l.selcaption(4);
    }) << "z" << 0 << zs << 0;
    QTest::newRow("slot -1 ignored") << LabelOp([](cblabel& l) {
        l.setText("7");
        l.setcaption(-1, "x");
        l.selcaption(-1);
    }) << "7" << 0 << zs << 0;
}

void tst_cblabel::captions() {
    QFETCH(LabelOp, op);
    QFETCH(QString, text);
    QFETCH(int, capnum);
    QFETCH(QStringList, captionSlots);
    QFETCH(int, repaints);

    cblabel label;
    label.setText("z");
    label.Open();
    op(label);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.capnum, capnum);
    QCOMPARE(label.caparray, captionSlots);
    QCOMPARE(label.repaintRequests(), repaints);
}

void tst_cblabel::beforeOpenNothingHappens() {
    cblabel label;
    label.setText("3");
    label.setcaption(0, "A");
    label.selcaption(0);
    label.selcaption(2);
    QVERIFY(label.caparray.isEmpty());
    QCOMPARE(label.text(), QString("3"));
    QCOMPARE(label.capnum, 0);
    QCOMPARE(label.repaintRequests(), 0);
}

void tst_cblabel::paintsBlackCentredTextOnItsOwnBackground() {
    // A container painted red, so that a transparent label would show red.
    RedWidget container;
    container.resize(100, 60);
    auto* label = new cblabel(&container);
    label->setGeometry(20, 20, 40, 20);
    label->setText("W");
    label->Open();
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    const QImage img = container.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb window = QApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    QCOMPARE(img.pixel(21, 21) & 0xFFFFFF, window);
    QCOMPARE(img.pixel(58, 38) & 0xFFFFFF, window);
    QCOMPARE(img.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);

    int left = 100, right = -1, black = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 60; ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (qGray(c) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
            black += c == 0x000000;
        }
    QVERIFY(black > 0);
    QVERIFY2(qAbs((left + right + 1) / 2 - 40) <= 2,
             qPrintable(QStringLiteral("ink %1..%2").arg(left).arg(right)));
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
}

void tst_cblabel::accessibleAsLabel() {
    cblabel label;
    label.setText("z");
    label.Open();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QString("z"));
    label.setcaption(0, "Tab");
    QCOMPARE(iface->text(QAccessible::Name), QString("Tab"));
}

CHORDMAP_TEST_MAIN(tst_cblabel)
#include "tst_cblabel.moc"
