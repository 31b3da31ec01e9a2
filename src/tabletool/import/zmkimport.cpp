// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a ZMK keymap: the devicetree after preprocessing, its keymap layers
// and the children of its zmk,combos node.
#include "tabletool/import/ctokens.h"
#include "tabletool/import/keynames.h"

#include <QCoreApplication>
#include <QHash>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

struct DtProperty {
    QString name;
    QList<CToken> value; // the tokens between "=" and ";"
    int token = 0;       // index of its first token, for its place
};

struct DtNode {
    QString name;
    QString label;
    int token = 0;
    QList<DtProperty> properties;
    QList<int> children;
    const DtProperty* property(const QString& wanted) const {
        for (qsizetype i = properties.size() - 1; i >= 0; --i) {
            if (properties[i].name == wanted)
                return &properties[i];
        }
        return nullptr;
    }
};

// Punctuation that devicetree allows inside node and property names.
bool joinsName(const CToken& t) {
    return t.kind == CToken::Identifier || t.kind == CToken::Number || t.is("-") || t.is(",") ||
           t.is(".") || t.is("+") || t.is("#") || t.is("@") || t.is("?");
}

// Devicetree nodes nest; deeper than this is refused as broken.
constexpr int kMaxNodeDepth = 64;

class DtParser {
public:
    explicit DtParser(const PreprocessedSource& source) : m_source(source), m_t(source.tokens) {
        m_nodes.append(DtNode{QStringLiteral("/"), QString(), 0, {}, {}});
    }

    void parse(QList<ImportFinding>* findings) {
        m_findings = findings;
        while (m_pos < m_t.size()) {
            const CToken& t = m_t[m_pos];
            if (t.is("/") && m_pos + 1 < m_t.size() && m_t[m_pos + 1].is("{")) {
                m_pos += 2;
                body(0, 1, m_pos - 2);
            } else if (t.is("&") && m_pos + 2 < m_t.size() && m_t[m_pos + 2].is("{")) {
                // An overlay of a labelled node: a behavior of behaviors.dtsi
                // (read as the firmware's own) or a node of this file.
                const QString label = m_t[m_pos + 1].text;
                const int opened = static_cast<int>(m_pos);
                m_pos += 3;
                const int node = m_labels.value(label, -1);
                body(node >= 0 ? node : scratch(), 1, opened);
            } else if (t.is("/") && m_pos + 1 < m_t.size() && !m_t[m_pos + 1].spaceBefore) {
                // /dts-v1/; /delete-node/ ...; /include/ "x";
                skipStatement();
            } else if (t.is(";")) {
                ++m_pos;
            } else if (t.is("}")) {
                report(m_pos, tr("a \"}\" that closes nothing"));
                ++m_pos;
            } else {
                report(m_pos, tr("devicetree text not understood here; skipped to the next \";\""));
                skipStatement();
            }
        }
    }

    const QList<DtNode>& nodes() const { return m_nodes; }
    const QHash<QString, int>& labels() const { return m_labels; }
    SourceSite site(int token) const {
        return m_t.isEmpty() ? SourceSite{m_source.files.value(0), 1}
                             : m_source.site(m_t[std::min<qsizetype>(token, m_t.size() - 1)]);
    }

private:
    void report(qsizetype token, const QString& message) {
        if (m_findings->size() < 1000)
            m_findings->append({site(static_cast<int>(token)), message});
    }

    int scratch() {
        m_nodes.append(DtNode{QStringLiteral("&"), QString(), static_cast<int>(m_pos), {}, {}});
        return static_cast<int>(m_nodes.size() - 1);
    }

    // Skips to the end of a statement: its ";", or the "}" of the node
    // around it, which is left for the node to close.
    void skipStatement() {
        int level = 0;
        while (m_pos < m_t.size()) {
            const CToken& t = m_t[m_pos];
            if (t.is("{")) {
                ++level;
            } else if (t.is("}")) {
                if (level == 0)
                    return;
                --level;
            } else if (t.is(";") && level == 0) {
                ++m_pos;
                return;
            }
            ++m_pos;
        }
    }

