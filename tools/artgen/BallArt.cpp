#include "tools/artgen/BallArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Raster.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
/// Tiles are drawn this many times larger and box-filtered down: smooth round edges without
/// letting any edge pixel blend into the key colour.
constexpr int kSuper = 6;
/// 41 px across, centred in the 45 px tile: the edge then falls on pixel borders (no lone pixels
/// sticking out at the top, bottom and sides) and neighbouring balls keep a thin gap.
constexpr double kBallRadius = 20.5;

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

QVector3D lerp(const QVector3D& a, const QVector3D& b, float t) {
    return a * (1.0f - t) + b * t;
}

QRgb opaque(const QVector3D& lin) {
    return Raster::srgb(lin).rgb();
}

float specular(const QVector3D& n, float power) {
    const QVector3D h = (Palette::lightDir() + QVector3D(0, 0, 1)).normalized();
    return std::pow(std::max(0.0f, QVector3D::dotProduct(n, h)), power);
}

/// Painted, shaded ball: diffuse light from the top left, soft darker rim, a little bounce light
/// at the bottom right and a white highlight.
QVector3D classicShade(const QVector3D& base, const QVector3D& n, float shine) {
    const float diff = std::max(0.0f, QVector3D::dotProduct(n, Palette::lightDir()));
    QVector3D c = base * (0.14f + 0.92f * diff);
    const float rim = std::pow(1.0f - n.z(), 2.0f);
    c *= 1.0f - 0.5f * rim;
    const float bounce = std::max(0.0f, QVector3D::dotProduct(n, QVector3D(0.5f, 0.75f, 0.35f).normalized()));
    c += base * 0.30f * std::pow(bounce, 3.0f);
    const float s = shine * (specular(n, 80.0f) + 0.10f * specular(n, 10.0f));
    return lerp(c, QVector3D(1, 1, 1), std::min(1.0f, s));
}

/// Glass marble: light passes through, so the middle glows and a caustic gathers on the side away
/// from the light; a twisted vane sits inside; the edge reflects and darkens.
QVector3D marbleShade(const QVector3D& base, const QVector3D& n, QPointF p) {
    const float r = float(std::hypot(p.x(), p.y()));
    QVector3D c = base * (0.10f + 0.45f * std::pow(n.z(), 1.5f));
    // Caustic on the shadow side.
    const float cx = float(p.x()) - 0.30f, cy = float(p.y()) - 0.38f;
    const float caustic = std::exp(-(cx * cx + cy * cy) / 0.09f);
    c += lerp(base, QVector3D(1, 1, 1), 0.25f) * 0.85f * caustic;
    // The vane: an S-shaped ribbon in a rotated frame.
    const float a = qDegreesToRadians(-32.0f);
    const float u = float(p.x()) * std::cos(a) - float(p.y()) * std::sin(a);
    const float v = float(p.x()) * std::sin(a) + float(p.y()) * std::cos(a);
    const float d = std::abs(v - 0.28f * std::sin(2.8f * u));
    const float vane = smoothstep(0.16f, 0.07f, d) * (1.0f - std::pow(r, 3.0f));
    c = lerp(c, lerp(base, QVector3D(1, 1, 1), 0.45f) * 0.95f, 0.75f * vane);
    // Fresnel edge: darker, with the sky reflected along the top.
    const float f = std::pow(1.0f - n.z(), 2.5f);
    c = lerp(c, base * 0.08f, 0.55f * f);
    c += QVector3D(0.7f, 0.75f, 0.85f) * (0.35f * f * std::max(0.0f, -float(n.y())));
    const float s = 1.4f * specular(n, 260.0f) + 0.18f * specular(n, 24.0f);
    return lerp(c, QVector3D(1, 1, 1), std::min(1.0f, s));
}

/// Flat candy: one flat colour with a flat shadow crescent, a soft spiral of lighter stripes and
/// a hard white glint.
QVector3D candyShade(const QVector3D& base, QPointF p) {
    const float x = float(p.x()), y = float(p.y());
    const float r = std::hypot(x, y);
    QVector3D c = base;
    const float theta = std::atan2(y, x);
    const float stripe = std::fmod(theta / float(2 * M_PI) * 5.0f + 1.6f * r + 10.0f, 1.0f);
    if (stripe < 0.5f && r < 0.82f) c = lerp(c, QVector3D(1, 1, 1), 0.22f);
    const float sx = x + 0.22f, sy = y + 0.22f;
    if (sx * sx + sy * sy > 1.0f) c *= 0.62f;
    if (r > 0.90f) c *= 0.55f; // flat outline ring
    // Glint: an ellipse at the top left.
    const float g = qDegreesToRadians(-40.0f);
    const float gx = (x + 0.40f) * std::cos(g) - (y + 0.42f) * std::sin(g);
    const float gy = (x + 0.40f) * std::sin(g) + (y + 0.42f) * std::cos(g);
    if ((gx * gx) / 0.05f + (gy * gy) / 0.014f < 1.0f) c = lerp(c, QVector3D(1, 1, 1), 0.85f);
    return c;
}

} // namespace

QRgb BallArt::background(Style style) {
    switch (style) {
    case Style::Classic:
        return Palette::silver().rgb();
    case Style::Marble:
        return qRgb(26, 30, 48);
    case Style::Candy:
        return qRgb(255, 232, 242);
    }
    return Palette::silver().rgb();
}

