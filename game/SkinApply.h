#pragma once

class QWidget;
class TBevel;
class TImage;

/// `WczytajSkorke`: applies the session's chosen skin to one window. The main window's pass
/// (the one given its `board`) swaps the skin's private font and sets the board frame; every
/// pass takes the messages. An error ends the pass; what was applied so far stays.
/// `background` is the picture whose outline the window takes: while the window is on screen
/// (the main window always is, from start-up on) its new picture is decoded during the pass, and
/// one that does not decode leaves the old picture and outline.
void ApplySkin(QWidget* window, const TImage* background, TBevel* board = nullptr);
