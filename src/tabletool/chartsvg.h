// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// XML-safe text and the compaction of a chart's SVG.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace chordmap {

// `text` with every character that an XML 1.0 document cannot hold (C0
// controls other than TAB, LF and CR, U+FFFE, U+FFFF, half of a surrogate
// pair) replaced by U+FFFD.
QString xmlSafeText(const QString& text);

// Rewrites the SVG that QSvgGenerator wrote, drawing the same: a style a
// child inherits unchanged is not repeated on it, an identity transform is
// dropped, and neighbouring groups of the same style become one, as the
// generator opens a group for every change of pen, brush or font. The
// document gets `title` and `description`, escaped, in place of the
// generator's own, which it writes unescaped. Returns nothing when `svg` is
// not well-formed.
std::optional<QByteArray> compactSvg(const QByteArray& svg, const QString& title,
                                     const QString& description);

} // namespace chordmap
