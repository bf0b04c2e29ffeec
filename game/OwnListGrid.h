#pragma once

#include "game/core/OwnList.h"

class TStringGrid;

/// The own list as the score grid holds it: columns 1 to 3 of rows 0 to 9.
OwnList OwnListFromGrid(const TStringGrid& grid);
void ShowOwnList(TStringGrid& grid, const OwnList& list);
