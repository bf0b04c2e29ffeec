#pragma once

#include <QImage>
#include <QRgb>

#include <optional>

class TDXDraw;

/// An off-screen surface: a picture kept ready to be copied onto the drawing surface.
///
/// Surfaces have no alpha: whatever is loaded is made opaque, so a plain draw is a
/// straight copy. A surface made on a drawing surface belongs to it and is emptied when
/// that surface is finalised, as the game expects of surfaces made on it.
class TDirectDrawSurface {
public:
    explicit TDirectDrawSurface(TDXDraw* owner = nullptr);
    ~TDirectDrawSurface();
    TDirectDrawSurface(const TDirectDrawSurface&) = delete;
    TDirectDrawSurface& operator=(const TDirectDrawSurface&) = delete;

    /// Takes a copy of the picture's pixels (alpha dropped); an image moved in is converted
    /// in place instead of copied.
    void loadFromImage(QImage image);
    /// Shows one rectangle of a picture without copying it, when the picture is opaque over
    /// that rectangle (its pixels are then already what loadFromImage would make of them).
    /// False, and the surface unchanged, when the rectangle reaches past the picture or
    /// holds a pixel that is not fully opaque.
    bool sharePart(const QImage& picture, const QRect& part);
    void Clear();
    bool isEmpty() const { return m_image.isNull(); }

    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    /// The pixels, opaque, Format_ARGB32_Premultiplied (null when empty).
    const QImage& Image() const { return m_image; }

    /// Pixels of exactly this colour are left out of transparent draws; none by default,
    /// which makes a transparent draw a plain copy.
    std::optional<QRgb> TransparentColor() const { return m_transparentColor; }
    void setTransparentColor(std::optional<QRgb> color);
    /// The pixels with the transparent colour keyed out; made once per change.
    const QImage& keyedImage() const;

    TDXDraw* Owner() const { return m_owner; }

private:
    friend class TDXDraw;
    TDXDraw* m_owner;
    QImage m_image;
    /// The picture m_image looks into, kept alive while shared.
    QImage m_shared;
    std::optional<QRgb> m_transparentColor;
    mutable QImage m_keyed;
};
