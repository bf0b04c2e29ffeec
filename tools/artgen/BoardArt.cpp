#include "tools/artgen/BoardArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Raster.h"
#include "tools/artgen/Rng.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int kSuper = 6;
constexpr int kBeamW = 60;
constexpr int kBeamH = 28;

/// Signed distance to a rounded rectangle (negative inside), in pixels.
double roundedRectDistance(double x, double y, const QRectF& r, double radius) {
    const double qx = std::abs(x - r.center().x()) - (r.width() / 2 - radius);
    const double qy = std::abs(y - r.center().y()) - (r.height() / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

/// 255 colours from dark slate to warm light grey; index 0 stays black, the transparent colour.
QList<QRgb> stoneRamp() {
    QList<QRgb> table{qRgb(0, 0, 0)};
    const QColor dark(30, 31, 38), light(246, 243, 234);
    for (int i = 1; i < 256; ++i) {
        const double t = (i - 1) / 254.0;
        table << qRgb(int(std::lround(dark.red() + t * (light.red() - dark.red()))),
                      int(std::lround(dark.green() + t * (light.green() - dark.green()))),
                      int(std::lround(dark.blue() + t * (light.blue() - dark.blue()))));
    }
    return table;
}

double luma(QRgb c) {
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}
} // namespace

QImage BoardArt::stoneBeam() {
    // The slab fills the picture; the right 17 pixels lie under the next stone of a row, whose
    // bevelled left end then reads as a joint in one long beam.
    const QRectF slab(0.5, 1.0, kBeamW - 1.0, kBeamH - 2.0);
    const double radius = 4.5;
    const double bevel = 3.0;
    const Noise grain(0x5701e, 32);
    const Noise veins(0xbea3, 32);

    // Flecks are whole pixels of the final picture, as granite grains would be.
    Rng rng(0x6a71);
    std::vector<double> fleck(size_t(kBeamW) * kBeamH, 1.0);
    for (double& f : fleck) {
        const double u = rng.uniform();
        f = u < 0.10 ? 0.62 : (u > 0.93 ? 1.28 : 1.0);
    }

    const QVector3D base = Raster::linear(QColor(178, 174, 170));
    const QVector3D light = Palette::lightDir();
    QImage hi = Raster::blank(kBeamW * kSuper, kBeamH * kSuper);
    for (int y = 0; y < hi.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(hi.scanLine(y));
        for (int x = 0; x < hi.width(); ++x) {
            const double px = (x + 0.5) / kSuper, py = (y + 0.5) / kSuper;
            const double d = roundedRectDistance(px, py, slab, radius);
            if (d > 0) continue;
            // Bevel: the surface leans outwards within `bevel` pixels of the edge.
            const double e = 0.05;
            const double gx =
                roundedRectDistance(px + e, py, slab, radius) - roundedRectDistance(px - e, py, slab, radius);
            const double gy =
                roundedRectDistance(px, py + e, slab, radius) - roundedRectDistance(px, py - e, slab, radius);
            const double slope = std::pow(std::clamp(1.0 + d / bevel, 0.0, 1.0), 1.5) * 2.2;
            const double gl = std::max(1e-9, std::hypot(gx, gy));
            const QVector3D n = QVector3D(float(gx / gl * slope), float(gy / gl * slope), 1.0f).normalized();
            const float diff = std::max(0.0f, QVector3D::dotProduct(n, light));

            double tone = 0.72 + 0.9 * (grain.fractal(px / 9.0, py / 6.0, 4) - 0.5);
            const double vein = std::abs(veins.fractal(px / 14.0, py / 9.0, 3) - 0.5);
            if (vein < 0.025) tone *= 0.78 + 8.0 * vein;
            tone *=
                fleck[size_t(std::min(kBeamH - 1, int(py))) * kBeamW + size_t(std::min(kBeamW - 1, int(px)))];
            const float specular = std::pow(
                std::max(0.0f, QVector3D::dotProduct(n, (light + QVector3D(0, 0, 1)).normalized())), 30.0f);
            const QVector3D c =
                base * float(tone * (0.18 + 1.05 * diff)) + QVector3D(1, 1, 1) * (0.25f * specular);
            row[x] = Raster::srgb(c).rgb();
        }
    }
    const QImage rgb = Raster::keyed(hi, kSuper, qRgb(0, 0, 0), qRgb(30, 31, 38), 0.5);

    // 8 bits per pixel: every opaque pixel maps to the nearest shade of the ramp, never to index 0.
    const QList<QRgb> ramp = stoneRamp();
    const double lo = luma(ramp[1]), hiLuma = luma(ramp[255]);
    QImage out(kBeamW, kBeamH, QImage::Format_Indexed8);
    out.setColorTable(ramp);
    for (int y = 0; y < kBeamH; ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < kBeamW; ++x) {
            const QRgb c = rgb.pixel(x, y);
            if ((c & 0xffffff) == 0) {
                line[x] = 0;
                continue;
            }
            const double t = std::clamp((luma(c) - lo) / (hiLuma - lo), 0.0, 1.0);
            line[x] = uchar(1 + std::lround(t * 254));
        }
    }
    return out;
}

QImage BoardArt::cell() {
    // The editor tiles this picture every 42 pixels from its top-left corner, so the socket sits in
    // the top-left 42 by 42 and the rest stays clear.
    const int s = kSuper;
    QImage hi = Raster::blank(58 * s, 59 * s);
    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF c(21.0 * s, 21.0 * s);
    const double r = 19.0 * s;
    // A shallow hollow: shadowed on the lit side's rim, catching light on the far rim.
    QRadialGradient hollow(c + QPointF(-2.0 * s, -2.0 * s), r * 1.1);
    hollow.setColorAt(0.0, QColor(0, 0, 0, 18));
    hollow.setColorAt(0.75, QColor(0, 0, 0, 40));
    hollow.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.setBrush(hollow);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    QConicalGradient rim(c, 135);
    rim.setColorAt(0.0, QColor(0, 0, 0, 80));
    rim.setColorAt(0.5, QColor(255, 255, 255, 64));
    rim.setColorAt(1.0, QColor(0, 0, 0, 80));
    p.setPen(QPen(QBrush(rim), 1.2 * s));
    p.drawEllipse(c, r, r);
    p.end();
    return Raster::downsample(hi, s);
}

void BoardArt::make(ArtWriter& out) {
    out.bmp8("images/linia.bmp", stoneBeam());
    out.png("images/ImageQuad.png", cell(), ArtWriter::PngType::RGBAlpha);
}
