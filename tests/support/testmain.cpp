#include "support/testmain.h"

#include "app/app.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace chordmap::testing {

namespace {
std::unique_ptr<QTemporaryDir> g_home;
}

void prepareTestEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_home = std::make_unique<QTemporaryDir>();
    const QByteArray home = g_home->path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_RUNTIME_DIR", home + "/.runtime");
    QDir().mkpath(g_home->path() + "/.runtime");
    QFile::setPermissions(g_home->path() + "/.runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
}

int runTests(QObject* test, int argc, char** argv) {
    prepareTestEnvironment();
    App app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(test, argc, argv);
}

} // namespace chordmap::testing
