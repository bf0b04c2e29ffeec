#include "platform/gui/ErrorHandler.h"

#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcErrors, "drubbo.errors", QtWarningMsg)

namespace ErrorHandler {

QString messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Every error of ours carries its message as UTF-8.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void show(const std::exception_ptr& error) {
    const QString message = messageOf(error);
    qCWarning(lcErrors).noquote() << message;
    // The box is a modal wait like an explicit message wait: the frame timer must not
    // draw (and perhaps fail again) underneath it.
    Application::instance().runModal([&] {
        Dialogs::MessageBox(QApplication::activeWindow(), message, Application::instance().Title(),
                            Dialogs::OkOnly, Dialogs::Error);
    });
}

} // namespace ErrorHandler
