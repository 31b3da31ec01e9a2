// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A strict scan of a JSON table for repeated keys, raw controls and too many values.
#include "tabletool/jsonscan.h"

#include "tabletool/escaping.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <algorithm>

namespace chordmap {

namespace {

// One open object or array.
struct Frame {
    bool object = false;
    qsizetype count = 0; // members or elements begun so far
    QString key;         // an object's member being read
    QSet<QString> keys;  // an object's keys so far
    int slot = -1;       // a slot object's "slot", once read
};

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The bytes of a number or of true, false and null.
bool isScalarByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' ||
           c == '-' || c == '.';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Scanner {
public:
    explicit Scanner(QByteArrayView json) : m_json(json) {}

    std::optional<QString> run() {
        enum class Expect { Value, ValueOrEnd, Key, KeyOrEnd, Colon, CommaOrEnd, Nothing };
        Expect expect = Expect::Value;
        const auto afterValue = [&] {
            expect = m_stack.isEmpty() ? Expect::Nothing : Expect::CommaOrEnd;
        };
        for (;;) {
            while (m_pos < m_json.size() && isJsonSpace(m_json[m_pos]))
                ++m_pos;
            if (m_pos >= m_json.size() || expect == Expect::Nothing)
                return std::nullopt; // the rest is for Qt's parser to judge
            const char c = m_json[m_pos];
            switch (expect) {
            case Expect::ValueOrEnd:
                if (c == ']') {
                    ++m_pos;
                    m_stack.removeLast();
                    afterValue();
                    break;
                }
                [[fallthrough]];
            case Expect::Value: {
                if (++m_values > kMaxJsonValues)
                    return fail(QCoreApplication::translate(
                                    "chordmap::Import",
                                    "more than %1 JSON values; a table has fewer than "
                                    "a thousand")
                                    .arg(kMaxJsonValues));
                if (!m_stack.isEmpty() && !m_stack.last().object)
                    ++m_stack.last().count;
                if (c == '{' || c == '[') {
                    ++m_pos;
                    m_stack.append(Frame{c == '{', 0, {}, {}, -1});
                    expect = c == '{' ? Expect::KeyOrEnd : Expect::ValueOrEnd;
                    break;
                }
                if (c == '"') {
                    if (!readString(nullptr))
                        return m_problem;
                } else {
                    const qsizetype start = m_pos;
                    while (m_pos < m_json.size() && isScalarByte(m_json[m_pos]))
                        ++m_pos;
                    if (m_pos == start)
                        return std::nullopt;
                    noteSlotNumber(m_json.sliced(start, m_pos - start));
                }
                afterValue();
                break;
            }
            case Expect::KeyOrEnd:
                if (c == '}') {
                    ++m_pos;
                    m_stack.removeLast();
                    afterValue();
                    break;
                }
                [[fallthrough]];
            case Expect::Key: {
                if (c != '"')
                    return std::nullopt;
                QString key;
                Frame& frame = m_stack.last();
                frame.key.clear();
                ++frame.count;
                if (!readString(&key))
                    return m_problem;
                frame.key = key;
                if (frame.keys.contains(key))
                    return fail(QCoreApplication::translate(
                        "chordmap::Import", "given twice; each field may be given once"));
                frame.keys.insert(key);
                expect = Expect::Colon;
                break;
            }
            case Expect::Colon:
                if (c != ':')
                    return std::nullopt;
                ++m_pos;
                expect = Expect::Value;
                break;
            case Expect::CommaOrEnd:
                if (c == ',') {
                    ++m_pos;
                    expect = m_stack.last().object ? Expect::Key : Expect::Value;
                } else if (c == (m_stack.last().object ? '}' : ']')) {
                    ++m_pos;
                    m_stack.removeLast();
                    afterValue();
                } else {
                    return std::nullopt;
                }
                break;
            case Expect::Nothing:
                return std::nullopt;
            }
        }
    }

private:
    // Reads the string at m_pos; decodes it into `text` when given (keys).
    // False on a raw control character, with m_problem set, and also on a
    // string Qt's parser will refuse, with m_problem empty.
    bool readString(QString* text) {
        ++m_pos; // the opening quote
        while (m_pos < m_json.size()) {
            const uchar c = uchar(m_json[m_pos]);
            if (c == '"') {
                ++m_pos;
                return true;
            }
            if (c < 0x20) {
                if (text) // the key as far as it goes names the field
                    m_stack.last().key = *text;
                const QString code = QStringLiteral("%1").arg(c, 4, 16, QLatin1Char('0'));
                m_problem =
                    fail(QCoreApplication::translate(
                             "chordmap::Import", "a raw control character U+%1 in a string; JSON "
                                                 "writes it escaped, as \\u%2")
                             .arg(code.toUpper(), code));
                return false;
            }
            if (c != '\\') {
                if (text)
                    text->append(QString::fromUtf8(m_json.sliced(m_pos, utf8Length(c))));
                m_pos += text ? utf8Length(c) : 1;
                continue;
            }
            if (m_pos + 1 >= m_json.size())
                return false;
            const char escaped = m_json[m_pos + 1];
            m_pos += 2;
            if (escaped != 'u') {
                if (text) {
                    static const QByteArrayView from = "\"\\/bfnrt";
                    static const char16_t to[] = u"\"\\/\b\f\n\r\t";
                    const qsizetype which = from.indexOf(escaped);
                    if (which < 0)
                        return false;
                    text->append(QChar(to[which]));
                }
                continue;
            }
            if (m_pos + 4 > m_json.size())
                return false;
            int unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexValue(m_json[m_pos + i]);
                if (digit < 0)
                    return false;
                unit = unit * 16 + digit;
            }
            m_pos += 4;
            if (text)
                text->append(QChar(char16_t(unit))); // pairs join up in the string
        }
        return false;
    }

