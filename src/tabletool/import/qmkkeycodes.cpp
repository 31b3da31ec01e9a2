// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// QMK keycode expressions read into what a binding does.
#include "tabletool/import/qmkkeycodes.h"

#include "tabletool/import/keynames.h"

#include <QCoreApplication>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

// The modifier key of a QMK MOD_ name (MOD_LCTL), nullptr for none.
const UsKey* modKey(const QString& name) {
    static const QHash<QString, QString> keys = {
        {QStringLiteral("MOD_LCTL"), QStringLiteral("KC_LCTL")},
        {QStringLiteral("MOD_LSFT"), QStringLiteral("KC_LSFT")},
        {QStringLiteral("MOD_LALT"), QStringLiteral("KC_LALT")},
        {QStringLiteral("MOD_LGUI"), QStringLiteral("KC_LGUI")},
    };
    const auto it = keys.constFind(name);
    return it == keys.constEnd() ? nullptr : usKeyNamed(KeySpelling::Qmk, *it);
}

} // namespace

QString keycodeText(const QList<CToken>& tokens) {
    QString text;
    for (const CToken& t : tokens)
        text += t.text;
    return text;
}

QList<QList<CToken>> splitArguments(const QList<CToken>& tokens) {
    QList<QList<CToken>> args;
    QList<CToken> current;
    int level = 0;
    for (const CToken& t : tokens) {
        if (t.is("(") || t.is("[") || t.is("{"))
            ++level;
        else if (t.is(")") || t.is("]") || t.is("}"))
            --level;
        else if (t.is(",") && level == 0) {
            args.append(current);
            current.clear();
            continue;
        }
        current.append(t);
    }
    if (!current.isEmpty() || !args.isEmpty())
        args.append(current);
    return args;
}

QmkCustomKey readQmkKeycode(const QList<CToken>& tokens, const QmkNames& names,
                            const SourceSite& site) {
    KeymapBinding b;
    b.site = site;
    b.text = keycodeText(tokens);
    const auto unreadable = [&](const QString& why) {
        b.kind = KeymapBinding::Unreadable;
        b.text = tr("%1 (%2)").arg(keycodeText(tokens), why);
        return QmkCustomKey{b, std::nullopt};
    };
    if (tokens.isEmpty())
        return unreadable(tr("no keycode"));
    // Keycodes are short; a long one is nothing a table holds, and the
    // limit bounds the nesting of S(S(...)).
    if (tokens.size() > 64)
        return unreadable(tr("not a keycode the table knows"));
    const QString head = tokens[0].text;
    if (tokens.size() == 1) {
        if (head == QLatin1String("KC_NO") || head == QLatin1String("XXXXXXX") ||
            head == QLatin1String("KC_NONE"))
            return {b, std::nullopt};
        if (head == QLatin1String("KC_TRNS") || head == QLatin1String("_______") ||
            head == QLatin1String("KC_TRANSPARENT")) {
            b.kind = KeymapBinding::Transparent;
            return {b, std::nullopt};
        }
        if (const auto it = names.custom.constFind(head); it != names.custom.constEnd()) {
            QmkCustomKey custom = *it;
            custom.plain.site = site;
            if (custom.shifted)
                custom.shifted->site = site;
            return custom;
        }
        const auto named = firmwareKeyNamed(KeySpelling::Qmk, head);
        if (!named)
            return unreadable(tr("a keycode the table has no name for"));
        b.output = {FirmwareOutput::Key, named->key, named->shift};
        return {b, std::nullopt};
    }
    if (tokens.size() < 4 || !tokens[1].is("(") || !tokens.last().is(")"))
        return unreadable(tr("not a keycode the table knows"));
    const QList<CToken> inner = tokens.mid(2, tokens.size() - 3);
    if (head == QLatin1String("S") || head == QLatin1String("LSFT") ||
        head == QLatin1String("RSFT")) {
        QmkCustomKey key = readQmkKeycode(inner, names, site);
        if (key.plain.kind != KeymapBinding::Output ||
            key.plain.output.kind != FirmwareOutput::Key || key.shifted)
            return unreadable(tr("Shift with something that is no key"));
        key.plain.output.shift = true;
        key.plain.text = keycodeText(tokens);
        return key;
    }
    if (head == QLatin1String("OSM")) {
        const UsKey* key = nullptr;
        bool shift = false;
        for (const CToken& t : inner) {
            if (t.is("|"))
                continue;
            const UsKey* mod = modKey(t.text);
            if (!mod)
                return unreadable(tr("a one-shot modifier the table has no name for"));
            if (mod->usage == 0xE1)
                shift = true;
            else if (key)
                return unreadable(tr("more than one modifier"));
            else
                key = mod;
        }
        if (!key) {
            key = usKeyNamed(KeySpelling::Qmk, QStringLiteral("KC_LSFT"));
            shift = false;
        }
        b.output = {FirmwareOutput::OneShotModifier, key, shift};
        return {b, std::nullopt};
    }
    if (head == QLatin1String("OSL")) {
        bool ok = false;
        long long layer = inner.size() == 1 ? inner[0].text.toLongLong(&ok, 0) : 0;
        if (!ok && inner.size() == 1 && names.numbers.contains(inner[0].text)) {
            layer = names.numbers.value(inner[0].text);
            ok = true;
        }
        if (!ok || layer < 0 || layer > 255)
            return unreadable(tr("no layer number"));
        b.output = {FirmwareOutput::ShiftLayer, nullptr, false};
        b.layer = static_cast<int>(layer);
        return {b, std::nullopt};
    }
    return unreadable(tr("a keycode function the table cannot hold"));
}

} // namespace chordmap
