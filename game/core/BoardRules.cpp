/*
 * Works on a GameState in place: it deals a board, marks a group or a blast with a per-cell flag,
 * turns flagged cells into points and counts the groups left. FloodFill and CountGroups both
 * spread through Wave and use the same state.WorkList, so neither may run inside the other.
 * FloodFill and BombBlast only add to GroupCount, so a caller that wants the figure for one move
 * must zero it first. Points are read from the flags, so FlaggedPoints has to run before those are
 * cleared.
 */
#include "game/core/BoardRules.h"

#include "game/core/Random.h"

#include <algorithm>
#include <limits>

// Column 0 marks a free entry, which works because board columns start at 1; Append and Wave rely
// on the same convention.
bool TWorkList::AnyInUse() const {
    return std::any_of(Entries.begin(), Entries.end(), [](const Entry& e) { return e.Column != 0; });
}

void TWorkList::Clear() {
    Entries.fill({});
    Snapshot.fill({});
}

// Takes the first free entry, so a wave's cells stay packed at the front, within the part that
// Wave reads.
void TWorkList::Append(int column, int row) {
    for (Entry& e : Entries) {
        if (e.Column == 0) {
            e.Column = static_cast<uint8_t>(column);
            e.Row = static_cast<uint8_t>(row);
            return;
        }
    }
}

