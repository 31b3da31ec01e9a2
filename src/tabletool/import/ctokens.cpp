// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tokenizer of keymap sources and the bounded preprocessor on top of it.
#include "tabletool/import/ctokens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::Import", text);
}

bool isIdentStart(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}
bool isIdentChar(QChar c) {
    return isIdentStart(c) || (c >= u'0' && c <= u'9');
}

constexpr const char* kLongPuncts[] = {
    "...", "##", "&&", "||", "==", "!=", "<=", ">=", "<<", ">>", "->"};

} // namespace

QString CToken::stringValue() const {
    QString value;
    const qsizetype end = text.size() - (text.endsWith(u'"') && text.size() > 1 ? 1 : 0);
    for (qsizetype i = 1; i < end; ++i) {
        if (text[i] == u'\\' && i + 1 < end) {
            ++i;
            const QChar c = text[i];
            value += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
        } else {
            value += text[i];
        }
    }
    return value;
}

QList<CToken> tokenizeC(const QString& text, int file, const QString& fileName,
                        QList<ImportFinding>* findings) {
    QList<CToken> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    bool lineStart = true;
    bool space = true;
    const auto add = [&](CToken::Kind kind, qsizetype from, qsizetype to, int at) {
        CToken t;
        t.kind = kind;
        t.text = text.mid(from, to - from);
        t.spaceBefore = space;
        t.lineStart = lineStart;
        t.line = at;
        t.file = file;
        tokens.append(std::move(t));
        space = false;
        lineStart = false;
    };
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < n && text[i + 1] == u'\n') { // a spliced line
            i += 2;
            ++line;
            space = true;
            continue;
        }
        if (c == u'\\' && i + 2 < n && text[i + 1] == u'\r' && text[i + 2] == u'\n') {
            i += 3;
            ++line;
            space = true;
            continue;
        }
        if (c == u'\n') {
            ++i;
            ++line;
            lineStart = true;
            space = true;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            space = true;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'/') {
            while (i < n && text[i] != u'\n')
                ++i;
            space = true;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const int start = line;
            i += 2;
            bool closed = false;
            while (i < n) {
                if (text[i] == u'*' && i + 1 < n && text[i + 1] == u'/') {
                    i += 2;
                    closed = true;
                    break;
                }
                if (text[i] == u'\n')
                    ++line;
                ++i;
            }
            if (!closed) {
                findings->append({{fileName, start},
                                  tr("a comment opened here is never closed; the rest of the "
                                     "file is not read")});
                return tokens;
            }
            space = true;
            continue;
        }
        const qsizetype from = i;
        if (c == u'"' || c == u'\'') {
            ++i;
            bool closed = false;
            while (i < n && text[i] != u'\n') {
                if (text[i] == u'\\' && i + 1 < n && text[i + 1] != u'\n') {
                    i += 2;
                    continue;
                }
                if (text[i] == c) {
                    ++i;
                    closed = true;
                    break;
                }
                ++i;
            }
            if (!closed)
                findings->append({{fileName, line},
                                  c == u'"' ? tr("a string is not closed on its line")
                                            : tr("a character constant is not closed on its "
                                                 "line")});
            add(c == u'"' ? CToken::String : CToken::Char, from, i, line);
            continue;
        }
        if (isIdentStart(c)) {
            while (i < n && isIdentChar(text[i]))
                ++i;
            add(CToken::Identifier, from, i, line);
            continue;
        }
        if (c >= u'0' && c <= u'9') {
            while (i < n && (isIdentChar(text[i]) || text[i] == u'.'))
                ++i;
            add(CToken::Number, from, i, line);
            continue;
        }
        qsizetype length = 1;
        for (const char* p : kLongPuncts) {
            const QLatin1String punct(p);
            if (QStringView(text).mid(i).startsWith(punct)) {
                length = punct.size();
                break;
            }
        }
        // A character outside the BMP is one token, not two halves.
        if (c.isHighSurrogate() && i + 1 < n)
            length = 2;
        i += length;
        add(CToken::Punct, from, i, line);
    }
    return tokens;
}

