// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a text's encoding by its byte-order mark, or by where its NUL
// bytes fall when it has none.
#include "practice/core/textdecode.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <array>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::PracticeOptions", text);
}

// Without a byte-order mark, text in UTF-16 or UTF-32 shows itself by its
// NUL bytes: mostly ASCII, each character leaves its zero bytes at the
// same places in every unit. UTF-8 text holds no NUL at all.
QString unmarkedWideEncoding(const QByteArray& bytes) {
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4096);
    std::array<qsizetype, 4> zeros{};
    qsizetype total = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] == '\0') {
            ++zeros[size_t(i % 4)];
            ++total;
        }
    }
    if (total == 0)
        return QString();
    const qsizetype quarter = n / 4;
    const auto mostly = [&](qsizetype count) { return count * 10 >= quarter * 9; };
    if (mostly(zeros[1]) && mostly(zeros[2]) && mostly(zeros[3]))
        return QStringLiteral("UTF-32LE");
    if (mostly(zeros[0]) && mostly(zeros[1]) && mostly(zeros[2]))
        return QStringLiteral("UTF-32BE");
    if (mostly(zeros[1]) && mostly(zeros[3]))
        return QStringLiteral("UTF-16LE");
    if (mostly(zeros[0]) && mostly(zeros[2]))
        return QStringLiteral("UTF-16BE");
    return QStringLiteral("binary");
}

} // namespace

std::optional<QString> decodeText(const QByteArray& bytes, QString* error) {
    struct Mark {
        const char* bytes;
        qsizetype size;
        QStringConverter::Encoding encoding;
    };
    // UTF-32's marks first: UTF-16LE's is the start of UTF-32LE's.
    static const Mark marks[] = {
        {"\xFF\xFE\x00\x00", 4, QStringConverter::Utf32LE},
        {"\x00\x00\xFE\xFF", 4, QStringConverter::Utf32BE},
        {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},
        {"\xFF\xFE", 2, QStringConverter::Utf16LE},
        {"\xFE\xFF", 2, QStringConverter::Utf16BE},
    };
    for (const Mark& m : marks) {
        if (bytes.startsWith(QByteArrayView(m.bytes, m.size))) {
            QStringDecoder decode(m.encoding, QStringDecoder::Flag::Default);
            return QString(decode(QByteArrayView(bytes).sliced(m.size)));
        }
    }
    const QString wide = unmarkedWideEncoding(bytes);
    if (wide == QLatin1String("binary")) {
        *error = tr("it holds NUL bytes, so it is no text");
        return std::nullopt;
    }
    if (!wide.isEmpty()) {
        *error = tr("it looks like %1 without a byte-order mark; save it as UTF-8, or with a "
                    "byte-order mark")
                     .arg(wide);
        return std::nullopt;
    }
    QStringDecoder decode(QStringDecoder::Utf8);
    return QString(decode(bytes));
}

QStringList withoutLongWords(const QStringList& words, int* skipped) {
    QStringList kept;
    *skipped = 0;
    for (const QString& word : words) {
        // Counted in characters, a surrogate pair being one; a word past
        // twice the bound in UTF-16 units is too long whatever it holds.
        qsizetype characters = 0;
        if (word.size() <= 2 * kMaxWordCharacters) {
            for (qsizetype i = 0; i < word.size(); ++i)
                characters += word[i].isLowSurrogate() ? 0 : 1;
        }
        if (word.size() > 2 * kMaxWordCharacters || characters > kMaxWordCharacters)
            ++*skipped;
        else
            kept.append(word);
    }
    return kept;
}

} // namespace chordmap
