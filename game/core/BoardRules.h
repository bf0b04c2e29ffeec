#pragma once

#include "game/core/GameState.h"

class RandomSource;

/// The rules of the board as pure functions over GameState: dealing, the flood fill of a
/// group, the bomb blast, the stone removal, the points and the move test. No widgets,
/// no timers, no allocation.
namespace BoardRules {

/// Which flag a flood fill marks: the move marks `Hit`, the preview marks `Preview`.
using BallFlag = uint8_t TBall::*;

/// Fills the first BoardColumns columns of the bottom BoardRows rows with random colours
/// 1..ColourCount, empties every other cell and the floating pool, and clears the flags a
/// move leaves behind, so balls still vanishing from the last game do not reach the new one.
void Deal(GameState& state, RandomSource& random);

/// Marks the same-coloured group of (column, row) with `flag`, wave by wave, and adds to
/// GroupCount one per wave plus the cells each wave marks: it exceeds 1 exactly when the
/// group holds two or more cells.
void FloodFill(GameState& state, int column, int row, BallFlag flag);

/// Marks every non-stone cell of the 3 by 3 block around a bomb as hit (the bomb included)
/// and counts them in GroupCount.
void BombBlast(GameState& state, int column, int row);

/// Removes a stone and the stones directly left and right of it.
void RemoveStones(GameState& state, int column, int row);

/// Points for the cells carrying `flag`: 30 when any is a bomb, else n * n doubled once per
/// bonus ball, saturated at the largest 32-bit score.
int32_t FlaggedPoints(const GameState& state, BallFlag flag);

/// Adds points to a score without passing the largest 32-bit value.
int32_t AddPoints(int32_t score, int32_t points);

/// Clears one flag on every cell.
void ClearFlag(GameState& state, BallFlag flag);

/// Number of groups of two or more same-coloured neighbours (bonus flag ignored, stones never
/// count, bombs group with bombs). 0 means no move is left.
int CountGroups(GameState& state);

} // namespace BoardRules
