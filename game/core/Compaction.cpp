#include "game/core/Compaction.h"

namespace Compaction {

namespace {

int LowestStoneRow(const GameState& state, int column) {
    for (int r = kMaxRows; r >= 1; --r)
        if (state.Cell(column, r).Kind == KindStone) return r;
    return 0;
}

} // namespace

Steps Spadnijcie(GameState& state, bool& moved) {
    // Two sweeps over the columns: above (and including) each column's lowest stone, then
    // below it. Each range is compacted from the top: a gap met below a filled cell pulls
    // the cells above it (down to the range's first row) one row down, after a wait.
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int c = 1; c <= kMaxColumns; ++c) {
            const int stone = LowestStoneRow(state, c);
            const int first = sweep == 0 ? 1 : stone + 1;
            const int last = sweep == 0 && stone ? stone : kMaxRows;
            bool seen = false;
            for (int r = first; r <= last; ++r) {
                if (state.Cell(c, r).Kind > 0) {
                    seen = true;
                } else if (seen) {
                    co_yield Steps::kWait;
                    moved = true;
                    for (int rr = r; rr > first; --rr)
                        state.Cell(c, rr).Kind = state.Cell(c, rr - 1).Kind;
                    state.Cell(c, first).Kind = KindEmpty;
                }
            }
        }
    }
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
