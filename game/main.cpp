#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    StartGame();
    const int result = QApplication::exec();
    DestroyGameWindows();
    return result;
}
