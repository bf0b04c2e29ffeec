#pragma once

#include <QColor>
#include <QImage>
#include <QVector3D>

#include <functional>

/// Pixel helpers shared by the picture families: linear-light colour maths, supersampled
/// rendering and the reduction of a large rendering to a small keyed or alpha picture.
class Raster {
public:
    /// sRGB byte to linear light and back.
    static float toLinear(int v);
    static int toSrgb(float linear);
    static QVector3D linear(const QColor& c);
    static QColor srgb(const QVector3D& linear);
    static QColor mix(const QColor& a, const QColor& b, double t);
    static QColor scaled(const QColor& c, double f);

    /// A transparent ARGB32 premultiplied image of the given size.
    static QImage blank(int w, int h);

    /// Fills every pixel of hi whose centre lies in the disc with fn(normal), where the normal is
    /// that of a sphere of this centre and radius seen from the front; fn returns a premultiplied
    /// ARGB value. Pixels outside the disc are left as they are.
    static void shadeSphere(QImage& hi, QPointF centre, double radius,
                            const std::function<QRgb(const QVector3D& normal, QPointF local)>& fn);

    /// Box-filters a rendering made `factor` times larger down to its final size (premultiplied ARGB).
    static QImage downsample(const QImage& hi, int factor);

    /// Reduces a large rendering to an opaque picture with a key colour (the ball tiles' way of
    /// transparency). Pixels covered less than `threshold` become the key; the others are the
    /// rendering laid over `rim`, a dark colour, so that edges fade to a dark outline and never
    /// into the key colour. No covered pixel ends up equal to the key or to pure black.
    static QImage keyed(const QImage& hi, int factor, QRgb key, QRgb rim, double threshold = 0.35);

    /// Lays a premultiplied image over an opaque one (QPainter's SourceOver, for clarity at call sites).
    static void over(QImage& dst, const QImage& src, QPoint at = QPoint());
};
