#pragma once

#include "platform/gui/ControlEvents.h"

#include <QPoint>
#include <Qt>

class QObject;
class QWidget;

/// A left press on a window's background started a drag that no move has ended yet.
extern bool MainWindowDragging;
/// Where that press was, in the pressed window's coordinates.
extern QPoint MainWindowDragOrigin;

/// Dragging a borderless window by its picture, with the drag state that the game's windows
/// share (MainWindowDragging, MainWindowDragOrigin).
namespace WindowDrag {

/// A press with the left button starts a drag at (x, y) of the picture; others change nothing.
void Press(Qt::MouseButton button, int x, int y);
/// A move: while dragging with exactly the left button (no Shift, Ctrl or Alt) moves `window`
/// by the pointer's offset from the origin and returns true; any other move ends the drag.
bool Move(QWidget* window, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
/// Whether a press at `at` lies on the window's picture rather than on an enabled control.
bool OnPicture(const QWidget* window, const QPoint& at);

using PictureDown = GuardedHandler<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;
using PictureMove = GuardedHandler<void(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)>;
/// The window's picture lets the mouse through: presses on it (not on an enabled control) and
/// the window's moves go to the picture's handlers, in window coordinates, each under the
/// error handler's guard.
void HandPictureMouse(QWidget* window, PictureDown down, PictureMove move);
/// The same, to the window's own picture handlers, which get the window as their sender.
template <typename Form>
void HandPictureMouse(Form* window,
                      void (Form::*down)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int),
                      void (Form::*move)(QObject*, Qt::MouseButtons, Qt::KeyboardModifiers, int, int)) {
    HandPictureMouse(
        window,
        [window, down](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
            (window->*down)(window, b, m, x, y);
        },
        [window, move](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) {
            (window->*move)(window, b, m, x, y);
        });
}

} // namespace WindowDrag
