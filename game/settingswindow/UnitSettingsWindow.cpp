// The settings window as a window: its shape, dragging it (the player and main windows follow)
// and the buttons that close it, hide the game or open the about box.

#include "game/settingswindow/UnitSettings.h"

#include "controls/PngToFrm.h"
#include "game/GameWindows.h"
#include "platform/gui/ErrorHandler.h"
#include "game/WindowDrag.h"
#include "platform/gui/widgets/Image.h"

#include <QMouseEvent>
#include <QShowEvent>

void TFrmSet::FormShow() {
    // A skin's new picture shapes the window from its next showing on.
    m_background.settle();
    setWindowRegion(this, PngToRegion(&ImageSBgn->picture(), 200));
}

void TFrmSet::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    if (!event->spontaneous()) ErrorHandler::guard([this] { FormShow(); });
}

void TFrmSet::ImageSBgnMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    WindowDrag::Press(button, x, y);
}

void TFrmSet::ImageSBgnMouseMove(QObject*, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                                 int y) {
    if (!WindowDrag::Move(this, buttons, shift, x, y)) return;
    GameWindows::FollowWindow(this);
}

void TFrmSet::BtnSCloseClick(QObject*) {
    close();
}

void TFrmSet::BtnSSaveClick(QObject*) {
    // Every choice here took effect when it was made; there is nothing left to save.
    close();
}

void TFrmSet::BtnSHideClick(QObject* sender) {
    GameWindows::HideGame(sender);
}

void TFrmSet::BtnSInfoClick(QObject*) {
    GameWindows::ShowAboutBox();
}
