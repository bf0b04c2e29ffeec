#include "game/core/Compaction.h"

namespace Compaction {

namespace {

int LowestStoneRow(const GameState& state, int column) {
    for (int r = kMaxRows; r >= 1; --r)
        if (state.Cell(column, r).Kind == KindStone) return r;
    return 0;
}

} // namespace

bool Spadnijcie::NextGap() {
    // Each range is compacted from the top: a gap met below a filled cell pulls the cells
    // above it (down to the range's first row) one row down.
    while (m_sweep < 2) {
        if (m_row == 0) {
            const int stone = LowestStoneRow(m_state, m_column);
            m_first = m_sweep == 0 ? 1 : stone + 1;
            m_last = m_sweep == 0 && stone ? stone : kMaxRows;
            m_row = m_first;
            m_seen = false;
        }
        // In locals: a store to a member could be a cell's kind, for all the compiler knows.
        const int column = m_column;
        const int last = m_last;
        bool seen = m_seen;
        for (int r = m_row; r <= last; ++r) {
            if (m_state.Cell(column, r).Kind > 0) {
                seen = true;
            } else if (seen) {
                m_row = r;
                m_seen = true;
                return true;
            }
        }
        m_row = 0;
        if (++m_column > kMaxColumns) {
            m_column = 1;
            ++m_sweep;
        }
    }
    return false;
}

void Spadnijcie::Drop() {
    m_moved = true;
    for (int r = m_row; r > m_first; --r)
        m_state.Cell(m_column, r).Kind = m_state.Cell(m_column, r - 1).Kind;
    m_state.Cell(m_column, m_first).Kind = KindEmpty;
    ++m_row;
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
