// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The programs take a translation for the user's locale from the data
// folders when one is installed, and stay English without one.
#include "support/fixture.h"
#include "support/testmain.h"

#include "app/menubar1.h"
#include "table/translations.h"
#include "window/main.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTabWidget>

using namespace chordmap;

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void englishWithoutATranslation();
    void installedTranslationIsUsed();
};

void TestTranslations::englishWithoutATranslation() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installTranslations();
    QCOMPARE(QCoreApplication::translate("chordmap::MenuBar1", "Load"), QString("Load"));
}

void TestTranslations::installedTranslationIsUsed() {
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath("chordmap/translations");
    QVERIFY(QDir().mkpath(folder));
    const QString qm = QDir(folder).filePath("chordmap_de.qm");
    QFile::remove(qm);
    QVERIFY(QFile::copy(CHORDMAP_TEST_QM, qm));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installTranslations();
    QCOMPARE(QCoreApplication::translate("chordmap::MenuBar1", "Load"), QString("Laden"));
    // A text the translation leaves out stays English.
    QCOMPARE(QCoreApplication::translate("chordmap::MenuBar1", "Save"), QString("Save"));

    // The window built now shows it.
    delete MenuBar1::instance();
    auto w = chordmap::testing::makeWindow();
    QCOMPARE(MenuBar1::instance()->Fileload->text(), QString("Laden"));
    QCOMPARE(w->TabPanel1()->tabText(0), QString("Tastatur"));
    QCOMPARE(w->TabPanel1()->tabText(1), QString("Keys"));
}

CHORDMAP_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
