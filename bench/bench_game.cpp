// Timings of the rules: a move with its flood fill, the move test, a whole compaction,
// and one frame of a full board drawn onto the drawing surface.

#include "game/BallTiles.h"
#include "game/mainwindow/BoardPainter.h"
#include "game/core/BoardRules.h"
#include "game/core/Frame.h"
#include "game/core/Game.h"
#include "tests/rules/QuietView.h"
#include "game/core/Random.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXImageList.h"
#include "platform/gui/dx/DXSurface.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

class FixedRandom : public RandomSource {
public:
    std::mt19937 engine{12345};
    int Random(int n) override { return n > 0 ? int(engine() % unsigned(n)) : 0; }
};

struct Board {
    QuietView view;
    Game game{view, std::make_unique<FixedRandom>()};
    Board(int colours) {
        view.Surface = {778, 520};
        game.State.CellSize = 43;
        game.State.ColourCount = colours;
        BoardRules::Deal(game.State, game.Random());
    }
};

/// A move on a full 18 by 12 board of n colours at (column, row): with one colour the flood
/// fill takes all 216 balls; with three a typical group of a few.
void BM_Move(benchmark::State& st) {
    Board b(int(st.range(0)));
    const GameState fresh = b.game.State;
    for (auto _ : st) {
        b.game.DropMove(); // the last move still waits for its vanish timer, which never fires here
        b.game.State = fresh;
        b.game.Moves.Reset();
        b.game.State.ClickColumn = int(st.range(1));
        b.game.State.ClickRow = int(st.range(2));
        b.game.SpeedButtonClick();
        benchmark::DoNotOptimize(b.game.State.Score);
    }
}
BENCHMARK(BM_Move)->ArgNames({"colours", "column", "row"})->Args({1, 9, 6})->Args({3, 1, 12});

/// The move test (counting every group) on a full board of 7 colours.
void BM_MoveTest(benchmark::State& st) {
    Board b(7);
    for (auto _ : st)
        benchmark::DoNotOptimize(b.game.CzyJestRuch());
}
BENCHMARK(BM_MoveTest);

/// A whole compaction after the bottom-left 9 by 6 block was removed (the waits cost nothing here).
void BM_CompactionAfterLargeMove(benchmark::State& st) {
    Board b(5);
    for (int c = 1; c <= 9; ++c)
        for (int r = 7; r <= 12; ++r)
            b.game.State.Cell(c, r).Kind = 0;
    const GameState before = b.game.State;
    for (auto _ : st) {
        b.game.State = before;
        b.game.TimerCzyscTimer();
        b.game.FinishMove(); // its waits, at once
        benchmark::DoNotOptimize(b.game.State.AnimState);
    }
}
BENCHMARK(BM_CompactionAfterLargeMove);

/// One frame of a full board with every floating copy in flight, onto the real surface.
void BM_FrameFullBoard(benchmark::State& st) {
    Board b(7);
    TDXDraw surface;
    surface.resize(778, 520);
    surface.setSurfaceWidth(778);
    surface.setSurfaceHeight(520);
    surface.Initialize();
    TDXImageList balls, stone;
    QImage design(16, 16, QImage::Format_RGB32);
    balls.Add(design);
    PngImage strip;
    strip.loadFromFile(QStringLiteral(DRUBBO_RESOURCES "/images/ImageStart.png"));
    const TBallTiles tiles = CutBallTiles(strip);
    for (int n = 1; n <= 8; ++n) {
        QImage sprite(45, 45, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::black);
        QPainter(&sprite).drawImage(QRect(0, 0, 45, 45), tiles[n].drawable());
        balls.Add(sprite, true, qRgb(0, 0, 0));
    }
    stone.Add(QImage(QStringLiteral(DRUBBO_RESOURCES "/images/linia.bmp")), true, qRgb(0, 0, 0));
    TDirectDrawSurface background(&surface);
    QImage bg(778, 520, QImage::Format_RGB32);
    bg.fill(QColor(20, 60, 70));
    background.loadFromImage(bg);
    BoardPainter painter(surface, balls, stone, background);
    for (int i = 1; i <= kCellCount; ++i)
        b.game.State.FlyingBalls[i] =
            TBall{(i * 7) % 700, (i * 13) % 450, 2, -2, 0, 0, 1 + i % 7, 0, 0, 9000, 0};
    const auto flying = b.game.State.FlyingBalls;
    b.game.State.FloatingMessage = {QStringLiteral("GAME OVER"), 1 << 30, 10, 389, 260};
    for (auto _ : st) {
        b.game.State.FlyingBalls = flying;
        b.game.State.FloatingMessage.Size = 20;
        Frame::DrawBoard(b.game.State, b.game.Random(), painter, 50, true);
        surface.Flip();
    }
}
BENCHMARK(BM_FrameFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
