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

// What a keycode binds before it is read: its text, where it stands.
KeymapBinding bindingOf(const QList<CToken>& tokens, const SourceSite& site) {
    KeymapBinding b;
    b.site = site;
    b.text = keycodeText(tokens);
    return b;
}

QmkCustomKey unreadable(const QList<CToken>& tokens, const SourceSite& site, const QString& why) {
    KeymapBinding b = bindingOf(tokens, site);
    b.kind = KeymapBinding::Unreadable;
    b.text = tr("%1 (%2)").arg(keycodeText(tokens), why);
    return QmkCustomKey{b, std::nullopt};
}

// A keycode of one name: none, transparent, one of the keymap's own, or a key.
QmkCustomKey readNamedKeycode(const QList<CToken>& tokens, const QmkNames& names,
                              const SourceSite& site) {
    KeymapBinding b = bindingOf(tokens, site);
    const QString head = tokens[0].text;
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
        return unreadable(tokens, site, tr("a keycode the table has no name for"));
    b.output = {FirmwareOutput::Key, named->key, named->shift};
    return {b, std::nullopt};
}

// S(kc), LSFT(kc), RSFT(kc): the key `inner` names, with Shift.
QmkCustomKey readShiftedKeycode(const QList<CToken>& tokens, const QList<CToken>& inner,
                                const QmkNames& names, const SourceSite& site) {
    QmkCustomKey key = readQmkKeycode(inner, names, site);
    if (key.plain.kind != KeymapBinding::Output || key.plain.output.kind != FirmwareOutput::Key ||
        key.shifted)
        return unreadable(tokens, site, tr("Shift with something that is no key"));
    key.plain.output.shift = true;
    key.plain.text = keycodeText(tokens);
    return key;
}

// OSM(MOD_...|MOD_...): one modifier besides Shift at the most; Shift alone
// is a one-shot left Shift.
QmkCustomKey readOneShotModifier(const QList<CToken>& tokens, const QList<CToken>& inner,
                                 const SourceSite& site) {
    const UsKey* key = nullptr;
    bool shift = false;
    for (const CToken& t : inner) {
        if (t.is("|"))
            continue;
        const UsKey* mod = modKey(t.text);
        if (!mod)
            return unreadable(tokens, site, tr("a one-shot modifier the table has no name for"));
        if (mod->usage == 0xE1)
            shift = true;
        else if (key)
            return unreadable(tokens, site, tr("more than one modifier"));
        else
            key = mod;
    }
    if (!key) {
        key = usKeyNamed(KeySpelling::Qmk, QStringLiteral("KC_LSFT"));
        shift = false;
    }
    KeymapBinding b = bindingOf(tokens, site);
    b.output = {FirmwareOutput::OneShotModifier, key, shift};
    return {b, std::nullopt};
}

// OSL(layer): the layer as a number or as a name of the keymap's enums.
QmkCustomKey readOneShotLayer(const QList<CToken>& tokens, const QList<CToken>& inner,
                              const QmkNames& names, const SourceSite& site) {
    bool ok = false;
    long long layer = inner.size() == 1 ? inner[0].text.toLongLong(&ok, 0) : 0;
    if (!ok && inner.size() == 1 && names.numbers.contains(inner[0].text)) {
        layer = names.numbers.value(inner[0].text);
        ok = true;
    }
    if (!ok || layer < 0 || layer > 255)
        return unreadable(tokens, site, tr("no layer number"));
    KeymapBinding b = bindingOf(tokens, site);
    b.output = {FirmwareOutput::ShiftLayer, nullptr, false};
    b.layer = static_cast<int>(layer);
    return {b, std::nullopt};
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
    if (tokens.isEmpty())
        return unreadable(tokens, site, tr("no keycode"));
    // Keycodes are short; a long one is nothing a table holds, and the
    // limit bounds the nesting of S(S(...)).
    if (tokens.size() > 64)
        return unreadable(tokens, site, tr("not a keycode the table knows"));
    if (tokens.size() == 1)
        return readNamedKeycode(tokens, names, site);
    if (tokens.size() < 4 || !tokens[1].is("(") || !tokens.last().is(")"))
        return unreadable(tokens, site, tr("not a keycode the table knows"));
    const QString head = tokens[0].text;
    const QList<CToken> inner = tokens.mid(2, tokens.size() - 3);
    if (head == QLatin1String("S") || head == QLatin1String("LSFT") ||
        head == QLatin1String("RSFT"))
        return readShiftedKeycode(tokens, inner, names, site);
    if (head == QLatin1String("OSM"))
        return readOneShotModifier(tokens, inner, site);
    if (head == QLatin1String("OSL"))
        return readOneShotLayer(tokens, inner, names, site);
    return unreadable(tokens, site, tr("a keycode function the table cannot hold"));
}

} // namespace chordmap
