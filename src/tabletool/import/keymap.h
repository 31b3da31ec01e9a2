// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the firmware readers find in a keymap: layers, combos and what each
// binding does, with the line it was read from.
#pragma once

#include "tabletool/firmwareplan.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace chordmap {

// A place in the input: the file (the input itself or a file it includes)
// and the line, from 1.
struct SourceSite {
    QString file;
    int line = 0;
};

// Something the reader could not take, or took with a caveat.
struct ImportFinding {
    SourceSite site;
    QString message;
};

// What one binding does, as far as a table can say it.
struct KeymapBinding {
    enum Kind {
        Output,      // `output` (Nothing for a key bound to nothing)
        Transparent, // falls through to the layer below
        Unreadable,  // something a table cannot hold; `text` says what
    };
    Kind kind = Output;
    FirmwareOutput output;
    int layer = -1; // the layer that a ShiftLayer output switches to
    QString text;   // the binding as written, for messages
    SourceSite site;
};

// The Shift layer, whichever layer that is: what a binding does once a
// chord has switched the Shift layer on (QMK's process_record_user checks
// for it rather than naming a layer).
constexpr int kShiftLayer = -2;

struct KeymapLayer {
    QString name;
    // Bindings by position, in the firmware's own naming of positions.
    QHash<QString, KeymapBinding> keys;
};

struct KeymapCombo {
    QStringList positions;
    QList<int> layers; // empty: every layer
    KeymapBinding binding;
};

// A keymap as read, before it is mapped onto the 16 pad keys.
struct Keymap {
    QList<KeymapLayer> layers;
    QList<KeymapCombo> combos;
    // Bindings of the base layer's keys while the Shift layer is on, where
    // the keymap checks for it in code rather than giving it a layer.
    KeymapLayer whileShifted;
    QList<ImportFinding> findings;
};

// Reads another file that the input names (an #include): its bytes, or
// nothing with `error` set. The path is already known to lie inside the
// input's folder.
using IncludeReader = std::function<std::optional<QByteArray>(const QString& path, QString* error)>;

// The input of a reader.
struct KeymapSource {
    QString file; // as messages name it
    QString path; // on disk, for includes; "" when there is none
    QByteArray bytes;
    IncludeReader readInclude; // may be empty: no include is read
    QStringList positions;     // where pad keys 0-15 are, as the firmware names positions
    int baseLayer = 0;
};

Keymap readZmkKeymap(const KeymapSource& source);
Keymap readQmkKeymap(const KeymapSource& source);
Keymap readKanataConfig(const KeymapSource& source);
Keymap readVialLayout(const KeymapSource& source);

} // namespace chordmap
