// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The optimiser's report in words and as JSON.
#include "optimise/report.h"

#include "table/chords.h"
#include "table/patternlist.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::OptimiseReport", text);
}

QString ms(double value) {
    // No "-0.0" for a saving that rounds to nothing.
    if (std::abs(value) < 0.05)
        value = 0;
    return QString::number(value, 'f', 1);
}

// A character as a report shows it: visible, or named.
QString shownText(const QString& text) {
    if (text == QLatin1String(" "))
        return QStringLiteral("Space");
    if (text == QLatin1String("\t"))
        return QStringLiteral("Tab");
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

QString slotLabel(const SlotMove& move) {
    QString names = move.plainName;
    if (!move.shiftedName.isEmpty() && move.shiftedName != move.plainName)
        names += QLatin1Char('/') + move.shiftedName;
    if (names.isEmpty())
        return tr("slot %1").arg(move.slot);
    return tr("%1 (slot %2)").arg(names).arg(move.slot);
}

// How the exact part worked, in words: which search handled the coupling.
QString methodText(const OptimiseResult& r, int maxMoves) {
    switch (r.method) {
    case Assignment::Method::ChordSet:
        return tr("branch and bound over the set of chords");
    case Assignment::Method::MovedSets:
        return tr("every set of %1 slots that may move, each by a branch and bound over the "
                  "chords left to it")
            .arg(maxMoves);
    case Assignment::Method::SlotBySlot:
        break;
    }
    return tr("branch and bound slot by slot");
}

QString methodKey(Assignment::Method method) {
    switch (method) {
    case Assignment::Method::ChordSet:
        return QStringLiteral("chord set");
    case Assignment::Method::MovedSets:
        return QStringLiteral("moved sets");
    case Assignment::Method::SlotBySlot:
        break;
    }
    return QStringLiteral("slot by slot");
}

QJsonObject costJson(double msPerChar) {
    return {{QStringLiteral("msPerCharacter"), msPerChar},
            {QStringLiteral("charactersPerMinute"), charactersPerMinute(msPerChar)}};
}

} // namespace

QString chordKeysText(int chord) {
    QStringList keys;
    for (int k = 0; k < kPadKeys; ++k) {
        if (chord & (1 << (kPadKeys - 1 - k)))
            keys.append(QString::number(k));
    }
    return keys.join(QLatin1Char('+'));
}

QString moveText(const SlotMove& move) {
    // A move that only makes room for another (one half of a swap) costs
    // on its own; it is said so rather than as a negative saving.
    if (move.savingMs <= -0.05)
        return tr("%1: %2 -> %3, costs %4 ms per character, made good by the other moves")
            .arg(slotLabel(move), chordKeysText(move.from), chordKeysText(move.to),
                 ms(-move.savingMs));
    return tr("%1: %2 -> %3, saves %4 ms per character")
        .arg(slotLabel(move), chordKeysText(move.from), chordKeysText(move.to), ms(move.savingMs));
}

