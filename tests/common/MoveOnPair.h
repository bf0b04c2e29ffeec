#pragma once

#include "game/mainwindow/Unit1.h"

#include <QtTest>

/// One move on a pair of `colour` placed in the bottom-left corner, played to its end.
inline void MoveOnPair(int colour) {
    GameState& s = Form1->State();
    s.Cell(1, 12).Kind = s.Cell(2, 12).Kind = colour;
    s.ClickColumn = 1;
    s.ClickRow = 12;
    Form1->SpeedButtonClick();
    Form1->TimerZnikajTimer();
    QTRY_COMPARE(s.AnimState, 0);
}
