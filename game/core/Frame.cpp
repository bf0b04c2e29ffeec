/*
 * Advances the moving parts of the board by one frame while painting it, so drawing changes the
 * game state. DrawBoard paints from back to front: background, floating copies, cells, crosses,
 * frame rate, message. The end of a vanish takes two frames: one draws the shrunken balls and
 * empties their cells, the next finds none left and returns true. DrawnBoard lets a caller skip
 * frames that would repeat a still picture.
 */
#include "game/core/Frame.h"

#include "game/core/Random.h"

namespace Frame {

namespace {

void MoveFloatingCopies(GameState& state, RandomSource& random, FramePainter& painter) {
    const QSize surface = painter.SurfaceSize();
    const QSize sprite = painter.SpriteSize();
    for (int i = 1; i <= kCellCount; ++i) {
        TBall& b = state.FlyingBalls[i];
        if (b.Kind <= 0) continue;
        b.X += b.DX;
        b.Y += b.DY;
        // The new speed takes effect from the next frame.
        if (b.X < 0) b.DX = 1 + random.Random(5);
        if (b.X > surface.width() - sprite.width()) b.DX = -1 - random.Random(5);
        if (b.Y < 0) b.DY = 1 + random.Random(5);
        if (b.Y > surface.height() - sprite.height()) b.DY = -1 - random.Random(5);
        // An empty kind frees the slot, so that Game::FloatHitBalls can use it for another ball.
        if (b.Vanish <= 0) {
            b.Kind = KindEmpty;
            continue;
        }
        // The side shrinks in proportion to the life left: with a cell size of 30 and a life of
        // 5000 it is 15 pixels. Multiplying by a fraction avoids an integer division that would
        // give 0.
        const int size = static_cast<int>(state.CellSize * (b.Vanish / double(kFloatLife)));
        painter.StretchSprite(b.Kind & KindColourMask, QRect(b.X, b.Y, size, size));
        b.Vanish -= kFloatLifeStep;
    }
}

/// Returns whether any cell was still vanishing.
bool DrawCells(GameState& state, RandomSource& random, FramePainter& painter) {
    const int cs = state.CellSize;
    bool vanished = false;
    for (int k = 1; k <= kCellCount; ++k) {
        TBall& b = state.BoardBalls[k];
        const int x = CellX((k - 1) % kMaxColumns + 1, cs);
        const int y = CellY((k - 1) / kMaxColumns + 1, cs);
        if (b.Preview) {
            const int dx = random.Random(3);
            const int dy = random.Random(3);
            painter.DrawSprite(b.Kind & KindColourMask, x + dx, y + dy);
        } else if (b.Vanish > 0) {
            vanished = true;
            // With cs = 30 and v = 27 the square runs from x + 3 to x + 27, 24 pixels wide and
            // centred in the cell.
            const int v = b.Vanish;
            // The square from (x + cs - v, y + cs - v) to (x + v, y + v), right and bottom excluded.
            painter.StretchSprite(b.Kind & KindColourMask,
                                  QRect(x + cs - v, y + cs - v, 2 * v - cs, 2 * v - cs));
            EndVanish(b);
        } else if (b.Kind > 0) {
            // The stored position is used later: DrawBoard places the hit cross by it, and a
            // floating copy starts from it.
            b.X = x;
            b.Y = y;
            if (b.Kind == KindStone)
                painter.DrawStone(x, y);
            else
                painter.DrawSprite(b.Kind & KindColourMask, x, y);
            if (b.Kind > KindStone) painter.DrawBonusCross(x, y, cs);
        }
    }
    return vanished;
}

} // namespace

bool IsStill(const GameState& state) {
    if (state.AnimState != 0) return false;
    const TKom& m = state.FloatingMessage;
    if (!m.Text.isEmpty() && m.Life > 0) return false;
    for (int k = 1; k <= kCellCount; ++k) {
        const TBall& b = state.BoardBalls[k];
        if (state.FlyingBalls[k].Kind > 0 || b.Preview || b.Hit || b.Vanish > 0) return false;
    }
    return true;
}

bool DrawnBoard::Matches(const GameState& state, int shownRate) const {
    if (!Valid || shownRate != ShownRate || state.CellSize != CellSize || !IsStill(state)) return false;
    for (int k = 1; k <= kCellCount; ++k)
        if (state.BoardBalls[k].Kind != Kinds[k]) return false;
    return true;
}

// Call this before DrawBoard. A message with one life left is drawn and drops to 0 in that call,
// so the board would afterwards count as still with the message in the picture.
void DrawnBoard::Remember(const GameState& state, int shownRate) {
    Valid = IsStill(state);
    if (!Valid) return;
    for (int k = 1; k <= kCellCount; ++k)
        Kinds[k] = state.BoardBalls[k].Kind;
    CellSize = state.CellSize;
    ShownRate = shownRate;
}

bool DrawBoard(GameState& state, RandomSource& random, FramePainter& painter, int frameRate, bool showFps) {
    painter.DrawBackground();
    MoveFloatingCopies(state, random, painter);
    const bool vanished = DrawCells(state, random, painter);

    // A second pass keeps the crosses above the sprites, which reach into neighbouring cells.
    for (int k = 1; k <= kCellCount; ++k) {
        const TBall& b = state.BoardBalls[k];
        if (b.Hit) painter.DrawHitCross(b.X + 3, b.Y + 3);
    }

    if (showFps) painter.DrawFrameRate(frameRate);

    TKom& m = state.FloatingMessage;
    if (!m.Text.isEmpty() && m.Life > 0) {
        --m.Life;
        if (frameRate < 10) {
            // Too slow to animate it: drop it rather than stutter.
            m.Life = 0;
        } else {
            // Integer growth: 15 becomes 16, 20 becomes 22.
            m.Size += m.Size / 10;
            painter.DrawMessage(m.Text, m.Size, m.X, m.Y);
        }
    }
    return state.AnimState == 1 && !vanished;
}

} // namespace Frame
