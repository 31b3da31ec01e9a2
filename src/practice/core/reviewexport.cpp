// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The review log as the FSRS optimizer reads it (revlog.csv), and
// --export-reviews.
#include "practice/core/reviewexport.h"

#include "progress/tablekey.h"
#include "table/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

#include <cstdio>

namespace chordmap {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("chordmap::ReviewExport", text);
}

int fail(const QString& message) {
    std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(message));
    return 2;
}

void note(const QString& message) {
    std::fprintf(stderr, "chordmap-practice: %s\n", qPrintable(message));
}

} // namespace

qint64 reviewCardId(const TargetKey& target) {
    const QByteArray hash =
        QCryptographicHash::hash(target.key().toUtf8(), QCryptographicHash::Sha256);
    qint64 id = 0;
    for (int i = 0; i < 6; ++i)
        id = (id << 8) | qint64(quint8(hash[i]));
    return id;
}

QByteArray reviewLogCsv(const QList<ReviewEntry>& log) {
    QByteArray csv = "card_id,review_time,review_rating,review_state,review_duration\n";
    for (const ReviewEntry& r : log) {
        csv += QByteArray::number(reviewCardId(r.target)) + ',' + QByteArray::number(r.atMs) + ',' +
               QByteArray::number(r.rating) + ',' +
               QByteArray::number(r.first ? kReviewStateNew : kReviewStateReview) + ',' +
               QByteArray::number(r.durationMs.value_or(0)) + '\n';
    }
    return csv;
}

int exportReviews(const PracticeOptions& options) {
    QList<TargetKey> targets;
    if (!options.tableFile.isEmpty()) {
        QString error;
        const auto setup = preparePractice(options, &error);
        if (!setup)
            return fail(error);
        for (const Target& t : setup->targets)
            targets.append(targetKeyOf(t));
    }
    QList<ReviewEntry> log;
    const QString path = ProgressDatabase::defaultPath();
    if (!nothingAt(path)) {
        // Read only: an export changes nothing.
        ProgressDatabase db;
        const OpenOutcome opened = db.open(path, ProgressDatabase::Access::ReadOnly);
        if (!opened.ok)
            return fail(opened.message);
        QString error;
        auto read = db.reviews(targets, &error);
        if (!read)
            return fail(error);
        log = std::move(*read);
    }
    QString error;
    if (!writeFileSafely(options.reviewsFile, reviewLogCsv(log), &error))
        return fail(tr("the review log could not be written to %1: %2")
                        .arg(QDir::toNativeSeparators(options.reviewsFile), error));
    if (log.isEmpty())
        note(tr("nothing has been reviewed yet: %1 holds only the header")
                 .arg(QDir::toNativeSeparators(options.reviewsFile)));
    else
        std::fprintf(stdout, "%s\n",
                     qPrintable(tr("Reviews written to %1: %2")
                                    .arg(QDir::toNativeSeparators(options.reviewsFile))
                                    .arg(log.size())));
    return 0;
}

} // namespace chordmap
