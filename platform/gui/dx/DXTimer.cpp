#include "platform/gui/dx/DXTimer.h"

#include "platform/gui/Application.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

TDXTimer::TDXTimer(QObject* parent)
    : QObject(parent), m_clock(&Application::TickCount),
      m_active([] { return Application::instance().Active(); }) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TDXTimer::fire);
    connect(&Application::instance(), &Application::activeChanged, this, &TDXTimer::activeStateChanged);
}

void TDXTimer::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (enabled && !m_started) {
        // The first interval and the first second of the frame rate count from here.
        m_started = true;
        m_lastCall = m_rateSince = m_clock();
    }
    schedule();
}

void TDXTimer::setInterval(int ms) {
    m_interval = std::max(ms, 0);
    schedule();
}

void TDXTimer::setActiveOnly(bool activeOnly) {
    m_activeOnly = activeOnly;
    schedule();
}

void TDXTimer::setClock(std::function<qint64()> clock) {
    m_clock = std::move(clock);
}

void TDXTimer::setActiveSource(std::function<bool()> source) {
    m_active = std::move(source);
    schedule();
}

void TDXTimer::activeStateChanged() {
    schedule();
}

bool TDXTimer::mayRun() const {
    return m_enabled && (!m_activeOnly || m_active());
}

void TDXTimer::schedule() {
    if (!mayRun()) {
        m_timer.stop();
        return;
    }
    if (m_inCall) return; // scheduled when the call returns
    const qint64 wait = m_lastCall + m_interval - m_clock();
    m_timer.start(static_cast<int>(std::clamp<qint64>(wait, 0, m_interval)));
}

void TDXTimer::fire() {
    if (!mayRun() || m_inCall) return;
    if (Application::instance().insideModalWait()) {
        m_timer.start(m_interval); // tried again after the box, at the pace of the frames
        return;
    }
    const qint64 now = m_clock();
    if (now - m_lastCall < m_interval) {
        m_timer.start(static_cast<int>(m_lastCall + m_interval - now)); // woke early by the ms clock
        return;
    }
    const int lag = static_cast<int>(now - m_lastCall);
    m_lastCall = now;

    ++m_rateCount;
    if (now - m_rateSince >= 1000) {
        m_frameRate = static_cast<int>(std::lround(m_rateCount * 1000.0 / double(now - m_rateSince)));
        m_rateCount = 0;
        m_rateSince = now;
    }

    // OnTimer runs under the error handler's guard; the guard here also plans the next frame
    // should anything else end the call, so one failed frame does not stop the timer for good.
    struct CallGuard {
        QPointer<TDXTimer> timer;
        ~CallGuard() {
            if (timer) {
                timer->m_inCall = false;
                timer->schedule();
            }
        }
    };
    m_inCall = true;
    CallGuard guard{this};
    if (OnTimer) OnTimer(this, lag);
}
