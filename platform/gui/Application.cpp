#include "platform/gui/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

Application& Application::instance() {
    static Application app; // lives as long as the process; created on first use after QApplication
    return app;
}

Application::Application() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { emit activeChanged(state == Qt::ApplicationActive); });
}

bool Application::Active() const {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void Application::Minimize() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->showMinimized();
}

QString Application::Title() const {
    return QGuiApplication::applicationDisplayName();
}

void Application::setTitle(const QString& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

qint64 Application::TickCount() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}