void BallArt::drawBall(QImage& hi, Style style, int n) {
    const QVector3D base = Raster::linear(Palette::ball(n));
    const QPointF centre(kTile * kSuper / 2.0, kTile * kSuper / 2.0);
    Raster::shadeSphere(hi, centre, kBallRadius * kSuper, [&](const QVector3D& nrm, QPointF p) {
        switch (style) {
        case Style::Classic:
            return opaque(classicShade(base, nrm, 1.0f));
        case Style::Marble:
            return opaque(marbleShade(base, nrm, p));
        case Style::Candy:
            break;
        }
        return opaque(candyShade(base, p));
    });
}

void BallArt::drawBomb(QImage& hi, Style style) {
    const double s = kSuper;
    const QPointF body(19.5 * s, 26.0 * s);
    const double radius = 16.5 * s;
    const QVector3D base = Raster::linear(Palette::bomb());
    // The collar points up and to the right, where the fuse leaves the bomb.
    const double angle = qDegreesToRadians(-52.0);
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF collarAt = body + dir * (radius * 0.98);
    const QPointF fuseStart = body + dir * (radius * 1.22);
    const QPointF sparkAt(38.5 * s, 6.5 * s);

    Raster::shadeSphere(hi, body, radius, [&](const QVector3D& nrm, QPointF pt) {
        if (style == Style::Candy) return opaque(candyShade(base, pt));
        if (style == Style::Marble) return opaque(classicShade(base, nrm, 1.4f) * 0.9f);
        return opaque(classicShade(base, nrm, 1.2f));
    });

    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing);

    // Fuse: a rope curling from the collar to the spark.
    QPainterPath fuse(fuseStart);
    fuse.cubicTo(fuseStart + QPointF(1.0 * s, -6.0 * s), sparkAt + QPointF(4.5 * s, 6.0 * s), sparkAt);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(84, 58, 32), 3.0 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);
    p.setPen(QPen(QColor(220, 186, 128), 1.6 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);

    // Collar: a short metal neck, drawn over the fuse's root.
    p.save();
    p.translate(collarAt);
    p.rotate(qRadiansToDegrees(angle) + 90.0);
    const QRectF collar(-4.5 * s, -2.6 * s, 9.0 * s, 5.2 * s);
    QLinearGradient metal(collar.topLeft(), collar.topRight());
    metal.setColorAt(0.0, QColor(170, 176, 188));
    metal.setColorAt(0.35, QColor(222, 226, 232));
    metal.setColorAt(1.0, QColor(60, 64, 72));
    p.setPen(QPen(QColor(28, 30, 36), 0.8 * s));
    p.setBrush(metal);
    p.drawRoundedRect(collar, 1.4 * s, 1.4 * s);
    p.restore();

    // Spark: an eight-pointed star, white-hot in the middle.
    QPolygonF star;
    for (int i = 0; i < 16; ++i) {
        const double a = qDegreesToRadians(i * 22.5 - 90.0 + 11.0);
        const double r = (i % 2 == 0 ? (i % 4 == 0 ? 6.0 : 4.4) : 2.0) * s;
        star << QPointF(sparkAt.x() + r * std::cos(a), sparkAt.y() + r * std::sin(a));
    }
    QRadialGradient fire(sparkAt, 6.0 * s);
    fire.setColorAt(0.0, QColor(255, 255, 236));
    fire.setColorAt(0.30, QColor(255, 236, 96));
    fire.setColorAt(0.75, QColor(255, 150, 30));
    fire.setColorAt(1.0, QColor(236, 84, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPolygon(star);
    p.end();
}

QImage BallArt::tile(Style style, int n) {
    const QRgb key = background(style);
    QImage hi = Raster::blank(kTile * kSuper, kTile * kSuper);
    QRgb rim = qRgb(20, 22, 26);
    if (n >= 1 && n <= 7) {
        drawBall(hi, style, n);
        rim = Raster::scaled(Palette::ball(n), style == Style::Marble ? 0.04 : 0.08).rgb();
    } else if (n == 8) {
        drawBomb(hi, style);
    }
    return Raster::keyed(hi, kSuper, key, rim, 0.5);
}

QImage BallArt::ball(int n, int diameter) {
    QImage hi = Raster::blank(diameter * kSuper, diameter * kSuper);
    const QVector3D base = Raster::linear(Palette::ball(n));
    const double r = diameter * kSuper / 2.0;
    Raster::shadeSphere(hi, QPointF(r, r), r,
                        [&](const QVector3D& nrm, QPointF) { return opaque(classicShade(base, nrm, 1.0f)); });
    return Raster::downsample(hi, kSuper);
}

QImage BallArt::strip(Style style) {
    QImage out(kTile * kTiles, kTile, QImage::Format_RGB32);
    out.fill(background(style));
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int n = 0; n < kTiles; ++n)
        p.drawImage(n * kTile, 0, tile(style, n));
    return out;
}

void BallArt::make(ArtWriter& out) {
    out.png("images/ImageStart.png", strip(Style::Classic), ArtWriter::PngType::RGB);
    out.png("balls/Marbles.png", strip(Style::Marble), ArtWriter::PngType::RGB);
    out.png("balls/Candy.png", strip(Style::Candy), ArtWriter::PngType::RGB);
}