namespace {

struct Macro {
    bool functionLike = false;
    bool variadic = false;
    QStringList params;
    QList<CToken> body;
};

class Preprocessor {
public:
    Preprocessor(const KeymapSource& source, const PreprocessLimits& limits)
        : m_source(source), m_limits(limits) {
        m_out.files << source.file;
        if (!source.path.isEmpty())
            m_folder = QFileInfo(QFileInfo(source.path).absolutePath()).canonicalFilePath();
    }

    PreprocessedSource run() {
        const QString canonical =
            m_source.path.isEmpty() ? QString() : QFileInfo(m_source.path).canonicalFilePath();
        processFile(0, QString::fromUtf8(m_source.bytes), canonical, 0);
        return std::move(m_out);
    }

private:
    struct Conditional {
        bool parentActive = true;
        bool active = true;
        bool taken = false;
        int line = 0;
    };

    void finding(int file, int line, const QString& message) {
        if (m_out.findings.size() < 1000)
            m_out.findings.append({{m_out.files.value(file), line}, message});
    }

    // Every token that a macro's expansion makes counts (the input's own
    // tokens are bounded by the file size), so that no #define can make the
    // preprocessor work longer than the limit allows.
    bool overBudget() const { return m_work > m_limits.tokens; }

    void processFile(int file, const QString& text, const QString& canonical, int depth) {
        if (!canonical.isEmpty())
            m_includeStack.append(canonical);
        const QList<CToken> tokens = tokenizeC(text, file, m_out.files[file], &m_out.findings);
        QList<Conditional> conditionals;
        const auto active = [&] { return conditionals.isEmpty() || conditionals.last().active; };
        QList<CToken> run;
        qsizetype i = 0;
        while (i < tokens.size() && !m_stopped) {
            if (tokens[i].lineStart && tokens[i].is("#")) {
                qsizetype end = i + 1;
                while (end < tokens.size() && !tokens[end].lineStart)
                    ++end;
                const QList<CToken> directive = tokens.mid(i + 1, end - i - 1);
                const int line = tokens[i].line;
                i = end;
                if (isDirective(directive)) {
                    if (!run.isEmpty()) {
                        expandInto(run);
                        run.clear();
                    }
                    handleDirective(directive, file, line, depth, &conditionals, active());
                } else if (active()) {
                    // Devicetree's own "#binding-cells" and the like: the
                    // preprocessor of a ZMK build passes such lines on.
                    run.append(tokens[i - directive.size() - 1]);
                    run.append(directive);
                }
                continue;
            }
            if (active())
                run.append(tokens[i]);
            ++i;
        }
        if (!run.isEmpty())
            expandInto(run);
        for (const Conditional& c : conditionals)
            finding(file, c.line, tr("this #if has no #endif"));
        if (!canonical.isEmpty())
            m_includeStack.removeLast();
    }

    static bool isDirective(const QList<CToken>& d) {
        static const QStringList words = {
            QStringLiteral("ifdef"),  QStringLiteral("ifndef"), QStringLiteral("if"),
            QStringLiteral("elif"),   QStringLiteral("else"),   QStringLiteral("endif"),
            QStringLiteral("define"), QStringLiteral("undef"),  QStringLiteral("include"),
            QStringLiteral("pragma"), QStringLiteral("error"),  QStringLiteral("warning"),
            QStringLiteral("line")};
        // A lone "#" is the null directive.
        return d.isEmpty() || words.contains(d[0].text);
    }

