#pragma once

#include "platform/gui/ErrorHandler.h"

#include <Qt>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

class QObject;

/// A handler hung on a control or a hook. Raising it runs the handler under the default
/// error handler's guard: an error ends the handler and is shown, and the control's own work
/// after the event (a button coming up, a frame timer planning the next frame) goes on.
/// Holds and tests like the std::function it wraps.
template <typename Signature> class GuardedHandler;

template <typename... Args> class GuardedHandler<void(Args...)> {
public:
    GuardedHandler() = default;
    GuardedHandler(std::nullptr_t) {}
    template <typename Handler>
        requires(!std::is_same_v<std::remove_cvref_t<Handler>, GuardedHandler> &&
                 std::is_invocable_v<Handler&, Args...>)
    GuardedHandler(Handler&& handler) : m_handler(std::forward<Handler>(handler)) {}

    explicit operator bool() const { return static_cast<bool>(m_handler); }

    /// False when the handler failed (its error has been shown by then).
    bool operator()(Args... args) const {
        return ErrorHandler::guard([&] { m_handler(std::forward<Args>(args)...); });
    }

private:
    std::function<void(Args...)> m_handler;
};

/// Handlers the windows hang on their controls, in the shape the windows' own
/// handlers take (`BtnRestartClick(Sender)`): the control that raised the event comes first.
using TNotifyEvent = GuardedHandler<void(QObject* Sender)>;
/// A button pressed or released at (X, Y), in the control's client coordinates.
using TMouseEvent =
    GuardedHandler<void(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
/// The mouse moved to (X, Y), in the control's client coordinates.
using TMouseMoveEvent = GuardedHandler<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

/// Where a drag is against the control it passes over.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
/// A drag that started on Source was dropped on the control at (X, Y).
using TDragDropEvent = GuardedHandler<void(QObject* Sender, QObject* Source, int X, int Y)>;
/// A drag from Source passes over the control at (X, Y); the handler says whether a drop is welcome.
using TDragOverEvent =
    GuardedHandler<void(QObject* Sender, QObject* Source, int X, int Y, TDragState State, bool& Accept)>;
/// A drag of the control ended over Target (none when it was cancelled) at (X, Y).
using TEndDragEvent = GuardedHandler<void(QObject* Sender, QObject* Target, int X, int Y)>;
/// A drag of the control begins; the handler may supply the object being dragged.
using TStartDragEvent = GuardedHandler<void(QObject* Sender, QObject*& DragObject)>;
