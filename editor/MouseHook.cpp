/*
 * Reports the mouse events of watched widgets to three handlers, giving each the widget as sender
 * and the position in that widget's own coordinates, rounded to whole pixels.
 */
#include "editor/MouseHook.h"

#include <QMouseEvent>

bool MouseHook::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // Qt sends press, release, double-click, release; without the second label the last release
    // would reach OnMouseUp with no OnMouseDown before it.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // Qt's second press of a double-click
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        if (OnMouseDown) OnMouseDown(watched, e->button(), e->modifiers(), p.x(), p.y());
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        if (OnMouseMove) OnMouseMove(watched, e->buttons(), e->modifiers(), p.x(), p.y());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        if (OnMouseUp) OnMouseUp(watched, e->button(), e->modifiers(), p.x(), p.y());
        break;
    }
    default:
        break;
    }
    return false;
}