    void handleDirective(const QList<CToken>& d, int file, int line, int depth,
                         QList<Conditional>* conditionals, bool active) {
        if (d.isEmpty())
            return;
        const QString word = d[0].text;
        if (word == QLatin1String("ifdef") || word == QLatin1String("ifndef")) {
            const bool defined = d.size() > 1 && m_macros.contains(d[1].text);
            const bool on = active && (word == QLatin1String("ifdef") ? defined : !defined);
            conditionals->append({active, on, on, line});
            return;
        }
        if (word == QLatin1String("if")) {
            const bool on = active && evaluate(d.mid(1), file, line);
            conditionals->append({active, on, on, line});
            return;
        }
        if (word == QLatin1String("elif") || word == QLatin1String("else")) {
            if (conditionals->isEmpty()) {
                finding(file, line, tr("#%1 without #if").arg(word));
                return;
            }
            Conditional& c = conditionals->last();
            bool on = false;
            if (c.parentActive && !c.taken)
                on = word == QLatin1String("else") || evaluate(d.mid(1), file, line);
            c.active = on;
            c.taken = c.taken || on;
            return;
        }
        if (word == QLatin1String("endif")) {
            if (conditionals->isEmpty())
                finding(file, line, tr("#endif without #if"));
            else
                conditionals->removeLast();
            return;
        }
        if (!active)
            return;
        if (word == QLatin1String("define"))
            define(d, file, line);
        else if (word == QLatin1String("undef") && d.size() > 1)
            m_macros.remove(d[1].text);
        else if (word == QLatin1String("include"))
            include(d, file, line, depth);
    }

    void define(const QList<CToken>& d, int file, int line) {
        if (d.size() < 2 || d[1].kind != CToken::Identifier) {
            finding(file, line, tr("#define without a name"));
            return;
        }
        Macro macro;
        qsizetype i = 2;
        if (i < d.size() && d[i].is("(") && !d[i].spaceBefore) {
            macro.functionLike = true;
            ++i;
            while (i < d.size() && !d[i].is(")")) {
                if (d[i].kind == CToken::Identifier)
                    macro.params << d[i].text;
                else if (d[i].is("..."))
                    macro.variadic = true;
                ++i;
            }
            if (i >= d.size()) {
                finding(file, line,
                        tr("the parameters of #define %1 are not closed").arg(d[1].text));
                return;
            }
            ++i;
        }
        macro.body = d.mid(i);
        m_macros.insert(d[1].text, macro);
    }

    void include(const QList<CToken>& d, int file, int line, int depth) {
        QString name;
        bool quoted = false;
        if (d.size() > 1 && d[1].kind == CToken::String) {
            name = d[1].stringValue();
            quoted = true;
        } else if (d.size() > 1 && d[1].is("<")) {
            for (qsizetype i = 2; i < d.size() && !d[i].is(">"); ++i)
                name += d[i].text;
        } else {
            // A macro such as QMK_KEYBOARD_H: the board's own header.
            m_out.includesLeftAlone << (d.size() > 1 ? d[1].text : QString());
            return;
        }
        if (!quoted) {
            // Firmware headers (behaviors.dtsi, dt-bindings/zmk/keys.h,
            // QMK's headers): their names are what the readers know.
            m_out.includesLeftAlone << name;
            return;
        }
        const auto leave = [&](const QString& why) {
            m_out.includesLeftAlone << name;
            finding(file, line, why);
        };
        if (!m_source.readInclude || m_folder.isEmpty()) {
            leave(tr("#include \"%1\" is not read: the input has no folder to read it from")
                      .arg(name));
            return;
        }
        const QString base = file == 0 ? m_folder : QFileInfo(m_paths.value(file)).absolutePath();
        const QString joined = QDir::cleanPath(QDir(base).absoluteFilePath(name));
        // A file outside the folder is never even looked at.
        if (!joined.startsWith(m_folder + u'/')) {
            leave(
                tr("#include \"%1\" names a file outside the input's folder; not read").arg(name));
            return;
        }
        const QString canonical = QFileInfo(joined).canonicalFilePath();
        if (canonical.isEmpty()) {
            leave(tr("#include \"%1\": no such file beside the input; left alone").arg(name));
            return;
        }
        if (!canonical.startsWith(m_folder + u'/')) {
            leave(
                tr("#include \"%1\" names a file outside the input's folder; not read").arg(name));
            return;
        }
        if (m_includeStack.contains(canonical)) {
            leave(tr("#include \"%1\" includes a file that is already being read (an "
                     "include loop); not read again")
                      .arg(name));
            return;
        }
        if (depth + 1 > m_limits.includeDepth) {
            leave(tr("#include \"%1\" is nested more than %2 deep; not read")
                      .arg(name)
                      .arg(m_limits.includeDepth));
            return;
        }
        if (m_out.files.size() >= m_limits.files) {
            leave(
                tr("#include \"%1\": more than %2 files; not read").arg(name).arg(m_limits.files));
            return;
        }
        QString error;
        const auto bytes = m_source.readInclude(canonical, &error);
        if (!bytes) {
            leave(tr("#include \"%1\" cannot be read: %2").arg(name, error));
            return;
        }
        const int index = static_cast<int>(m_out.files.size());
        m_out.files << QDir(m_folder).relativeFilePath(canonical);
        m_paths.insert(index, canonical);
        processFile(index, QString::fromUtf8(*bytes), canonical, depth + 1);
    }

