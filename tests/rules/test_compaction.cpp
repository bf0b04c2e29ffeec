#include "tests/rules/BoardFixture.h"
#include "game/core/Compaction.h"
#include "game/core/Frame.h"
#include "game/core/Game.h"

#include <QtTest>

/// Gravity, the closing of empty columns, the vanish start and the end of a game.
class TestCompaction : public QObject {
    Q_OBJECT

    using Fixture = GameFixture;

private slots:
    void compaction_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("waits"); // fall steps plus final waits
        QTest::addColumn<bool>("gameOver");

        // Three balls above a gap of three rows: three steps; then a full 20-column band
        // has no empty column, so no final wait.
        QTest::newRow("gap in one column")
            << QStringList{"1..................3", "2..................4", "3..................5",
                           "....................", "....................", "....................",
                           "41234567123456712345"}
            << QStringList{"....................", "....................", "....................",
                           "1..................3", "2..................4", "3..................5",
                           "41234567123456712345"}
            << 3 + 3 << false;
        QTest::newRow("empty middle column closes without fall steps")
            << QStringList{"12.34", "12.34"} << QStringList{"1234.", "1234."} << 1 << false;
        QTest::newRow("stone row: bands close apart, the row stays")
            << QStringList{"1.2", "SSS", "3.4"} << QStringList{"12.", "SSS", "34."} << 2 << true;
        QTest::newRow("lowest stone holds, upper stone falls")
            << QStringList{"S", ".", "S", ".", "1"} << QStringList{".", "S", "S", ".", "1"} << 1 + 2 << true;
        QTest::newRow("balls drop onto a stone and below it")
            << QStringList{"1", ".", "S", "2", "."} << QStringList{".", "1", "S", ".", "2"} << 2 + 2 << true;
        QTest::newRow("no pair left: game over")
            << QStringList{"12", "21"} << QStringList{"12", "21"} << 1 << true;
    }

    void compaction() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, waits);
        QFETCH(bool, gameOver);
        Fixture f;
        LayBoard(f.game.State, before);
        f.game.State.AnimState = 2;
        f.game.TimerCzyscTimer();
        f.RunPhases();
        QCOMPARE(BoardPicture(f.game.State, int(after.size()), int(after[0].size())), after);
        QCOMPARE(f.view.Waits, waits);
        QCOMPARE(f.game.State.AnimState, 0);
        // A board with a pair left keeps the message it had: none.
        QCOMPARE(f.game.State.FloatingMessage.Text, gameOver ? QStringLiteral("GAME OVER") : QString());
        if (gameOver) {
            QCOMPARE(f.view.ShownGroups, 0);
            QCOMPARE(f.game.State.FloatingMessage.Life, 127);
            QCOMPARE(f.game.State.FloatingMessage.X, f.view.Surface.width() / 2);
        }
    }

    void eighteenColumnsWaitOncePerBand() {
        // With 18 active columns, 19 and 20 are always empty: every pass shifts, gravity
        // runs after the first 19 passes, and the band ends with one wait.
        Fixture f;
        LayBoard(f.game.State, {"123456712345671234", "234567123456712345"});
        f.game.TimerCzyscTimer();
        f.RunPhases();
        QCOMPARE(f.view.Waits, 1);
        // No two neighbours match: the game is over.
        QCOMPARE(f.game.State.FloatingMessage.Text, QStringLiteral("GAME OVER"));
    }

    void closingThatLeavesAGapRestarts() {
        // Closing the upper band moves column 3's ball over the gap in the stone row; gravity
        // then drops it through to the bottom and the compaction starts again.
        Fixture f;
        LayBoard(f.game.State, {"..1", "S.S", "1.1"});
        int fallsSeen = 0;
        f.view.OnWait = [&] { ++fallsSeen; };
        f.game.TimerCzyscTimer();
        f.RunPhases();
        QCOMPARE(BoardPicture(f.game.State, 3, 3), (QStringList{"...", "S.S", "111"}));
        QCOMPARE(f.game.State.AnimState, 0);
        QVERIFY(fallsSeen > 0);
    }

    void mouseWaitStepsRunInsideAndMayChangeTheBoard() {
        // The fall steps pump messages: another handler can start a new game meanwhile,
        // and the compaction must still end idle.
        Fixture f;
        LayBoard(f.game.State, {"1", ".", "2"});
        bool restarted = false;
        f.view.OnWait = [&] {
            if (!restarted) {
                restarted = true;
                f.game.Restart();
            }
        };
        f.game.TimerCzyscTimer();
        f.RunPhases();
        QVERIFY(restarted);
        QCOMPARE(f.game.State.AnimState, 0);
    }

    void vanishStartCopiesHitBalls() {
        Fixture f;
        LayBoard(f.game.State, {"11"});
        f.game.State.Cell(1, 12).DX = 2;
        f.game.State.Cell(1, 12).X = 40;
        f.Click(1, 12);
        f.game.StartVanish();
        QCOMPARE(f.game.State.AnimState, 1);
        QCOMPARE(f.view.Sounds.last(), QStringLiteral("SoundZnik"));
        QCOMPARE(f.game.State.FlyingBalls[1].Kind, 1);
        QCOMPARE(f.game.State.FlyingBalls[1].X, 40);
        QCOMPARE(f.game.State.FlyingBalls[1].DX, 2);
        QCOMPARE(f.game.State.FlyingBalls[1].Vanish, 10000);
        QCOMPARE(f.game.State.FlyingBalls[2].Kind, 1);
        QCOMPARE(f.game.State.Cell(1, 12).Vanish, 43 * 9 / 10);
        QCOMPARE(f.game.State.Cell(1, 12).Kind, 1); // the cell keeps its ball until the frame
    }

    void fullPoolGivesNoCopy() {
        Fixture f;
        for (int i = 1; i <= kCellCount; ++i)
            f.game.State.FlyingBalls[i].Kind = 2;
        LayBoard(f.game.State, {"11"});
        f.game.State.Cell(1, 12).Hit = 1;
        f.game.State.Cell(2, 12).Hit = 1;
        f.game.StartVanish();
        QCOMPARE(f.game.State.Cell(1, 12).Vanish, 38);
        QCOMPARE(f.game.State.Cell(2, 12).Vanish, 38);
        for (int i = 1; i <= kCellCount; ++i)
            QCOMPARE(f.game.State.FlyingBalls[i].Kind, 2);
    }

    /// A move ended at once (a save, a close, a tool of the hidden editor) leaves the board it
    /// would have left after all its waits, wherever it stood.
    void finishingAMoveGivesTheBoardItsWaitsWould_data() {
        QTest::addColumn<int>("at"); // -2: before the vanish timer fired, -1: vanishing, else that wait
        QTest::newRow("vanish timer") << -2;
        QTest::newRow("vanishing") << -1;
        QTest::newRow("first fall step") << 1;
        QTest::newRow("last fall step") << 2;
        QTest::newRow("closing of columns") << 3;
    }

    void finishingAMoveGivesTheBoardItsWaitsWould() {
        QFETCH(int, at);
        const QStringList board{"2..", "3..", "1.3", "112"};
        const QStringList settled{"...", "...", "23.", "32."};
        Fixture f;
        LayBoard(f.game.State, board);
        f.Click(1, 12);
        QCOMPARE(f.game.Phase(), MovePhase::VanishTimer);
        if (at > -2) {
            f.game.StartVanish();
            QCOMPARE(f.game.Phase(), MovePhase::Vanishing);
        }
        if (at > -1) {
            // What the shrinking frame and the one after it do.
            for (TBall& b : f.game.State.BoardBalls)
                if (b.Vanish > 0) Frame::EndVanish(b);
            f.game.VanishEnded();
            QCOMPARE(f.game.Phase(), MovePhase::Falling);
            f.view.OnWait = [&] {
                if (f.view.Waits == at) f.game.FinishMove();
            };
            f.RunPhases();
            QCOMPARE(f.view.Waits, at); // no wait after the finish
        } else {
            f.game.FinishMove();
        }
        QCOMPARE(f.game.Phase(), MovePhase::Settled);
        QCOMPARE(f.game.State.AnimState, 0);
        QVERIFY(!f.view.PhaseTimerRunning);
        QCOMPARE(BoardPicture(f.game.State, 4, 3), settled);
        for (int k = 1; k <= kCellCount; ++k)
            QVERIFY(!f.game.State.BoardBalls[k].Hit && f.game.State.BoardBalls[k].Vanish == 0);
        QCOMPARE(f.game.State.FlyingBalls[3].Kind, 1); // the three balls float away all the same
        // Ended before it began to vanish, the move is silent.
        QCOMPARE(f.view.Sounds.contains(QStringLiteral("SoundZnik")), at > -2);
        QCOMPARE(f.game.State.Score, 9);
    }

    /// A board replaced while a move runs (a new game, a saved game) takes nothing more from it.
    void droppedMoveTouchesTheBoardNoMore() {
        Fixture f;
        LayBoard(f.game.State, {"2.", "1.", "11"});
        f.Click(1, 12);
        f.game.StartVanish();
        for (TBall& b : f.game.State.BoardBalls)
            if (b.Vanish > 0) Frame::EndVanish(b);
        f.game.VanishEnded();
        QVERIFY(f.view.PhaseTimerRunning);
        f.game.DropMove();
        QVERIFY(!f.view.PhaseTimerRunning);
        QCOMPARE(f.game.Phase(), MovePhase::Settled);
        LayBoard(f.game.State, {"1.", ".1"});
        f.game.NextPhase(); // a timer that fired all the same
        QCOMPARE(BoardPicture(f.game.State, 2, 2), (QStringList{"1.", ".1"}));
        QCOMPARE(f.game.State.AnimState, 0);
    }
};

QTEST_GUILESS_MAIN(TestCompaction)
#include "test_compaction.moc"
