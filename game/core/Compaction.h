#pragma once

#include "game/core/GameState.h"
#include "game/core/Steps.h"

/// Gravity and the closing of empty columns, over the kinds of the board only: every
/// other field of a cell stays with its position.
namespace Compaction {

/// `Spadnijcie`: drops the balls of every column into its gaps, one row per step, with a
/// wait before every drop. The lowest stone of a column holds what lies above it; other
/// stones fall like balls. Sets `moved` when anything dropped. Each step reads the board
/// as it is then, so what changed it during a wait is taken as it stands.
Steps Spadnijcie(GameState& state, bool& moved);

/// `ShiftColumnLeft`: moves column x + 1 into column x over rows r1..r2. Stones stay.
void ShiftColumnLeft(GameState& state, int x, int r1, int r2);

/// Row of the first stone in index order (row 1 first), 0 when there is none.
int FirstStoneRow(const GameState& state);

/// Whether the column holds nothing (stones count as something) in rows r1..r2.
bool ColumnEmpty(const GameState& state, int column, int r1, int r2);

} // namespace Compaction
