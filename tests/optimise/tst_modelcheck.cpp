// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The optimiser's model against the trainer's own recorded sessions: the
// predicted speed of a table as it is, from its Learn and Words practice,
// against the speed its Words sessions measured.
#include "support/coremain.h"
#include "tabletool/toolprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace chordmap;
using namespace chordmap::testing;

namespace {

QString fixture(const char* name) {
    return QStringLiteral(CHORDMAP_OPTIMISE_FIXTURES_DIR "/") + QLatin1String(name);
}

} // namespace

class TestModelCheck : public QObject {
    Q_OBJECT

private slots:
    // typist-progress.json is what chordmap-practice --export-progress
    // wrote after scripts/optimise-fixture.sh let a scripted typist (a
    // chord-time model with noise, not a person) practise typist.cbt in
    // Learn mode and then in Words mode on typist-words.txt. It goes into a
    // fresh progress database the way a user moves progress
    // (--import-progress), and chordmap-table optimise reads that database
    // with the same words as its text.
    //
    // The tolerance is 5 %. The prediction uses each chord's median time
    // over every answer, Learn mode's included, and the words' character
    // and pair shares; the measurement is the words actually drawn, timed
    // from the first keystroke to the last. Their difference comes from
    // which words were drawn and how each keystroke fell (239 characters
    // whose times spread by about 17 %: a standard error near 1.1 %), from
    // the median of each chord's times lying about 0.5 % below their mean
    // under the typist's 10 % log-normal noise, and from a session's n
    // characters being timed over n - 1 intervals (0.4 %). Three standard
    // errors and both offsets come to under 5 %. A model that added each
    // measured transition's whole time to the chord's own, instead of the
    // time it adds, would predict about half the speed.
    void predictedSpeedAgreesWithWordsMode() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = noDisplayEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

        const QString exported = fixture("typist-progress.json");
        const ProgramRun imported =
            runProgram(QStringLiteral(CHORDMAP_PRACTICE_EXE),
                       {QStringLiteral("--import-progress"), exported}, {}, env, home.path());
        QVERIFY2(imported.finished && imported.exitCode == 0, describe(imported));
        const QString database =
            home.filePath(QStringLiteral("data/chordmap-practice/progress.sqlite"));
        QVERIFY2(QFile::exists(database), describe(imported));

        const ToolRun run =
            runTool({QStringLiteral("optimise"), QStringLiteral("--progress"), database,
                     QStringLiteral("--text"), fixture("typist-words.txt"),
                     QStringLiteral("--format"), QStringLiteral("json"), fixture("typist.cbt")},
                    {}, env, home.path());
        QVERIFY2(run.exitCode == 0, describe(run));
        const QJsonObject report = QJsonDocument::fromJson(run.out).object();
        const QJsonObject basis = report.value(QStringLiteral("basis")).toObject();
        // Each of the table's 13 chords was measured (the trainer records
        // no other), so the figure before rests on no modelled time.
        QCOMPARE(basis.value(QStringLiteral("restsOnDefaults")).toBool(), false);
        QCOMPARE(basis.value(QStringLiteral("measuredChords")).toInt(), 13);
        const double predicted = report.value(QStringLiteral("before"))
                                     .toObject()
                                     .value(QStringLiteral("charactersPerMinute"))
                                     .toDouble();

        // What the trainer measured in Words mode, from its own sessions.
        const QJsonObject doc = QJsonDocument::fromJson(readAll(exported)).object();
        qint64 characters = 0;
        qint64 typingMs = 0;
        for (const QJsonValue& s : doc.value(QStringLiteral("sessions")).toArray()) {
            const QJsonObject session = s.toObject();
            if (session.value(QStringLiteral("mode")).toString() != QLatin1String("words"))
                continue;
            characters += session.value(QStringLiteral("characters")).toInteger();
            typingMs += session.value(QStringLiteral("typing_ms")).toInteger();
        }
        QVERIFY(characters >= 200 && typingMs > 0);
        const double measured = characters * 60000.0 / double(typingMs);
        const double difference = 100 * (predicted - measured) / measured;
        qInfo("words mode: %lld characters measured at %.1f cpm; predicted %.1f cpm; "
              "difference %+.1f %%",
              characters, measured, predicted, difference);
        QVERIFY2(qAbs(difference) <= 5.0, qPrintable(QString::number(difference)));
    }
};

CHORDMAP_CORE_TEST_MAIN(TestModelCheck)
#include "tst_modelcheck.moc"
