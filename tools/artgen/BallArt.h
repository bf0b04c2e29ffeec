#pragma once

#include <QImage>

class ArtWriter;

/// Ball sets: strips of nine 45 by 45 tiles (tile 0 background only, 1 to 7 the ball colours,
/// 8 the bomb), opaque, each tile keyed by the colour of its own top-left pixel.
class BallArt {
public:
    enum class Style { Classic, Marble, Candy };

    static constexpr int kTile = 45;
    static constexpr int kTiles = 9;

    /// Writes images/ImageStart.png (the built-in set) and the sets under balls/.
    static void make(ArtWriter& out);

    static QImage strip(Style style);
    /// One classic ball of colour n (1 to 7) as a picture with alpha, for decoration and icons.
    static QImage ball(int n, int diameter);
    /// The key (background) colour of a style.
    static QRgb background(Style style);

private:
    static QImage tile(Style style, int n);
    static void drawBall(QImage& hi, Style style, int n);
    static void drawBomb(QImage& hi, Style style);
};