    QString name() {
        QString text;
        while (m_pos < m_t.size() && joinsName(m_t[m_pos]) &&
               (text.isEmpty() || !m_t[m_pos].spaceBefore)) {
            text += m_t[m_pos].text;
            ++m_pos;
        }
        return text;
    }

    // The child `name` of `parent`; a node written twice is one node, as
    // devicetree merges them.
    int child(int parent, const QString& name, int token) {
        const auto key = qMakePair(parent, name);
        if (const auto it = m_children.constFind(key); it != m_children.constEnd())
            return *it;
        m_nodes.append(DtNode{name, QString(), token, {}, {}});
        const int index = static_cast<int>(m_nodes.size() - 1);
        m_nodes[parent].children.append(index);
        m_children.insert(key, index);
        return index;
    }

    // The inside of a node, up to and with its "};".
    void body(int node, int depth, qsizetype opened) {
        if (depth > kMaxNodeDepth) {
            report(opened,
                   tr("nodes nested more than %1 deep; the rest is not read").arg(kMaxNodeDepth));
            m_pos = m_t.size();
            return;
        }
        while (m_pos < m_t.size()) {
            const CToken& t = m_t[m_pos];
            if (t.is("}")) {
                ++m_pos;
                if (m_pos < m_t.size() && m_t[m_pos].is(";"))
                    ++m_pos;
                return;
            }
            if (t.is(";")) {
                ++m_pos;
                continue;
            }
            if (t.is("/") && m_pos + 1 < m_t.size() && !m_t[m_pos + 1].spaceBefore) {
                skipStatement();
                continue;
            }
            const qsizetype start = m_pos;
            QString label;
            QString word = name();
            if (!word.isEmpty() && m_pos < m_t.size() && m_t[m_pos].is(":")) {
                ++m_pos;
                label = word;
                word = name();
            }
            if (word.isEmpty()) {
                report(m_pos, tr("devicetree text not understood here; skipped to the next \";\""));
                ++m_pos;
                skipStatement();
                continue;
            }
            if (m_pos < m_t.size() && m_t[m_pos].is("{")) {
                ++m_pos;
                const int c = child(node, word, static_cast<int>(start));
                if (!label.isEmpty()) {
                    m_nodes[c].label = label;
                    m_labels.insert(label, c);
                }
                body(c, depth + 1, start);
                continue;
            }
            DtProperty property{word, {}, static_cast<int>(start)};
            if (m_pos < m_t.size() && m_t[m_pos].is("=")) {
                ++m_pos;
                int level = 0;
                while (m_pos < m_t.size()) {
                    const CToken& v = m_t[m_pos];
                    if (v.is(";") && level == 0)
                        break;
                    if (v.is("}") && level == 0)
                        break; // a missing ";": the node ends here
                    if (v.is("<") || v.is("["))
                        ++level;
                    else if ((v.is(">") || v.is("]")) && level > 0)
                        --level;
                    property.value.append(v);
                    ++m_pos;
                }
                if (m_pos < m_t.size() && m_t[m_pos].is(";"))
                    ++m_pos;
                else
                    report(start, tr("the property %1 has no closing \";\"").arg(word));
            } else if (m_pos < m_t.size() && m_t[m_pos].is(";")) {
                ++m_pos;
            } else {
                report(start, tr("devicetree text not understood here; skipped to the next \";\""));
                skipStatement();
                continue;
            }
            m_nodes[node].properties.append(property);
        }
        report(opened, tr("the node opened here is never closed"));
    }

    const PreprocessedSource& m_source;
    const QList<CToken>& m_t;
    qsizetype m_pos = 0;
    QList<DtNode> m_nodes;
    QHash<QString, int> m_labels;
    QHash<QPair<int, QString>, int> m_children;
    QList<ImportFinding>* m_findings = nullptr;
};

// The cells of a property, without the angle brackets.
QList<CToken> cells(const DtProperty* property) {
    QList<CToken> out;
    if (!property)
        return out;
    for (const CToken& t : property->value) {
        if (!t.is("<") && !t.is(">") && !t.is(","))
            out.append(t);
    }
    return out;
}

QString textOf(const QList<CToken>& tokens) {
    QString text;
    for (const CToken& t : tokens)
        text += (text.isEmpty() || !t.spaceBefore ? QString() : QStringLiteral(" ")) + t.text;
    return text;
}

