#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

class TDXDraw;

/// One sprite of a sprite list: a picture drawn at its own size or stretched, never
/// rotated. With Transparent set, pixels of exactly TransparentColor are not drawn.
///
/// The picture is kept ready to draw (premultiplied, colour keyed out) and remade only
/// after a change, so a frame of hundreds of sprites is plain alpha blending.
class TPictureCollectionItem {
public:
    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    bool Transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    QRgb TransparentColor() const { return m_transparentColor; }
    void setTransparentColor(QRgb color);

    int Width() const { return m_picture.width(); }
    int Height() const { return m_picture.height(); }

    /// Draws the picture with its top-left corner at (x, y). Nothing while the surface cannot draw.
    void Draw(TDXDraw& dest, int x, int y) const;
    /// Draws the picture scaled into `rect` (nearest pixel, like a hardware blit).
    /// An empty rectangle draws nothing.
    void StretchDraw(TDXDraw& dest, const QRect& rect) const;

    /// The picture as it is drawn.
    const QImage& drawable() const;

private:
    QImage m_picture;
    bool m_transparent = false;
    QRgb m_transparentColor = qRgb(0, 0, 0);
    mutable QImage m_drawable;
    mutable bool m_dirty = true;
};
