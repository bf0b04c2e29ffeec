#pragma once

#include "platform/gui/GuardedApplication.h"

#include <QtTest>

/// How many errors reached the application's last net instead of being caught where their
/// handler started.
inline int EscapedErrors() {
    return static_cast<GuardedApplication*>(QCoreApplication::instance())->escapedErrors();
}

/// QTEST_MAIN with the programs' own application object, so errors that escape a handler
/// reach the default error handler as they do in the real program. Every handler catches its
/// own errors where it starts: an error that reached the application's last net fails the run.
#define DRUBBO_GUARDED_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv) {                                                                        \
        GuardedApplication app(argc, argv);                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        const int result = QTest::qExec(&tc, argc, argv);                                                    \
        if (app.escapedErrors() == 0) return result;                                                         \
        qCritical("%d error(s) escaped a handler to the application's last net", app.escapedErrors());      \
        return result != 0 ? result : 1;                                                                     \
    }
