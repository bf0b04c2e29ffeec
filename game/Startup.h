#pragma once

/// Creates the game's four windows in their order and shows the main window, as the
/// program does before it runs its message loop.
void StartGame();

/// Destroys the windows, the last created first.
void DestroyGameWindows();

/// Ends the game for a shutdown `signal` as its close button does (saving the player and the
/// game, with what fails logged rather than shown), or, when the main window is closed already,
/// ends the message loop. During start-up, where an error box may wait in its own loop, the
/// program ends at once: after the close handler has saved the player when one was loaded, else
/// with nothing to save.
void CloseGame(int signal);
