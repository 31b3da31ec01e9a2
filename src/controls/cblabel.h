// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// cblabel: the label between pad keys that names a two- or four-key chord.
#pragma once

#include <QLabel>
#include <QStringList>

namespace chordmap {

// A chord label. It keeps a caption for each of the four layers, so that
// switching layers is a lookup rather than another chord search. The
// captions are kept whole; the screen text is their shown form, so a very
// long name is cut (see shownname.h).
class cblabel : public QLabel {
    Q_OBJECT

public:
    explicit cblabel(QWidget* parent = nullptr);

    QStringList caparray; // four slots once open
    int capnum = 0;

    // Opening step: four copies of the current text, then `open1`.
    void Open();

    void setcaption(int i, const QString& s);
    void selcaption(int i);

signals:
    void open1(chordmap::cblabel* label);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString fitted(const QString& name) const;
    // Fits a cut caption on screen again after the room for it changed.
    void refit();
    // The cut caption on screen and the text it was fitted to; null when
    // the screen text is no cut caption.
    QString m_cutName;
    QString m_cutText;
};

} // namespace chordmap
