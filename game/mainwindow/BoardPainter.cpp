/*
 * Puts the parts of a board frame on the drawing surface, sprites through the image lists and text
 * through the surface's canvas. It keeps references only, so surface, lists and background must
 * outlive it. Sprites missing from the lists are skipped silently, and each text method sets its
 * font attributes before drawing and ends with Release.
 */
#include "game/mainwindow/BoardPainter.h"

#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXImageList.h"
#include "platform/gui/dx/DXSurface.h"

namespace {
const QString kCrossFont = QStringLiteral("Times New Roman");
}

BoardPainter::BoardPainter(TDXDraw& surface, TDXImageList& balls, TDXImageList& stone,
                           const TDirectDrawSurface& background)
    : m_surface(surface), m_balls(balls), m_stone(stone), m_background(background) {}

QSize BoardPainter::SurfaceSize() const {
    return {m_surface.SurfaceWidth(), m_surface.SurfaceHeight()};
}

QSize BoardPainter::SpriteSize() const {
    // Sprite 1 stands for the size of all balls; without it the result is an invalid QSize, -1 by
    // -1.
    if (!HasSprite(1)) return {};
    const auto& item = m_balls.Items(1);
    return {item.Width(), item.Height()};
}

bool BoardPainter::HasSprite(int n) const {
    // Sprite numbers index the list directly, so a list of 8 items offers sprites 1 to 7 and
    // sprite 8 needs a ninth.
    return n >= 1 && n <= 8 && n < m_balls.Count();
}

void BoardPainter::DrawBackground() {
    if (!m_background.isEmpty())
        m_surface.Draw(0, 0, m_background, QRect(0, 0, m_surface.SurfaceWidth(), m_surface.SurfaceHeight()),
                       true);
}

void BoardPainter::DrawSprite(int n, int x, int y) {
    if (HasSprite(n)) m_balls.Items(n).Draw(m_surface, x, y);
}

void BoardPainter::StretchSprite(int n, const QRect& square) {
    if (HasSprite(n)) m_balls.Items(n).StretchDraw(m_surface, square);
}

void BoardPainter::DrawStone(int x, int y) {
    if (m_stone.Count() > 0) m_stone.Items(0).Draw(m_surface, x, y);
}

void BoardPainter::DrawBonusCross(int x, int y, int cellSize) {
    TDXCanvas& c = m_surface.Canvas();
    c.setFontName(kCrossFont);
    c.setFontBold(true);
    c.setBrushClear(true);
    // Scales with the cell: a cellSize of 45 gives a height of 22.
    c.setFontHeight(cellSize / 2);
    c.setFontColor(Qt::white);
    c.TextOut(x, y - 4, QStringLiteral("X"));
    // Drawn second, one pixel down and right, so the black X lies over the white one and leaves it
    // as a light edge.
    c.setFontColor(Qt::black);
    c.TextOut(x + 1, y - 3, QStringLiteral("X"));
    c.Release();
}

void BoardPainter::DrawHitCross(int x, int y) {
    TDXCanvas& c = m_surface.Canvas();
    c.setFontName(kCrossFont);
    c.setBrushClear(true);
    c.setFontBold(true);
    c.setFontSize(12);
    c.setFontColor(Qt::black);
    c.TextOut(x, y, QStringLiteral("X"));
    c.Release();
}

void BoardPainter::DrawFrameRate(int rate) {
    TDXCanvas& c = m_surface.Canvas();
    c.setBrushClear(true);
    c.setFontColor(Qt::white);
    c.setFontSize(12);
    c.TextOut(0, 0, QStringLiteral("FPS: ") + QString::number(rate));
    c.Release();
}

void BoardPainter::DrawMessage(const QString& text, int size, int cx, int cy) {
    TDXCanvas& c = m_surface.Canvas();
    c.setFontName(kCrossFont);
    c.setFontBold(true);
    c.setBrushClear(true);
    c.setFontSize(size);
    // Measured after the font is set, because the extent depends on it. A text 100 wide centred on
    // cx 200 starts at 150.
    const int px = cx - c.TextWidth(text) / 2;
    const int py = cy - c.TextHeight(text) / 2;
    c.setFontColor(Qt::black);
    c.TextOut(px + 1, py + 1, text);
    c.setFontColor(Qt::white);
    c.TextOut(px, py, text);
    c.Release();
}
