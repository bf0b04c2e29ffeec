#pragma once

#include "game/core/GameState.h"

#include <QRect>
#include <QSize>
#include <QString>

class RandomSource;

/// Where a frame goes: the drawing surface in the game, a recorder in tests.
class FramePainter {
public:
    virtual ~FramePainter() = default;
    virtual QSize SurfaceSize() const = 0;
    /// Size of the ball sprites (a cell plus two pixels).
    virtual QSize SpriteSize() const = 0;
    virtual void DrawBackground() = 0;
    /// Ball sprite n (1..8) at its own size, or stretched into a square.
    virtual void DrawSprite(int n, int x, int y) = 0;
    virtual void StretchSprite(int n, const QRect& square) = 0;
    virtual void DrawStone(int x, int y) = 0;
    /// The bonus cross of a cell whose drawing origin is (x, y).
    virtual void DrawBonusCross(int x, int y, int cellSize) = 0;
    /// The cross of a ball a move has chosen, at its remembered position.
    virtual void DrawHitCross(int x, int y) = 0;
    virtual void DrawFrameRate(int rate) = 0;
    /// The floating message at `size` points, centred on (cx, cy).
    virtual void DrawMessage(const QString& text, int size, int cx, int cy) = 0;
};

namespace Frame {

/// Life of a floating copy, and what each frame takes from it.
constexpr int kFloatLife = 10000;
constexpr int kFloatLifeStep = 20;

/// Drawing origin of a cell.
inline int CellX(int column, int cellSize) {
    return (column - 1) * cellSize + kBoardOrigin;
}
inline int CellY(int row, int cellSize) {
    return (row - 1) * cellSize + kBoardOrigin;
}

/// A shrinking ball has had its last frame: its cell is empty.
inline void EndVanish(TBall& cell) {
    cell.Kind = KindEmpty;
    cell.Vanish = 0;
    cell.Hit = 0;
}

/// Nothing on the board moves or changes by itself: no floating copy, no shaking group, no
/// vanishing or chosen ball, no floating message and no animation. Such a board looks the
/// same in the next frame as long as its kinds stay as they are.
bool IsStill(const GameState& state);

/// What the last frame drawn from a still board showed. Such a frame is fixed by the kinds,
/// the cell size and the frame-rate text alone (-1 for none), so a frame that would draw
/// the same still board again can be skipped. A frame drawn while something moved (a
/// growing message, a shaking group) is never matched: the frame after the last change
/// is always drawn, and it wipes what moved.
struct DrawnBoard {
    std::array<int32_t, kCellCount + 1> Kinds{};
    int CellSize = 0;
    int ShownRate = -1;
    bool Valid = false;

    /// Drawing `state` now would give exactly the picture the last frame left.
    bool Matches(const GameState& state, int shownRate) const;
    /// Takes note of the board a frame is about to draw.
    void Remember(const GameState& state, int shownRate);
    void Forget() { Valid = false; }
};

/// Draws one frame and moves everything that moves: floating copies float, bounce and
/// expire, vanishing cells are drawn once more and emptied, the floating message grows
/// and ages. Returns true when the vanish has just ended and the compaction must start.
bool DrawBoard(GameState& state, RandomSource& random, FramePainter& painter, int frameRate, bool showFps);

} // namespace Frame
