// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/sandbox.h"

#include <QCoreApplication>
#include <QtTest/QtTest>

// Runs a Qt Test object of the table core: no window, no display, only a
// core application in a home folder of its own.
#define CHORDMAP_CORE_TEST_MAIN(TestClass)                                                         \
    int main(int argc, char** argv) {                                                              \
        chordmap::testing::prepareTestEnvironment();                                               \
        QCoreApplication app(argc, argv);                                                          \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
