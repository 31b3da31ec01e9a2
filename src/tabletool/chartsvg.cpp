// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rewrites QSvgGenerator's output smaller and well-formed.
#include "tabletool/chartsvg.h"

#include <QList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>

namespace chordmap {

namespace {

using Attributes = QList<QPair<QString, QString>>;

// The presentation attributes that children inherit from a group.
constexpr std::array<QLatin1StringView, 15> kInheritedNames = {
    QLatin1StringView("fill"),
    QLatin1StringView("fill-opacity"),
    QLatin1StringView("fill-rule"),
    QLatin1StringView("stroke"),
    QLatin1StringView("stroke-opacity"),
    QLatin1StringView("stroke-width"),
    QLatin1StringView("stroke-linecap"),
    QLatin1StringView("stroke-linejoin"),
    QLatin1StringView("stroke-miterlimit"),
    QLatin1StringView("stroke-dasharray"),
    QLatin1StringView("stroke-dashoffset"),
    QLatin1StringView("font-family"),
    QLatin1StringView("font-size"),
    QLatin1StringView("font-weight"),
    QLatin1StringView("font-style"),
};

// The values in force for each inherited attribute, by its index above.
using Inherited = std::array<QString, kInheritedNames.size()>;

// What holds when nothing sets them.
Inherited inheritedDefaults() {
    Inherited defaults;
    defaults[1] = QStringLiteral("1");       // fill-opacity
    defaults[4] = QStringLiteral("1");       // stroke-opacity
    defaults[5] = QStringLiteral("1");       // stroke-width
    defaults[14] = QStringLiteral("normal"); // font-style
    return defaults;
}

// The index of an inherited attribute, -1 for another.
int inheritedIndex(QStringView name) {
    for (size_t i = 0; i < kInheritedNames.size(); ++i) {
        if (name == kInheritedNames[i])
            return static_cast<int>(i);
    }
    return -1;
}

bool isIdentity(QStringView transform) {
    return transform == QLatin1StringView("matrix(1,0,0,1,0,0)");
}

// One open element: what its children inherit.
struct Frame {
    QString name;
    Inherited inherited;
    Attributes written;
};

class Compactor {
public:
    Compactor(const QString& title, const QString& description)
        : m_title(xmlSafeText(title)), m_description(xmlSafeText(description)) {}
    std::optional<QByteArray> run(const QByteArray& svg);

private:
    Attributes reduced(const QXmlStreamAttributes& attributes, const Inherited& inherited,
                       Inherited* mine);
    void closePendingGroup();
    void start(QXmlStreamReader& xml);
    void end();

    QString m_title;
    QString m_description;
    QByteArray m_out;
    QXmlStreamWriter m_writer{&m_out};
    QList<Frame> m_frames;
    // A group that has ended but is not closed yet: when the next element
    // is a group of the same style, it goes on instead.
    std::optional<Attributes> m_pendingGroup;
    int m_skipDepth = 0; // inside the generator's title or description
};

Attributes Compactor::reduced(const QXmlStreamAttributes& attributes, const Inherited& inherited,
                              Inherited* mine) {
    Attributes kept;
    *mine = inherited;
    for (const QXmlStreamAttribute& a : attributes) {
        const QStringView name = a.qualifiedName();
        const QStringView value = a.value();
        if (name == QLatin1StringView("transform") && isIdentity(value))
            continue;
        // The initial value, which nothing inherits.
        if (name == QLatin1StringView("vector-effect") && value == QLatin1StringView("none"))
            continue;
        const int index = inheritedIndex(name);
        if (index >= 0) {
            if (inherited[index] == value)
                continue;
            (*mine)[index] = value.toString();
        }
        kept.append({name.toString(), xmlSafeText(value.toString())});
    }
    return kept;
}

void Compactor::closePendingGroup() {
    if (m_pendingGroup) {
        m_writer.writeEndElement();
        m_pendingGroup.reset();
    }
}

void Compactor::start(QXmlStreamReader& xml) {
    const QString name = xml.qualifiedName().toString();
    if (m_skipDepth > 0 || name == QLatin1String("title") || name == QLatin1String("desc")) {
        ++m_skipDepth;
        return;
    }
    static const Inherited defaults = inheritedDefaults();
    const Inherited& inherited = m_frames.isEmpty() ? defaults : m_frames.back().inherited;
    Frame frame{name, {}, {}};
    const Attributes attributes = reduced(xml.attributes(), inherited, &frame.inherited);
    frame.written = attributes;
    if (name == QLatin1String("g") && m_pendingGroup && *m_pendingGroup == attributes) {
        m_pendingGroup.reset(); // the same group goes on
        m_frames.append(frame);
        return;
    }
    closePendingGroup();
    m_writer.writeStartElement(name);
    for (const auto& [key, value] : attributes)
        m_writer.writeAttribute(key, value);
    if (m_frames.isEmpty()) {
        m_writer.writeTextElement(QStringLiteral("title"), m_title);
        m_writer.writeTextElement(QStringLiteral("desc"), m_description);
    }
    m_frames.append(frame);
}

void Compactor::end() {
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return;
    }
    const Frame frame = m_frames.takeLast();
    if (frame.name == QLatin1String("g")) {
        closePendingGroup();
        m_pendingGroup = frame.written;
        return;
    }
    closePendingGroup();
    m_writer.writeEndElement();
}

std::optional<QByteArray> Compactor::run(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    // Names are copied as they stand, namespace declarations included.
    xml.setNamespaceProcessing(false);
    m_writer.setAutoFormatting(true);
    m_writer.setAutoFormattingIndent(0);
    m_writer.writeStartDocument(QStringLiteral("1.0"), false);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            start(xml);
            break;
        case QXmlStreamReader::EndElement:
            end();
            break;
        case QXmlStreamReader::Characters:
            // Only text is kept; the space between elements means nothing.
            if (m_skipDepth == 0 && !m_frames.isEmpty() &&
                m_frames.back().name == QLatin1String("text")) {
                closePendingGroup();
                m_writer.writeCharacters(xmlSafeText(xml.text().toString()));
            }
            break;
        default:
            break;
        }
    }
    if (xml.hasError() || !m_frames.isEmpty())
        return std::nullopt;
    closePendingGroup();
    m_writer.writeEndDocument();
    return m_out;
}

} // namespace

QString xmlSafeText(const QString& text) {
    QString safe = text; // shared until a character is replaced
    const QChar* chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && chars[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xfffe || c == 0xffff ||
            QChar::isSurrogate(c))
            safe[i] = QChar::ReplacementCharacter;
    }
    return safe;
}

std::optional<QByteArray> compactSvg(const QByteArray& svg, const QString& title,
                                     const QString& description) {
    return Compactor(title, description).run(svg);
}

} // namespace chordmap
