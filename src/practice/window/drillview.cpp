// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page's labels, hint and hint controls, and its key handling.
#include "practice/window/drillview.h"

#include "practice/window/hintview.h"
#include "practice/window/spokenlabel.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace chordmap {

namespace {

// The hint waits at most a minute; 0 shows it with the prompt.
constexpr double kLongestHintDelay = 60;

void scaleFont(QWidget* widget, double factor, bool bold = false) {
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

DrillView::DrillView(QWidget* parent)
    : QWidget(parent), m_message(new SpokenLabel(tr("Message"), this)),
      m_target(new SpokenLabel(tr("Target"), this)), m_result(new SpokenLabel(tr("Result"), this)),
      m_figures(new SpokenLabel(tr("Speed and accuracy"), this)), m_hint(new HintView(this)),
      m_hintButton(new QPushButton(tr("Show hint"), this)), m_delay(new QDoubleSpinBox(this)) {
    setFocusPolicy(Qt::StrongFocus);

    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    // A palette rather than a style sheet, which would slow the start.
    QPalette warning = m_message->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x24, 0x1c));
    m_message->setPalette(warning);
    m_message->hide();

    m_target->setAlignment(Qt::AlignCenter);
    scaleFont(m_target, 6, true);
    m_target->setMinimumHeight(m_target->fontMetrics().height() + 8);
    m_result->setAlignment(Qt::AlignCenter);
    scaleFont(m_result, 1.4);
    m_figures->setAlignment(Qt::AlignCenter);

    // Buttons leave the keyboard to the drill, so that Space and Enter are
    // answers, never clicks.
    m_hintButton->setFocusPolicy(Qt::NoFocus);
    m_delay->setRange(0, kLongestHintDelay);
    m_delay->setDecimals(1);
    m_delay->setSingleStep(0.5);
    m_delay->setSuffix(tr(" s"));
    m_delay->setSpecialValueText(tr("at once"));
    m_delay->setAccessibleName(tr("Hint delay"));
    m_delay->setValue(1.5);
    m_delay->setFocusPolicy(Qt::ClickFocus);
    auto* delayLabel = new QLabel(tr("Hint after"), this);
    delayLabel->setBuddy(m_delay);

    connect(m_hintButton, &QPushButton::clicked, this, &DrillView::hintRequested);
    connect(m_delay, &QDoubleSpinBox::valueChanged, this, &DrillView::hintDelayChanged);
    // Back to the drill once the delay is typed in.
    connect(m_delay, &QDoubleSpinBox::editingFinished, this, [this] { setFocus(); });

    auto* controls = new QHBoxLayout;
    controls->addStretch();
    controls->addWidget(m_hintButton);
    controls->addSpacing(16);
    controls->addWidget(delayLabel);
    controls->addWidget(m_delay);
    controls->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_message);
    column->addStretch(1);
    column->addWidget(m_target);
    column->addWidget(m_result);
    column->addSpacing(8);
    column->addWidget(m_figures);
    column->addStretch(1);
    column->addWidget(m_hint, 2);
    column->addLayout(controls);
    m_hint->setVisible(false);
    // Keeps its place when hidden, so that the target does not jump.
    QSizePolicy keep = m_hint->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_hint->setSizePolicy(keep);
}

bool DrillView::event(QEvent* event) {
    // No target is typed with Ctrl or Meta: such presses are the window's
    // shortcuts (Ctrl+Q closes it), never answers.
    const auto commandKey = [](const QKeyEvent* key) {
        return (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
               key->key() != Qt::Key_Control && key->key() != Qt::Key_Meta;
    };
    // Before QWidget's own handling, which would move the focus on Tab.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (commandKey(key))
            return QWidget::event(event);
        if (!key->isAutoRepeat())
            emit keyPressed({key->key(), key->modifiers(), key->text(), key->timestamp()});
        return true;
    }
    // Every other key is the drill's, before any shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        if (commandKey(static_cast<QKeyEvent*>(event)))
            return QWidget::event(event);
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void DrillView::setTarget(const QString& text, const QString& spoken) {
    m_target->setSpokenText(text, spoken);
}

void DrillView::setResult(const QString& text) {
    m_result->setSpokenText(text);
}

void DrillView::setFigures(const QString& text) {
    m_figures->setSpokenText(text);
}

void DrillView::setMessage(const QString& text) {
    m_message->setSpokenText(text);
    m_message->setVisible(!text.isEmpty());
}

void DrillView::showHint(const QString& chord, bool afterShift, const QString& shiftChord) {
    m_hint->setHint(chord, afterShift, shiftChord);
    m_hint->setVisible(true);
}

void DrillView::hideHint() {
    m_hint->setVisible(false);
}

bool DrillView::hintShown() const {
    return !m_hint->isHidden();
}

void DrillView::setHintDelay(double seconds) {
    m_delay->setValue(seconds);
}

double DrillView::hintDelay() const {
    return m_delay->value();
}

} // namespace chordmap
