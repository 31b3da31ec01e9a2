// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fault runs of the trainer's drill and progress store as whole processes
// (practice_answerer): killed with SIGKILL at random moments, two answering
// one table at once, a disk that is full, a data folder that is read-only
// and a database that may not be opened. Every answer scored before the
// fault is found afterwards.
#include "progress/progressdb.h"

#include "progress/progresssamples.h"
#include "support/coremain.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace chordmap;

namespace {

constexpr uid_t kNobody = 65534;

// Eight letters on one key each, and nothing else.
QString lettersTable() {
    QString patterns;
    QString names;
    for (int slot = 0; slot < 32; ++slot) {
        QString p(16, QLatin1Char('0'));
        QString line = QStringLiteral("\t\t\t");
        if (slot < 8) {
            p[slot] = QLatin1Char('1');
            const QString letter(QChar(u'a' + slot));
            line = QStringLiteral("%1\t%2\t%1\t").arg(letter, letter.toUpper());
        }
        patterns += p + QLatin1Char('\n');
        names += line + QLatin1Char('\n');
    }
    return patterns + QStringLiteral("<Char>\n") + names;
}

// The last "scored N" line of the output; 0 when there is none.
int lastScored(const QByteArray& out) {
    int last = 0;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("scored "))
            last = line.mid(7).toInt();
    }
    return last;
}

qint64 storedAnswers(const QString& db) {
    ProgressDatabase d;
    if (!d.open(db).ok)
        return -1;
    return d.connection().scalar("SELECT count(*) FROM answers");
}

} // namespace

class TestPracticeFaults : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_table;

    QStringList arguments(const QString& db, int count) {
        return {db, m_table, QString::number(count)};
    }

