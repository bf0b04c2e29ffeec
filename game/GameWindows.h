#pragma once

#include <QRect>

class QObject;
class QWidget;

/// How one of the game's windows reaches another: only to show, hide or move it. What the
/// player does goes to the session (game/core/PlayerSession.h), never to another window's widgets.
namespace GameWindows {

/// The player window in front of the main window, from the main window's button.
void ShowPlayerWindow();
/// The settings window over the main window.
void ShowSettingsWindow();
void ShowAboutBox();
/// Keeps the player window in front while it is open.
void RaisePlayerWindow();
/// The two other big windows follow `leader`, which was dragged.
void FollowWindow(QWidget* leader);
/// Hides the whole game at once (the boss key).
void HideGame(QObject* sender);
/// Where the main window shows the game on screen (centred at full screen); empty when there is none.
QRect MainWindowFrame();

} // namespace GameWindows
