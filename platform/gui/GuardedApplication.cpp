#include "platform/gui/GuardedApplication.h"

#include "platform/gui/ErrorHandler.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorHandler::show(std::current_exception());
        return false;
    }
}
