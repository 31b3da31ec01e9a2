// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bounded C preprocessor for keymap sources (ZMK's devicetree, QMK's
// keymap.c): tokens, #include inside the input's folder, #define and
// conditionals, with limits on depth and size so that no input can make it
// hang or grow without end.
#pragma once

#include "tabletool/import/keymap.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace chordmap {

struct CToken {
    enum Kind { Identifier, Number, String, Char, Punct };
    Kind kind = Punct;
    QString text;            // a string keeps its quotes, undone by stringValue()
    bool spaceBefore = true; // whitespace or a line start comes before it
    bool lineStart = false;  // the first token of a logical line
    int line = 0;
    int file = 0; // index into PreprocessedSource::files
    bool is(const char* punct) const { return kind == Punct && text == QLatin1String(punct); }
    bool isWord(const char* word) const {
        return kind == Identifier && text == QLatin1String(word);
    }
    // The text of a string token without quotes, escapes undone.
    QString stringValue() const;
};

struct PreprocessLimits {
    int macroDepth = 64;          // a #define chain deeper than this is refused
    qsizetype tokens = 2'000'000; // tokens after expansion, all files together
    int includeDepth = 16;
    int files = 64;
};

struct PreprocessedSource {
    QList<CToken> tokens;
    QStringList files; // as messages name them; 0 is the input
    QList<ImportFinding> findings;
    QStringList includesLeftAlone; // names of #includes not read, as written

    SourceSite site(const CToken& token) const { return {files.value(token.file), token.line}; }
};

// Splits `text` into tokens; comments are dropped. Problems (an unterminated
// comment or string) are added to `findings` with their line.
QList<CToken> tokenizeC(const QString& text, int file, const QString& fileName,
                        QList<ImportFinding>* findings);

// Tokenizes and preprocesses the source: includes that lie inside the
// input's folder are read through `source.readInclude`, others are named in
// a finding and left alone; macros are expanded.
PreprocessedSource preprocess(const KeymapSource& source,
                              const PreprocessLimits& limits = PreprocessLimits());

} // namespace chordmap
