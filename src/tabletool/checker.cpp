// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Checker: every finding of check, from the file's bytes and its table.
#include "tabletool/checker.h"

#include "table/keytable.h"
#include "table/patternlist.h"
#include "table/slotuse.h"
#include "table/testaction.h"
#include "table/textformat.h"
#include "table/typedletters.h"
#include "tabletool/chordkeys.h"
#include "tabletool/escaping.h"
#include "tabletool/filelayout.h"
#include "tabletool/namesuggest.h"

#include <QCoreApplication>
#include <algorithm>

namespace chordmap {

namespace {

const QString kDuplicateChord = QStringLiteral("duplicate-chord");
const QString kNoChord = QStringLiteral("no-chord");
const QString kBadPattern = QStringLiteral("bad-pattern");
const QString kUntypableName = QStringLiteral("untypable-name");
const QString kMissingMarker = QStringLiteral("missing-marker");
const QString kShortTable = QStringLiteral("short-table");
const QString kChangesOnSave = QStringLiteral("changes-on-save");
const QString kNotOnPad = QStringLiteral("not-on-pad");
const QString kUnknownSpecialName = QStringLiteral("unknown-special-name");
const QString kExtraFields = QStringLiteral("extra-fields");
const QString kSpreadsheetFormula = QStringLiteral("spreadsheet-formula");
const QString kPadAndTestDiffer = QStringLiteral("pad-and-test-differ");

// The words of the findings, for translators.
QString checkText(const char* text) {
    return QCoreApplication::translate("chordmap::Check", text);
}

QString quoted(const QString& text) {
    return quotedText(text);
}

QString slotRange(int first, int last) {
    return first == last ? QStringLiteral("slot %1").arg(first)
                         : QStringLiteral("slots %1 to %2").arg(first).arg(last);
}

QString lineRange(int first, int last) {
    return first == last ? QStringLiteral("line %1").arg(first)
                         : QStringLiteral("lines %1 to %2").arg(first).arg(last);
}

QList<int> numbersFrom(int first, int last) {
    QList<int> numbers;
    numbers.reserve(std::max(0, last - first + 1));
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// "keys 0+5", or "key 3" for a chord of one key.
QString keysOf(const QString& chord) {
    const QList<int> keys = chordKeys(chord).value_or(QList<int>());
    return (keys.size() == 1 ? QStringLiteral("key ") : QStringLiteral("keys ")) + keysText(keys);
}

bool hasAnyName(const ChordTable& table, int slot) {
    for (int row = 0; row < kNameRows; ++row) {
        if (!table.name(slot, row).isEmpty())
            return true;
    }
    return false;
}

class Checker {
public:
    explicit Checker(const QByteArray& bytes)
        : m_layout(layoutOf(bytes)), m_table(readTable(bytes)) {}

    QList<Finding> run() {
        checkEncoding();
        checkSections();
        checkPatternLines();
        checkNameLines();
        reportLineChanges();
        for (int slot = 0; slot < kSlotCount; ++slot) {
            checkSlot(slot);
            checkFormulas(slot);
        }
        checkPadAgainstTest();
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        // A finding that gathers many lines lists the first ones only.
        for (Finding& f : m_findings) {
            if (f.lines.size() > kListedLines) {
                f.moreLines += f.lines.size() - kListedLines;
                f.lines.resize(kListedLines);
            }
        }
        return m_findings;
    }

private:
    void add(const QString& kind, Severity severity, QList<int> slotNumbers, QList<int> lines,
             int line, const QString& message) {
        m_findings.append(
            {kind, severity, std::move(slotNumbers), std::move(lines), line, message});
    }

    // A warning about the lines `first` to `last`, which may be millions:
    // the first of them are listed, the rest counted.
    void addLineRange(const QString& kind, int first, int last, const QString& message) {
        const int listed = std::min(last, first + kListedLines - 1);
        add(kind, Severity::Warning, {}, numbersFrom(first, listed), first, message);
        m_findings.last().moreLines = qint64(last) - listed;
    }

    // Where a slot's finding points: its pattern line, else its name line.
    int lineOfSlot(int slot) const {
        if (const int line = m_layout.patternLineOf(slot))
            return line;
        if (const int line = m_layout.nameLineOf(slot))
            return line;
        return m_layout.lastLineOrFirst();
    }
    QList<int> patternLines(int slot) const {
        const int line = m_layout.patternLineOf(slot);
        return line ? QList<int>{line} : QList<int>();
    }

    void checkEncoding() {
        if (!m_layout.byteOrderMark)
            return;
        QString message = QCoreApplication::translate(
            "chordmap::Check", "the file starts with a byte-order mark; Save drops it");
        if (m_layout.encoding != QLatin1String("UTF-8"))
            message =
                QCoreApplication::translate(
                    "chordmap::Check", "the file is %1 text with a byte-order mark; Save writes "
                                       "UTF-8 without one")
                    .arg(m_layout.encoding);
        add(kChangesOnSave, Severity::Warning, {}, {1}, 1, message);
    }

    void checkSections() {
        const int patternCount = m_layout.patternLineCount;
        if (patternCount < kSlotCount) {
            const int where =
                m_layout.hasMarker() ? m_layout.markerLine : m_layout.lastLineOrFirst();
            add(kShortTable, Severity::Warning, numbersFrom(patternCount, kLastSlot), {}, where,
                QCoreApplication::translate(
                    "chordmap::Check",
                    "the file has %1 pattern line%2 of 32; Load gives %3 the chord of "
                    "no key")
                    .arg(patternCount)
                    .arg(patternCount == 1 ? "" : "s")
                    .arg(slotRange(patternCount, kLastSlot)));
        }
        if (!m_layout.hasMarker()) {
            add(kMissingMarker, Severity::Warning, {}, {}, m_layout.lastLineOrFirst(),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "there is no %1 line, so every line is read as a chord and Load "
                    "keeps the names the window already had")
                    .arg(kCharMarker));
        }
        if (patternCount > kSlotCount) {
            const int first = kSlotCount + 1;
            addLineRange(kChangesOnSave, first, patternCount,
                         QCoreApplication::translate(
                             "chordmap::Check",
                             "Save drops %1, the chords of %2: the window has slots 0 "
                             "to 31 only")
                             .arg(lineRange(first, patternCount))
                             .arg(slotRange(kSlotCount, patternCount - 1)));
        }
        if (const int first = m_layout.firstLineAfterNames()) {
            const int last = m_layout.lineCount;
            addLineRange(
                kChangesOnSave, first, last,
                (first == last
                     ? checkText(QT_TRANSLATE_NOOP(
                           "chordmap::Check", "Save drops %1 after the name line of slot 31; Load "
                                              "never reads it"))
                     : checkText(QT_TRANSLATE_NOOP(
                           "chordmap::Check", "Save drops %1 after the name line of slot 31; Load "
                                              "never reads them")))
                    .arg(lineRange(first, last)));
        }
        if (m_layout.hasMarker() && m_layout.names.size() < kSlotCount) {
            const int first = static_cast<int>(m_layout.names.size());
            add(kChangesOnSave, Severity::Warning, numbersFrom(first, kLastSlot), {},
                m_layout.lastLineOrFirst(),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "the file ends before the name line of %1; the window shows no "
                    "names there and Save writes empty name lines")
                    .arg(first == kLastSlot ? QStringLiteral("slot 31")
                                            : QStringLiteral("slots %1 to 31").arg(first)));
        }
    }

