#include "platform/core/TerminationSignals.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcSignals, "drubbo.signals", QtWarningMsg)

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
/// How long the program may take to end as it ends by itself once a signal came; then the
/// signal ends it, whatever it was doing.
constexpr unsigned kGraceSeconds = 10;
int g_pipe[2] = {-1, -1};
/// The first signal that came; 0 before.
volatile sig_atomic_t g_first = 0;

extern "C" void onSignal(int signal) {
    if (g_first == 0) {
        g_first = signal;
        ::alarm(kGraceSeconds);
    }
    const int saved = errno;
    const char number = char(signal);
    // A full pipe already holds signals enough to end the program.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = saved;
}

/// Ends the program as the first signal does to one that does not catch it.
extern "C" void onGraceOver(int) {
    if (g_first == 0) return;
    ::signal(g_first, SIG_DFL);
    ::raise(g_first);
}
} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> told, QObject* parent)
    : QObject(parent), m_told(std::move(told)) {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcSignals) << "no pipe for signals; they end the program at once";
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);
    action.sa_handler = onGraceOver;
    sigaction(SIGALRM, &action, nullptr);
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
}

TerminationSignals::~TerminationSignals() {
    if (g_pipe[0] < 0) return;
    ::alarm(0);
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    std::signal(SIGALRM, SIG_DFL);
    g_first = 0;
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::listen() {
    if (m_notifier) m_notifier->setEnabled(true);
}

void TerminationSignals::endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal); // the signal was ignored before this program started
}

void TerminationSignals::readPipe() {
    char numbers[16];
    const ssize_t count = ::read(g_pipe[0], numbers, sizeof numbers);
    for (ssize_t i = 0; i < count; ++i) {
        qCInfo(lcSignals) << "signal" << int(numbers[i]);
        if (m_told) m_told(numbers[i]);
    }
}