std::optional<int> cellNumber(const QList<CToken>& tokens) {
    // A number, perhaps in parentheses, as a macro may leave it.
    QString text;
    for (const CToken& t : tokens) {
        if (!t.is("(") && !t.is(")"))
            text += t.text;
    }
    bool ok = false;
    const int n = text.toInt(&ok, 0);
    if (!ok)
        return std::nullopt;
    return n;
}

bool compatibleIs(const DtNode& node, const char* value) {
    const DtProperty* p = node.property(QStringLiteral("compatible"));
    if (!p)
        return false;
    for (const CToken& t : p->value) {
        if (t.kind == CToken::String && t.stringValue() == QLatin1String(value))
            return true;
    }
    return false;
}

// What the binding behaviours do: the firmware's own labels, and sticky
// keys and layers that the keymap defines itself.
enum class Behavior { KeyPress, StickyKey, StickyLayer, Transparent, None, Other };

class BindingReader {
public:
    BindingReader(const DtParser& tree) : m_tree(tree) {
        const QList<DtNode>& nodes = tree.nodes();
        for (const DtNode& node : nodes) {
            if (node.label.isEmpty() || !compatibleIs(node, "zmk,behavior-sticky-key"))
                continue;
            const QList<CToken> inner = cells(node.property(QStringLiteral("bindings")));
            if (inner.size() >= 2 && inner[0].is("&"))
                m_own.insert(node.label, inner[1].text == QLatin1String("mo")
                                             ? Behavior::StickyLayer
                                             : Behavior::StickyKey);
        }
    }

    Behavior behavior(const QString& label) const {
        if (m_own.contains(label))
            return m_own.value(label);
        // A node of the file with this label that is no sticky key is a
        // behaviour of the user's own.
        if (m_tree.labels().contains(label))
            return Behavior::Other;
        if (label == QLatin1String("kp"))
            return Behavior::KeyPress;
        if (label == QLatin1String("sk"))
            return Behavior::StickyKey;
        if (label == QLatin1String("sl"))
            return Behavior::StickyLayer;
        if (label == QLatin1String("trans"))
            return Behavior::Transparent;
        if (label == QLatin1String("none"))
            return Behavior::None;
        return Behavior::Other;
    }

    // A key parameter: NAME, LS(NAME) or RS(NAME).
    std::optional<NamedKey> key(const QList<CToken>& tokens, QString* why) const {
        qsizetype pos = 0;
        bool shift = false;
        while (pos + 1 < tokens.size() && tokens[pos].kind == CToken::Identifier &&
               tokens[pos + 1].is("(")) {
            const QString f = tokens[pos].text;
            if (f == QLatin1String("LS") || f == QLatin1String("RS")) {
                shift = true;
            } else {
                *why = tr("a key with a modifier other than Shift (%1)").arg(f);
                return std::nullopt;
            }
            pos += 2;
        }
        if (pos >= tokens.size() || tokens[pos].kind != CToken::Identifier) {
            *why = tr("no key name");
            return std::nullopt;
        }
        const auto named = firmwareKeyNamed(KeySpelling::Zmk, tokens[pos].text);
        if (!named) {
            *why = tr("a key the table has no name for");
            return std::nullopt;
        }
        for (qsizetype i = pos + 1; i < tokens.size(); ++i) {
            if (!tokens[i].is(")")) {
                *why = tr("more than one key");
                return std::nullopt;
            }
        }
        return NamedKey{named->key, named->shift || shift};
    }