    // What Save does to the end and the bytes of a line it writes back.
    // These are the changes that can hit a whole file at once.
    enum class ByteChange { InvalidUtf8, CrLfEnd, CrEnd, MissingEnd };

    static QList<ByteChange> byteChanges(const FileLine& line) {
        QList<ByteChange> changes;
        if (line.invalidUtf8)
            changes << ByteChange::InvalidUtf8;
        switch (line.end) {
        case LineEnd::CrLf:
            changes << ByteChange::CrLfEnd;
            break;
        case LineEnd::Cr:
            changes << ByteChange::CrEnd;
            break;
        case LineEnd::None:
            changes << ByteChange::MissingEnd;
            break;
        case LineEnd::Lf:
            break;
        }
        return changes;
    }

    static QString oneLineWords(ByteChange change) {
        switch (change) {
        case ByteChange::InvalidUtf8:
            return QCoreApplication::translate(
                "chordmap::Check", "bytes that are not UTF-8 become the replacement character "
                                   "U+FFFD");
        case ByteChange::CrLfEnd:
            return QCoreApplication::translate("chordmap::Check", "its CR LF line end becomes LF");
        case ByteChange::CrEnd:
            return QCoreApplication::translate("chordmap::Check", "its CR line end becomes LF");
        case ByteChange::MissingEnd:
            return QCoreApplication::translate("chordmap::Check",
                                               "it gets the line end that the last line lacks");
        }
        return QString();
    }

