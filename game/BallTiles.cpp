/*
 * Cuts a ball-set strip into tiles and draws its small preview; tile t starts at x = 45 * t, so
 * tile 8 covers x 360 to 404.
 */
#include "game/BallTiles.h"

#include <QPainter>

TBallTiles BallTiles;
PngImage BuiltInBalls;

TBallTiles CutBallTiles(const PngImage& strip) {
    TBallTiles tiles;
    for (int t = 0; t < kTileCount; ++t) {
        QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
        tile.fill(Qt::black);
        {
            // The inner block ends the painter before the tile's pixels are read and shared.
            QPainter p(&tile);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(0, 0), strip.image(), QRect(kTileSize * t, 0, kTileSize, kTileSize));
        }
        tiles[t].setImage(tile, PngImage::RGB);
        tiles[t].setTransparentColor(tile.pixel(0, 0));
    }
    return tiles;
}

QImage BallSetPreview(const PngImage& strip) {
    const QImage& source = strip.image();
    // Six tiles from the second on, then the whole drawn into 180 by 30.
    const QImage six = source.copy(kTileSize, 0, 6 * kTileSize, source.height());
    // From a strip 45 high, 270 by 45 becomes 180 by 30.
    return six.scaled(180, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
