// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testmain.h"

#include "app/app.h"
#include "support/fixture.h"
#include "support/sandbox.h"

namespace chordmap::testing {

// Prepares the environment before the application object exists, then turns on the watch for
// unanswered modal windows and returns what QTest::qExec gives for the test object.
int runTests(QObject* test, int argc, char** argv) {
    prepareTestEnvironment();
    App app(argc, argv);
    failOnUnansweredModalWindows();
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(test, argc, argv);
}

} // namespace chordmap::testing