    static QString everyLineWords(ByteChange change) {
        switch (change) {
        case ByteChange::InvalidUtf8:
            return checkText(QT_TRANSLATE_NOOP(
                "chordmap::Check",
                "bytes that are not UTF-8 become the replacement character U+FFFD"));
        case ByteChange::CrLfEnd:
            return checkText(
                QT_TRANSLATE_NOOP("chordmap::Check", "their CR LF line ends become LF"));
        case ByteChange::CrEnd:
            return checkText(QT_TRANSLATE_NOOP("chordmap::Check", "their CR line ends become LF"));
        case ByteChange::MissingEnd:
            break; // only the last line can lack its end
        }
        return QString();
    }

    // A line that Save writes back, with what it changes in its text.
    struct LineReport {
        const FileLine* line;
        QString what;
        QList<int> slotNumbers;
        QStringList textChanges;
    };

    void reportLine(const FileLine& line, const QString& what, QList<int> slotNumbers,
                    QStringList changes) {
        m_lineReports.append({&line, what, std::move(slotNumbers), std::move(changes)});
    }

    // A change that every line Save writes back has in common (a CR LF
    // file, say) is one finding with the count of lines, rather than one
    // per line; a last line without a line end does not break the group.
    // What is left is reported line by line.
    void reportLineChanges() {
        QList<ByteChange> wholeFile;
        for (ByteChange change :
             {ByteChange::InvalidUtf8, ByteChange::CrLfEnd, ByteChange::CrEnd}) {
            QList<int> hit;
            int eligible = 0;
            for (const LineReport& report : std::as_const(m_lineReports)) {
                const bool lastWithoutEnd = report.line->end == LineEnd::None;
                if (lastWithoutEnd && change != ByteChange::InvalidUtf8)
                    continue;
                ++eligible;
                if (byteChanges(*report.line).contains(change))
                    hit << report.line->number;
            }
            if (hit.size() < 2 || hit.size() != eligible)
                continue;
            wholeFile << change;
            // Lines that Save drops have findings of their own.
            const bool dropsLines = m_layout.lineCount > m_lineReports.size();
            const bool lastLacksEnd = eligible < m_lineReports.size();
            const QString which =
                dropsLines
                    ? (lastLacksEnd
                           ? checkText(QT_TRANSLATE_NOOP("chordmap::Check",
                                                         "every line it keeps but the last"))
                           : checkText(QT_TRANSLATE_NOOP("chordmap::Check", "every line it keeps")))
                    : (lastLacksEnd
                           ? checkText(
                                 QT_TRANSLATE_NOOP("chordmap::Check", "every line but the last"))
                           : checkText(QT_TRANSLATE_NOOP("chordmap::Check", "every line")));
            add(kChangesOnSave, Severity::Warning, {}, hit, hit.first(),
                checkText(QT_TRANSLATE_NOOP("chordmap::Check", "Save rewrites %1 (%2 lines): %3"))
                    .arg(which, QString::number(hit.size()), everyLineWords(change)));
        }
        for (LineReport& report : m_lineReports) {
            QStringList changes = report.textChanges;
            for (ByteChange change : byteChanges(*report.line)) {
                if (!wholeFile.contains(change))
                    changes << oneLineWords(change);
            }
            if (changes.isEmpty())
                continue;
            const int number = report.line->number;
            add(kChangesOnSave, Severity::Warning, std::move(report.slotNumbers), {number}, number,
                QCoreApplication::translate("chordmap::Check", "Save rewrites %1: %2")
                    .arg(report.what, changes.join(QStringLiteral("; "))));
        }
        m_lineReports.clear();
    }