    // --- macro expansion ---------------------------------------------------

    struct Frame {
        QList<CToken> tokens;
        qsizetype pos = 0;
        QString macro;
    };

    class Expansion {
    public:
        Expansion(Preprocessor& pp, QList<CToken> input, QStringList disabled, int depth)
            : m_pp(pp), m_disabled(std::move(disabled)), m_depth(depth) {
            m_frames.append({std::move(input), 0, QString()});
        }

        void run(QList<CToken>* out) {
            CToken t;
            while (next(&t)) {
                if (m_pp.m_stopped)
                    return;
                if (t.kind != CToken::Identifier || !m_pp.m_macros.contains(t.text) ||
                    isDisabled(t.text)) {
                    out->append(t);
                    continue;
                }
                const Macro& macro = m_pp.m_macros[t.text];
                const int depth = m_depth + static_cast<int>(m_frames.size());
                if (depth > m_pp.m_limits.macroDepth) {
                    if (!m_pp.m_depthReported.contains(qMakePair(t.file, t.line))) {
                        m_pp.m_depthReported.insert(qMakePair(t.file, t.line));
                        m_pp.finding(t.file, t.line,
                                     tr("the #define chain of %1 is deeper than %2; not expanded")
                                         .arg(t.text)
                                         .arg(m_pp.m_limits.macroDepth));
                    }
                    out->append(t);
                    continue;
                }
                if (!macro.functionLike) {
                    push(t, macro.body, t.text);
                    continue;
                }
                if (!peekIsOpen()) {
                    out->append(t);
                    continue;
                }
                QList<QList<CToken>> args;
                if (!collectArguments(&args)) {
                    m_pp.finding(t.file, t.line,
                                 tr("the arguments of %1 are not closed").arg(t.text));
                    return;
                }
                push(t, substitute(macro, args, depth), t.text);
            }
        }

    private:
        bool isDisabled(const QString& name) const {
            if (m_disabled.contains(name))
                return true;
            for (const Frame& f : m_frames) {
                if (f.macro == name)
                    return true;
            }
            return false;
        }

        QStringList disabledNow() const {
            QStringList names = m_disabled;
            for (const Frame& f : m_frames) {
                if (!f.macro.isEmpty())
                    names << f.macro;
            }
            return names;
        }

        bool next(CToken* t) {
            while (!m_frames.isEmpty()) {
                Frame& top = m_frames.last();
                if (top.pos < top.tokens.size()) {
                    *t = top.tokens[top.pos++];
                    return true;
                }
                if (m_frames.size() == 1)
                    return false;
                m_frames.removeLast();
            }
            return false;
        }

