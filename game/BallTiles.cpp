#include "BallTiles.h"

#include <QPainter>

TBallTiles CutBallTiles(const PngImage& strip) {
    TBallTiles tiles;
    for (int t = 0; t < kTileCount; ++t) {
        QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
        tile.fill(Qt::black);
        {
            QPainter p(&tile);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(0, 0), strip.image(), QRect(kTileSize * t, 0, kTileSize, kTileSize));
        }
        tiles[t].setImage(tile, PngImage::RGB);
        tiles[t].setTransparentColor(tile.pixel(0, 0));
    }
    return tiles;
}
