// The window shape is cut every time a window is shown; it must stay well inside one frame (20 ms).
#include "platform/core/PngImage.h"
#include "controls/PngToFrm.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

namespace {
/// A 1024 by 768 window background as the skins draw them: a rounded body with soft
/// (antialiased) edges, a round badge sticking out at the top, and two holes.
PngImage windowPicture() {
    QImage image(1024, 768, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 90, 160));
    painter.drawRoundedRect(QRectF(12, 60, 1000, 696), 48, 48);
    painter.drawEllipse(QRectF(430, 4, 164, 120));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(QRectF(80, 600, 90, 90));
    painter.drawRoundedRect(QRectF(700, 300, 200, 120), 30, 30);
    painter.end();
    PngImage png;
    png.setImage(image, PngImage::RGBAlpha);
    return png;
}

/// The worst case: alternate columns opaque, 512 runs in every row.
PngImage stripedPicture() {
    QImage image(1024, 768, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (x % 2) ? qRgba(0, 0, 0, 0) : qRgba(200, 100, 50, 255);
    }
    PngImage png;
    png.setImage(image, PngImage::RGBAlpha);
    return png;
}

void BM_PngToRegion_Window(benchmark::State& state) {
    const PngImage png = windowPicture();
    for (auto _ : state) {
        auto region = PngToRegion(&png, 200);
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_PngToRegion_Window)->Unit(benchmark::kMillisecond);

void BM_PngToRegion_Striped(benchmark::State& state) {
    const PngImage png = stripedPicture();
    for (auto _ : state) {
        auto region = PngToRegion(&png, 200);
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_PngToRegion_Striped)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
