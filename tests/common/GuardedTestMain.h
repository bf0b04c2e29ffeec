#pragma once

#include "platform/gui/GuardedApplication.h"

#include <QtTest>

/// QTEST_MAIN with the programs' own application object, so errors that escape a handler
/// reach the default error handler as they do in the real program.
#define DRUBBO_GUARDED_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv) {                                                                        \
        GuardedApplication app(argc, argv);                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
