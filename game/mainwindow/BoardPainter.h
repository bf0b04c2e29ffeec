#pragma once

#include "game/core/Frame.h"

class TDirectDrawSurface;
class TDXDraw;
class TDXImageList;

/// Draws the frames of the board onto the drawing surface: the background surface, the
/// ball sprites, the stone beam and the texts.
class BoardPainter : public FramePainter {
public:
    BoardPainter(TDXDraw& surface, TDXImageList& balls, TDXImageList& stone,
                 const TDirectDrawSurface& background);

    QSize SurfaceSize() const override;
    QSize SpriteSize() const override;
    void DrawBackground() override;
    void DrawSprite(int n, int x, int y) override;
    void StretchSprite(int n, const QRect& square) override;
    void DrawStone(int x, int y) override;
    void DrawBonusCross(int x, int y, int cellSize) override;
    void DrawHitCross(int x, int y) override;
    void DrawFrameRate(int rate) override;
    void DrawMessage(const QString& text, int size, int cx, int cy) override;

private:
    /// Sprites 1..8 are the balls; any other number has no picture.
    bool HasSprite(int n) const;

    TDXDraw& m_surface;
    TDXImageList& m_balls;
    TDXImageList& m_stone;
    const TDirectDrawSurface& m_background;
};
