// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading the progress export, and taking in old progress files.
#include "progress/exportfile.h"

#include "progress/progressfile.h"
#include "progress/strictjson.h"
#include "progress/tablekey.h"
#include "table/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace chordmap {

namespace {

const QString kExportFormat = QStringLiteral("chordmap-practice progress export");

QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("chordmap::ProgressExport", text, disambiguation, n);
}

QJsonValue timeValue(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

QJsonValue timeValue(const QDateTime& time) {
    return time.isValid() ? timeValue(time.toMSecsSinceEpoch()) : QJsonValue();
}

QJsonValue optional(std::optional<qint64> value) {
    return value ? QJsonValue(double(*value)) : QJsonValue();
}

QJsonObject keyObject(const TargetKey& k) {
    return {{QStringLiteral("name"), k.name},
            {QStringLiteral("row"), k.row},
            {QStringLiteral("chord"), k.chord}};
}

QJsonObject targetObject(const TargetRecord& r) {
    QJsonObject o = keyObject(TargetKey{r.name, r.row, r.chord});
    QJsonObject typed;
    for (auto it = r.typedInstead.cbegin(); it != r.typedInstead.cend(); ++it)
        typed.insert(it.key(), it.value());
    QString recent;
    for (const bool right : r.recentRight)
        recent.append(right ? QLatin1Char('1') : QLatin1Char('0'));
    o.insert(QStringLiteral("slot"), r.slot);
    o.insert(QStringLiteral("attempts"), r.attempts);
    o.insert(QStringLiteral("misses"), r.misses);
    o.insert(QStringLiteral("smoothed_ms"),
             r.smoothedMs ? QJsonValue(*r.smoothedMs) : QJsonValue());
    o.insert(QStringLiteral("recent"), recent);
    o.insert(QStringLiteral("typed_instead"), typed);
    QJsonValue card;
    if (r.card)
        card = QJsonObject{{QStringLiteral("stability"), r.card->stability},
                           {QStringLiteral("difficulty"), r.card->difficulty},
                           {QStringLiteral("last_review"), timeValue(r.card->lastReview)},
                           {QStringLiteral("due"), timeValue(r.card->due)}};
    o.insert(QStringLiteral("card"), card);
    return o;
}

// Reading, strictly: the first fault is kept and every later read gives up.
class Reader : public StrictJsonReader {
public:
    qint64 integer(const QJsonObject& o, const char* name, qint64 low, qint64 high) {
        const QJsonValue v = field(o, name, QJsonValue::Double);
        const double d = v.toDouble();
        if (!v.isDouble())
            return low;
        if (!(d >= double(low) && d <= double(high) && d == std::floor(d))) {
            fail(tr("the entry \"%1\" is out of range").arg(QLatin1String(name)));
            return low;
        }
        return qint64(d);
    }

    std::optional<qint64> optionalInteger(const QJsonObject& o, const char* name, qint64 low,
                                          qint64 high) {
        if (o.value(QLatin1String(name)).isNull())
            return std::nullopt;
        return integer(o, name, low, high);
    }

    QString text(const QJsonObject& o, const char* name) {
        return field(o, name, QJsonValue::String).toString();
    }

    qint64 time(const QJsonObject& o, const char* name) {
        const QString s = text(o, name);
        const QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
        const qint64 ms = t.isValid() ? t.toMSecsSinceEpoch() : -1;
        if (fault.isEmpty() && (ms < 0 || ms > 253402300799999))
            fail(tr("the entry \"%1\" is not a time", "in a progress export")
                     .arg(QLatin1String(name)));
        return std::max<qint64>(ms, 0);
    }

    TargetKey key(const QJsonObject& o) {
        return TargetKey{text(o, "name"), int(integer(o, "row", 0, 1)), text(o, "chord")};
    }

    QJsonArray array(const QJsonObject& o, const char* name) {
        return field(o, name, QJsonValue::Array).toArray();
    }

    QJsonObject object(const QJsonValue& v) {
        if (!v.isObject())
            fail(tr("an entry is not an object"));
        return v.toObject();
    }
};

constexpr qint64 kMaxInt = std::numeric_limits<int>::max();

} // namespace

