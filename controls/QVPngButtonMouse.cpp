#include "controls/ControlsLog.h"
#include "controls/QVPngButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

// The image button's mouse: hover, the press-drag-release state machine, latching,
// the click, the double-click and the drop-down menu.

namespace {
/// Qt reports the entering of a widget that the pointer reached while another widget held
/// the mouse only when that hold ends, right after the release. To a button that is an
/// entering under capture. One watcher for the application keeps the point of the last
/// release that let go of the mouse, until the next mouse event or the next entering of
/// a window.
class HoldEndWatcher : public QObject {
public:
    explicit HoldEndWatcher(QObject* application) : QObject(application) {
        application->installEventFilter(this);
    }

    /// The entering that the button sees now is the one that comes with letting go over it.
    bool reportsReleaseOver(const QWidget* button) const {
        return m_released && button->rect().contains(button->mapFromGlobal(m_releasedAt));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->buttons() == Qt::NoButton) {
                m_released = true;
                m_releasedAt = mouse->globalPosition().toPoint();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            m_released = false;
            break;
        case QEvent::Enter:
            // The window system's own entering of a window, such as one shown under a still
            // pointer, is an ordinary one; the held-back one goes to widgets only.
            if (!watched->isWidgetType()) m_released = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_released = false;
    QPoint m_releasedAt;
};

QPointer<HoldEndWatcher> holdEndWatcher;

/// Some window of the program holds the mouse: an explicit grab, a button held down on
/// one of our widgets (Qt's implicit grab), or a hold that Qt is reporting the end of.
bool mouseCaptured(const QWidget* button) {
    return QWidget::mouseGrabber() != nullptr || QGuiApplication::mouseButtons() != Qt::NoButton ||
           (holdEndWatcher && holdEndWatcher->reportsReleaseOver(button));
}

TQVPngButton::TPopupAlignment popupAlignment(const QMenu* menu) {
    const QVariant value = menu->property("Alignment");
    return value.isValid() ? TQVPngButton::TPopupAlignment(value.toInt()) : TQVPngButton::paLeft;
}

bool autoPopup(const QMenu* menu) {
    const QVariant value = menu->property("AutoPopup");
    return !value.isValid() || value.toBool();
}
} // namespace

/// Watches the open drop-down menu for the left press that closes it. When that press
/// lies over the button, the menu is told not to hand it on: otherwise, where the
/// platform replays such presses, it would press the button again at once.
class DropDownPressFilter : public QObject {
public:
    DropDownPressFilter(TQVPngButton* button, QMenu* menu) : m_button(button), m_menu(menu) {
        m_hadNoReplay = menu->testAttribute(Qt::WA_NoMouseReplay);
        menu->installEventFilter(this);
    }
    ~DropDownPressFilter() override {
        if (m_menu) {
            m_menu->removeEventFilter(this);
            m_menu->setAttribute(Qt::WA_NoMouseReplay, m_hadNoReplay);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (watched != m_menu || !m_button ||
            (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || m_menu->rect().contains(mouse->position().toPoint()))
            return false;
        const QPoint local = m_button->mapFromGlobal(mouse->globalPosition().toPoint());
        if (m_button->IsInside(local.x(), local.y())) m_menu->setAttribute(Qt::WA_NoMouseReplay, true);
        return false;
    }

private:
    QPointer<TQVPngButton> m_button;
    QPointer<QMenu> m_menu;
    bool m_hadNoReplay = false;
};

void TQVPngButton::watchHoldEnds() {
    if (!holdEndWatcher) holdEndWatcher = new HoldEndWatcher(QCoreApplication::instance());
}

bool TQVPngButton::IsInside(int x, int y) const {
    return x >= 0 && x < width() && y >= 0 && y <= height();
}

void TQVPngButton::enterEvent(QEnterEvent* event) {
    TControl::enterEvent(event);
    HandleMouseEnterMessage();
}

void TQVPngButton::leaveEvent(QEvent* event) {
    TControl::leaveEvent(event);
    HandleMouseLeaveMessage();
}

void TQVPngButton::HandleMouseEnterMessage() {
    if (FMouseInControl || !Enabled() || mouseCaptured(this)) return;
    FMouseInControl = true;
    if (IsFlat()) repaint();
    NotifyMouseEnter();
}

void TQVPngButton::HandleMouseLeaveMessage() {
    // Leaving while the left button is held changes nothing: the release decides.
    if (!FMouseInControl || !Enabled() || FDragging) return;
    FMouseInControl = false;
    if (IsFlat()) update();
    NotifyMouseLeave();
}

void TQVPngButton::NotifyMouseEnter() {
    if (FGlyphState != gsNone && !FPngOver.isEmpty() && !FDown) {
        FGlyphState = gsOver;
        update();
    }
    if (OnMouseEnter) OnMouseEnter(this);
}

void TQVPngButton::NotifyMouseLeave() {
    if (FGlyphState != gsNone && !FPngOver.isEmpty()) {
        // Painting works out the real picture from the press state.
        FGlyphState = gsUp;
        update();
    }
    if (OnMouseLeave) OnMouseLeave(this);
}

void TQVPngButton::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TQVPngButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    MouseMove(event->modifiers(), p.x(), p.y());
}

void TQVPngButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void TQVPngButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt hands the second press of a double-click over as this event instead of a press.
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        HandleDoubleClickMessage(event->modifiers(), p.x(), p.y());
    else
        MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TQVPngButton::HandleDoubleClickMessage(Qt::KeyboardModifiers shift, int x, int y) {
    if (FMenuTracking) return;
    QPointer<TQVPngButton> self(this);
    MouseDown(Qt::LeftButton, shift, x, y);
    // Only a button that is down by now sees the double-click: a push button never does.
    if (self && FDown && OnDblClick) OnDblClick(this);
}

void TQVPngButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (FMenuTracking || FDragging) return;
    QPointer<TQVPngButton> self(this);
    if (OnMouseDown) {
        const bool handled = OnMouseDown(this, button, shift, x, y);
        // A failed press handler ends the press: no press look, no drag, so no click. Its box
        // ran a loop of its own, which took the release the press was waiting for.
        if (!self || !handled) return;
    }
    if (!FMouseInControl && Enabled()) {
        // The hover picture is not switched here; only entering does that.
        FMouseInControl = true;
        repaint();
    }
    if (button != Qt::LeftButton || !Enabled()) return;
    if (!FDown) {
        FState = bsDown;
        if (FGlyphState != gsNone) FGlyphState = gsDown;
        repaint();
    }
    FDragging = true;
    FMenuTracking = true;
    try {
        const QPoint point = GetDropDownPoint();
        if (PopupDropDown(point)) {
            // The menu ran its own loop: the window may have closed the button meanwhile.
            if (!self) return;
            // The press point is inside, so a latching button toggles; no click while tracking,
            // and the later real release finds the press finished and does nothing.
            FinishPress(button, x, y);
        }
    } catch (...) {
        if (self) FMenuTracking = false;
        throw;
    }
    FMenuTracking = false;
}

void TQVPngButton::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
    if (!FDragging) return;
    // Painting turns bsExclusive of a latched button into bsDown, so a held latched
    // button stores bsExclusive again on every move and repaints.
    const TButtonState state = FDown ? bsExclusive : (IsInside(x, y) ? bsDown : bsUp);
    if (state != FState) {
        FState = state;
        update();
    }
}

void TQVPngButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseUp) {
        QPointer<TQVPngButton> self(this);
        OnMouseUp(this, button, shift, x, y);
        if (!self) return;
    }
    FinishPress(button, x, y);
}

void TQVPngButton::FinishPress(Qt::MouseButton button, int x, int y) {
    if (!FDragging || button != Qt::LeftButton) return;
    FDragging = false;
    const bool inside = IsInside(x, y);
    FState = bsUp;
    if (inside) {
        if (FButtonStyle == btSpeed || FButtonStyle == btSpeedFlat) {
            // The field itself, not the writer: OnClick already sees the new value.
            FDown = !FDown;
            if (FDown) FState = bsDown;
        }
        repaint();
    } else {
        // Released outside: the hover ends without an OnMouseLeave.
        FMouseInControl = false;
        if (FDown) FState = bsExclusive;
        repaint();
    }
    if (inside && !FMenuTracking) Click();
}

void TQVPngButton::Click() {
    QWidget* form = window();
    if (form && form != this) form->setProperty("ModalResult", FModalResult);
    if (OnClick) OnClick(this);
}

QPoint TQVPngButton::GetDropDownPoint() const {
    if (!FDropDownMenu) return QPoint(0, 0);
    const int w = width();
    const int h = height();
    const TPopupAlignment alignment = popupAlignment(FDropDownMenu);
    if (FMenuPosition == dmpBottom) {
        switch (alignment) {
        case paLeft:
            return QPoint(-1, h);
        case paRight:
            return QPoint(w + 1, h);
        default:
            return QPoint(w / 2, h);
        }
    }
    switch (alignment) {
    case paLeft:
        return QPoint(w, -1);
    case paRight:
        return QPoint(-1, -1);
    default:
        return QPoint(w / 2, h);
    }
}

bool TQVPngButton::PopupDropDown(QPoint point) {
    if (!FDropDownMenu || !autoPopup(FDropDownMenu)) return false;
    QPointer<QMenu> menu(FDropDownMenu);

    // Cancel whatever mode the form's controls are in, such as an open drop-down list.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != menu) popup->close();

    menu->setProperty("PopupComponent", QVariant::fromValue<QObject*>(this));

    // The alignment says which edge of the menu lies at the point.
    QPoint global = mapToGlobal(point);
    switch (popupAlignment(menu)) {
    case paRight:
        global.rx() -= menu->sizeHint().width();
        break;
    case paCenter:
        global.rx() -= menu->sizeHint().width() / 2;
        break;
    default:
        break;
    }
    qCDebug(lcControls) << "drop-down menu of" << objectName() << "at" << global;
    DropDownPressFilter filter(this, menu);
    menu->exec(global);
    return true;
}
