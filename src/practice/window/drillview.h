// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DrillView: the trainer's practice page.
#pragma once

#include <QString>
#include <QWidget>

class QDoubleSpinBox;
class QPushButton;

namespace chordmap {

class HintView;
class SpokenLabel;

// A key press as the drill gets it: the key, its modifiers, the text it
// produces and when the X server (or other platform) saw it, in ms.
struct KeyPress {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    quint64 timestamp = 0;
};

// The practice page: the target, large; the result of the last keystroke;
// the live figures; the hint; and the hint's controls. It takes every key
// press itself (Tab and Space included), so that the chords of a chord
// keyboard reach the drill whatever they type.
class DrillView : public QWidget {
    Q_OBJECT

public:
    // How the result line reads: plain words, a right answer, a wrong one.
    // Right and wrong differ in colour (blue and orange, which colour-blind
    // eyes tell apart as well) and in their mark, not in colour alone.
    enum class Tone { Plain, Right, Wrong };

    explicit DrillView(QWidget* parent = nullptr);

    void setTarget(const QString& text, const QString& spoken);
    void setResult(const QString& text, Tone tone = Tone::Plain);
    Tone resultTone() const { return m_tone; }
    // The summary of the session just ended ("" hides it).
    void setSummary(const QString& text);
    void setFigures(const QString& text);
    void setMessage(const QString& text);
    void showHint(const QString& chord, bool afterShift, const QString& shiftChord);
    void hideHint();
    bool hintShown() const;

    // Seconds; the spin box's own range applies.
    void setHintDelay(double seconds);
    double hintDelay() const;

    SpokenLabel* target() const { return m_target; }
    SpokenLabel* result() const { return m_result; }
    SpokenLabel* figures() const { return m_figures; }
    SpokenLabel* message() const { return m_message; }
    SpokenLabel* summary() const { return m_summary; }
    HintView* hint() const { return m_hint; }
    QPushButton* hintButton() const { return m_hintButton; }
    QDoubleSpinBox* hintDelayBox() const { return m_delay; }

    // Gives the keyboard back to the drill, as every control does once used.
    void takeFocus();

signals:
    void keyPressed(const chordmap::KeyPress& press);
    void hintRequested();
    void hintDelayChanged(double seconds);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SpokenLabel* m_message;
    SpokenLabel* m_target;
    SpokenLabel* m_result;
    SpokenLabel* m_figures;
    SpokenLabel* m_summary;
    Tone m_tone = Tone::Plain;
    bool m_toneSet = false; // m_result's palette has m_tone's colour
    HintView* m_hint;
    QPushButton* m_hintButton;
    QDoubleSpinBox* m_delay;
    bool m_typingDelay = false; // a number is being typed into m_delay
};

} // namespace chordmap
