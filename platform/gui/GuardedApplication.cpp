#include "platform/gui/GuardedApplication.h"

#include "platform/core/CallbackGuard.h"
#include "platform/gui/ErrorHandler.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The layers below the windows run their own callbacks under the same guard.
    CallbackGuard::install([](const std::function<void()>& callback) { ErrorHandler::guard(callback); });
}

GuardedApplication::~GuardedApplication() {
    CallbackGuard::install(nullptr);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ++m_escapedErrors;
        // The receiver may be gone by now: only the event is named.
        qCCritical(lcErrors) << "an error escaped a handler to the event loop, in event" << event->type();
        ErrorHandler::show(std::current_exception());
        return false;
    }
}
