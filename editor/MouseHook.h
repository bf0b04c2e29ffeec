#pragma once

#include "platform/gui/ControlEvents.h"

#include <QObject>

/// Raises the usual mouse events of any widget it watches, also of those (edit boxes,
/// pictures, labels) that raise none of their own. The move event carries the held mouse
/// buttons besides the keys, as a drag must tell them apart. Events go on to the widget.
class MouseHook : public QObject {
    Q_OBJECT
public:
    using MoveEvent =
        GuardedHandler<void(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y)>;

    using QObject::QObject;

    /// Starts watching `widget`; watching it again changes nothing.
    void watch(QObject* widget) { widget->installEventFilter(this); }

    TMouseEvent OnMouseDown;
    MoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