    void checkPatternLines() {
        // The chord lines and the marker that Save writes, the table's own
        // strings: the reader leaves no lone surrogate, so UTF-8 changes
        // none. Name lines are joined one at a time, in checkNameLines.
        for (int slot = 0; slot < kSlotCount; ++slot)
            m_savedLines << m_table.chord(slot);
        m_savedLines << kCharMarker;
        for (int slot = 0; slot < m_layout.patterns.size(); ++slot) {
            const FileLine& line = m_layout.patterns[slot];
            QStringList changes;
            if (line.text != m_savedLines.value(slot))
                changes << QCoreApplication::translate("chordmap::Check", "it becomes %1")
                               .arg(quoted(m_savedLines.value(slot)));
            reportLine(line,
                       QCoreApplication::translate("chordmap::Check", "the chord line of slot %1")
                           .arg(slot),
                       {slot}, changes);
        }
    }

    void checkNameLines() {
        if (!m_layout.hasMarker())
            return;
        QStringList markerChanges;
        if (m_layout.marker.text != m_savedLines.value(kSlotCount))
            markerChanges << QCoreApplication::translate("chordmap::Check", "it becomes %1")
                                 .arg(quoted(m_savedLines.value(kSlotCount)));
        reportLine(m_layout.marker, QStringLiteral("the %1 line").arg(kCharMarker), {},
                   markerChanges);
        for (int slot = 0; slot < m_layout.names.size(); ++slot) {
            const FileLine& line = m_layout.names[slot];
            const QStringList rows{m_table.name(slot, 3), m_table.name(slot, 2),
                                   m_table.name(slot, 1), m_table.name(slot, 0)};
            // Joined only when it differs, as it rarely does: a huge name
            // line is then not held once more.
            const QStringList changes = writesBack(line.text, rows)
                                            ? QStringList()
                                            : nameChanges(line.text, joinNameLine(rows));
            reportLine(line,
                       QCoreApplication::translate("chordmap::Check", "the name line of slot %1")
                           .arg(slot),
                       {slot}, changes);
            checkFieldCount(line, slot);
        }
    }

    // A name line has four fields, rows 3 to 0. Load puts whatever follows
    // the third TAB into row 0, so a fifth field silently joins row 0.
    void checkFieldCount(const FileLine& line, int slot) {
        const QStringList fields = line.text.split(u'\t');
        if (fields.size() <= kNameRows)
            return;
        QString row0 = m_table.name(slot, 0);
        row0.replace(u'\t', QStringLiteral("\\t"));
        add(kExtraFields, Severity::Error, {slot}, {line.number}, line.number,
            checkText(QT_TRANSLATE_NOOP(
                          "chordmap::Check",
                          "the name line of slot %1 has %2 fields, but a name line has four (rows "
                          "3, 2, 1 and 0); field 5 %3 and any after it are read into row 0, which "
                          "becomes %4"))
                .arg(QString::number(slot), QString::number(fields.size()),
                     quoted(fields[kNameRows]), quoted(row0)));
    }

    // True when `text` is the four rows joined by TABs, as Save writes them.
    static bool writesBack(QStringView text, const QStringList& rows) {
        qsizetype at = 0;
        for (int i = 0; i < rows.size(); ++i) {
            if (i > 0) {
                if (at >= text.size() || text[at] != u'\t')
                    return false;
                ++at;
            }
            if (text.sliced(at).left(rows[i].size()) != rows[i])
                return false;
            at += rows[i].size();
        }
        return at == text.size();
    }

    // Says how Save changes a name line, `saved` being what it writes.
    static QStringList nameChanges(const QString& text, const QString& saved) {
        QStringList changes;
        if (text == saved)
            return changes;
        const QStringList fields = text.split(u'\t');
        // Rows 3, 2 and 1 lose their white space when a TAB follows them.
        for (int i = 0; i < 3 && i + 1 < fields.size(); ++i) {
            if (fields[i] != fields[i].trimmed())
                changes << QCoreApplication::translate(
                               "chordmap::Check",
                               "the white space around %1 in row %2 is trimmed, as the "
                               "window shows it")
                               .arg(quoted(fields[i]), QString::number(3 - i));
        }
        const qsizetype tabs = fields.size() - 1;
        if (tabs < 3)
            changes << QCoreApplication::translate(
                           "chordmap::Check",
                           "it gets %1 more TAB%2, since Save always writes four "
                           "fields")
                           .arg(3 - tabs)
                           .arg(tabs == 2 ? "" : "s");
        if (changes.isEmpty())
            changes << QCoreApplication::translate("chordmap::Check", "it becomes %1")
                           .arg(quoted(saved));
        return changes;
    }

