#include "platform/gui/GuardedApplication.h"
#include "game/Startup.h"

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    StartGame();
    const int result = QApplication::exec();
    DestroyGameWindows();
    return result;
}
