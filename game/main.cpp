#include "Application.h"
#include "Fonts.h"
#include "Forms.h"
#include "Unit1.h"
#include "UnitInfo.h"
#include "UnitSettings.h"
#include "UnitUser.h"
#include "widgets/Label.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Only the main window ends the program; the others hide when closed.
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::InstallSubstitutions();
    Application::instance();

    CreateForm(Form1);
    CreateForm(FrmSet);
    CreateForm(FormInfo);
    CreateForm(FormUser);

    FormInfo->LVersion->SetCaption(kVersion);
    Form1->ZmienGraf->start();
    Form1->CenterOnScreen();
    Form1->show();

    const int result = QApplication::exec();

    // The last created window goes first.
    delete FormUser;
    delete FormInfo;
    delete FrmSet;
    delete Form1;
    FormUser = nullptr;
    FormInfo = nullptr;
    FrmSet = nullptr;
    Form1 = nullptr;
    return result;
}
