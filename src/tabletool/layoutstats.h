// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Layout figures for comparing tables on the same text (stats).
#pragma once

#include "table/chordtable.h"
#include "table/letterfrequency.h"

#include <QString>

#include <QByteArray>
#include <QList>
#include <QStringView>
#include <array>

namespace chordmap {

// Figures for comparing tables on the same text. Means and shares are
// over the characters the table types, each weighted by how often it
// occurs; a character typed after the Shift chord costs the keys of both.
struct LayoutStats {
    double keysPerChar = 0;
    std::array<double, 4> keyCountShare{}; // 1, 2, 3, 4 or more keys
    int containedChords = 0;               // pairs (shorter, longer)
    double meanChangedKeys = 0;            // between consecutive characters
    QList<CharWeight> untypable;           // most frequent first
    QString noLetters;                     // noLettersNote() of the table
};

// Over the characters of `text` in their order.
LayoutStats layoutStatsOfText(const ChordTable& table, QStringView text);

// Over characters with the weights given, such as English letter
// frequencies; consecutive characters are taken as independent draws.
LayoutStats layoutStatsOfWeights(const ChordTable& table, const QList<CharWeight>& weights);

QByteArray layoutStatsJson(const LayoutStats& stats);
QByteArray layoutStatsText(const LayoutStats& stats);

} // namespace chordmap
