#include "game/Startup.h"

#include "platform/gui/Application.h"
#include "game/designs/Design.h"
#include "game/CountryFlags.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/ErrorHandler.h"
#include "game/FileNotice.h"
#include "platform/gui/Fonts.h"
#include "game/Forms.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/TerminationSignals.h"
#include "game/mainwindow/Unit1.h"
#include "game/aboutbox/UnitInfo.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "game/core/PlayerSession.h"
#include "platform/gui/widgets/Label.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

TForm1* Form1 = nullptr;
TFrmSet* FrmSet = nullptr;
TFormInfo* FormInfo = nullptr;
TFormUser* FormUser = nullptr;

namespace {
/// StartGame() runs: a box it shows waits in a loop of its own, with the rest of start-up after it.
bool g_startingUp = false;
} // namespace

void StartGame() {
    g_startingUp = true;
    const auto started = qScopeGuard([] { g_startingUp = false; });
    // A fresh session: the windows made below hang their handlers on it.
    Session().Reset();
    Dialogs::setUnattended(false); // until a shutdown tells the game to end, a player answers
    Session().ReportError = [](const std::exception_ptr& error) { ErrorHandler::show(error); };
    // Only the main window ends the program; the others hide when closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the first window reads the registry, so a damaged file found there is told.
    RegistryStore::instance().setKeptAsideNotice(tellFileKeptAside);
    Fonts::installSubstitutions();
    Application::instance();

    // An error in one step (a creation handler reading a damaged setting, say) is shown and
    // ends that step only; the remaining steps still run.
    ErrorHandler::guard([] { CreateForm(Form1); });
    ErrorHandler::guard([] { CreateForm(FrmSet); });
    ErrorHandler::guard([] { CreateForm(FormInfo); });
    ErrorHandler::guard([] { CreateForm(FormUser); });
    // Shown in front of the main window, still hidden, as its design says.
    if (FormUser && Designs::playerWindow().visible) {
        FormUser->centerOnScreen();
        FormUser->show();
    }

    FormInfo->LVersion->setCaption(kVersion);
    Form1->ZmienGraf->start();
    Form1->centerOnScreen();
    Form1->show();
    // The player window stays in front of the main window shown after it, also where no window
    // manager keeps it on top.
    if (FormUser->isVisible()) FormUser->raise();
}

void DestroyGameWindows() {
    delete FormUser;
    FormUser = nullptr;
    delete FormInfo;
    FormInfo = nullptr;
    delete FrmSet;
    FrmSet = nullptr;
    delete Form1;
    Form1 = nullptr;
    // The flags the windows drew are pixmaps: they go while the application still exists.
    ImageFlag = FlagList();
}

void CloseGame(int signal) {
    // Nobody is there to answer a box: what fails while the game ends is logged.
    Dialogs::setUnattended(true);
    if (g_startingUp) {
        // Ending the box's loop would only let the rest of start-up run and show the windows.
        if (Form1 && Session().PlayerLoaded) Form1->close(); // its close handler saves
        ErrorHandler::guard([] { RegistryStore::instance().finishBurst(); });
        TerminationSignals::endBy(signal);
    }
    if (Form1 && Form1->isVisible())
        Form1->close(); // its close handler saves and ends the program
    else
        QApplication::quit();
}
