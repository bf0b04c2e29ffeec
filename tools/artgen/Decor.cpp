#include "tools/artgen/Decor.h"

#include "tools/artgen/Noise.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Raster.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

QPainterPath Decor::rounded(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void Decor::innerShadow(QPainter& p, const QPainterPath& shape, int depth, int alpha) {
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    // Strokes of the outline moved down and right: the inner edge at the top left collects most.
    for (int k = depth; k >= 1; --k) {
        const int a = alpha * (depth - k + 1) / (depth * 3);
        p.setPen(QPen(QColor(0, 0, 0, a), 2.0 * k));
        p.drawPath(shape.translated(k * 0.6, k * 0.6));
    }
    p.restore();
}

void Decor::bevelStroke(QPainter& p, const QPainterPath& shape, double width, int lightAlpha, int darkAlpha) {
    const QRectF b = shape.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0.0, QColor(255, 255, 255, lightAlpha));
    g.setColorAt(0.45, QColor(255, 255, 255, lightAlpha / 4));
    g.setColorAt(0.55, QColor(0, 0, 0, darkAlpha / 4));
    g.setColorAt(1.0, QColor(0, 0, 0, darkAlpha));
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(g), width * 2));
    p.drawPath(shape);
    p.restore();
}

void Decor::goldTrim(QPainter& p, const QPainterPath& shape, double width) {
    const QRectF b = shape.boundingRect();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::outline(), width + 2.0));
    p.drawPath(shape);
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0.0, Palette::goldLight());
    g.setColorAt(0.5, Palette::gold());
    g.setColorAt(1.0, Palette::goldDark());
    p.setPen(QPen(QBrush(g), width));
    p.drawPath(shape);
    // A thin shine along the middle of the rim.
    p.setPen(QPen(QColor(255, 248, 214, 110), std::max(1.0, width / 3.0)));
    p.drawPath(shape.translated(-width / 6.0, -width / 6.0));
    p.restore();
}

QImage Decor::grain(QSize size, quint64 seed, double scale, int octaves, int strength) {
    const Noise noise(seed, 128);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double v = noise.fractal(x / scale, y / scale, octaves) - 0.5;
            const int a = std::clamp(int(std::lround(std::abs(v) * 2.0 * strength)), 0, 255);
            row[x] = v > 0 ? qRgba(a, a, a, a) : qRgba(0, 0, 0, a);
        }
    }
    return img;
}

QPainterPath Decor::star(QPointF centre, double outer, double inner, int points, double rotationDeg) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void Decor::panel(QPainter& p, const QRectF& r, double radius, const QBrush& fill, int shadow) {
    const QPainterPath path = rounded(r, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    innerShadow(p, path, 5, shadow);
    goldTrim(p, path, 3.0);
}

void Decor::groove(QPainter& p, const QRectF& r, double radius) {
    const QPainterPath path = rounded(r, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, Raster::scaled(Palette::frameDark(), 0.55));
    g.setColorAt(1.0, Raster::scaled(Palette::frameDark(), 0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    innerShadow(p, path, 5, 200);
    // The lower lip catches the light.
    p.save();
    p.setBrush(Qt::NoBrush);
    QLinearGradient lip(r.topLeft(), r.bottomLeft());
    lip.setColorAt(0.0, QColor(255, 255, 255, 0));
    lip.setColorAt(0.7, QColor(255, 255, 255, 0));
    lip.setColorAt(1.0, QColor(255, 255, 255, 90));
    p.setPen(QPen(QBrush(lip), 1.5));
    p.drawPath(rounded(r.adjusted(-0.75, -0.75, 0.75, 0.75), radius + 0.75));
    p.restore();
}
