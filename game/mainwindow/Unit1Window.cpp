// The main window as a window: its shape, dragging it by its background, its activation
// and the three buttons that leave it (settings, change of player, close).

#include "game/mainwindow/Unit1.h"

#include "game/Forms.h"
#include "controls/PngToFrm.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "game/WindowDrag.h"
#include "platform/gui/widgets/Image.h"

#include <QMouseEvent>
#include <QShowEvent>

bool MainWindowDragging = false;
QPoint MainWindowDragOrigin;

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
    if (FormUser && FormUser->isVisible()) {
        FormUser->raise();
        FormUser->activateWindow();
    }
    PokazListe();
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
    if (FormUser) FormUser->move(pos());
    if (FrmSet) FrmSet->move(pos());
}

void TForm1::BtnSettingClick(QObject*) {
    if (!FrmSet) return;
    FrmSet->show();
    FrmSet->move(pos());
    FrmSet->raise();
    FrmSet->activateWindow();
}

void TForm1::BtnUserChangeClick(QObject*) {
    if (!FormUser) return;
    // A failed save ends here, before the player window shows.
    ZapiszUsera();
    FormUser->show();
    FormUser->lower();
    FormUser->activateWindow();
    // To the front once the events of the showing above have been handled, after this handler.
    QMetaObject::invokeMethod(FormUser, &QWidget::raise, Qt::QueuedConnection);
}

void TForm1::BtnCloseClick(QObject*) {
    close(); // the close handler saves the player and ends the program
}
