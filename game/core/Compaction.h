#pragma once

#include "game/core/GameState.h"

/// Gravity and the closing of empty columns, over the kinds of the board only: every
/// other field of a cell stays with its position.
namespace Compaction {

/// `Spadnijcie`, one drop at a time: drops the balls of every column into its gaps, one
/// row per step, with a wait before every drop. The lowest stone of a column holds what
/// lies above it; other stones fall like balls. Each step reads the board as it is then,
/// so whatever changed it during a wait is taken as it stands.
///
///     for (Spadnijcie fall(state); fall.NextGap();) { wait; fall.Drop(); }
class Spadnijcie {
public:
    explicit Spadnijcie(GameState& state) : m_state(state) {}
    /// Finds the next gap below a filled cell; false when the board is compact.
    bool NextGap();
    /// Pulls the cells above the gap one row down.
    void Drop();
    /// Anything dropped.
    bool Moved() const { return m_moved; }

private:
    GameState& m_state;
    int m_sweep = 0;  ///< 0: above (and including) each column's lowest stone; 1: below it
    int m_column = 1;
    int m_row = 0;    ///< 0 until the column's range is known
    int m_first = 0;  ///< the column's range in this sweep
    int m_last = 0;
    bool m_seen = false; ///< a filled cell was met in the range
    bool m_moved = false;
};

/// `ShiftColumnLeft`: moves column x + 1 into column x over rows r1..r2. Stones stay.
void ShiftColumnLeft(GameState& state, int x, int r1, int r2);

/// Row of the first stone in index order (row 1 first), 0 when there is none.
int FirstStoneRow(const GameState& state);

/// Whether the column holds nothing (stones count as something) in rows r1..r2.
bool ColumnEmpty(const GameState& state, int column, int r1, int r2);

} // namespace Compaction
