// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page's labels, hint and hint controls, and its key handling.
#include "practice/window/drillview.h"

#include "practice/window/hintview.h"
#include "practice/window/partslabel.h"
#include "practice/window/promptlabel.h"
#include "practice/window/spokenlabel.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace chordmap {

namespace {

// The hint waits at most a minute; 0 shows it with the prompt.
constexpr double kLongestHintDelay = 60;

// Keys that answer no prompt: with Ctrl, Meta or Alt they are the window's
// shortcuts and mnemonics (Ctrl+Q closes it, Alt+H shows the hint).
bool commandKey(const QKeyEvent* key) {
    return (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) &&
           key->key() != Qt::Key_Control && key->key() != Qt::Key_Meta && key->key() != Qt::Key_Alt;
}

// Keys that edit the hint delay's number; every other key leaves the box.
bool editsNumber(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    const QString text = key->text();
    return text.size() == 1 &&
           (text[0].isDigit() || text[0] == QLatin1Char('.') || text[0] == QLatin1Char(','));
}

void scaleFont(QWidget* widget, double factor, bool bold = false) {
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

DrillView::DrillView(QWidget* parent)
    : QWidget(parent), m_message(new SpokenLabel(tr("Message"), this)),
      m_target(new PromptLabel(tr("Target"), this)),
      m_result(new PartsLabel(tr("Result"), 1, this)),
      m_figures(new PartsLabel(tr("Speed and accuracy"), 1, this)),
      m_summary(new SpokenLabel(tr("Session summary"), this)), m_hint(new HintView(this)),
      m_hintButton(new QPushButton(tr("Show &hint"), this)), m_delay(new QDoubleSpinBox(this)) {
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
    m_summary->setAlignment(Qt::AlignCenter);
    m_summary->setWordWrap(true);
    m_summary->setFrameShape(QFrame::StyledPanel);
    m_summary->setMargin(8);
    m_summary->hide();

    // Buttons leave the keyboard to the drill, so that Space and Enter are
    // answers, never clicks.
    m_hintButton->setFocusPolicy(Qt::NoFocus);
    m_hintButton->setAccessibleName(tr("Show hint"));
    m_hintButton->setToolTip(tr("Shows the chord of the prompt (Alt+H)"));
    m_delay->setRange(0, kLongestHintDelay);
    m_delay->setDecimals(1);
    m_delay->setSingleStep(0.5);
    m_delay->setSuffix(tr(" s"));
    m_delay->setSpecialValueText(tr("at once"));
    m_delay->setAccessibleName(tr("Hint delay"));
    m_delay->setValue(1.5);
    m_delay->setFocusPolicy(Qt::ClickFocus);
    auto* delayLabel = new QLabel(tr("Hint &after"), this);
    delayLabel->setBuddy(m_delay);
    m_delay->installEventFilter(this);
    // The box hands its keys to its line edit, which sees them first.
    if (auto* edit = m_delay->findChild<QLineEdit*>())
        edit->installEventFilter(this);

    connect(m_hintButton, &QPushButton::clicked, this, [this] {
        takeFocus();
        emit hintRequested();
    });
    connect(m_delay, &QDoubleSpinBox::valueChanged, this, [this](double seconds) {
        emit hintDelayChanged(seconds);
        // A step by the arrows or the wheel is done at once; a number being
        // typed is done at Enter.
        if (!m_typingDelay)
            takeFocus();
    });
    // Back to the drill once the delay is typed in.
    connect(m_delay, &QDoubleSpinBox::editingFinished, this, &DrillView::takeFocus);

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
    column->addWidget(m_summary);
    column->addStretch(1);
    column->addWidget(m_hint, 2);
    column->addLayout(controls);
    // Painted last of the drill's parts (stacking decides the order, not
    // the layout), so that work waiting on the answer's words can overlap
    // the painting of the rest.
    m_result->raise();
    m_hint->setVisible(false);
    // Keeps its place when hidden, so that the target does not jump.
    QSizePolicy keep = m_hint->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_hint->setSizePolicy(keep);
}

void DrillView::takeFocus() {
    m_typingDelay = false;
    setFocus(Qt::OtherFocusReason);
}

bool DrillView::eventFilter(QObject* watched, QEvent* event) {
    // The hint-delay box keeps only the keys that edit its number: any
    // other key gives the keyboard back to the drill and is its answer, so
    // that no answer is lost in the box.
    const bool inDelayBox = watched == m_delay || watched->parent() == m_delay;
    if (inDelayBox && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (commandKey(key))
            return false;
        if (editsNumber(key)) {
            m_typingDelay = true;
            return false;
        }
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            m_typingDelay = false;
            return false; // a step, which gives the focus back
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_delay->interpretText();
            takeFocus();
            return true;
        case Qt::Key_Escape:
            takeFocus();
            return true;
        default:
            takeFocus();
            QCoreApplication::sendEvent(this, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool DrillView::event(QEvent* event) {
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

void DrillView::setResult(const QString& text, Tone tone) {
    // A new palette repaints and re-polishes the label: only when the tone
    // changes, not with every answer.
    if (tone == m_tone && m_toneSet) {
        m_result->setSpokenText(text);
        return;
    }
    m_tone = tone;
    m_toneSet = true;
    QPalette palette = m_result->palette();
    // Okabe and Ito's blue and vermilion, darkened to read on a light
    // window: apart for every common kind of colour blindness.
    switch (tone) {
    case Tone::Plain:
        palette.setColor(QPalette::WindowText, this->palette().color(QPalette::WindowText));
        break;
    case Tone::Right:
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x5a, 0x9c));
        break;
    case Tone::Wrong:
        palette.setColor(QPalette::WindowText, QColor(0xa6, 0x43, 0x00));
        break;
    }
    m_result->setPalette(palette);
    m_result->setSpokenText(text);
}

void DrillView::setSummary(const QString& text) {
    m_summary->setSpokenText(text);
    m_summary->setVisible(!text.isEmpty());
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
