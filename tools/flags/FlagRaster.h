#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

/// A small flag as a GIF holds it: a palette and one palette index per pixel.
struct IndexedFlag {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;       ///< opaque colours, in order of first use (row by row)
    QList<uchar> pixels;       ///< width * height indexes into palette
    int transparentIndex = -1; ///< the palette entry that stands for "see-through", or -1
};

/// Shrinks a rendering whose size is an exact multiple of width by height, averaging the middle of
/// each block. It is exact integer arithmetic, so the same picture always gives the same bytes.
/// With keepTransparency, a pixel less than half covered becomes see-through and the others keep
/// their own colour; otherwise every pixel is laid over white and made opaque.
/// Returns an empty flag (width 0) when the sizes do not fit or the flag needs more than 256 colours.
IndexedFlag ShrinkFlag(const QImage& rendering, int width, int height, bool keepTransparency);
