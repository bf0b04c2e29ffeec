#pragma once

#include <Qt>

#include <functional>

class QObject;

/// Handlers the windows hang on their controls, in the shape the windows' own
/// handlers take (`BtnRestartClick(Sender)`): the control that raised the event comes first.
using TNotifyEvent = std::function<void(QObject* Sender)>;
/// A button pressed or released at (X, Y), in the control's client coordinates.
using TMouseEvent =
    std::function<void(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)>;
/// The mouse moved to (X, Y), in the control's client coordinates.
using TMouseMoveEvent = std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

/// Where a drag is against the control it passes over.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
/// A drag that started on Source was dropped on the control at (X, Y).
using TDragDropEvent = std::function<void(QObject* Sender, QObject* Source, int X, int Y)>;
/// A drag from Source passes over the control at (X, Y); the handler says whether a drop is welcome.
using TDragOverEvent =
    std::function<void(QObject* Sender, QObject* Source, int X, int Y, TDragState State, bool& Accept)>;
/// A drag of the control ended over Target (none when it was cancelled) at (X, Y).
using TEndDragEvent = std::function<void(QObject* Sender, QObject* Target, int X, int Y)>;
/// A drag of the control begins; the handler may supply the object being dragged.
using TStartDragEvent = std::function<void(QObject* Sender, QObject*& DragObject)>;
