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
