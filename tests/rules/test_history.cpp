/*
 * Plays short games on a Game object and checks how History steps between stored board states. The
 * board tests lay a small picture, act through clicks or editor calls, and compare the cells, the
 * score, the move log and the counters HistoryPos and HistoryTop. A record holds the state before
 * its move, so the first step back must also store the present board, or redo could not return to
 * it. Undo, redo and clicks work only while nothing is animating, which is why Fixture::Move ends
 * the animation itself. The last test drives History alone, past its capacity.
 */
#include "tests/rules/BoardFixture.h"
#include "game/core/Game.h"
#include "game/core/History.h"

#include <QtTest>

/// Undo, redo, the move log and the hidden board editor's tools.
class TestHistory : public QObject {
    Q_OBJECT

    struct Fixture : GameFixture {
        /// Three pairs in the bottom row, each its own move.
        void LayThreePairs() { LayBoard(game.State, {"112233"}); }
        // Plays one whole move without timers: the click flags the group, StartVanish begins the
        // animation, and the loop empties the flagged cells. Move(1) turns 112233 into ..2233.
        void Move(int c) {
            Click(c, 12);
            game.StartVanish();
            // What the frame and the compaction do: the cells empty, nothing falls in one row.
            for (TBall& b : game.State.BoardBalls)
                if (b.Hit) {
                    b.Kind = 0;
                    b.Hit = 0;
                    b.Vanish = 0;
                }
            // Left at 1 or 2, this would make the next click, Undo or Redo do nothing.
            game.State.AnimState = 0;
        }
        QString Row() const { return BoardPicture(game.State, 1, 6).first(); }
    };

private slots:
    void workedExample() {
        Fixture f;
        f.LayThreePairs();
        f.Move(1);
        f.Move(3);
        f.Move(5);
        History& h = f.game.Moves;
        QCOMPARE(h.HistoryPos, 3);
        QCOMPARE(h.HistoryTop, 3);
        // Each pair scores 2 * 2 = 4, and a record keeps the score before its move: 0, 4, then 8
        // at index 2.
        QCOMPARE(h.Records[2].Score, 8);

        f.game.Undo();
        // Undo from the newest position adds the finished board, with its 12 points, as a fourth
        // record for redo to return to. Only then does HistoryPos go from 3 to 2.
        QCOMPARE(h.HistoryTop, 4);
        QCOMPARE(h.HistoryPos, 2);
        QCOMPARE(f.Row(), QStringLiteral("....33"));
        QCOMPARE(f.game.State.Score, 8);
        QVERIFY(h.CanUndo());
        QVERIFY(h.CanRedo());

        f.game.Redo();
        QCOMPARE(h.HistoryPos, 3);
        QCOMPARE(f.Row(), QStringLiteral("......"));
        QCOMPARE(f.game.State.Score, 12);
        // Position 3 is the last of the 4 records, so nothing lies ahead.
        QVERIFY(!h.CanRedo());
        QCOMPARE(f.view.ShownScore, 12);
        QCOMPARE(f.view.ShownGroups, 0);
    }

    void undoAndRedoDoNothingWhileBallsVanishOrFall_data() {
        QTest::addColumn<int>("anim");
        QTest::newRow("vanishing") << 1;
        QTest::newRow("falling") << 2;
    }

    void undoAndRedoDoNothingWhileBallsVanishOrFall() {
        QFETCH(int, anim);
        Fixture f;
        f.LayThreePairs();
        f.Move(1);
        f.Move(3);
        f.game.Undo(); // both ways open
        History& h = f.game.Moves;
        const QString row = f.Row();
        f.game.State.AnimState = anim;
        for (const auto& step : {&Game::Undo, &Game::Redo}) {
            (f.game.*step)();
            QCOMPARE(f.Row(), row);
            // Two moves and one undo give position 1, three records and one log entry; a refused
            // step must leave them all alone.
            QCOMPARE(h.HistoryPos, 1);
            QCOMPARE(h.HistoryTop, 3);
            QCOMPARE(h.MoveLog.size(), 1);
        }
        f.game.State.AnimState = 0;
        f.game.Redo();
        QCOMPARE(f.Row(), QStringLiteral("....33"));
    }

    void undoAndRedoWaitForAMovesVanishToStart() {
        Fixture f;
        f.LayThreePairs();
        f.Move(1);
        f.Move(3);
        f.game.Undo();
        f.Click(3, 12); // a new move, its vanish timer not fired yet
        const QString row = f.Row();
        const History& h = f.game.Moves;
        // The click at position 1 cuts off the redo records and adds its own, so position and top
        // both become 2.
        QCOMPARE(h.HistoryPos, 2);
        f.game.Undo();
        f.game.Redo();
        QCOMPARE(f.Row(), row);
        QCOMPARE(h.HistoryPos, 2);
        QCOMPARE(h.HistoryTop, 2);
    }

    void undoToTheStartAndANewMoveDropsRedo() {
        Fixture f;
        f.LayThreePairs();
        f.Move(1);
        f.Move(3);
        f.game.Undo();
        f.game.Undo();
        QCOMPARE(f.Row(), QStringLiteral("112233"));
        QCOMPARE(f.game.State.Score, 0);
        QVERIFY(!f.game.Moves.CanUndo());
        QVERIFY(f.game.Moves.CanRedo());
        QCOMPARE(f.game.Moves.MoveLogText(), QString());

        f.game.Redo();
        QCOMPARE(f.Row(), QStringLiteral("..2233"));
        f.Move(5); // a new line of play
        QCOMPARE(f.game.Moves.HistoryTop, f.game.Moves.HistoryPos);
        QVERIFY(!f.game.Moves.CanRedo());
        // The redone first move and the new one; the label of the undone second move is gone.
        QCOMPARE(f.game.Moves.MoveLog.size(), 2);
        f.game.Undo();
        QCOMPARE(f.Row(), QStringLiteral("..2233")); // the dropped state is never shown again
    }

