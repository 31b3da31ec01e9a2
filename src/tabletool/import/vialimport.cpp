// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a Vial layout (.vil): the layers of its "layout" and its "combo"
// list, whose keycodes are found on the keys of the base layer.
#include "tabletool/import/keymap.h"
#include "tabletool/import/qmkkeycodes.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

int lineAt(const QByteArray& bytes, qsizetype offset) {
    return static_cast<int>(bytes.left(offset).count('\n')) + 1;
}

// The line of each element of the top-level "combo" array, so that
// messages can name it; QJsonDocument keeps no places.
QList<int> comboLines(const QByteArray& bytes) {
    QList<int> lines;
    int depth = 0;
    int line = 1;
    bool inCombo = false;
    int comboDepth = 0;
    QByteArray lastKey;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            ++line;
        } else if (c == '"') {
            const qsizetype from = ++i;
            while (i < bytes.size() && bytes[i] != '"') {
                if (bytes[i] == '\\')
                    ++i;
                else if (bytes[i] == '\n')
                    ++line;
                ++i;
            }
            lastKey = depth == 1 ? bytes.mid(from, i - from) : QByteArray();
        } else if (c == '[' || c == '{') {
            ++depth;
            if (c == '[' && depth == 2 && lastKey == "combo") {
                inCombo = true;
                comboDepth = depth;
            } else if (inCombo && depth == comboDepth + 1) {
                lines.append(line);
            }
        } else if (c == ']' || c == '}') {
            if (inCombo && depth == comboDepth)
                inCombo = false;
            --depth;
        }
    }
    return lines;
}

QString keycodeString(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return QString();
}

} // namespace

Keymap readVialLayout(const KeymapSource& source) {
    Keymap keymap;
    const SourceSite top{source.file, 1};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(source.bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        keymap.findings.append({{source.file, lineAt(source.bytes, error.offset)},
                                tr("not valid JSON: %1").arg(error.errorString())});
        return keymap;
    }
    const QJsonObject root = document.object();
    const QJsonArray layers = root.value(QStringLiteral("layout")).toArray();
    if (layers.isEmpty())
        keymap.findings.append({top, tr("no \"layout\" with layers of keycodes")});
    const QmkNames names;
    qsizetype columns = 0;
    for (const QJsonValue& row : layers.at(0).toArray())
        columns = std::max(columns, row.toArray().size());
    // Each keycode's places on the base layer.
    QHash<QString, QStringList> placesOf;
    for (qsizetype l = 0; l < layers.size(); ++l) {
        KeymapLayer layer;
        layer.name = QString::number(l);
        const QJsonArray rows = layers.at(l).toArray();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QJsonArray keys = rows.at(r).toArray();
            for (qsizetype c = 0; c < keys.size() && c < columns; ++c) {
                const QJsonValue value = keys.at(c);
                if (value.isDouble() && value.toDouble() == -1)
                    continue; // no key at this place of the matrix
                const QString code = keycodeString(value);
                const QString place = QString::number(r * columns + c);
                QList<ImportFinding> ignored;
                const QList<CToken> tokens = tokenizeC(code, 0, source.file, &ignored);
                layer.keys.insert(place, readQmkKeycode(tokens, names, top).plain);
                if (l == source.baseLayer && code != QLatin1String("KC_NO") &&
                    code != QLatin1String("KC_TRNS"))
                    placesOf[keycodeText(tokens)].append(place);
            }
        }
        keymap.layers.append(layer);
    }
    const QJsonArray combos = root.value(QStringLiteral("combo")).toArray();
    const QList<int> lines = comboLines(source.bytes);
    for (qsizetype i = 0; i < combos.size(); ++i) {
        const SourceSite site{source.file, lines.value(i, 1)};
        const QJsonArray entry = combos.at(i).toArray();
        if (entry.size() != 5) {
            keymap.findings.append(
                {site, tr("combo %1 has %2 entries instead of four keycodes and an output; "
                          "left out")
                           .arg(i)
                           .arg(entry.size())});
            continue;
        }
        QStringList codes;
        for (qsizetype k = 0; k < 4; ++k) {
            const QString code = keycodeString(entry.at(k));
            if (code != QLatin1String("KC_NO") && !code.isEmpty())
                codes << code;
        }
        const QString output = keycodeString(entry.at(4));
        if (codes.isEmpty()) {
            if (output != QLatin1String("KC_NO") && !output.isEmpty())
                keymap.findings.append({site, tr("combo %1 has no keys; left out").arg(i)});
            continue; // an empty entry of the list
        }
        KeymapCombo combo;
        bool usable = true;
        for (const QString& code : codes) {
            QList<ImportFinding> ignored;
            const QString text = keycodeText(tokenizeC(code, 0, source.file, &ignored));
            const QStringList places = placesOf.value(text);
            if (places.size() != 1) {
                keymap.findings.append(
                    {site, places.isEmpty()
                               ? tr("combo %1: %2 is on no key of layer %3; left out")
                                     .arg(i)
                                     .arg(code)
                                     .arg(source.baseLayer)
                               : tr("combo %1 is ambiguous: %2 is on %3 keys of layer %4 "
                                    "(places %5); left out")
                                     .arg(i)
                                     .arg(code)
                                     .arg(places.size())
                                     .arg(source.baseLayer)
                                     .arg(places.join(QStringLiteral(", ")))});
                usable = false;
                break;
            }
            combo.positions << places[0];
        }
        if (!usable)
            continue;
        QList<ImportFinding> ignored;
        combo.binding =
            readQmkKeycode(tokenizeC(output, 0, source.file, &ignored), names, site).plain;
        combo.binding.site = site;
        keymap.combos.append(combo);
    }
    return keymap;
}

} // namespace chordmap
