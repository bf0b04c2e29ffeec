#include "game/WindowDrag.h"

#include "game/mainwindow/Unit1.h"

#include <QMouseEvent>
#include <QWidget>

bool MainWindowDragging = false;
QPoint MainWindowDragOrigin;

namespace WindowDrag {

namespace {
class PictureMouse : public QObject {
public:
    PictureMouse(QWidget* window, PictureDown down, PictureMove move)
        : QObject(window), m_window(window), m_down(std::move(down)), m_move(std::move(move)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window) return false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            // A press that an enabled control let through is not one on the picture.
            if (!OnPicture(m_window, at)) return false;
            m_down(mouse->button(), mouse->modifiers(), at.x(), at.y());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            m_move(mouse->buttons(), mouse->modifiers(), at.x(), at.y());
            return true;
        }
        return false;
    }

private:
    QWidget* m_window;
    PictureDown m_down;
    PictureMove m_move;
};
} // namespace

void Press(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    MainWindowDragging = true;
    MainWindowDragOrigin = QPoint(x, y);
}

bool Move(QWidget* window, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
    const bool onlyLeft =
        buttons == Qt::LeftButton && !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    // A window that fills the screen is not dragged.
    if (!MainWindowDragging || !onlyLeft || window->isFullScreen()) {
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

void HandPictureMouse(QWidget* window, PictureDown down, PictureMove move) {
    window->installEventFilter(new PictureMouse(window, std::move(down), std::move(move)));
}

} // namespace WindowDrag
