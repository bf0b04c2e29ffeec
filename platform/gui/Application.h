#pragma once

#include <QObject>
#include <QString>

#include <functional>

/// The application object the windows talk to: modal waits, the active state, minimising
/// and the title.
///
/// A wait of the game is a timer, not a loop run inside a handler. A modal box is such a
/// loop: every handler may run underneath it.
class Application : public QObject {
    Q_OBJECT
public:
    static Application& instance();

    /// True while a runModal wait is running (at any nesting depth).
    bool insideModalWait() const { return m_modalDepth > 0; }
    /// Runs a modal wait (an error's message box) that the frame timer and the drawing
    /// surface's first frame keep out of: a frame that failed must not fail again, and show
    /// its error again, underneath its own box.
    template <typename Wait> void runModal(Wait&& wait) {
        struct Depth {
            int& depth;
            ~Depth() { --depth; }
        } guard{++m_modalDepth};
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
    int m_modalDepth = 0;
};