    // One binding: "&label" and its parameters.
    KeymapBinding read(const QList<CToken>& tokens, const SourceSite& site) const {
        KeymapBinding binding;
        binding.site = site;
        binding.text = textOf(tokens);
        const QString label = tokens.size() > 1 ? tokens[1].text : QString();
        const QList<CToken> params = tokens.mid(2);
        const auto unreadable = [&](const QString& why) {
            binding.kind = KeymapBinding::Unreadable;
            binding.text = tr("%1 (%2)").arg(textOf(tokens), why);
            return binding;
        };
        QString why;
        switch (behavior(label)) {
        case Behavior::Transparent:
            binding.kind = KeymapBinding::Transparent;
            return binding;
        case Behavior::None:
            return binding;
        case Behavior::KeyPress: {
            const auto k = key(params, &why);
            if (!k)
                return unreadable(why);
            binding.output = {FirmwareOutput::Key, k->key, k->shift};
            return binding;
        }
        case Behavior::StickyKey: {
            const auto k = key(params, &why);
            if (!k)
                return unreadable(why);
            if (!k->key->isModifier())
                return unreadable(tr("a sticky key that is no modifier"));
            binding.output = {FirmwareOutput::OneShotModifier, k->key, k->shift};
            return binding;
        }
        case Behavior::StickyLayer: {
            const auto layer = cellNumber(params);
            if (!layer)
                return unreadable(tr("no layer number"));
            binding.output = {FirmwareOutput::ShiftLayer, nullptr, false};
            binding.layer = *layer;
            return binding;
        }
        case Behavior::Other:
            break;
        }
        return unreadable(tr("a behavior a table cannot hold"));
    }

private:
    const DtParser& m_tree;
    QHash<QString, Behavior> m_own;
};

} // namespace

Keymap readZmkKeymap(const KeymapSource& source) {
    PreprocessedSource pre = preprocess(source);
    Keymap keymap;
    keymap.findings = pre.findings;
    DtParser tree(pre);
    tree.parse(&keymap.findings);
    const BindingReader reader(tree);
    const QList<DtNode>& nodes = tree.nodes();

    // Bindings split at "&", each with the line of its "&".
    const auto bindingsOf = [&](const DtProperty* property) {
        QList<KeymapBinding> out;
        const QList<CToken> all = cells(property);
        qsizetype start = -1;
        for (qsizetype i = 0; i <= all.size(); ++i) {
            if (i == all.size() || all[i].is("&")) {
                if (start >= 0)
                    out.append(reader.read(all.mid(start, i - start), pre.site(all[start])));
                start = i;
            } else if (start < 0) {
                KeymapBinding stray;
                stray.kind = KeymapBinding::Unreadable;
                stray.text = tr("%1 (a cell that is no binding)").arg(all[i].text);
                stray.site = pre.site(all[i]);
                out.append(stray);
            }
        }
        return out;
    };

    for (const DtNode& node : nodes) {
        if (compatibleIs(node, "zmk,keymap")) {
            for (int c : node.children) {
                const DtNode& layerNode = nodes[c];
                KeymapLayer layer;
                layer.name = layerNode.name;
                const QList<KeymapBinding> bindings =
                    bindingsOf(layerNode.property(QStringLiteral("bindings")));
                for (qsizetype i = 0; i < bindings.size(); ++i)
                    layer.keys.insert(QString::number(i), bindings[i]);
                keymap.layers.append(layer);
            }
        }
        if (compatibleIs(node, "zmk,combos")) {
            for (int c : node.children) {
                const DtNode& comboNode = nodes[c];
                KeymapCombo combo;
                const SourceSite site = tree.site(comboNode.token);
                for (const CToken& t : cells(comboNode.property(QStringLiteral("key-positions")))) {
                    bool ok = false;
                    const int n = t.text.toInt(&ok, 0);
                    combo.positions << (ok ? QString::number(n) : t.text);
                }
                for (const CToken& t : cells(comboNode.property(QStringLiteral("layers")))) {
                    bool ok = false;
                    const int n = t.text.toInt(&ok, 0);
                    if (ok)
                        combo.layers << n;
                }
                const QList<KeymapBinding> bindings =
                    bindingsOf(comboNode.property(QStringLiteral("bindings")));
                if (bindings.size() != 1) {
                    keymap.findings.append(
                        {site, bindings.isEmpty()
                                   ? tr("the combo %1 has no binding; left out").arg(comboNode.name)
                                   : tr("the combo %1 has %2 bindings instead of one; left out")
                                         .arg(comboNode.name)
                                         .arg(bindings.size())});
                    continue;
                }
                combo.binding = bindings[0];
                combo.binding.site = site;
                keymap.combos.append(combo);
            }
        }
    }
    return keymap;
}

} // namespace chordmap
