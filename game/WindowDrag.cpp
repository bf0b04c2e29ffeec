#include "WindowDrag.h"

#include "Unit1.h"

#include <QWidget>

namespace WindowDrag {

void Press(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    MainWindowDragging = true;
    MainWindowDragOrigin = QPoint(x, y);
}

bool Move(QWidget* window, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
    const bool onlyLeft =
        buttons == Qt::LeftButton && !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (!MainWindowDragging || !onlyLeft) {
        // There is no release handler: the first move without the left button alone ends it.
        MainWindowDragging = false;
        return false;
    }
    window->move(window->pos() + QPoint(x, y) - MainWindowDragOrigin);
    return true;
}

bool OnPicture(const QWidget* window, const QPoint& at) {
    // Disabled controls, and the picture that lets the mouse through, leave the press to the window.
    const QWidget* child = window->childAt(at);
    return !child || !child->isEnabled();
}

} // namespace WindowDrag
