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
        for (;;) {
            while (m_pos < m_json.size() && isJsonSpace(m_json[m_pos]))
                ++m_pos;
            if (m_pos >= m_json.size() || m_expect == Expect::Nothing)
                return std::nullopt; // the rest is for Qt's parser to judge
            switch (next(m_json[m_pos])) {
            case Step::Go:
                break;
            case Step::Done:
                return std::nullopt;
            case Step::Failed:
                return m_problem;
            }
        }
    }

private:
    enum class Expect { Value, ValueOrEnd, Key, KeyOrEnd, Colon, CommaOrEnd, Nothing };
    // What one step of the scan found: go on; stop and leave the rest to
    // Qt's parser; or stop at the problem in m_problem (none: Qt's too).
    enum class Step { Go, Done, Failed };

    Step next(char c) {
        switch (m_expect) {
        case Expect::ValueOrEnd:
            if (c == ']')
                return closeFrame();
            [[fallthrough]];
        case Expect::Value:
            return value(c);
        case Expect::KeyOrEnd:
            if (c == '}')
                return closeFrame();
            [[fallthrough]];
        case Expect::Key:
            return key(c);
        case Expect::Colon:
            if (c != ':')
                return Step::Done;
            ++m_pos;
            m_expect = Expect::Value;
            return Step::Go;
        case Expect::CommaOrEnd:
            return commaOrEnd(c);
        case Expect::Nothing:
            break;
        }
        return Step::Done;
    }

    void afterValue() { m_expect = m_stack.isEmpty() ? Expect::Nothing : Expect::CommaOrEnd; }

    Step closeFrame() {
        ++m_pos;
        m_stack.removeLast();
        afterValue();
        return Step::Go;
    }

    Step failWith(const QString& message) {
        m_problem = fail(message);
        return Step::Failed;
    }

    Step value(char c) {
        if (++m_values > kMaxJsonValues)
            return failWith(QCoreApplication::translate("chordmap::Import",
                                                        "more than %1 JSON values; a table has "
                                                        "fewer than a thousand")
                                .arg(kMaxJsonValues));
        if (!m_stack.isEmpty() && !m_stack.last().object)
            ++m_stack.last().count;
        if (c == '{' || c == '[') {
            ++m_pos;
            m_stack.append(Frame{c == '{', 0, {}, {}, -1});
            m_expect = c == '{' ? Expect::KeyOrEnd : Expect::ValueOrEnd;
            return Step::Go;
        }
        if (c == '"') {
            if (!readString(nullptr))
                return Step::Failed;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_json.size() && isScalarByte(m_json[m_pos]))
                ++m_pos;
            if (m_pos == start)
                return Step::Done;
            noteSlotNumber(m_json.sliced(start, m_pos - start));
        }
        afterValue();
        return Step::Go;
    }

    Step key(char c) {
        if (c != '"')
            return Step::Done;
        QString key;
        Frame& frame = m_stack.last();
        frame.key.clear();
        ++frame.count;
        if (!readString(&key))
            return Step::Failed;
        frame.key = key;
        if (frame.keys.contains(key))
            return failWith(QCoreApplication::translate(
                "chordmap::Import", "given twice; each field may be given once"));
        frame.keys.insert(key);
        m_expect = Expect::Colon;
        return Step::Go;
    }

    Step commaOrEnd(char c) {
        if (c == ',') {
            ++m_pos;
            m_expect = m_stack.last().object ? Expect::Key : Expect::Value;
            return Step::Go;
        }
        if (c == (m_stack.last().object ? '}' : ']'))
            return closeFrame();
        return Step::Done;
    }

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
    Expect m_expect = Expect::Value;
    int m_values = 0;
    QList<Frame> m_stack;
    std::optional<QString> m_problem;
};

} // namespace

std::optional<QString> strictJsonProblem(QByteArrayView json) {
    return Scanner(json).run();
}

} // namespace chordmap
