// The main window as a window: its shape, dragging it by its background, its activation
// and the three buttons that leave it (settings, change of player, close).

#include "game/mainwindow/Unit1.h"

#include "platform/core/Registry.h"

#include "platform/gui/ErrorHandler.h"
#include "controls/PngToFrm.h"
#include "controls/QVPngButton.h"
#include "game/GameWindows.h"
#include "game/SkinApply.h"
#include "game/WindowDrag.h"
#include "game/core/PlayerSession.h"
#include "game/designs/NameCaption.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"

#include <QMouseEvent>
#include <QScopeGuard>
#include <QShowEvent>

void TForm1::FormShow() {
    // The picture of this moment decides: a skin applied before the window is shown shapes it.
    // At full screen the black around the game is the window's too.
    setWindowRegion(this, isFullScreen() ? std::nullopt : PngToRegion(&ImageBgn->picture(), 200));
}

void TForm1::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Restoring from the task bar is no new showing.
    if (!event->spontaneous()) ErrorHandler::guard([this] { FormShow(); });
}

void TForm1::FitBoardFrame(const QRect& before) {
    // A frame reaching past the window would hide its buttons under the drawing surface (and
    // cost a back buffer of its size): it is cut to the window, or kept as it was when too
    // little of it is left to hold a board of small cells.
    // Room for the layout that follows, which moves the frame a pixel out and adds its edges.
    // The frame's parent is the window, or at full screen the game's place on it.
    const QRect room = Board->parentWidget()->rect().adjusted(1, 1, -4, -4);
    const QRect inside = Board->geometry().intersected(room);
    constexpr int kSmallest = 3 * 8 + 4;
    if (inside == Board->geometry() && inside.width() >= kSmallest && inside.height() >= kSmallest) return;
    Board->setGeometry(inside.width() >= kSmallest && inside.height() >= kSmallest ? inside : before);
}

void TForm1::FormActivate() {
    GameWindows::RaisePlayerWindow();
    PokazListe();
}

void TForm1::SkinChanged() {
    const QRect frame = Board->geometry();
    {
        // Whatever the pass did, the frame stays inside and the window's shape follows its
        // picture (a hidden window's when it is next shown).
        const auto fit = qScopeGuard([this, frame] {
            FitBoardFrame(frame);
            if (isVisible()) FormShow();
        });
        ApplySkin(this, m_background, Board);
    }
    // The board's frame and background follow the window's possibly new picture.
    try {
        ZrobPlansze(true);
        DXDraw->Finalize();
        DXDraw->Initialize();
    } catch (...) {
        // Ignored: the board keeps what it had.
    }
    NameCaption::show(*BtnListOne, Session().CurrentPlayerName);
}

void TForm1::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ErrorHandler::guard([this] { FormActivate(); });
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
    // A game that cannot be saved ends here, before the player window shows. A registry that
    // refuses writes does not: the saved game went to its file, and the player may go on.
    try {
        ZapiszUsera();
    } catch (const ERegistryException&) {
        GameWindows::ShowPlayerWindow();
        throw;
    }
    GameWindows::ShowPlayerWindow();
}

void TForm1::BtnCloseClick(QObject*) {
    close(); // the close handler saves the player and ends the program
}
