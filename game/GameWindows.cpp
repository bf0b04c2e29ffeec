#include "game/GameWindows.h"

#include "game/Forms.h"
#include "game/aboutbox/UnitInfo.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/gui/dx/FullScreenStage.h"

namespace GameWindows {

void ShowPlayerWindow() {
    if (!FormUser) return;
    FormUser->show();
    FormUser->lower();
    FormUser->activateWindow();
    // To the front once the events of the showing above have been handled, after this handler.
    QMetaObject::invokeMethod(FormUser, &QWidget::raise, Qt::QueuedConnection);
}

void ShowSettingsWindow() {
    if (!FrmSet) return;
    FrmSet->show();
    if (Form1) FrmSet->move(MainWindowFrame().topLeft());
    FrmSet->raise();
    FrmSet->activateWindow();
}

void ShowAboutBox() {
    if (!FormInfo) return;
    FormInfo->show();
    FormInfo->raise();
}

void RaisePlayerWindow() {
    if (!FormUser || !FormUser->isVisible()) return;
    FormUser->raise();
    FormUser->activateWindow();
}

void FollowWindow(QWidget* leader) {
    for (QWidget* w : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(FormUser), static_cast<QWidget*>(FrmSet)}) {
        // A window that fills the screen stays where it is.
        if (w && w != leader && !w->isFullScreen()) w->move(leader->pos());
    }
}

void HideGame(QObject* sender) {
    if (Form1) Form1->BtnHide2Click(sender);
}

QRect MainWindowFrame() {
    return Form1 ? FullScreenStage::shownContent(Form1) : QRect();
}

} // namespace GameWindows
