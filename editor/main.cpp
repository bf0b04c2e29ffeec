#include "Application.h"
#include "ErrorHandler.h"
#include "Fonts.h"
#include "FormEdytor.h"
#include "GuardedApplication.h"

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    Fonts::installSubstitutions();
    Application::instance().setTitle(QStringLiteral("Drubbo - Skin Creator 1.0"));
    ErrorHandler::guard([] { CreateForm(FormEdytor); });
    if (!FormEdytor) return 1;
    FormEdytor->show();
    const int result = QApplication::exec();
    delete FormEdytor;
    return result;
}
