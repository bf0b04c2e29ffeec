// The main window as a window: its shape, dragging it by its background, its activation
// and the three buttons that leave it (settings, change of player, close).

#include "game/mainwindow/Unit1.h"

#include "controls/PngToFrm.h"
#include "controls/QVPngButton.h"
#include "game/GameWindows.h"
#include "game/SkinApply.h"
#include "game/WindowDrag.h"
#include "game/core/PlayerSession.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/widgets/Image.h"

#include <QMouseEvent>
#include <QShowEvent>

void TForm1::FormShow() {
    // The picture of this moment decides: a skin applied before the window is shown shapes it.
    setWindowRegion(this, PngToRegion(&ImageBgn->picture(), 200));
}

void TForm1::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Restoring from the task bar is no new showing.
    if (!event->spontaneous()) FormShow();
}

void TForm1::FormActivate() {
    GameWindows::RaisePlayerWindow();
    PokazListe();
}

void TForm1::SkinChanged() {
    ApplySkin(this, Board);
    // The board's frame and background follow the window's possibly new picture.
    try {
        ZrobPlansze(true);
        DXDraw->Finalize();
        DXDraw->Initialize();
    } catch (...) {
        // Ignored: the board keeps what it had.
    }
    BtnListOne->setCaption(Session().CurrentPlayerName);
}

void TForm1::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm1::ImageBgnMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    WindowDrag::Press(button, x, y);
}

void TForm1::ImageBgnMouseMove(QObject*, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                               int y) {
    // The origin stays: the window follows the pointer, which keeps its place in the window.
    if (!WindowDrag::Move(this, buttons, shift, x, y)) return;
    GameWindows::FollowWindow(this);
}

void TForm1::BtnSettingClick(QObject*) {
    GameWindows::ShowSettingsWindow();
}

void TForm1::BtnUserChangeClick(QObject*) {
    // A failed save ends here, before the player window shows.
    ZapiszUsera();
    GameWindows::ShowPlayerWindow();
}

void TForm1::BtnCloseClick(QObject*) {
    close(); // the close handler saves the player and ends the program
}
