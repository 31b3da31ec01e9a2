// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tabletool/chartsvg.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace chordmap {

namespace {

using Attributes = QList<QPair<QString, QString>>;

// The presentation attributes that children inherit from a group, with
// the value they have when nothing sets them.
const QHash<QString, QString>& inheritedDefaults() {
    static const QHash<QString, QString> defaults = {
        {QStringLiteral("fill-opacity"), QStringLiteral("1")},
        {QStringLiteral("stroke-opacity"), QStringLiteral("1")},
        {QStringLiteral("stroke-width"), QStringLiteral("1")},
        {QStringLiteral("font-style"), QStringLiteral("normal")},
    };
    return defaults;
}

bool isInherited(const QString& name) {
    static const QSet<QString> names = {
        QStringLiteral("fill"),
        QStringLiteral("fill-opacity"),
        QStringLiteral("fill-rule"),
        QStringLiteral("stroke"),
        QStringLiteral("stroke-opacity"),
        QStringLiteral("stroke-width"),
        QStringLiteral("stroke-linecap"),
        QStringLiteral("stroke-linejoin"),
        QStringLiteral("stroke-miterlimit"),
        QStringLiteral("stroke-dasharray"),
        QStringLiteral("stroke-dashoffset"),
        QStringLiteral("font-family"),
        QStringLiteral("font-size"),
        QStringLiteral("font-weight"),
        QStringLiteral("font-style"),
    };
    return names.contains(name);
}

bool isIdentity(const QString& transform) {
    return transform == QLatin1String("matrix(1,0,0,1,0,0)");
}

// One open element: what its children inherit.
struct Frame {
    QString name;
    QHash<QString, QString> inherited;
    Attributes written;
};

class Compactor {
public:
    Compactor(const QString& title, const QString& description)
        : m_title(xmlSafeText(title)), m_description(xmlSafeText(description)) {}
    std::optional<QByteArray> run(const QByteArray& svg);

private:
    Attributes reduced(const QXmlStreamAttributes& attributes,
                       const QHash<QString, QString>& inherited, QHash<QString, QString>* mine);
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

Attributes Compactor::reduced(const QXmlStreamAttributes& attributes,
                              const QHash<QString, QString>& inherited,
                              QHash<QString, QString>* mine) {
    Attributes kept;
    *mine = inherited;
    for (const QXmlStreamAttribute& a : attributes) {
        const QString name = a.qualifiedName().toString();
        const QString value = xmlSafeText(a.value().toString());
        if (name == QLatin1String("transform") && isIdentity(value))
            continue;
        // The initial value, which nothing inherits.
        if (name == QLatin1String("vector-effect") && value == QLatin1String("none"))
            continue;
        if (isInherited(name)) {
            if (inherited.value(name) == value)
                continue;
            mine->insert(name, value);
        }
        kept.append({name, value});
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
    const QHash<QString, QString> inherited =
        m_frames.isEmpty() ? inheritedDefaults() : m_frames.back().inherited;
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
    QString safe = text;
    for (qsizetype i = 0; i < safe.size(); ++i) {
        const char16_t c = safe[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < safe.size() && safe[i + 1].isLowSurrogate()) {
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