        bool peekIsOpen() const {
            for (qsizetype f = m_frames.size() - 1; f >= 0; --f) {
                const Frame& frame = m_frames[f];
                if (frame.pos < frame.tokens.size())
                    return frame.tokens[frame.pos].is("(");
            }
            return false;
        }

        bool collectArguments(QList<QList<CToken>>* args) {
            CToken t;
            next(&t); // the "("
            int level = 0;
            QList<CToken> current;
            while (next(&t)) {
                if (t.is("(")) {
                    ++level;
                } else if (t.is(")")) {
                    if (level == 0) {
                        args->append(current);
                        return true;
                    }
                    --level;
                } else if (t.is(",") && level == 0) {
                    args->append(current);
                    current.clear();
                    continue;
                }
                current.append(t);
            }
            return false;
        }

        QList<CToken> expanded(const QList<CToken>& tokens, int depth) {
            QList<CToken> out;
            Expansion inner(m_pp, tokens, disabledNow(), depth);
            inner.run(&out);
            return out;
        }

        QList<CToken> substitute(const Macro& macro, const QList<QList<CToken>>& args, int depth) {
            const auto argumentOf = [&](const QString& name) -> const QList<CToken>* {
                const qsizetype index = macro.params.indexOf(name);
                if (index >= 0)
                    return index < args.size() ? &args[index] : &m_empty;
                return nullptr;
            };
            const auto variadicArgs = [&] {
                QList<CToken> joined;
                for (qsizetype a = macro.params.size(); a < args.size(); ++a) {
                    if (a > macro.params.size()) {
                        CToken comma;
                        comma.text = QStringLiteral(",");
                        joined.append(comma);
                    }
                    joined.append(args[a]);
                }
                return joined;
            };
            QList<CToken> result;
            const QList<CToken>& body = macro.body;
            for (qsizetype i = 0; i < body.size(); ++i) {
                const CToken& b = body[i];
                const bool pasteNext = i + 1 < body.size() && body[i + 1].is("##");
                const bool pastePrev = i > 0 && body[i - 1].is("##");
                if (b.is("#") && i + 1 < body.size()) {
                    const QList<CToken>* arg = argumentOf(body[i + 1].text);
                    if (arg) {
                        CToken s;
                        s.kind = CToken::String;
                        QString text;
                        for (const CToken& a : *arg)
                            text += (text.isEmpty() || !a.spaceBefore ? QString()
                                                                      : QStringLiteral(" ")) +
                                    a.text;
                        s.text = u'"' + text + u'"';
                        result.append(s);
                        ++i;
                        continue;
                    }
                }
                if (b.is("##")) {
                    if (!result.isEmpty() && i + 1 < body.size()) {
                        const CToken& n = body[i + 1];
                        QList<CToken> right;
                        if (const QList<CToken>* arg = argumentOf(n.text))
                            right = *arg;
                        else if (n.isWord("__VA_ARGS__") && macro.variadic)
                            right = variadicArgs();
                        else
                            right = {n};
                        if (!right.isEmpty()) {
                            CToken& left = result.last();
                            left.text += right[0].text;
                            if (!left.text.isEmpty() && isIdentStart(left.text[0]))
                                left.kind = CToken::Identifier;
                            result.append(right.mid(1));
                        }
                        ++i;
                    }
                    continue;
                }
                const QList<CToken>* arg = argumentOf(b.text);
                QList<CToken> variadic;
                if (!arg && b.isWord("__VA_ARGS__") && macro.variadic) {
                    variadic = variadicArgs();
                    arg = &variadic;
                }
                if (arg && b.kind == CToken::Identifier) {
                    const QList<CToken> value =
                        pasteNext || pastePrev ? *arg : expanded(*arg, depth);
                    for (qsizetype v = 0; v < value.size(); ++v) {
                        CToken copy = value[v];
                        if (v == 0)
                            copy.spaceBefore = b.spaceBefore;
                        result.append(copy);
                    }
                    continue;
                }
                result.append(b);
            }
            return result;
        }

