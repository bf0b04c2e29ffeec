#pragma once

#include <QImage>

class ArtWriter;

/// Pictures drawn on the board: the stone beam and the cell picture of the editor's board preview.
class BoardArt {
public:
    /// Writes images/linia.bmp and images/ImageQuad.png.
    static void make(ArtWriter& out);

    /// The stone: 60 by 28, 8 bits per pixel, black (index 0) around it is transparent.
    static QImage stoneBeam();
    /// One board cell as a soft socket in the felt, 58 by 59 with alpha.
    static QImage cell();
};
