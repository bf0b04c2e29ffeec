// The drawing surface's frame costs, and what an idle frame timer costs the processor.
#include "platform/gui/Application.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXImageList.h"
#include "platform/gui/dx/DXSurface.h"
#include "platform/gui/dx/DXTimer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

namespace {
constexpr int kWidth = 790;
constexpr int kHeight = 540;
constexpr int kSprite = 45;

/// A ball on black, keyed black, as the game builds its sprites.
QImage Ball(QRgb colour) {
    QImage img(kSprite, kSprite, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(colour));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, kSprite - 4, kSprite - 4);
    return img;
}

struct Scene {
    TDXDraw draw;
    TDXImageList sprites;
    TDirectDrawSurface background{&draw};
    std::vector<QPoint> at;
    std::vector<QRect> stretched;

    Scene() {
        draw.resize(kWidth, kHeight);
        draw.setSurfaceWidth(kWidth);
        draw.setSurfaceHeight(kHeight);
        draw.Initialize();
        QImage bg(kWidth, kHeight, QImage::Format_RGB32);
        bg.fill(qRgb(40, 90, 60));
        background.loadFromImage(bg);
        for (int n = 1; n <= 8; ++n)
            sprites.Add(Ball(qRgb(30 * n, 255 - 25 * n, 120)), true, qRgb(0, 0, 0));
        QRandomGenerator random(7);
        for (int i = 0; i < 240; ++i) {
            at.emplace_back((i % 18) * 43 + 1, (i / 18 % 12) * 43 + 1);
            const int size = random.bounded(1, 44);
            stretched.emplace_back(random.bounded(kWidth - 45), random.bounded(kHeight - 45), size, size);
        }
    }

    void Sprites() {
        for (int i = 0; i < 240; ++i)
            sprites.Items(i % 8).Draw(draw, at[i].x(), at[i].y());
        for (int i = 0; i < 240; ++i)
            sprites.Items((i + 3) % 8).StretchDraw(draw, stretched[i]);
    }
};

void BM_DrawSprites(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Sprites();
        scene.draw.endPaint();
    }
    state.SetItemsProcessed(state.iterations() * 480);
}
BENCHMARK(BM_DrawSprites)->Unit(benchmark::kMicrosecond);

// A frame as the game draws one: background copy, sprites, a text block, the flip.
void BM_DrawFrame(benchmark::State& state) {
    Scene scene;
    TDXCanvas& canvas = scene.draw.Canvas();
    canvas.setFontName(QStringLiteral("DejaVu Sans"));
    canvas.setFontBold(true);
    canvas.setBrushClear(true);
    for (auto _ : state) {
        scene.draw.Draw(0, 0, scene.background, QRect(0, 0, kWidth, kHeight), true);
        scene.Sprites();
        canvas.setFontSize(12);
        canvas.setFontColor(Qt::white);
        canvas.TextOut(0, 0, QStringLiteral("FPS: 50"));
        canvas.Release();
        scene.draw.Flip();
    }
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// An enabled frame timer with a trivial frame over 3 s of the real main loop, with the
// application really active: the processor share it takes and the frames it gave.
void BM_IdleTimerCpu(benchmark::State& state) {
    QWidget window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the application did not become active");
        return;
    }
    for (auto _ : state) {
        TDXTimer timer;
        int frames = 0;
        timer.OnTimer = [&](QObject*, int) { ++frames; };
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        QElapsedTimer wall;
        const double cpuBefore = ProcessCpuSeconds();
        wall.start();
        timer.setEnabled(true);
        loop.exec();
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        state.counters["cpu_percent"] = 100.0 * cpu / (wall.elapsed() / 1000.0);
        state.counters["frames_per_s"] = frames * 1000.0 / wall.elapsed();
        state.counters["frame_rate"] = timer.FrameRate();
    }
}
BENCHMARK(BM_IdleTimerCpu)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