private slots:
    void initTestCase() {
        m_table = m_dir.filePath(QStringLiteral("letters.cbt"));
        testing::writeAll(m_table, lettersTable().toUtf8());
        // Others may need to read it when the runs drop root.
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
        ::chmod(QFile::encodeName(m_table).constData(), 0644);
    }

    // 100 runs killed with SIGKILL at random moments: every answer whose
    // "scored" line came out is in the database, and at most the one being
    // committed at the kill more.
    void killedAtRandomMomentsLosesNoScoredAnswer() {
        const QString db = m_dir.filePath(QStringLiteral("killed/progress.sqlite"));
        QDir().mkpath(QFileInfo(db).path());
        std::mt19937 rng(20270102);
        std::uniform_int_distribution<int> answersBefore(0, 15);
        std::uniform_int_distribution<int> extraMicros(0, 3000);
        qint64 stored = 0;
        int scored = 0;
        int lost = 0;
        int cutMidCommit = 0;
        for (int run = 0; run < 100; ++run) {
            QProcess p;
            p.start(QStringLiteral(CHORDMAP_ANSWERER_EXE), arguments(db, 1000000));
            QVERIFY(p.waitForStarted(10000));
            const int wait = answersBefore(rng);
            QByteArray out;
            while (lastScored(out) < wait && p.state() == QProcess::Running) {
                p.waitForReadyRead(1000);
                out += p.readAllStandardOutput();
            }
            ::usleep(useconds_t(extraMicros(rng)));
            ::kill(pid_t(p.processId()), SIGKILL);
            QVERIFY(p.waitForFinished(10000));
            out += p.readAllStandardOutput();
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
            const int s = lastScored(out);
            const qint64 now = storedAnswers(db);
            QVERIFY2(now >= 0, "the database does not open after the kill");
            const qint64 added = now - stored;
            lost += int(std::max<qint64>(0, s - added));
            if (added == s + 1)
                ++cutMidCommit;
            QVERIFY2(
                added >= s && added <= s + 1,
                qPrintable(
                    QStringLiteral("run %1: %2 scored, %3 stored").arg(run).arg(s).arg(added)));
            stored = now;
            scored += s;
        }
        qInfo("100 kills: %d answers scored, %lld stored, %d lost; %d kills came after a commit "
              "and before its line",
              scored, qlonglong(stored), lost, cutMidCommit);
        QCOMPARE(lost, 0);
        ProgressDatabase d;
        QVERIFY(d.open(db).ok);
        const auto replayed = testing::replayLog(d.connection());
        const auto states = testing::storedStates(d.connection());
        for (auto it = replayed.cbegin(); it != replayed.cend(); ++it)
            QVERIFY(testing::sameState(states.value(it.key()), it.value()));
    }

    // Two trainers on one table at once, 1,000 answers each: all 2,000 in
    // the log, and every target's state what replaying the log gives.
    void twoTrainersKeepEveryAnswer() {
        const QString db = m_dir.filePath(QStringLiteral("two/progress.sqlite"));
        QDir().mkpath(QFileInfo(db).path());
        QProcess a, b;
        a.start(QStringLiteral(CHORDMAP_ANSWERER_EXE), arguments(db, 1000));
        b.start(QStringLiteral(CHORDMAP_ANSWERER_EXE), arguments(db, 1000));
        QVERIFY(a.waitForFinished(60000));
        QVERIFY(b.waitForFinished(60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        QCOMPARE(lastScored(a.readAllStandardOutput()), 1000);
        QCOMPARE(lastScored(b.readAllStandardOutput()), 1000);
        ProgressDatabase d;
        QVERIFY(d.open(db).ok);
        QCOMPARE(d.connection().scalar("SELECT count(*) FROM answers"), qint64(2000));
        QCOMPARE(d.connection().scalar("SELECT count(*) FROM sessions WHERE attempts = 1000"),
                 qint64(2));
        const auto replayed = testing::replayLog(d.connection());
        const auto states = testing::storedStates(d.connection());
        QCOMPARE(states.size(), replayed.size());
        qint64 attempts = 0;
        for (auto it = replayed.cbegin(); it != replayed.cend(); ++it) {
            QVERIFY2(testing::sameState(states.value(it.key()), it.value()), qPrintable(it.key()));
            attempts += it.value().attempts;
        }
        QCOMPARE(attempts, qint64(2000));
        qInfo("two trainers: 2 x 1000 answers, %lld stored, the state of %lld targets equal to "
              "replaying the log",
              qlonglong(d.connection().scalar("SELECT count(*) FROM answers")),
              qlonglong(states.size()));
    }

    // The disk full (every write fails, by injection), the data folder
    // read-only, the database not ours to open: the run says so naming the
    // database, keeps its answers, and what was stored before is all there.
    void faultsAreSaidAndLoseNothingFromBefore_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("words");
        QTest::newRow("full disk") << "full"
                                   << "the disk is full";
        QTest::newRow("read-only folder") << "read-only folder"
                                          << "progress database";
        QTest::newRow("no permission") << "permission"
                                       << "permission denied";
    }
    void faultsAreSaidAndLoseNothingFromBefore() {
        QFETCH(QString, fault);
        QFETCH(QString, words);
        const bool root = ::geteuid() == 0;
        const QString folder =
            m_dir.filePath(QStringLiteral("fault-") + QString(fault).replace(' ', '-'));
        const QString db = QDir(folder).filePath(QStringLiteral("progress.sqlite"));
        QDir().mkpath(folder);
        {
            QProcess before;
            before.start(QStringLiteral(CHORDMAP_ANSWERER_EXE), arguments(db, 30));
            QVERIFY(before.waitForFinished(30000));
            QCOMPARE(before.exitCode(), 0);
        }
        const QByteArray bytes = testing::readAll(db);
        QProcess run;
        QStringList args = arguments(db, 5);
        if (fault == QLatin1String("full")) {
            args << QStringLiteral("--fail-writes");
        } else {
            // Runs as another user when the tests run as root, who may do anything.
            if (root) {
                run.setChildProcessModifier([] {
                    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                        ::_exit(97);
                });
                if (fault == QLatin1String("read-only folder")) {
                    QVERIFY(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0);
                    for (const QString& f : QDir(folder).entryList(QDir::Files))
                        ::chown(QFile::encodeName(QDir(folder).filePath(f)).constData(), kNobody,
                                kNobody);
                }
            }
            if (fault == QLatin1String("read-only folder"))
                ::chmod(QFile::encodeName(folder).constData(), 0555);
            else
                ::chmod(QFile::encodeName(db).constData(), 0);
        }
        run.start(QStringLiteral(CHORDMAP_ANSWERER_EXE), args);
        QVERIFY(run.waitForFinished(30000));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        ::chmod(QFile::encodeName(db).constData(), 0644);
        const QByteArray out = run.readAllStandardOutput();
        QCOMPARE(run.exitCode(), 1); // answers kept, not saved
        const QString said = QString::fromUtf8(out);
        QVERIFY2(said.contains(QDir::toNativeSeparators(db)), qPrintable(said));
        QVERIFY2(said.contains(words), qPrintable(said));
        QVERIFY2(said.contains(QLatin1String("kept 5:")), qPrintable(said));
        if (fault == QLatin1String("permission"))
            QVERIFY2(said.contains(QLatin1String("left as it is")), qPrintable(said));
        // Nothing moved aside, nothing lost: the 30 answers from before.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.bad-*")}).size(), 0);
        QCOMPARE(storedAnswers(db), qint64(30));
        if (fault != QLatin1String("full"))
            QCOMPARE(testing::readAll(db), bytes);
    }
};

CHORDMAP_CORE_TEST_MAIN(TestPracticeFaults)
#include "tst_practicefaults.moc"