QByteArray optimiseReportText(const OptimiseResult& r, const ReportSources& s) {
    QString out;
    const double fall = r.before > 0 ? 100.0 * (r.before - r.after) / r.before : 0;
    out += tr("cost before: %1 ms per character (%2 characters per minute)\n")
               .arg(ms(r.before), ms(charactersPerMinute(r.before)));
    out += tr("cost after:  %1 ms per character (%2 characters per minute), %3 % less\n")
               .arg(ms(r.after), ms(charactersPerMinute(r.after)), ms(fall));
    if (r.moves.isEmpty()) {
        out += tr("moves: none; the table is the best the search finds\n");
    } else {
        out += s.maxMoves >= 0 ? tr("moves: %1 (at most %2)\n").arg(r.moves.size()).arg(s.maxMoves)
                               : tr("moves: %1\n").arg(r.moves.size());
        for (const SlotMove& m : r.moves)
            out += QStringLiteral("  ") + moveText(m) + u'\n';
    }
    out += tr("rests on: %1 chords measured and %2 modelled, %3 transitions measured; %4; %5\n")
               .arg(r.measuredChords)
               .arg(r.modelledChords)
               .arg(r.measuredTransitions)
               .arg(s.times.isEmpty() ? tr("no times") : s.times, s.frequencies);
    QString search =
        r.proven ? tr("search: exact (%1, %2 nodes)").arg(methodText(r, s.maxMoves)).arg(r.nodes)
                 : tr("search: %1 stopped after %2 nodes; the result is the best "
                      "found, not proven the best")
                       .arg(methodText(r, s.maxMoves))
                       .arg(r.nodes);
    if (r.transitions)
        search += tr(", then annealing with transitions (%1 steps, seed %2)")
                      .arg(r.annealSteps)
                      .arg(s.seed);
    else
        search += tr(", without transitions");
    out += search + u'\n';
    if (!r.untypable.isEmpty()) {
        QStringList shown;
        for (const CharWeight& c : r.untypable)
            shown.append(QStringLiteral("%1 (%2 %)").arg(shownText(c.text), ms(100 * c.weight)));
        out += tr("untypable, left out of the cost: %1\n").arg(shown.join(QStringLiteral(", ")));
    }
    if (r.restsOnDefaults)
        out += tr("note: nothing was measured; the result rests on the time model's defaults\n");
    if (!s.output.isEmpty())
        out += tr("written: %1\n").arg(s.output);
    return out.toUtf8();
}

QByteArray optimiseReportJson(const OptimiseResult& r, const ReportSources& s) {
    QJsonArray moves;
    for (const SlotMove& m : r.moves) {
        moves.append(QJsonObject{{QStringLiteral("slot"), m.slot},
                                 {QStringLiteral("names"), QJsonArray{m.plainName, m.shiftedName}},
                                 {QStringLiteral("from"), decodePattern(m.from)},
                                 {QStringLiteral("to"), decodePattern(m.to)},
                                 {QStringLiteral("fromKeys"), chordKeysText(m.from)},
                                 {QStringLiteral("toKeys"), chordKeysText(m.to)},
                                 {QStringLiteral("savingMs"), m.savingMs}});
    }
    QJsonArray untypable;
    for (const CharWeight& c : r.untypable)
        untypable.append(
            QJsonObject{{QStringLiteral("text"), c.text}, {QStringLiteral("share"), c.weight}});
    QJsonObject basis{{QStringLiteral("measuredChords"), r.measuredChords},
                      {QStringLiteral("modelledChords"), r.modelledChords},
                      {QStringLiteral("measuredTransitions"), r.measuredTransitions},
                      {QStringLiteral("restsOnDefaults"), r.restsOnDefaults},
                      {QStringLiteral("times"), s.times},
                      {QStringLiteral("frequencies"), s.frequencies},
                      {QStringLiteral("transitions"), r.transitions}};
    QJsonObject search{{QStringLiteral("method"), methodKey(r.method)},
                       {QStringLiteral("proven"), r.proven},
                       {QStringLiteral("nodes"), double(r.nodes)},
                       {QStringLiteral("annealingSteps"), r.annealSteps},
                       {QStringLiteral("seed"), QString::number(s.seed)},
                       {QStringLiteral("maxMoves"), s.maxMoves},
                       {QStringLiteral("movableSlots"), r.movableSlots}};
    QJsonObject doc{{QStringLiteral("table"), s.table},
                    {QStringLiteral("output"), s.output.isEmpty() ? QJsonValue() : s.output},
                    {QStringLiteral("before"), costJson(r.before)},
                    {QStringLiteral("after"), costJson(r.after)},
                    {QStringLiteral("moves"), moves},
                    {QStringLiteral("basis"), basis},
                    {QStringLiteral("search"), search},
                    {QStringLiteral("untypable"), untypable}};
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

} // namespace chordmap