    // The bytes of the UTF-8 sequence that starts with `lead`, cut at the
    // end of the input; an invalid one counts as one byte.
    qsizetype utf8Length(uchar lead) const {
        const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return std::min(length, m_json.size() - m_pos);
    }

    // A slot object's number, so that later messages can name the slot.
    void noteSlotNumber(QByteArrayView scalar) {
        if (!inSlotObject(m_stack.size() - 1) || m_stack.last().key != u"slot")
            return;
        bool ok = false;
        const int slot = QByteArray(scalar.data(), scalar.size()).toInt(&ok);
        if (ok && slot >= 0 && slot <= 31)
            m_stack.last().slot = slot;
    }

    // True when frame `depth` is an entry of the top level's "slots".
    bool inSlotObject(qsizetype depth) const {
        return depth == 2 && m_stack[0].object && m_stack[0].key == u"slots" &&
               !m_stack[1].object && m_stack[2].object;
    }

    // "slot 3, field names.0: `message`", "field format: `message`".
    std::optional<QString> fail(const QString& message) const {
        QString place;
        qsizetype from = 0;
        if (m_stack.size() > 2 && inSlotObject(2)) {
            const Frame& entry = m_stack[2];
            place = entry.slot >= 0 ? QStringLiteral("slot %1").arg(entry.slot)
                                    : QStringLiteral("slots[%1]").arg(m_stack[1].count - 1);
            from = 2;
        }
        QString field;
        for (qsizetype i = from; i < m_stack.size(); ++i) {
            const Frame& frame = m_stack[i];
            if (!frame.object)
                field += QStringLiteral("[%1]").arg(frame.count - 1);
            else if (frame.count > 0)
                field += (field.isEmpty() ? QString() : QStringLiteral(".")) + cutText(frame.key);
        }
        if (!field.isEmpty())
            place += (place.isEmpty() ? QString() : QStringLiteral(", ")) +
                     QStringLiteral("field ") + cutText(field);
        if (place.isEmpty())
            place = QCoreApplication::translate("chordmap::Import", "top level");
        return place + QStringLiteral(": ") + message;
    }

    QByteArrayView m_json;
    qsizetype m_pos = 0;
    int m_values = 0;
    QList<Frame> m_stack;
    std::optional<QString> m_problem;
};

} // namespace

std::optional<QString> strictJsonProblem(QByteArrayView json) {
    return Scanner(json).run();
}

} // namespace chordmap
