// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress document written and read back as JSON, checked field by field.
#include "progress/progressfile.h"

#include "progress/strictjson.h"
#include "table/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace chordmap {

namespace {

const QString kFormatName = QStringLiteral("chordmap-practice progress");

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::ProgressFile", text);
}

QJsonValue timeValue(const QDateTime& time) {
    if (!time.isValid())
        return QJsonValue::Null;
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QJsonArray intArray(const QList<int>& values) {
    QJsonArray array;
    for (const int v : values)
        array.append(v);
    return array;
}

QJsonObject cardObject(const fsrs::Card& card) {
    return {{QStringLiteral("stability"), card.stability},
            {QStringLiteral("difficulty"), card.difficulty},
            {QStringLiteral("last_review"), timeValue(card.lastReview)},
            {QStringLiteral("due"), timeValue(card.due)}};
}

QJsonObject recordObject(const TargetRecord& r) {
    QJsonObject typed;
    for (auto it = r.typedInstead.cbegin(); it != r.typedInstead.cend(); ++it)
        typed.insert(it.key(), it.value());
    QString recent;
    for (const bool right : r.recentRight)
        recent.append(right ? QLatin1Char('1') : QLatin1Char('0'));
    return {
        {QStringLiteral("name"), r.name},
        {QStringLiteral("row"), r.row},
        {QStringLiteral("chord"), r.chord},
        {QStringLiteral("slot"), r.slot},
        {QStringLiteral("attempts"), r.attempts},
        {QStringLiteral("misses"), r.misses},
        {QStringLiteral("times_ms"), intArray(r.timesMs)},
        {QStringLiteral("recent"), recent},
        {QStringLiteral("smoothed_ms"), r.smoothedMs ? QJsonValue(*r.smoothedMs) : QJsonValue()},
        {QStringLiteral("typed_instead"), typed},
        {QStringLiteral("card"), r.card ? QJsonValue(cardObject(*r.card)) : QJsonValue()}};
}

// Reading: every field is checked; the first fault names what is wrong.
class Reader : public StrictJsonReader {
public:
    int integer(const QJsonObject& o, const char* name, int min = 0) {
        const QJsonValue v = field(o, name, QJsonValue::Double);
        const double d = v.toDouble();
        if (!v.isDouble())
            return min;
        if (!(d >= min && d <= std::numeric_limits<int>::max() && d == std::floor(d))) {
            fail(tr("the entry \"%1\" is out of range").arg(QLatin1String(name)));
            return min;
        }
        return int(d);
    }

    QDateTime time(const QJsonObject& o, const char* name) {
        const QJsonValue v = field(o, name, QJsonValue::String);
        const QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (v.isString() && !t.isValid())
            fail(tr("the entry \"%1\" is not a time").arg(QLatin1String(name)));
        return t.toUTC();
    }

    QList<int> ints(const QJsonObject& o, const char* name) {
        const QJsonArray array = field(o, name, QJsonValue::Array).toArray();
        QList<int> values;
        values.reserve(array.size());
        for (const QJsonValue& v : array) {
            const double d = v.toDouble(-1);
            if (!(d >= 0 && d <= std::numeric_limits<int>::max())) {
                fail(tr("the entry \"%1\" holds a bad time").arg(QLatin1String(name)));
                return {};
            }
            values.append(int(d));
        }
        return values;
    }

    std::optional<TargetRecord> record(const QJsonValue& value) {
        if (!value.isObject()) {
            fail(tr("a target is not an object"));
            return std::nullopt;
        }
        const QJsonObject o = value.toObject();
        TargetRecord r;
        r.name = field(o, "name", QJsonValue::String).toString();
        r.row = integer(o, "row");
        r.chord = field(o, "chord", QJsonValue::String).toString();
        r.slot = integer(o, "slot", -1);
        r.attempts = integer(o, "attempts");
        r.misses = integer(o, "misses");
        r.timesMs = ints(o, "times_ms");
        const QString recent = field(o, "recent", QJsonValue::String).toString();
        for (const QChar c : recent) {
            if (c != QLatin1Char('0') && c != QLatin1Char('1')) {
                fail(tr("the entry \"recent\" is damaged"));
                return std::nullopt;
            }
            r.recentRight.append(c == QLatin1Char('1'));
        }
        r.smoothedMs = number(o, "smoothed_ms");
        const QJsonObject typed = field(o, "typed_instead", QJsonValue::Object).toObject();
        for (auto it = typed.constBegin(); it != typed.constEnd(); ++it) {
            const double n = it.value().toDouble(-1);
            if (!(n >= 1 && n <= std::numeric_limits<int>::max())) {
                fail(tr("the entry \"typed_instead\" is damaged"));
                return std::nullopt;
            }
            r.typedInstead.insert(it.key(), int(n));
        }
        const QJsonValue card = field(o, "card", QJsonValue::Object, true);
        if (card.isObject()) {
            const QJsonObject c = card.toObject();
            fsrs::Card k;
            // Held to FSRS's ranges, as the database holds them on reading:
            // an older file may hold a stability past any due date.
            k.stability = fsrs::clampStability(number(c, "stability").value_or(0));
            k.difficulty = fsrs::clampDifficulty(number(c, "difficulty").value_or(0));
            k.lastReview = time(c, "last_review");
            k.due = time(c, "due");
            r.card = k;
        }
        if (r.row < 0 || r.row > 1 || r.slot >= kSlotCount || r.misses > r.attempts) {
            fail(tr("a target's figures do not fit together"));
            return std::nullopt;
        }
        if (!fault.isEmpty())
            return std::nullopt;
        return r;
    }
};

} // namespace

