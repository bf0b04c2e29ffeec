#include "tests/rules/BoardFixture.h"
#include "game/core/Compaction.h"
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
};

QTEST_GUILESS_MAIN(TestCompaction)
#include "test_compaction.moc"
