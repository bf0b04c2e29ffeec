#include "platform/core/TerminationSignals.h"
#include "platform/gui/GuardedApplication.h"
#include "game/Startup.h"

int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    // A shutdown, a logout or Ctrl+C closes the game as its close button does. One that comes
    // during start-up waits for the message loop, where closing can end the program.
    TerminationSignals ending([](int) { CloseGame(); });
    StartGame();
    ending.listen();
    const int result = QApplication::exec();
    DestroyGameWindows();
    return result;
}
