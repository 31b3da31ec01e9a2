#include "support/fixture.h"

#include "window/main.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace chordmap::testing {

QString tableText(const QStringList& patterns, const QStringList& nameLines) {
    QString text;
    for (const QString& p : patterns)
        text += p + QLatin1Char('\n');
    text += QStringLiteral("<Char>\n");
    for (int i = 0; i < 32; ++i)
        text +=
            (i < nameLines.size() ? nameLines[i] : QStringLiteral("\t\t\t")) + QLatin1Char('\n');
    return text;
}

std::unique_ptr<chordmap::main> makeWindow(const QString& configText) {
    writeConfig(configText.isNull() ? QString(QLatin1String("")) : configText);
    auto w = std::make_unique<chordmap::main>();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("window not exposed");
    return w;
}

QRect inContent(const chordmap::main& w, const QWidget* control) {
    return QRect(control->mapTo(w.content(), QPoint(0, 0)), control->size());
}

QStringList answerMessageBoxes(const std::function<void()>& action) {
    QStringList texts;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const auto boxes = QApplication::topLevelWidgets();
        for (QWidget* w : boxes) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                texts << box->text();
                box->accept();
            }
        }
    });
    timer.start();
    action();
    timer.stop();
    return texts;
}

void withModalDialog(const std::function<void(QWidget* dialog)>& handler,
                     const std::function<void()>& action) {
    bool handled = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !handled && modal->isVisible()) {
            handled = true;
            timer.stop();
            handler(modal);
        }
    });
    timer.start();
    action();
    timer.stop();
    if (!handled)
        QTest::qFail("no modal dialog was shown", __FILE__, __LINE__);
}

} // namespace chordmap::testing
