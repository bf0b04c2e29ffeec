#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

/// SIGTERM, SIGHUP and SIGINT (a shutdown, a logout, Ctrl+C) told to the program on its own
/// thread, so it can end as it ends by itself instead of being cut off. A signal handler may do
/// next to nothing: it writes the signal's number to a pipe that the event loop watches.
///
/// Signals are caught from construction on, and told once listen() is called, from the event
/// loop; one that came before waits for that. Whatever the program then does, it has a few
/// seconds to end by itself: after them the signal ends it as it ends a program that does not
/// catch it. Destruction restores the default handling.
/// One at a time per process.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void(int signal)> told, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    void listen();

    /// Ends the program at once, as the signal does to a program that does not catch it.
    [[noreturn]] static void endBy(int signal);

private:
    void readPipe();

    std::function<void(int)> m_told;
    QSocketNotifier* m_notifier = nullptr;
};
