/*
 * Runs the drawing of the board one frame at a time and checks both what was drawn and how the
 * game state moved on. The painter here writes drawing calls down as text, and a test lays a
 * board, runs frames and searches that text for exact coordinates. The record grows until it is
 * cleared, so a test that wants one frame's drawing clears it first. Two further tests cover the
 * decision whether a new frame is needed at all, which depends on the board being still and on
 * what was drawn last.
 */
#include "tests/rules/BoardFixture.h"
#include "game/core/Frame.h"
#include "game/core/Game.h"

#include <QtTest>

namespace {
/// Records what a frame draws.
class RecordingPainter : public FramePainter {
public:
    // The edge cases below depend on these sizes: a 45-pixel sprite reaches the right edge at x
    // 733 and the bottom edge at y 475.
    QSize Surface{778, 520};
    QSize Sprite{45, 45};
    QStringList Calls;
    // Kept apart from Calls as text and size, so that a test can follow the growing size through
    // first() and last().
    QList<QPair<QString, int>> Messages;

    QSize SurfaceSize() const override { return Surface; }
    QSize SpriteSize() const override { return Sprite; }
    void DrawBackground() override { Calls << "background"; }
    void DrawSprite(int n, int x, int y) override {
        Calls << QStringLiteral("sprite %1 %2,%3").arg(n).arg(x).arg(y);
    }
    void StretchSprite(int n, const QRect& r) override {
        Calls << QStringLiteral("stretch %1 %2,%3 %4x%5")
                     .arg(n)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    }
    void DrawStone(int x, int y) override { Calls << QStringLiteral("stone %1,%2").arg(x).arg(y); }
    // The third argument is left out of the record, so a test cannot see a change in it.
    void DrawBonusCross(int x, int y, int) override { Calls << QStringLiteral("bonus %1,%2").arg(x).arg(y); }
    void DrawHitCross(int x, int y) override { Calls << QStringLiteral("hit %1,%2").arg(x).arg(y); }
    void DrawFrameRate(int rate) override { Calls << QStringLiteral("fps %1").arg(rate); }
    void DrawMessage(const QString& text, int size, int, int) override { Messages << qMakePair(text, size); }
};
} // namespace

/// One frame's changes of state: the vanish, the floating copies and the floating message.
class TestFrame : public QObject {
    Q_OBJECT

    struct Fixture : GameFixture {
        RecordingPainter painter;
        // Inside this method "Frame::" still means the drawing code, because a name before "::" is
        // looked up among types and namespaces and not among functions. The default rate of 50
        // keeps messages clear of the slow-frame limit of 10.
        bool Frame(int rate = 50) { return Frame::DrawBoard(game.State, *random, painter, rate, false); }
    };

private slots:
    void vanishEndsTwoFramesAfterTheMove() {
        Fixture f;
        LayBoard(f.game.State, {"113"});
        f.Click(1, 12);
        f.Frame();
        // Between the move and the vanish start the chosen balls carry crosses.
        QVERIFY(f.painter.Calls.contains(QStringLiteral("hit %1,%2").arg(1 + 3).arg(11 * 43 + 1 + 3)));

        f.game.StartVanish();
        // Drops the crosses of the earlier frame, so that the search below sees the shrinking
        // frame alone.
        f.painter.Calls.clear();
        QVERIFY(!f.Frame()); // the shrinking frame: drawn once, then the cells empty
        // Integer division gives 387 / 10 = 38. The ball is then drawn 2 * 38 - 43 = 33 pixels
        // wide and 43 - 38 = 5 pixels in from the cell's corner, at 6,479, which keeps it centred.
        const int v = 43 * 9 / 10;
        const int x = 1, y = 11 * 43 + 1;
        QVERIFY(f.painter.Calls.contains(
            QStringLiteral("stretch 1 %1,%2 %3x%3").arg(x + 43 - v).arg(y + 43 - v).arg(2 * v - 43)));
        QCOMPARE(f.game.State.Cell(1, 12).Kind, 0);
        QCOMPARE(int(f.game.State.Cell(1, 12).Hit), 0);
        // The cells are already empty and the state has moved to 1, yet that frame returned false;
        // true comes one frame later.
        QCOMPARE(f.game.State.AnimState, 1);
        QVERIFY(f.Frame()); // the next frame hands over to the compaction
    }

