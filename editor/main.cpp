/*
 * Starts the skin editor, runs its event loop and returns the loop's result, or 1 when there is no
 * form.
 */
#include "platform/gui/Application.h"
#include "platform/gui/ErrorHandler.h"
#include "platform/gui/Fonts.h"
#include "editor/FormEdytor.h"
#include "platform/gui/GuardedApplication.h"

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    Fonts::installSubstitutions();
    Application::instance().setTitle(QStringLiteral("Drubbo - Skin Creator 1.0"));
    ErrorHandler::guard([] { CreateForm(FormEdytor); });
    if (!FormEdytor) return 1;
    FormEdytor->show();
    const int result = QApplication::exec();
    // Deleted here, while app still exists, because widgets must not outlive the application
    // object.
    delete FormEdytor;
    return result;
}