        void push(const CToken& use, QList<CToken> body, const QString& name) {
            for (CToken& b : body) {
                b.line = use.line;
                b.file = use.file;
                b.lineStart = false;
            }
            if (!body.isEmpty())
                body[0].spaceBefore = use.spaceBefore;
            m_pp.m_work += body.size();
            if (m_pp.overBudget()) {
                m_pp.stop(use);
                return;
            }
            m_frames.append({std::move(body), 0, name});
        }

        Preprocessor& m_pp;
        QList<Frame> m_frames;
        QStringList m_disabled;
        int m_depth = 0;
        const QList<CToken> m_empty;
    };

    void stop(const CToken& at) {
        if (m_stopped)
            return;
        m_stopped = true;
        finding(at.file, at.line,
                tr("the macros make more than %1 tokens by here; the rest is not read")
                    .arg(m_limits.tokens));
    }

    void expandInto(const QList<CToken>& run) {
        QList<CToken> out;
        Expansion expansion(*this, run, QStringList(), 0);
        expansion.run(&out);
        if (!m_stopped)
            m_out.tokens.append(out);
    }

    // --- #if expressions ---------------------------------------------------

    bool evaluate(const QList<CToken>& expression, int file, int line) {
        // defined X and defined(X) first, then macros, then arithmetic.
        QList<CToken> replaced;
        for (qsizetype i = 0; i < expression.size(); ++i) {
            if (expression[i].isWord("defined")) {
                qsizetype j = i + 1;
                const bool paren = j < expression.size() && expression[j].is("(");
                if (paren)
                    ++j;
                CToken value;
                value.kind = CToken::Number;
                value.text = j < expression.size() && m_macros.contains(expression[j].text)
                                 ? QStringLiteral("1")
                                 : QStringLiteral("0");
                replaced.append(value);
                i = j + (paren ? 1 : 0);
                continue;
            }
            replaced.append(expression[i]);
        }
        QList<CToken> tokens;
        Expansion expansion(*this, replaced, QStringList(), 0);
        expansion.run(&tokens);
        qsizetype pos = 0;
        bool ok = true;
        const long long value = conditional(tokens, &pos, 0, &ok);
        if (!ok || pos != tokens.size()) {
            finding(file, line, tr("this #if is not understood; taken as false"));
            return false;
        }
        return value != 0;
    }

    static int precedence(const CToken& t) {
        static const QHash<QString, int> levels = {
            {QStringLiteral("||"), 1}, {QStringLiteral("&&"), 2}, {QStringLiteral("|"), 3},
            {QStringLiteral("^"), 4},  {QStringLiteral("&"), 5},  {QStringLiteral("=="), 6},
            {QStringLiteral("!="), 6}, {QStringLiteral("<"), 7},  {QStringLiteral(">"), 7},
            {QStringLiteral("<="), 7}, {QStringLiteral(">="), 7}, {QStringLiteral("<<"), 8},
            {QStringLiteral(">>"), 8}, {QStringLiteral("+"), 9},  {QStringLiteral("-"), 9},
            {QStringLiteral("*"), 10}, {QStringLiteral("/"), 10}, {QStringLiteral("%"), 10}};
        return t.kind == CToken::Punct ? levels.value(t.text, 0) : 0;
    }

    long long conditional(const QList<CToken>& t, qsizetype* pos, int level, bool* ok) {
        const long long condition = binary(t, pos, 1, level, ok);
        if (*ok && *pos < t.size() && t[*pos].is("?")) {
            ++*pos;
            const long long a = conditional(t, pos, level + 1, ok);
            if (*pos >= t.size() || !t[*pos].is(":")) {
                *ok = false;
                return 0;
            }
            ++*pos;
            const long long b = conditional(t, pos, level + 1, ok);
            return condition ? a : b;
        }
        return condition;
    }

