// The yardstick for start-up and memory: an empty Qt Widgets window of the game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain Qt window"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
