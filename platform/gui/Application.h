#pragma once

#include <QObject>
#include <QString>

#include <functional>

/// The application object the windows talk to: explicit message processing, the
/// idle hook of the frame timer, the active state, minimising and the title.
///
/// `ProcessMessages` runs pending events and marks that it does, so the frame
/// timer, which must only ever run from the main loop's idle time, can tell an
/// explicit wait apart from the main loop and draw nothing inside it.
class Application : public QObject {
    Q_OBJECT
public:
    static Application& instance();

    /// Runs the pending events once, then returns.
    void ProcessMessages();
    /// True while ProcessMessages or a runModal wait is running (at any nesting depth).
    bool insideProcessMessages() const { return m_processDepth > 0; }
    /// Runs a modal wait (a message box) that counts as explicit message processing, so the
    /// frame timer draws nothing underneath it.
    template <typename Wait> void runModal(Wait&& wait) {
        struct Depth {
            int& depth;
            ~Depth() { --depth; }
        } guard{++m_processDepth};
        wait();
    }

    /// The application has an active window (the frame timer runs only then).
    bool Active() const;
    /// Minimises every top-level window (the boss key).
    void Minimize();

    QString Title() const;
    void setTitle(const QString& title);

    /// Milliseconds of a steady clock; the tick count of waits and timers.
    static qint64 TickCount();

signals:
    /// The active state changed.
    void activeChanged(bool active);

private:
    Application();
    int m_processDepth = 0;
};
