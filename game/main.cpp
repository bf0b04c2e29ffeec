#include "platform/core/TerminationSignals.h"
#include "platform/gui/GuardedApplication.h"
#include "game/Startup.h"

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    // A shutdown, a logout or Ctrl+C closes the game as its close button does, also while a box
    // of start-up waits for an answer.
    TerminationSignals ending([](int signal) { CloseGame(signal); });
    ending.listen();
    StartGame();
    const int result = QApplication::exec();
    DestroyGameWindows();
    return result;
}