namespace BoardRules {

namespace {

// A wave reads at most this many snapshot entries; a wave never holds more than 120.
constexpr int kWaveReadLimit = 217;

/// One wave: the entries of the last wave are read from a snapshot and their unmarked
/// neighbours of `colour` become the next wave. `matches` and `mark` say what a
/// neighbour must be and how it is marked. Returns how many cells it marked.
template <typename Matches, typename Mark> int Wave(TWorkList& work, Matches matches, Mark mark) {
    // Reading from the copy lets visit append the next wave to Entries without mixing it with the
    // wave being read.
    work.Snapshot = work.Entries;
    work.Entries.fill({});
    int marked = 0;
    for (int i = 0; i < kWaveReadLimit; ++i) {
        TWorkList::Entry& e = work.Snapshot[i];
        if (e.Column == 0) continue;
        const int x = e.Column;
        const int y = e.Row;
        e = {};
        const auto visit = [&](int nx, int ny) {
            if (matches(nx, ny)) {
                // Marking at once makes `matches` fail for this cell from now on, so a cell
                // touching two entries of the wave is queued and counted once.
                mark(nx, ny);
                work.Append(nx, ny);
                ++marked;
            }
        };
        if (x - 1 >= 1) visit(x - 1, y);
        if (x + 1 <= kMaxColumns) visit(x + 1, y);
        if (y + 1 <= kMaxRows) visit(x, y + 1);
        if (y - 1 >= 1) visit(x, y - 1);
    }
    return marked;
}

} // namespace

void Deal(GameState& state, RandomSource& random) {
    state.PlayedLevel = state.GameLevel;
    for (int k = 1; k <= kCellCount; ++k) {
        // Cells are numbered row by row from 1: with 20 columns, k = 45 gives column 5, row 3.
        const int c = (k - 1) % kMaxColumns + 1;
        const int r = (k - 1) / kMaxColumns + 1;
        TBall& ball = state.BoardBalls[k];
        // Row 12 is the bottom one, so with BoardRows = 10 the balls fill rows 3 to 12.
        if (c <= state.BoardColumns && r >= kMaxRows + 1 - state.BoardRows)
            ball.Kind = 1 + random.Random(state.ColourCount);
        else
            ball.Kind = KindEmpty;
        ball.Hit = 0;
        ball.Vanish = 0;
    }
    for (TBall& flying : state.FlyingBalls)
        flying.Kind = KindEmpty;
}

void FloodFill(GameState& state, int column, int row, BallFlag flag) {
    const int colour = state.Cell(column, row).Kind & KindColourMask;
    state.WorkList.Clear();
    state.WorkList.Append(column, row);
    // The starting cell is flagged by hand, since Wave marks only neighbours; otherwise the second
    // wave could come back and count it again.
    state.Cell(column, row).*flag = 1;
    const auto matches = [&](int x, int y) {
        const TBall& b = state.Cell(x, y);
        return (b.Kind & KindColourMask) == colour && !(b.*flag);
    };
    const auto mark = [&](int x, int y) { state.Cell(x, y).*flag = 1; };
    // A lone ball adds 1, from one wave that marks nothing. A pair adds 2 and then 1, so 3 in all:
    // GroupCount is a test for a group, not its size.
    while (state.WorkList.AnyInUse())
        state.GroupCount += 1 + Wave(state.WorkList, matches, mark);
}

void BombBlast(GameState& state, int column, int row) {
    // The block is clipped at the board's edges: a bomb in column 1, row 12 reaches only columns 1
    // to 2 and rows 11 to 12.
    for (int x = std::max(1, column - 1); x <= std::min(state.BoardColumns, column + 1); ++x) {
        for (int y = std::max(1, row - 1); y <= std::min(kMaxRows, row + 1); ++y) {
            TBall& b = state.Cell(x, y);
            if (b.Kind > 0 && b.Kind != KindStone) {
                b.Hit = 1;
                ++state.GroupCount;
            }
        }
    }
}

// Empties the given cell whatever it holds, so the caller must have checked that it is a stone.
// The removal does not spread: in a row of five stones, starting from the middle one leaves the
// outer two.
void RemoveStones(GameState& state, int column, int row) {
    state.Cell(column, row).Kind = KindEmpty;
    if (column > 1 && state.Cell(column - 1, row).Kind == KindStone)
        state.Cell(column - 1, row).Kind = KindEmpty;
    if (column < kMaxColumns && state.Cell(column + 1, row).Kind == KindStone)
        state.Cell(column + 1, row).Kind = KindEmpty;
}

int32_t FlaggedPoints(const GameState& state, BallFlag flag) {
    int64_t n = 0;
    int bonus = 0;
    bool bomb = false;
    for (int k = 1; k <= kCellCount; ++k) {
        const TBall& b = state.BoardBalls[k];
        if (!(b.*flag)) continue;
        ++n;
        if (b.Kind & KindBonusFlag) ++bonus;
        if ((b.Kind & KindColourMask) == KindBomb) bomb = true;
    }
    // Decided only after the loop, because one flagged bomb anywhere overrides both the count and
    // the bonuses.
    if (bomb) return 30;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int64_t points = n * n;
    // Five balls with two bonuses give 25 * 2 * 2 = 100. Stopping once kMax is reached keeps the
    // 64-bit product from overflowing, however many bonuses are flagged.
    for (int i = 0; i < bonus && points < kMax; ++i)
        points *= 2;
    return static_cast<int32_t>(std::min(points, kMax));
}

int32_t AddPoints(int32_t score, int32_t points) {
    // Added in 64 bits because overflow of a signed 32-bit sum is undefined; the clamp then holds
    // at both ends, so negative points are covered too.
    const int64_t sum = int64_t(score) + points;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void ClearFlag(GameState& state, BallFlag flag) {
    for (TBall& b : state.BoardBalls)
        b.*flag = 0;
}

// Leaves the balls untouched and wipes groups from a copy, though it uses up the work list. A
// single row of colours 1 1 2 3 3 gives 2, as the lone 2 is dropped.
int CountGroups(GameState& state) {
    // Working copy of the colours: stones give 0, so they never match.
    std::array<std::array<uint8_t, kMaxRows + 2>, kMaxColumns + 2> grid{};
    for (int c = 1; c <= kMaxColumns; ++c)
        for (int r = 1; r <= kMaxRows; ++r) {
            const int kind = state.Cell(c, r).Kind;
            grid[c][r] = kind == KindStone ? 0 : static_cast<uint8_t>(kind & KindColourMask);
        }
    // The border cells stay 0, so neighbours outside the 20 by 12 array never match.
    const auto hasTwin = [&](int c, int r) {
        const uint8_t v = grid[c][r];
        return v != 0 &&
               (grid[c - 1][r] == v || grid[c + 1][r] == v || grid[c][r + 1] == v || grid[c][r - 1] == v);
    };

    bool any = false;
    for (int c = 1; c <= kMaxColumns && !any; ++c)
        for (int r = 1; r <= kMaxRows && !any; ++r)
            any = hasTwin(c, r);
    if (!any) return 0;

    // A lone cell is no group: clear those first, then wipe one group per count.
    auto lone = grid;
    for (int c = 1; c <= kMaxColumns; ++c)
        for (int r = 1; r <= kMaxRows; ++r)
            if (!hasTwin(c, r)) lone[c][r] = 0;
    // From here each non-zero cell has a twin beside it, so whichever cell the search below finds
    // first stands for a whole group.
    grid = lone;

    int count = 0;
    for (;;) {
        state.WorkList.Entries.fill({});
        int fc = 0, fr = 0;
        for (int c = 1; c <= kMaxColumns && !fc; ++c)
            for (int r = 1; r <= kMaxRows && !fc; ++r)
                if (grid[c][r]) {
                    fc = c;
                    fr = r;
                }
        // Each pass wipes at least the cell it found, so the search runs dry and the loop ends.
        if (!fc) break;
        ++count;
        const uint8_t colour = grid[fc][fr];
        state.WorkList.Append(fc, fr);
        // `colour` is never 0 here, so a cell set to 0 is both wiped and kept from matching again.
        const auto matches = [&](int x, int y) { return grid[x][y] == colour; };
        const auto mark = [&](int x, int y) { grid[x][y] = 0; };
        while (state.WorkList.AnyInUse()) {
            // Each read entry clears its own cell too, so the group is wiped from the grid.
            for (const auto& e : state.WorkList.Entries)
                if (e.Column) grid[e.Column][e.Row] = 0;
            Wave(state.WorkList, matches, mark);
        }
    }
    return count;
}

} // namespace BoardRules
