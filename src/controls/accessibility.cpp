// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told about a pad key (cbkey).
#include "controls/accessibility.h"

#include "controls/cbkey.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace chordmap {

namespace {

class CbkeyAccessible : public QAccessibleWidget {
public:
    explicit CbkeyAccessible(cbkey* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return key()->spokenName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = key()->lit;
        s.pressed = key()->lit;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // A screen reader's press means the same as a click: the owner decides
    // what it does.
    void doAction(const QString& name) override {
        if (name == pressAction())
            emit key()->action(key());
    }

private:
    cbkey* key() const { return static_cast<cbkey*>(widget()); }
};

QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("chordmap::cbkey") && object && object->isWidgetType())
        return new CbkeyAccessible(static_cast<cbkey*>(object));
    return nullptr;
}

} // namespace

void installControlsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    (void)installed;
}

} // namespace chordmap
