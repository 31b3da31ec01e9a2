// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtTest/QtTest>

namespace chordmap::testing {

// Runs a Qt Test object under the program's application object.
int runTests(QObject* test, int argc, char** argv);

} // namespace chordmap::testing

#define CHORDMAP_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        TestClass test;                                                                            \
        return chordmap::testing::runTests(&test, argc, argv);                                     \
    }