QByteArray exportJson(const ProgressDump& d) {
    QJsonArray targets;
    for (const TargetRecord& r : d.targets)
        targets.append(targetObject(r));
    QJsonArray sessions;
    for (const SessionRecord& s : d.sessions) {
        sessions.append(QJsonObject{{QStringLiteral("uid"), s.uid},
                                    {QStringLiteral("table_key"), d.sessionTable.value(s.uid)},
                                    {QStringLiteral("mode"), s.mode},
                                    {QStringLiteral("start"), timeValue(s.start)},
                                    {QStringLiteral("end"), timeValue(s.end)},
                                    {QStringLiteral("attempts"), s.attempts},
                                    {QStringLiteral("misses"), s.misses},
                                    {QStringLiteral("characters"), s.characters},
                                    {QStringLiteral("typing_ms"), double(s.typingMs)}});
    }
    QJsonArray answers;
    for (const Answer& a : d.answers) {
        QJsonObject o = keyObject(a.target);
        o.insert(QStringLiteral("uid"), a.uid);
        o.insert(QStringLiteral("slot"), a.slot);
        o.insert(QStringLiteral("session"),
                 a.session.uid.isEmpty() ? QJsonValue() : QJsonValue(a.session.uid));
        o.insert(QStringLiteral("at"), timeValue(a.atMs));
        o.insert(QStringLiteral("missed"), a.missed);
        o.insert(QStringLiteral("duration_ms"), optional(a.durationMs));
        o.insert(QStringLiteral("target_ms"), a.targetMs);
        o.insert(QStringLiteral("typed_instead"), QJsonArray::fromStringList(a.typedInstead));
        o.insert(QStringLiteral("rating"), a.rating ? QJsonValue(int(*a.rating)) : QJsonValue());
        answers.append(o);
    }
    QJsonArray transitions;
    for (const TransitionEntry& e : d.transitions) {
        transitions.append(
            QJsonObject{{QStringLiteral("uid"), e.uid.isEmpty() ? QJsonValue() : QJsonValue(e.uid)},
                        {QStringLiteral("answer"),
                         e.answerUid.isEmpty() ? QJsonValue() : QJsonValue(e.answerUid)},
                        {QStringLiteral("from"), keyObject(e.from)},
                        {QStringLiteral("to"), keyObject(e.to)},
                        {QStringLiteral("duration_ms"), double(e.durationMs)}});
    }
    QJsonArray reviews;
    for (const ReviewEntry& r : d.reviews) {
        QJsonObject o = keyObject(r.target);
        o.insert(QStringLiteral("uid"), r.uid);
        o.insert(QStringLiteral("at"), timeValue(r.atMs));
        o.insert(QStringLiteral("rating"), r.rating);
        o.insert(QStringLiteral("first"), r.first);
        o.insert(QStringLiteral("duration_ms"), optional(r.durationMs));
        reviews.append(o);
    }
    const QJsonObject root{{QStringLiteral("format"), kExportFormat},
                           {QStringLiteral("version"), kExportVersion},
                           {QStringLiteral("table"),
                            d.tableKey.isEmpty() && d.tablePath.isEmpty()
                                ? QJsonValue()
                                : QJsonValue(QJsonObject{{QStringLiteral("path"), d.tablePath},
                                                         {QStringLiteral("key"), d.tableKey}})},
                           {QStringLiteral("targets"), targets},
                           {QStringLiteral("sessions"), sessions},
                           {QStringLiteral("answers"), answers},
                           {QStringLiteral("transitions"), transitions},
                           {QStringLiteral("reviews"), reviews}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<ProgressDump> parseExportJson(const QByteArray& bytes, QString* error) {
    const auto document = versionedDocument(
        bytes, kExportFormat, kExportVersion,
        {tr("it is not a progress export (no JSON document)"), tr("it is not a progress export")},
        error);
    if (!document)
        return std::nullopt;
    const QJsonObject root = *document;
    Reader in;
    ProgressDump d;
    const QJsonValue table = in.field(root, "table", QJsonValue::Object, true);
    if (table.isObject()) {
        d.tablePath = in.text(table.toObject(), "path");
        d.tableKey = in.text(table.toObject(), "key");
    }
    for (const QJsonValue& v : in.array(root, "targets")) {
        const QJsonObject o = in.object(v);
        if (!in.fault.isEmpty())
            break;
        TargetRecord r;
        const TargetKey k = in.key(o);
        r.name = k.name;
        r.row = k.row;
        r.chord = k.chord;
        r.slot = int(in.integer(o, "slot", -1, kSlotCount - 1));
        r.attempts = int(in.integer(o, "attempts", 0, kMaxInt));
        r.misses = int(in.integer(o, "misses", 0, r.attempts));
        r.smoothedMs = in.number(o, "smoothed_ms");
        for (const QChar c : in.text(o, "recent")) {
            if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                in.fail(tr("the entry \"recent\" is damaged"));
            r.recentRight.append(c == QLatin1Char('1'));
        }
        const QJsonObject typed = in.field(o, "typed_instead", QJsonValue::Object).toObject();
        for (auto it = typed.constBegin(); it != typed.constEnd(); ++it) {
            const double n = it.value().toDouble(-1);
            if (!(n >= 1 && n <= double(kMaxInt) && n == std::floor(n)))
                in.fail(tr("the entry \"typed_instead\" is damaged"));
            else
                r.typedInstead.insert(it.key(), int(n));
        }
        const QJsonValue card = in.field(o, "card", QJsonValue::Object, true);
        if (card.isObject()) {
            const QJsonObject c = card.toObject();
            fsrs::Card k;
            k.stability = std::max(in.number(c, "stability").value_or(0), fsrs::kMinStability);
            k.difficulty = std::clamp(in.number(c, "difficulty").value_or(fsrs::kMinDifficulty),
                                      fsrs::kMinDifficulty, fsrs::kMaxDifficulty);
            k.lastReview = QDateTime::fromMSecsSinceEpoch(in.time(c, "last_review"), Qt::UTC);
            k.due = QDateTime::fromMSecsSinceEpoch(in.time(c, "due"), Qt::UTC);
            r.card = k;
        }
        d.targets.append(r);
    }
    for (const QJsonValue& v : in.array(root, "sessions")) {
        const QJsonObject o = in.object(v);
        if (!in.fault.isEmpty())
            break;
        SessionRecord s;
        s.uid = in.text(o, "uid");
        s.mode = in.text(o, "mode");
        s.start = QDateTime::fromMSecsSinceEpoch(in.time(o, "start"), Qt::UTC);
        s.end = QDateTime::fromMSecsSinceEpoch(in.time(o, "end"), Qt::UTC);
        s.attempts = int(in.integer(o, "attempts", 0, kMaxInt));
        s.misses = int(in.integer(o, "misses", 0, s.attempts));
        s.characters = int(in.integer(o, "characters", 0, kMaxInt));
        s.typingMs = in.integer(o, "typing_ms", 0, qint64(1) << 52);
        if (s.uid.isEmpty())
            in.fail(tr("a session has no uid"));
        d.sessionTable.insert(s.uid, in.text(o, "table_key"));
        d.sessions.append(s);
    }
    for (const QJsonValue& v : in.array(root, "answers")) {
        const QJsonObject o = in.object(v);
        if (!in.fault.isEmpty())
            break;
        Answer a;
        a.target = in.key(o);
        a.uid = in.text(o, "uid");
        if (a.uid.isEmpty())
            in.fail(tr("an answer has no uid"));
        a.slot = int(in.integer(o, "slot", -1, kSlotCount - 1));
        a.session.uid = in.field(o, "session", QJsonValue::String, true).toString();
        a.atMs = in.time(o, "at");
        a.missed = in.field(o, "missed", QJsonValue::Bool).toBool();
        a.durationMs = in.optionalInteger(o, "duration_ms", 0, kMaxAnswerDurationMs);
        a.targetMs = in.number(o, "target_ms").value_or(0);
        for (const QJsonValue& t : in.array(o, "typed_instead")) {
            if (!t.isString())
                in.fail(tr("the entry \"typed_instead\" is damaged"));
            a.typedInstead.append(t.toString());
        }
        if (const auto rating = in.optionalInteger(o, "rating", 1, 4))
            a.rating = fsrs::Rating(*rating);
        d.answers.append(a);
    }
    for (const QJsonValue& v : in.array(root, "transitions")) {
        const QJsonObject o = in.object(v);
        if (!in.fault.isEmpty())
            break;
        TransitionEntry e;
        e.uid = in.field(o, "uid", QJsonValue::String, true).toString();
        e.answerUid = in.field(o, "answer", QJsonValue::String, true).toString();
        e.from = in.key(in.field(o, "from", QJsonValue::Object).toObject());
        e.to = in.key(in.field(o, "to", QJsonValue::Object).toObject());
        e.durationMs = in.integer(o, "duration_ms", 0, kMaxAnswerDurationMs);
        d.transitions.append(e);
    }
    for (const QJsonValue& v : in.array(root, "reviews")) {
        const QJsonObject o = in.object(v);
        if (!in.fault.isEmpty())
            break;
        ReviewEntry r;
        r.target = in.key(o);
        r.uid = in.text(o, "uid");
        r.atMs = in.time(o, "at");
        r.rating = int(in.integer(o, "rating", 1, 4));
        r.first = in.field(o, "first", QJsonValue::Bool).toBool();
        r.durationMs = in.optionalInteger(o, "duration_ms", 0, kMaxAnswerDurationMs);
        d.reviews.append(r);
    }
    if (!in.fault.isEmpty()) {
        *error = tr("it is damaged: %1").arg(in.fault);
        return std::nullopt;
    }
    return d;
}

ProgressDump dumpOfOldProgress(const Progress& old, const QByteArray& fileHash, qint64 fileTimeMs,
                               const QString& tableKey, double targetMs) {
    ProgressDump d;
    d.tablePath = old.tablePath;
    d.tableKey = tableKey;
    const QString stem = QStringLiteral("file-") + QString::fromLatin1(fileHash.toHex().left(16));
    int n = 0;
    const auto uid = [&](const char* kind) {
        return stem + QLatin1Char('-') + QLatin1String(kind) + QString::number(n++);
    };
    for (const TargetRecord& r : old.records()) {
        TargetRecord state = r;
        state.timesMs.clear();
        d.targets.append(state);
        const TargetKey key{r.name, r.row, r.chord};
        // The file kept counts and times, not the answers themselves: its
        // timed attempts, then the untimed right ones, then the misses.
        const int untimedRight = std::max(0, r.attempts - r.misses - int(r.timesMs.size()));
        const auto add = [&](bool missed, std::optional<qint64> duration) {
            Answer a;
            a.uid = uid("a");
            a.target = key;
            a.slot = r.slot;
            a.atMs = fileTimeMs;
            a.missed = missed;
            a.durationMs = duration;
            a.targetMs = targetMs;
            d.answers.append(a);
        };
        for (const int ms : r.timesMs)
            add(false, ms);
        for (int i = 0; i < untimedRight; ++i)
            add(false, std::nullopt);
        for (int i = 0; i < r.misses; ++i)
            add(true, std::nullopt);
    }
    for (const PairRecord& p : old.pairs()) {
        const TargetRecord* from = old.findKey(p.fromKey);
        const TargetRecord* to = old.findKey(p.toKey);
        if (!from || !to)
            continue;
        for (const int ms : p.timesMs) {
            TransitionEntry e;
            e.uid = uid("t");
            e.from = TargetKey{from->name, from->row, from->chord};
            e.to = TargetKey{to->name, to->row, to->chord};
            e.durationMs = ms;
            d.transitions.append(e);
        }
    }
    for (SessionRecord s : old.sessions()) {
        s.uid = uid("s");
        s.typingMs = std::max<qint64>(0, s.typingMs);
        d.sessionTable.insert(s.uid, tableKey);
        d.sessions.append(s);
    }
    return d;
}

OldFilesImport importOldProgressFiles(ProgressDatabase& db, const QString& folder,
                                      double targetMs) {
    OldFilesImport result;
    // Looked for at every start: by name, without the pattern matching of
    // a name filter, which costs more than the rest of the look.
    QStringList names;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
        const QString name = it.nextFileInfo().fileName();
        if (name.startsWith(QLatin1String("progress-"), Qt::CaseInsensitive) &&
            name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            names.append(name);
    }
    names.sort();
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        const QString shown = QDir::toNativeSeparators(path);
        QString why;
        std::optional<Progress> old;
        QByteArray hash;
        if (QFileInfo(path).size() > kMaxProgressFileBytes) {
            why = tr("it is more than the %1 bytes a progress file may have")
                      .arg(kMaxProgressFileBytes);
        } else if (const auto bytes = readBoundedFileBytes(path, ReadKind::Text, &why)) {
            hash = QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256);
            old = parseProgress(*bytes, &why);
        }
        if (!old) {
            result.messages.append(tr("The old progress file %1 could not be taken into the "
                                      "progress database: %2. It is kept as it is.")
                                       .arg(shown, why));
            continue;
        }
        // The table it belongs to, by content when it is still there.
        QString tableKey = tablePathKey(old->tablePath);
        QString ignored;
        if (const auto table = readTableFile(old->tablePath, &ignored))
            tableKey = tableContentKey(*table);
        const qint64 fileTime = QFileInfo(path).lastModified().toMSecsSinceEpoch();
        const ProgressDump dump = dumpOfOldProgress(*old, hash, fileTime, tableKey, targetMs);
        QString error;
        const QString importKey = QStringLiteral("file:") + QString::fromLatin1(hash.toHex());
        if (!db.merge(dump, importKey, name, &error)) {
            result.messages.append(tr("The old progress file %1 could not be taken into the "
                                      "progress database: %2. It is kept as it is.")
                                       .arg(shown, error));
            continue;
        }
        QString renamed = path + QStringLiteral(".imported");
        for (int k = 2; !nothingAt(renamed); ++k)
            renamed = path + QStringLiteral(".imported-%1").arg(k);
        if (QDir().rename(path, renamed))
            result.renamedTo.append(renamed);
        ++result.imported;
    }
    return result;
}

} // namespace chordmap
