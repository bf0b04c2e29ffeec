#pragma once

#include <QApplication>

/// The programs' QApplication. Our handlers catch their own errors where they start
/// (ErrorHandler); an error that still escapes to the event loop is a handler wired
/// without that guard. It is counted, logged, and given to the default error handler
/// instead of ending the program.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    ~GuardedApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    /// How many errors reached notify() since the start.
    int escapedErrors() const { return m_escapedErrors; }

private:
    int m_escapedErrors = 0;
};
