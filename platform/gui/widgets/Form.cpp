#include "platform/gui/widgets/Form.h"

#include "platform/gui/ErrorHandler.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TForm::TForm(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(name);
}

void TForm::centerOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TForm::closeEvent(QCloseEvent* event) {
    // An error in the close handler is shown and ends the handler; the window still closes.
    ErrorHandler::guard([this] { FormClose(); });
    event->accept();
    ErrorHandler::guard([this] { closed(); });
}
