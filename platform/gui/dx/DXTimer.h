#pragma once

#include "platform/gui/ControlEvents.h"

#include <QObject>
#include <QTimer>

#include <functional>

/// The frame timer: calls OnTimer at most once per Interval milliseconds, from the
/// main loop only.
///
/// Rules the game relies on:
/// - no call while the application is inactive (with ActiveOnly): the timer is stopped
///   on deactivation and started again on activation;
/// - no call under an error's message box (Application::runModal): a frame that comes due
///   there is put off until the box is gone, so a failing frame does not fail again under
///   its own box;
/// - no call while OnTimer is running, even when it runs a loop of its own (a message box
///   shown by the frame).
///
/// Between frames it sleeps on a precise single-shot timer instead of spinning the idle
/// loop, so an idle game leaves the processor alone.
class TDXTimer : public QObject {
    Q_OBJECT
public:
    explicit TDXTimer(QObject* parent = nullptr);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    /// Calls only while the application is active (on by default).
    bool ActiveOnly() const { return m_activeOnly; }
    void setActiveOnly(bool activeOnly);

    /// Timer calls per second, recomputed whenever at least a second has passed since
    /// the last computation; 0 until the first second after the first start.
    int FrameRate() const { return m_frameRate; }

    /// sender is the timer; lagCount the milliseconds since the previous call.
    GuardedHandler<void(QObject* sender, int lagCount)> OnTimer;

    /// Seams for tests: the millisecond clock (Application::TickCount by default) and the
    /// application's active state (Application::Active by default). After changing
    /// what the active source returns, call activeStateChanged() as the application's
    /// signal would.
    void setClock(std::function<qint64()> clock);
    void setActiveSource(std::function<bool()> source);
    void activeStateChanged();

private:
    bool mayRun() const;
    void schedule();
    void fire();

    QTimer m_timer;
    bool m_enabled = false;
    bool m_activeOnly = true;
    bool m_inCall = false;
    bool m_started = false;
    int m_interval = 20;
    qint64 m_lastCall = 0;
    qint64 m_rateSince = 0;
    int m_rateCount = 0;
    int m_frameRate = 0;
    std::function<qint64()> m_clock;
    std::function<bool()> m_active;
};
