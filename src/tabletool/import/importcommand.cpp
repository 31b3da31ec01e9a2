// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware side of chordmap-table's import and check --against.
#include "tabletool/import/importcommand.h"

#include "table/textformat.h"
#include "tabletool/chordkeys.h"
#include "tabletool/escaping.h"
#include "tabletool/firmwareplan.h"
#include "tabletool/import/firmwareimport.h"
#include "tabletool/import/keynames.h"
#include "tabletool/toolio.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <cstdio>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

void printError(const QString& message) {
    const QString line = QStringLiteral("chordmap-table: ") + escapedControls(message) + u'\n';
    std::fputs(line.toUtf8().constData(), stderr);
}

// Reads and imports the keymap; prints why when it cannot be read.
std::optional<KeymapImport> readKeymap(const FirmwareImportRequest& request) {
    QString error;
    const auto bytes = readInput(request.in, &error, ReadKind::Text);
    if (!bytes) {
        printError(inputName(request.in) + QStringLiteral(": ") + error);
        return std::nullopt;
    }
    const QString path = request.in == kStdStream ? QString() : request.in;
    const QString shown = request.in == kStdStream ? QStringLiteral("<stdin>") : request.in;
    KeymapImport result =
        importKeymap(*request.firmware, shown, path, *bytes, request.positions, request.layer);
    std::fputs(importFindingsText(result.findings, shown).constData(), stderr);
    return result;
}

int mask(const QList<int>& keys) {
    int m = 0;
    for (int k : keys)
        m |= 1 << k;
    return m;
}

} // namespace

std::optional<FirmwareImportRequest> firmwareRequest(const FirmwareArguments& arguments,
                                                     const QString& in, const QString& out,
                                                     QString* error) {
    FirmwareImportRequest request;
    request.in = in;
    request.out = out;
    const FirmwareDescriptor* firmware = nullptr;
    if (!arguments.from.isEmpty()) {
        firmware = firmwareNamed(arguments.from);
        if (!firmware) {
            *error = tr("--from is zmk, qmk, kanata or vial");
            return std::nullopt;
        }
    } else {
        firmware = in == kStdStream ? nullptr : firmwareOfImportFile(in);
        if (!firmware) {
            *error =
                tr("give --from zmk, qmk, kanata or vial, or a keymap ending in .keymap, .dtsi, "
                   ".c, .def, .kbd or .vil");
            return std::nullopt;
        }
    }
    request.firmware = firmware;
    request.positions = firmware->defaultPositions();
    if (!arguments.positions.isEmpty()) {
        // A keymap's places are numbers, as ZMK's key positions are; QMK's
        // are not limited to the 4 x 4 layout that export writes.
        const FirmwareDescriptor& rule =
            firmware->id == Firmware::Kanata ? *firmware : firmwareOf(Firmware::Zmk);
        const auto parsed = parsePositions(rule, arguments.positions, error);
        if (!parsed)
            return std::nullopt;
        request.positions = *parsed;
    }
    if (!arguments.layer.isEmpty()) {
        bool ok = false;
        request.layer = arguments.layer.toInt(&ok);
        if (!ok || request.layer < 0 || request.layer > 255) {
            *error = tr("--layer is a layer number, 0 to 255");
            return std::nullopt;
        }
    }
    return request;
}

int runFirmwareImport(const FirmwareImportRequest& request) {
    const auto result = readKeymap(request);
    if (!result)
        return 2;
    if (result->chords.isEmpty()) {
        printError(tr("%1: no chord of the 16 pad keys could be imported; nothing written")
                       .arg(inputName(request.in)));
        return 1;
    }
    QString error;
    if (!writeOutput(request.out, tableBytes(result->table), &error)) {
        printError(outputName(request.out) + QStringLiteral(": ") + error);
        return 2;
    }
    std::fputs(tr("%1: %2 chords imported into slots 0 to %3; rows 3 and 2 repeat rows 1 "
                  "and 0\n")
                   .arg(inputName(request.in))
                   .arg(result->chords.size())
                   .arg(result->chords.size() - 1)
                   .toUtf8()
                   .constData(),
               stderr);
    return 0;
}