QString progressFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString progressFilePath(const QString& tablePath) {
    const QString absolute = QFileInfo(tablePath).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(progressFolder())
        .filePath(QStringLiteral("progress-%1.json").arg(QString::fromLatin1(hash)));
}

QByteArray serializeProgress(const Progress& progress) {
    QJsonArray targets;
    QHash<QString, int> indexOf;
    for (const TargetRecord& r : progress.records()) {
        indexOf.insert(r.key(), int(targets.size()));
        targets.append(recordObject(r));
    }
    QJsonArray pairs;
    for (const PairRecord& p : progress.pairs()) {
        const auto from = indexOf.constFind(p.fromKey);
        const auto to = indexOf.constFind(p.toKey);
        if (from == indexOf.cend() || to == indexOf.cend())
            continue;
        pairs.append(QJsonObject{{QStringLiteral("from"), *from},
                                 {QStringLiteral("to"), *to},
                                 {QStringLiteral("times_ms"), intArray(p.timesMs)}});
    }
    QJsonArray sessions;
    for (const SessionRecord& s : progress.sessions()) {
        sessions.append(QJsonObject{{QStringLiteral("start"), timeValue(s.start)},
                                    {QStringLiteral("end"), timeValue(s.end)},
                                    {QStringLiteral("attempts"), s.attempts},
                                    {QStringLiteral("misses"), s.misses},
                                    {QStringLiteral("characters"), s.characters},
                                    {QStringLiteral("typing_ms"), double(s.typingMs)}});
    }
    const QJsonObject root{{QStringLiteral("format"), kFormatName},
                           {QStringLiteral("version"), kProgressVersion},
                           {QStringLiteral("table"), progress.tablePath},
                           {QStringLiteral("targets"), targets},
                           {QStringLiteral("pairs"), pairs},
                           {QStringLiteral("sessions"), sessions}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<Progress> parseProgress(const QByteArray& bytes, QString* error) {
    const auto document = versionedDocument(
        bytes, kFormatName, kProgressVersion,
        {tr("it is not a progress file (no JSON document)"), tr("it is not a progress file")},
        error);
    if (!document)
        return std::nullopt;
    const QJsonObject root = *document;
    Reader in;
    Progress progress;
    progress.tablePath = in.field(root, "table", QJsonValue::String).toString();
    QList<QString> keys;
    for (const QJsonValue& value : in.field(root, "targets", QJsonValue::Array).toArray()) {
        const auto r = in.record(value);
        if (!r)
            break;
        keys.append(r->key());
        progress.addRecord(*r);
    }
    for (const QJsonValue& value : in.field(root, "pairs", QJsonValue::Array).toArray()) {
        if (!in.fault.isEmpty())
            break;
        const QJsonObject o = value.toObject();
        const int from = in.integer(o, "from");
        const int to = in.integer(o, "to");
        const QList<int> times = in.ints(o, "times_ms");
        if (from >= keys.size() || to >= keys.size()) {
            in.fail(tr("a transition names no target"));
            break;
        }
        progress.addPair(PairRecord{keys[from], keys[to], times});
    }
    for (const QJsonValue& value : in.field(root, "sessions", QJsonValue::Array).toArray()) {
        if (!in.fault.isEmpty())
            break;
        const QJsonObject o = value.toObject();
        SessionRecord s;
        s.start = in.time(o, "start");
        s.end = in.time(o, "end");
        s.attempts = in.integer(o, "attempts");
        s.misses = in.integer(o, "misses");
        s.characters = in.integer(o, "characters");
        s.typingMs = qint64(in.number(o, "typing_ms").value_or(0));
        progress.sessions().append(s);
    }
    if (!in.fault.isEmpty()) {
        *error = tr("it is damaged: %1").arg(in.fault);
        return std::nullopt;
    }
    return progress;
}

std::optional<Progress> readProgress(const QString& filePath, const QString& tablePath,
                                     QString* error) {
    const QString absoluteTable = QFileInfo(tablePath).absoluteFilePath();
    if (nothingAt(filePath)) {
        Progress fresh;
        fresh.tablePath = absoluteTable;
        return fresh;
    }
    const QFileInfo info(filePath);
    if (info.isFile() && info.size() > kMaxProgressFileBytes) {
        *error = tr("it is %1 bytes, more than the %2 bytes a progress file may have")
                     .arg(info.size())
                     .arg(kMaxProgressFileBytes);
        return std::nullopt;
    }
    QString readError;
    const auto bytes = readTableFileBytes(filePath, &readError);
    if (!bytes) {
        *error = readError;
        return std::nullopt;
    }
    if (bytes->size() > kMaxProgressFileBytes) {
        *error =
            tr("it is more than the %1 bytes a progress file may have").arg(kMaxProgressFileBytes);
        return std::nullopt;
    }
    auto progress = parseProgress(*bytes, error);
    if (!progress)
        return std::nullopt;
    if (progress->tablePath != absoluteTable) {
        *error = tr("it belongs to another table, %1").arg(progress->tablePath);
        return std::nullopt;
    }
    return progress;
}

bool writeProgressFile(const QString& filePath, const QByteArray& bytes, QString* error) {
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = tr("the folder %1 could not be created").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return writeFileSafely(filePath, bytes, error);
}

} // namespace chordmap