    void floatingCopyBouncesAndExpires_data() {
        // A row holds the start position, the speed, and the speed expected after one frame.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("newDx");
        QTest::addColumn<int>("newDy");
        // The scripted generator gives 2, so a bounce speed is 3 pixels a frame.
        QTest::newRow("left edge") << 1 << 100 << -3 << 1 << 3 << 1;
        // A bounce sets a new speed and does not just turn the old one round: 2 becomes -3. The
        // other axis keeps its speed.
        QTest::newRow("right edge") << 778 - 45 << 100 << 2 << -1 << -3 << -1;
        QTest::newRow("top edge") << 100 << 0 << 1 << -2 << 1 << 3;
        QTest::newRow("bottom edge") << 100 << 520 - 45 << 1 << 3 << 1 << -3;
        QTest::newRow("inside") << 100 << 100 << 1 << -1 << 1 << -1;
    }

    void floatingCopyBouncesAndExpires() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, newDx);
        QFETCH(int, newDy);
        Fixture f;
        f.random->Values = {2, 2};
        // A reference into the state, so the checks after each frame read what the frame wrote.
        TBall& b = f.game.State.FlyingBalls[5];
        // The seventh value is Kind and the tenth is Vanish, which serves a floating copy as its
        // remaining life.
        b = TBall{x, y, dx, dy, 0, 0, 3, 0, 0, Frame::kFloatLife, 0};
        f.Frame();
        // The move comes before the edge check and is not pulled back: from x 1 at speed -3 the
        // copy stands at -2, is drawn there, and turns round for the next frame.
        QCOMPARE(b.X, x + dx);
        QCOMPARE(b.Y, y + dy);
        QCOMPARE(b.DX, newDx);
        QCOMPARE(b.DY, newDy);
        QCOMPARE(b.Vanish, Frame::kFloatLife - Frame::kFloatLifeStep);
        QVERIFY(f.painter.Calls.contains(QStringLiteral("stretch 3 %1,%2 43x43").arg(x + dx).arg(y + dy)));

        // A copy lives 500 frames and is freed in the 501st.
        for (int i = 1; i < 500; ++i)
            f.Frame();
        // One frame ran before the loop and 499 in it. After these 500 the life is used up, but
        // the copy still holds its slot.
        QCOMPARE(b.Kind, 3);
        QCOMPARE(b.Vanish, 0);
        f.Frame();
        QCOMPARE(b.Kind, 0);
    }

    void floatingMessageGrowsAndIsDroppedWhenSlow() {
        Fixture f;
        // After the text come the life of 127 frames, the size 10, and the middle of the 778 by
        // 520 surface.
        f.game.State.FloatingMessage = {QStringLiteral("GAME OVER"), 127, 10, 389, 260};
        f.Frame();
        for (int i = 0; i < 9; ++i)
            f.Frame();
        // The size grows before the message is drawn, so the first of the ten frames shows 11 and
        // the tenth 20, while the life falls from 127 to 117.
        QCOMPARE(f.painter.Messages.first(), qMakePair(QStringLiteral("GAME OVER"), 11));
        QCOMPARE(f.painter.Messages.last().second, 20);
        QCOMPARE(f.game.State.FloatingMessage.Life, 117);

        // Below 10 frames a second the message ends without being drawn.
        f.painter.Messages.clear();
        f.Frame(9);
        QVERIFY(f.painter.Messages.isEmpty());
        QCOMPARE(f.game.State.FloatingMessage.Life, 0);

        // A size below 10 never grows.
        f.game.State.FloatingMessage = {QStringLiteral("4"), 2, 9, 0, 0};
        f.Frame();
        // At the normal rate again, size 9 stays 9, where a start at 10 gave 11 in the first
        // frame.
        QCOMPARE(f.painter.Messages.last().second, 9);
    }

    void stillBoardNeedsNoNewFrame_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "";
        QTest::newRow("floating copy") << "flying";
        QTest::newRow("shaking group") << "preview";
        QTest::newRow("chosen ball") << "hit";
        QTest::newRow("vanishing ball") << "vanish";
        QTest::newRow("floating message") << "message";
        QTest::newRow("falling") << "anim";
    }

    void stillBoardNeedsNoNewFrame() {
        QFETCH(QString, change);
        Fixture f;
        GameState& s = f.game.State;
        LayBoard(s, {"12"});
        // Exactly one thing is changed per case, so each must be enough to end the stillness. Slot
        // 240 makes sure that the search for floating copies goes far beyond the first slots.
        if (change == "flying")
            s.FlyingBalls[240].Kind = 1;
        else if (change == "preview")
            s.Cell(1, 12).Preview = 1;
        else if (change == "hit")
            s.Cell(1, 12).Hit = 1;
        else if (change == "vanish")
            s.Cell(1, 12).Vanish = 5;
        else if (change == "message")
            s.FloatingMessage = {QStringLiteral("4"), 1, 15, 0, 0};
        else if (change == "anim")
            s.AnimState = 2;
        QCOMPARE(Frame::IsStill(s), change.isEmpty());
    }

    void drawnBoardNoticesChanges() {
        Fixture f;
        GameState& s = f.game.State;
        LayBoard(s, {"12"});
        Frame::DrawnBoard drawn;
        // Before the first Remember nothing counts as drawn, so the first frame cannot be skipped.
        QVERIFY(!drawn.Matches(s, -1));
        drawn.Remember(s, -1);
        QVERIFY(drawn.Matches(s, -1));
        QVERIFY(!drawn.Matches(s, 50)); // the frame-rate text appeared
        s.CellSize = 30;                // a new board size
        QVERIFY(!drawn.Matches(s, -1));
        // Puts the size back, so that the next mismatch can come from the painted cell alone.
        s.CellSize = 43;
        s.Cell(2, 12).Kind = 8; // the hidden editor painted a cell
        QVERIFY(!drawn.Matches(s, -1));
        drawn.Remember(s, -1);
        drawn.Forget(); // a new surface must be drawn afresh
        QVERIFY(!drawn.Matches(s, -1));

        // A frame of a moving board leaves something that the next still frame must wipe.
        s.Cell(1, 12).Preview = 1;
        drawn.Remember(s, -1);
        // Remember has to keep its own record of the board; if it merely pointed at the state,
        // this change would go unnoticed.
        s.Cell(1, 12).Preview = 0;
        QVERIFY(!drawn.Matches(s, -1));
        drawn.Remember(s, -1);
        QVERIFY(drawn.Matches(s, -1));
    }

    void cellsDrawByKind() {
        Fixture f;
        // The letters fill row 12 from column 1: S is a stone, 1 a plain ball of kind 1, and c a
        // ball of kind 3 with a bonus cross. Columns are 43 pixels apart, hence x 1, 44 and 87.
        LayBoard(f.game.State, {"S1c"});
        f.game.State.Cell(1, 12).Preview = 0;
        f.Frame();
        const int y = 11 * 43 + 1;
        QVERIFY(f.painter.Calls.contains(QStringLiteral("stone 1,%1").arg(y)));
        QVERIFY(f.painter.Calls.contains(QStringLiteral("sprite 1 44,%1").arg(y)));
        QVERIFY(f.painter.Calls.contains(QStringLiteral("sprite 3 87,%1").arg(y)));
        QVERIFY(f.painter.Calls.contains(QStringLiteral("bonus 87,%1").arg(y)));
        QVERIFY(!f.painter.Calls.contains(QStringLiteral("bonus 1,%1").arg(y)));

        // A previewed ball shakes and loses its cross; its remembered position stays.
        f.painter.Calls.clear();
        // The first number shifts x and the second y: 87 + 2 = 89, and y + 1.
        f.random->Values = {2, 1};
        f.game.State.Cell(3, 12).Preview = 1;
        f.game.State.Cell(3, 12).X = 0;
        f.Frame();
        QVERIFY(f.painter.Calls.contains(QStringLiteral("sprite 3 89,%1").arg(y + 1)));
        QVERIFY(!f.painter.Calls.contains(QStringLiteral("bonus 87,%1").arg(y)));
        // The shift is for drawing alone. If it were stored, the shaking ball would wander off a
        // little with every frame.
        QCOMPARE(f.game.State.Cell(3, 12).X, 0);
    }
};

QTEST_GUILESS_MAIN(TestFrame)
#include "test_frame.moc"
