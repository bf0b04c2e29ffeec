#pragma once

#include <QApplication>

/// The programs' QApplication: an error that escapes an event handler, a timer or a
/// signal handler is given to the default error handler instead of ending the program.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
