#pragma once

#include <QFontMetrics>
#include <QString>

namespace chordmap {

// A name may be megabytes long, but no key, label or cell has room for more
// than a few dozen of its characters. The controls measure and draw at most
// this many, so that a huge name costs them no more than a short one; the
// name itself is kept whole wherever it is stored.
constexpr qsizetype kShownNameChars = 256;

inline constexpr QChar kNameEllipsis(0x2026);

// True when `name` is longer than the controls ever show.
inline bool isCutName(const QString& name) {
    return name.size() > kShownNameChars;
}

// What stands for `name` on screen: the name itself when it is within the
// bound, otherwise its first kShownNameChars characters followed by an
// ellipsis. A surrogate pair is never split: its first half goes too.
inline QString shownName(const QString& name) {
    if (!isCutName(name))
        return name;
    QString text = name.left(kShownNameChars);
    if (text.back().isHighSurrogate())
        text.chop(1);
    text += kNameEllipsis;
    return text;
}

// shownName() for a place `width` pixels wide. A cut name is elided to the
// width as well, so that its start and the ellipsis are in sight whatever
// the alignment; a name within the bound is returned as it is, and looks as
// it always did. Text narrower than a pixel a character is no text anyone
// reads, so no more characters than pixels are measured: a paint then
// costs what a short name costs.
inline QString fittedName(const QString& name, const QFontMetrics& metrics, int width) {
    if (!isCutName(name))
        return name;
    QString text = name.left(qBound(qsizetype(1), qsizetype(width), kShownNameChars));
    if (text.back().isHighSurrogate())
        text.chop(1);
    text += kNameEllipsis;
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    // Too narrow even for the ellipsis: show the ellipsis alone, never an
    // empty place that looks like a missing name.
    return elided.isEmpty() ? QString(kNameEllipsis) : elided;
}

} // namespace chordmap