    void checkSlot(int slot) {
        const QString chord = m_table.chord(slot);
        switch (slotUse(m_table, slot)) {
        case SlotUse::Unused:
            return;
        case SlotUse::Shadowed: {
            const int lower = m_table.slotOf(chord);
            QList<int> lines = patternLines(lower) + patternLines(slot);
            add(kDuplicateChord, Severity::Error, {lower, slot}, lines, lineOfSlot(slot),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "slot %1 has the same chord as slot %2 (%3); the window never "
                    "types or shows slot %1")
                    .arg(slot)
                    .arg(lower)
                    .arg(keysOf(chord)));
            return;
        }
        case SlotUse::NoChord:
            add(kNoChord, Severity::Error, {slot}, patternLines(slot), lineOfSlot(slot),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "slot %1 has names but the chord of no key; the keyboard can "
                    "never type it and the pad never shows it")
                    .arg(slot));
            return;
        case SlotUse::BadPattern:
            add(kBadPattern, Severity::Error, {slot}, patternLines(slot), lineOfSlot(slot),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "the chord %1 of slot %2 is not 16 characters of 0 and 1; it never "
                    "matches the pad, so the window never types or shows slot %2")
                    .arg(quoted(chord), QString::number(slot)));
            return;
        case SlotUse::Typed:
            checkTypedSlot(slot, chord);
            return;
        }
    }

    // A name of several characters in a row that Test types is meant as a
    // special name, but unless it is one Test takes its first character
    // only (or nothing, when that has no key).
    bool checkLongName(int slot, int row, const QString& chord) {
        const QString name = m_table.name(slot, row);
        // A TAB in row 0 comes from extra fields, which are an error of
        // their own.
        if (name.contains(u'\t'))
            return true;
        // White space at the end is never typed, so "a " is fine.
        QString typedPart = name;
        while (!typedPart.isEmpty() && typedPart.back().isSpace())
            typedPart.chop(1);
        if (visibleLength(typedPart) < 2 || specialNames().contains(name))
            return false;
        // A first character without a key makes the name untypable, which
        // is reported as such by the caller.
        const QString typed = typedCharacter(name, row, m_keytable);
        if (typed.isEmpty())
            return false;
        const int line = m_layout.nameLineOf(slot);
        const QString first = name.left(name.at(0).isHighSurrogate() ? 2 : 1);
        // What Test types is the key's text, in the case that the row gives
        // it ("l" for "Lfet" in row 1), which may not be the name's own.
        const QString what =
            typed == first
                ? checkText(QT_TRANSLATE_NOOP("chordmap::Check",
                                              "Test types only %1, the first character of %2"))
                      .arg(quoted(typed), quoted(name))
                : checkText(QT_TRANSLATE_NOOP(
                                "chordmap::Check",
                                "Test types only %1, the key of %2, the first character of %3"))
                      .arg(quoted(typed), quoted(first), quoted(name));
        QString message =
            checkText(QT_TRANSLATE_NOOP("chordmap::Check",
                                        "%1 in row %2 of slot %3 (%4): it is no special name"))
                .arg(what, QString::number(row), QString::number(slot), keysOf(chord));
        if (const QString meant = nearestSpecialName(name); !meant.isEmpty())
            message +=
                checkText(QT_TRANSLATE_NOOP("chordmap::Check", "; did you mean %1?")).arg(meant);
        add(kUnknownSpecialName, Severity::Warning, {slot}, line ? QList<int>{line} : QList<int>(),
            line ? line : lineOfSlot(slot), message);
        return true;
    }

    void checkTypedSlot(int slot, const QString& chord) {
        for (int row : {1, 0}) {
            if (checkLongName(slot, row, chord))
                continue;
            const QString name = m_table.name(slot, row);
            if (name.isEmpty() || testTypes(m_table, slot, row, m_keytable))
                continue;
            const int line = m_layout.nameLineOf(slot);
            add(kUntypableName, Severity::Warning, {slot}, line ? QList<int>{line} : QList<int>(),
                line ? line : lineOfSlot(slot),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "Test does nothing with %1 in row %2 of slot %3 (%4): it is no "
                    "special name and its first character has no key")
                    .arg(quoted(name), QString::number(row), QString::number(slot), keysOf(chord)));
        }
        if (!padShowsChord(chord) && hasAnyName(m_table, slot)) {
            add(kNotOnPad, Severity::Info, {slot}, patternLines(slot), lineOfSlot(slot),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "the chord of slot %1 (%2) is neither one key, nor two "
                    "neighbouring keys, nor a 2 x 2 block; the pad never shows its "
                    "names, only the slot's grid does")
                    .arg(slot)
                    .arg(keysOf(chord)));
        }
    }

    // The pad shows rows 3 and 2; Test, the trainer and the exports type
    // rows 1 and 0. A slot whose pad row names something else than the row
    // below it shows one thing and types another. One finding for the
    // table, with the count and the first slot as an example: a table laid
    // out so on purpose (a number layer under letters) has it everywhere.
    void checkPadAgainstTest() {
        QList<int> differing;
        QList<int> lines;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (slotUse(m_table, slot) != SlotUse::Typed)
                continue;
            bool differs = false;
            for (const auto& [pad, typed] : {std::pair{3, 1}, std::pair{2, 0}}) {
                // An empty row on either side is no disagreement: the pad
                // shows nothing there, or Test types nothing on purpose.
                // White space at the end of a typed name is never typed.
                const QString shown = m_table.name(slot, pad);
                QString name = m_table.name(slot, typed);
                while (!name.isEmpty() && name.back().isSpace())
                    name.chop(1);
                // A TAB in row 0 comes from extra fields, an error of its own.
                if (!shown.isEmpty() && !name.isEmpty() && !name.contains(u'\t') && shown != name)
                    differs = true;
            }
            if (!differs)
                continue;
            differing << slot;
            if (const int line = m_layout.nameLineOf(slot))
                lines << line;
        }
        if (differing.isEmpty())
            return;
        const int first = differing.first();
        const bool rowThree = !m_table.name(first, 3).isEmpty() &&
                              !m_table.name(first, 1).isEmpty() &&
                              m_table.name(first, 3) != m_table.name(first, 1);
        const int pad = rowThree ? 3 : 2;
        const QString example =
            checkText(QT_TRANSLATE_NOOP("chordmap::Check",
                                        "slot %1 shows %2 in row %3 and types %4 in row %5"))
                .arg(QString::number(first), quoted(m_table.name(first, pad)), QString::number(pad),
                     quoted(m_table.name(first, pad - 2)), QString::number(pad - 2));
        const QString count = differing.size() == 1
                                  ? checkText(QT_TRANSLATE_NOOP("chordmap::Check", "1 slot shows"))
                                  : checkText(QT_TRANSLATE_NOOP("chordmap::Check", "%1 slots show"))
                                        .arg(differing.size());
        add(kPadAndTestDiffer, Severity::Info, differing, lines,
            lines.isEmpty() ? 1 : lines.first(),
            checkText(QT_TRANSLATE_NOOP("chordmap::Check",
                                        "%1 on the pad (rows 3 and 2) other names than Test, the "
                                        "trainer and the exports type (rows 1 and 0); %2"))
                .arg(count, example));
    }

    // The table's file keeps such a name as it is; only its CSV export is
    // at risk, so this warns without counting it against the table.
    void checkFormulas(int slot) {
        for (int row = kNameRows - 1; row >= 0; --row) {
            const QString name = m_table.name(slot, row);
            if (!looksLikeFormula(name))
                continue;
            const int line = m_layout.nameLineOf(slot);
            add(kSpreadsheetFormula, Severity::Warning, {slot},
                line ? QList<int>{line} : QList<int>(), line ? line : lineOfSlot(slot),
                QCoreApplication::translate(
                    "chordmap::Check",
                    "the name %1 in row %2 of slot %3 starts with %4: a spreadsheet "
                    "that opens the table as CSV runs it as a formula")
                    .arg(quoted(name), QString::number(row), QString::number(slot),
                         QString(name.front())));
        }
    }

    FileLayout m_layout;
    ChordTable m_table;
    QStringList m_savedLines;
    QList<LineReport> m_lineReports;
    QList<int> m_keytable = defaultKeyTable();
    QList<Finding> m_findings;
};

} // namespace

QString severityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Info:
        return QStringLiteral("info");
    }
    return QString();
}

QList<Finding> checkTable(const QByteArray& bytes) {
    return Checker(bytes).run();
}

bool failsCheck(const QList<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity != Severity::Info; });
}

} // namespace chordmap