    long long binary(const QList<CToken>& t, qsizetype* pos, int minimum, int level, bool* ok) {
        long long left = unary(t, pos, level, ok);
        while (*ok && *pos < t.size()) {
            const int p = precedence(t[*pos]);
            if (p == 0 || p < minimum)
                break;
            const QString op = t[*pos].text;
            ++*pos;
            const long long right = binary(t, pos, p + 1, level + 1, ok);
            if (!*ok)
                return 0;
            // Unsigned arithmetic: no overflow is undefined.
            const auto u = [](long long v) { return static_cast<unsigned long long>(v); };
            if (op == QLatin1String("||"))
                left = left || right;
            else if (op == QLatin1String("&&"))
                left = left && right;
            else if (op == QLatin1String("|"))
                left = left | right;
            else if (op == QLatin1String("^"))
                left = left ^ right;
            else if (op == QLatin1String("&"))
                left = left & right;
            else if (op == QLatin1String("=="))
                left = left == right;
            else if (op == QLatin1String("!="))
                left = left != right;
            else if (op == QLatin1String("<"))
                left = left < right;
            else if (op == QLatin1String(">"))
                left = left > right;
            else if (op == QLatin1String("<="))
                left = left <= right;
            else if (op == QLatin1String(">="))
                left = left >= right;
            else if (op == QLatin1String("<<"))
                left = static_cast<long long>(u(left) << (u(right) & 63));
            else if (op == QLatin1String(">>"))
                left = static_cast<long long>(u(left) >> (u(right) & 63));
            else if (op == QLatin1String("+"))
                left = static_cast<long long>(u(left) + u(right));
            else if (op == QLatin1String("-"))
                left = static_cast<long long>(u(left) - u(right));
            else if (op == QLatin1String("*"))
                left = static_cast<long long>(u(left) * u(right));
            else if (right == 0) {
                *ok = false;
                return 0;
            } else if (op == QLatin1String("/"))
                left = right == -1 ? static_cast<long long>(0 - u(left)) : left / right;
            else
                left = right == -1 ? 0 : left % right;
        }
        return left;
    }

    long long unary(const QList<CToken>& t, qsizetype* pos, int level, bool* ok) {
        if (level > 200 || *pos >= t.size()) {
            *ok = false;
            return 0;
        }
        const CToken& token = t[*pos];
        ++*pos;
        if (token.is("!"))
            return !unary(t, pos, level + 1, ok);
        if (token.is("-"))
            return static_cast<long long>(
                0 - static_cast<unsigned long long>(unary(t, pos, level + 1, ok)));
        if (token.is("+"))
            return unary(t, pos, level + 1, ok);
        if (token.is("~"))
            return ~unary(t, pos, level + 1, ok);
        if (token.is("(")) {
            const long long v = conditional(t, pos, level + 1, ok);
            if (*pos >= t.size() || !t[*pos].is(")")) {
                *ok = false;
                return 0;
            }
            ++*pos;
            return v;
        }
        if (token.kind == CToken::Number) {
            QString digits = token.text;
            while (digits.endsWith(u'u') || digits.endsWith(u'U') || digits.endsWith(u'l') ||
                   digits.endsWith(u'L'))
                digits.chop(1);
            bool good = false;
            const long long v = digits.toLongLong(&good, 0);
            if (!good)
                *ok = false;
            return v;
        }
        if (token.kind == CToken::Identifier)
            return 0; // an undefined name is 0, as in C
        *ok = false;
        return 0;
    }

    const KeymapSource& m_source;
    const PreprocessLimits m_limits;
    PreprocessedSource m_out;
    QString m_folder;
    QHash<int, QString> m_paths;
    QStringList m_includeStack;
    QHash<QString, Macro> m_macros;
    QSet<QPair<int, int>> m_depthReported;
    qsizetype m_work = 0;
    bool m_stopped = false;
};

} // namespace

PreprocessedSource preprocess(const KeymapSource& source, const PreprocessLimits& limits) {
    Preprocessor preprocessor(source, limits);
    return preprocessor.run();
}

} // namespace chordmap