QList<ChordDifference> compareWithKeymap(const ChordTable& table, const KeymapImport& keymap) {
    // What the table makes the keyboard type, named as import names it.
    struct Side {
        QString name[2];
    };
    QHash<int, std::pair<int, Side>> fromTable; // mask -> slot, names
    QList<int> order;
    const FirmwarePlan plan = planFirmware(table);
    for (const FirmwareChord& chord : plan.chords) {
        Side side;
        QString why;
        side.name[1] = nameOfOutput(chord.plain, 1, &why);
        side.name[0] = nameOfOutput(chord.shifted, 0, &why);
        if (side.name[0].isEmpty() && side.name[1].isEmpty())
            continue;
        const int m = mask(chord.keys);
        if (!fromTable.contains(m)) {
            fromTable.insert(m, {chord.slot, side});
            order << m;
        }
    }
    QList<ChordDifference> differences;
    QHash<int, const ImportedChord*> fromKeymap;
    for (const ImportedChord& chord : keymap.chords)
        fromKeymap.insert(mask(chord.keys), &chord);
    for (int m : order) {
        const auto& [slot, side] = fromTable.value(m);
        const QList<int> keys = chordKeys(table.chord(slot)).value_or(QList<int>());
        const ImportedChord* found = fromKeymap.value(m);
        if (!found) {
            differences.append({ChordDifference::Missing,
                                keys,
                                slot,
                                1,
                                side.name[1].isEmpty() ? side.name[0] : side.name[1],
                                QString(),
                                {}});
            continue;
        }
        for (int row : {1, 0}) {
            const QString theirs = row == 1 ? found->plain : found->shifted;
            if (theirs != side.name[row])
                differences.append({ChordDifference::Different, keys, slot, row, side.name[row],
                                    theirs, row == 1 ? found->plainSite : found->shiftedSite});
        }
    }
    for (const ImportedChord& chord : keymap.chords) {
        if (!fromTable.contains(mask(chord.keys)))
            differences.append({ChordDifference::Extra, chord.keys, -1, 1, QString(),
                                chord.plain.isEmpty() ? chord.shifted : chord.plain,
                                chord.plain.isEmpty() ? chord.shiftedSite : chord.plainSite});
    }
    return differences;
}

int runCheckAgainst(const FirmwareImportRequest& request, const QString& tableFile) {
    QString error;
    const auto tableBytesRead = readInput(tableFile, &error);
    if (!tableBytesRead) {
        printError(inputName(tableFile) + QStringLiteral(": ") + error);
        return 2;
    }
    const auto keymap = readKeymap(request);
    if (!keymap)
        return 2;
    const ChordTable table = readTable(*tableBytesRead);
    const QString tableName = tableFile == kStdStream ? QStringLiteral("<stdin>") : tableFile;
    const QString keymapName = request.in == kStdStream ? QStringLiteral("<stdin>") : request.in;
    QStringList out;
    const auto keysWords = [](const QList<int>& keys) {
        return keys.size() == 1 ? tr("key %1").arg(keys[0]) : tr("keys %1").arg(keysText(keys));
    };
    const QList<ChordDifference> differences = compareWithKeymap(table, *keymap);
    for (const ChordDifference& d : differences) {
        const QString keymapPlace =
            QStringLiteral("%1:%2")
                .arg(d.keymapSite.file.isEmpty() ? keymapName : d.keymapSite.file)
                .arg(d.keymapSite.line);
        switch (d.kind) {
        case ChordDifference::Missing:
            out << tr("%1:%2: error: slot %3 (%4) types %5, but the keymap has no chord of "
                      "these keys [missing]")
                       .arg(tableName)
                       .arg(d.slot + 1)
                       .arg(d.slot)
                       .arg(keysWords(d.keys), quotedText(d.inTable));
            break;
        case ChordDifference::Different:
            out << tr("%1:%2: error: slot %3 (%4) types %5 in row %6, but the keymap types %7 "
                      "(%8) [types-something-else]")
                       .arg(tableName)
                       .arg(d.slot + 1)
                       .arg(d.slot)
                       .arg(keysWords(d.keys), quotedText(d.inTable))
                       .arg(d.row)
                       .arg(d.inKeymap.isEmpty() ? tr("nothing") : quotedText(d.inKeymap),
                            d.inKeymap.isEmpty() ? keymapName : keymapPlace);
            break;
        case ChordDifference::Extra:
            out << tr("%1: error: %2 types %3 in the keymap, but no slot of %4 has this chord "
                      "[extra]")
                       .arg(keymapPlace, keysWords(d.keys), quotedText(d.inKeymap), tableName);
            break;
        }
    }
    for (const QString& line : out)
        std::fputs((escapedControls(line) + u'\n').toUtf8().constData(), stdout);
    if (differences.isEmpty()) {
        std::fputs(
            tr("%1: every chord matches %2\n").arg(tableName, keymapName).toUtf8().constData(),
            stderr);
        return 0;
    }
    return 1;
}

} // namespace chordmap
