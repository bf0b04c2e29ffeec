#include "game/core/Compaction.h"

namespace Compaction {

namespace {

int LowestStoneRow(const GameState& state, int column) {
    for (int r = kMaxRows; r >= 1; --r)
        if (state.Cell(column, r).Kind == KindStone) return r;
    return 0;
}

/// Compacts rows first..last of a column from the top: each gap met below a filled cell
/// pulls the cells above it (down to `first`) one row down.
bool SettleRange(GameState& state, int column, int first, int last, const StepWait& wait) {
    bool moved = false;
    bool seen = false;
    for (int r = first; r <= last; ++r) {
        if (state.Cell(column, r).Kind > 0) {
            seen = true;
        } else if (seen) {
            wait();
            moved = true;
            for (int rr = r; rr > first; --rr)
                state.Cell(column, rr).Kind = state.Cell(column, rr - 1).Kind;
            state.Cell(column, first).Kind = KindEmpty;
        }
    }
    return moved;
}

} // namespace

bool Spadnijcie(GameState& state, const StepWait& wait) {
    bool moved = false;
    // Above (and including) each column's lowest stone, then below it.
    for (int c = 1; c <= kMaxColumns; ++c) {
        const int stone = LowestStoneRow(state, c);
        moved |= SettleRange(state, c, 1, stone ? stone : kMaxRows, wait);
    }
    for (int c = 1; c <= kMaxColumns; ++c)
        moved |= SettleRange(state, c, LowestStoneRow(state, c) + 1, kMaxRows, wait);
    return moved;
}

void ShiftColumnLeft(GameState& state, int x, int r1, int r2) {
    for (int r = r1; r <= r2; ++r) {
        TBall& from = state.Cell(x + 1, r);
        const int k = from.Kind;
        if (k != KindStone) state.Cell(x, r).Kind = k;
        if (k > 0 && k != KindStone) from.Kind = KindEmpty;
    }
}

int FirstStoneRow(const GameState& state) {
    for (int k = 1; k <= kCellCount; ++k)
        if (state.BoardBalls[k].Kind == KindStone) return (k - 1) / kMaxColumns + 1;
    return 0;
}

bool ColumnEmpty(const GameState& state, int column, int r1, int r2) {
    for (int r = r1; r <= r2; ++r)
        if (state.Cell(column, r).Kind > 0) return false;
    return true;
}

} // namespace Compaction