    void undoKeepsThePreviewAndClearsMoveFlags() {
        Fixture f;
        f.LayThreePairs();
        f.Move(1);
        f.game.State.Cell(3, 12).Preview = 1;
        // This flag is set directly, with no click behind it, so Undo still runs. It must clear
        // Hit, or the restored board would show a ball as already taken, while Preview belongs to
        // the pointer and stays.
        f.game.State.Cell(4, 12).Hit = 1;
        f.game.Undo();
        QCOMPARE(int(f.game.State.Cell(3, 12).Preview), 1);
        QCOMPARE(int(f.game.State.Cell(4, 12).Hit), 0);
    }

    void stoneRowsArmAndDisarm() {
        Fixture f;
        f.game.State.BoardColumns = 18;
        LayBoard(f.game.State, {"112233"});
        QVERIFY(f.game.StoneRowsArmed);
        // Argument 7 fills row 6, the seventh row counted up from row 12.
        f.game.PlaceStoneRow(7);
        f.RunPhases();
        QVERIFY(!f.game.StoneRowsArmed);
        // With 18 columns the stones fill row 6 of columns 1 to 18 only.
        for (int c = 1; c <= kMaxColumns; ++c)
            QCOMPARE(f.game.State.Cell(c, 6).Kind == KindStone, c <= 18);
        QCOMPARE(f.game.Moves.MoveLog.last(), QStringLiteral("Lin7"));
        QCOMPARE(f.game.Moves.HistoryPos, 1);

        f.game.Undo(); // back to a board without stones
        // Arming follows the board on show: it is on without stones and off with them, in both
        // directions.
        QVERIFY(f.game.StoneRowsArmed);
        f.game.Redo();
        QVERIFY(!f.game.StoneRowsArmed);
    }

    void longStoneRowLabelsComeBackCut() {
        Fixture f;
        LayBoard(f.game.State, {"11"});
        f.game.PlaceStoneRow(10);
        f.RunPhases();
        f.game.State.Cell(1, 12).Kind = 1; // something to move
        f.game.State.Cell(2, 12).Kind = 1;
        f.Move(1);
        f.game.Undo();
        f.game.Undo();
        // Redo takes the label from the record, which keeps four characters, so a two-digit row
        // number loses its last digit.
        f.game.Redo();
        QCOMPARE(f.game.Moves.MoveLog.first(), QStringLiteral("Lin1"));
    }

    void editorPaintsAndClears() {
        Fixture f;
        LayBoard(f.game.State, {"3"});
        f.game.PaintCell(1, 12, 9);
        // Tool 9 adds 16 to the kind each time: 3 becomes 19, then 35.
        QCOMPARE(f.game.State.Cell(1, 12).Kind, 19);
        f.game.PaintCell(1, 12, 9);
        QCOMPARE(f.game.State.Cell(1, 12).Kind, 35);
        f.game.PaintCell(2, 12, 8);
        QCOMPARE(f.game.State.Cell(2, 12).Kind, KindBomb);
        QCOMPARE(f.game.Moves.HistoryPos, 0); // painting is no move

        f.game.State.Score = 40;
        f.game.ClearBoard();
        for (const TBall& b : f.game.State.BoardBalls)
            QCOMPARE(b.Kind, 0);
        QCOMPARE(f.game.State.Score, 40);
        QCOMPARE(f.game.Moves.HistoryPos, 0);
    }

    void columnClearKeepsStones() {
        Fixture f;
        // Clearing column 1 removes its two balls but not the stone. The 2 then slides left along
        // row 12, and the 1 above its old place drops into row 12.
        LayBoard(f.game.State, {"1.", "S1", "12"});
        f.game.ClearColumn(1);
        f.RunPhases();
        // The compaction follows: column 2 closes up under the stone row and its ball falls.
        QCOMPARE(BoardPicture(f.game.State, 3, 2), (QStringList{"..", "S.", "21"}));
        QCOMPARE(f.game.Moves.MoveLog.last(), QStringLiteral("AAA"));
        QCOMPARE(f.view.Sounds.first(), QStringLiteral("SoundClick"));
    }

    void fullHistoryDropsTheOldestRecord() {
        GameState s;
        History h;
        for (int i = 0; i < History::kCapacity + 5; ++i) {
            s.Score = i;
            h.StartNewLine(s, QStringLiteral("m%1").arg(i));
            QVERIFY(h.HistoryPos <= History::kCapacity);
            QVERIFY(h.HistoryTop <= History::kCapacity);
            QCOMPARE(h.HistoryPos, h.HistoryTop);
            QCOMPARE(int(h.MoveLog.size()), h.HistoryPos);
        }
        // The loop stores scores 0 to kCapacity + 4, so the first five records fall out and score
        // 5 moves to index 0. The log must shrink in step, as its size has to equal HistoryPos.
        QCOMPARE(h.Records[History::kCapacity - 1].Score, History::kCapacity + 4);
        QCOMPARE(h.Records[0].Score, 5);
    }
};

// Runs without a GUI application. The moc include has to follow the class, because Q_OBJECT is
// used in a .cpp file.
QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
