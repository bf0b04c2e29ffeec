#include "platform/gui/GuardedApplication.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/FileError.h"
#include "platform/core/PendingPixels.h"
#include "platform/gui/ErrorHandler.h"

#include <QTimer>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The layers below the windows run their own callbacks under the same guard.
    CallbackGuard::install([](const std::function<void()>& callback) { ErrorHandler::guard(callback); });
    // A picture is decoded when first drawn: a damaged body is told as a skin's broken picture
    // is, once the paint that found it is over.
    PendingPixels::setDamagedPictureHandler([this](const QString& path, const QString& kind) {
        QTimer::singleShot(0, this, [path, kind] {
            ErrorHandler::show(std::make_exception_ptr(damagedPictureError(path, kind)));
        });
    });
}

GuardedApplication::~GuardedApplication() {
    PendingPixels::setDamagedPictureHandler(nullptr);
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
