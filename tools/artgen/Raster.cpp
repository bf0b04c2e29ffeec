#include "tools/artgen/Raster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

float Raster::toLinear(int v) {
    const float c = v / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

int Raster::toSrgb(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return std::clamp(int(std::lround(s * 255.0f)), 0, 255);
}

QVector3D Raster::linear(const QColor& c) {
    return QVector3D(toLinear(c.red()), toLinear(c.green()), toLinear(c.blue()));
}

QColor Raster::srgb(const QVector3D& l) {
    return QColor(toSrgb(l.x()), toSrgb(l.y()), toSrgb(l.z()));
}

QColor Raster::mix(const QColor& a, const QColor& b, double t) {
    return srgb(linear(a) * float(1.0 - t) + linear(b) * float(t));
}

QColor Raster::scaled(const QColor& c, double f) {
    return srgb(linear(c) * float(f));
}

QImage Raster::blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void Raster::shadeSphere(QImage& hi, QPointF centre, double radius,
                         const std::function<QRgb(const QVector3D&, QPointF)>& fn) {
    const int x0 = std::max(0, int(std::floor(centre.x() - radius)));
    const int x1 = std::min(hi.width() - 1, int(std::ceil(centre.x() + radius)));
    const int y0 = std::max(0, int(std::floor(centre.y() - radius)));
    const int y1 = std::min(hi.height() - 1, int(std::ceil(centre.y() + radius)));
    for (int y = y0; y <= y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(hi.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - centre.x()) / radius;
            const double dy = (y + 0.5 - centre.y()) / radius;
            const double d2 = dx * dx + dy * dy;
            if (d2 > 1.0) continue;
            const QVector3D n(float(dx), float(dy), float(std::sqrt(1.0 - d2)));
            row[x] = fn(n, QPointF(dx, dy));
        }
    }
}

QImage Raster::downsample(const QImage& hi, int factor) {
    const QImage src = hi.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width() / factor;
    const int h = src.height() / factor;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const int n = factor * factor;
    for (int y = 0; y < h; ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const QRgb* s =
                    reinterpret_cast<const QRgb*>(src.constScanLine(y * factor + sy)) + x * factor;
                for (int sx = 0; sx < factor; ++sx) {
                    a += qAlpha(s[sx]);
                    r += qRed(s[sx]);
                    g += qGreen(s[sx]);
                    b += qBlue(s[sx]);
                }
            }
            dst[x] = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
        }
    }
    return out;
}

QImage Raster::keyed(const QImage& hi, int factor, QRgb key, QRgb rim, double threshold) {
    const QImage small = downsample(hi, factor);
    QImage out(small.size(), QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            const double a = qAlpha(s[x]) / 255.0;
            if (a < threshold) {
                d[x] = key | 0xff000000u;
                continue;
            }
            const auto ch = [&](int premul, int rimC) {
                return std::clamp(int(std::lround(premul + (1.0 - a) * rimC)), 0, 255);
            };
            int r = ch(qRed(s[x]), qRed(rim));
            int g = ch(qGreen(s[x]), qGreen(rim));
            int b = ch(qBlue(s[x]), qBlue(rim));
            // Black shows the board through a sprite, the key is cut out: keep both off the ball.
            if (qRgb(r, g, b) == (key | 0xff000000u)) r = r < 255 ? r + 1 : r - 1;
            if (r == 0 && g == 0 && b == 0) b = 1;
            d[x] = qRgb(r, g, b);
        }
    }
    return out;
}

void Raster::over(QImage& dst, const QImage& src, QPoint at) {
    QPainter p(&dst);
    p.drawImage(at, src);
}
