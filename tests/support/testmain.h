#pragma once

#include <QtTest/QtTest>

namespace chordmap::testing {

// Gives the test process a home folder of its own in a temporary directory
// and turns on QStandardPaths' test mode, so that tests never touch the
// user's files and test executables running side by side never share one.
void prepareTestEnvironment();

// Runs a Qt Test object under the program's application object.
int runTests(QObject* test, int argc, char** argv);

} // namespace chordmap::testing

#define CHORDMAP_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        TestClass test;                                                                            \
        return chordmap::testing::runTests(&test, argc, argv);                                     \
    }
