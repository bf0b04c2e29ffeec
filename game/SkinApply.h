#pragma once

class QWidget;
class TBevel;

/// `WczytajSkorke`: applies the session's chosen skin to one window. The main window's pass
/// (the one given its `board`) swaps the skin's private font and sets the board frame; every
/// pass takes the messages. An error ends the pass; what was applied so far stays.
void ApplySkin(QWidget* window, TBevel* board = nullptr);
