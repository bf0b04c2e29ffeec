/*
 * Drives a game through its click, mouse and timer handlers and checks which balls get flagged,
 * what points text floats over the clicked cell and how many groups a board holds. Boards are laid
 * from text rows whose last row lands on board row 12. The handlers build on each other's state: a
 * mouse move sets the hover cell that the hint timer later previews.
 */
#include "tests/rules/BoardFixture.h"
#include "game/core/BoardRules.h"
#include "game/core/Game.h"

#include <QtTest>

/// The mouse over the board: cell mapping, the group preview and the hint; the move test's group count.
class TestPreview : public QObject {
    Q_OBJECT

    struct Fixture : GameFixture {
        // The handler takes no arguments and reads the clicked cell from the state, so both
        // coordinates are set before the call.
        void RightClick(int c, int r) {
            game.State.ClickColumn = c;
            game.State.ClickRow = r;
            game.PokazIleBedzie();
        }
        // Adding the flags counts the flagged balls, since a set flag is 1. The whole array is
        // summed, so a flag on a wrong cell shows up as well.
        int Previewed() const {
            int n = 0;
            for (const TBall& b : game.State.BoardBalls)
                n += b.Preview;
            return n;
        }
        // Cells are 43 pixels wide and counted from 1. Column 2 gives 43 + kBoardOrigin + 21,
        // which is 21 pixels past the offset where the cell begins.
        QPoint CellCentre(int c, int r) const {
            return {(c - 1) * 43 + kBoardOrigin + 21, (r - 1) * 43 + kBoardOrigin + 21};
        }
    };

private slots:
    void cellMapping_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("cell");
        QTest::newRow("before the origin still the first") << 0 << 1;
        // Cell n covers positions (n - 1) * 43 + 1 to n * 43, so 44 begins cell 2.
        QTest::newRow("first pixel of cell 1") << 1 << 1;
        QTest::newRow("last pixel of cell 1") << 43 << 1;
        QTest::newRow("first pixel of cell 2") << 44 << 2;
        QTest::newRow("last pixel of cell 18") << 18 * 43 << 18;
        QTest::newRow("first pixel past cell 20") << 20 * 43 + 1 << 21;
    }

    void cellMapping() {
        QFETCH(int, position);
        QFETCH(int, cell);
        QCOMPARE(CellAt(position, 43), cell);
    }

    void preview_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("flagged");
        QTest::addColumn<QString>("points");
        QTest::newRow("lone ball shows nothing") << QStringList{"123"} << 2 << 0 << "";
        QTest::newRow("group of 4 shows 16") << QStringList{"1123", "1145"} << 1 << 4 << "16";
        // The group is a, 1 and 1: three plain balls would show 3 * 3 = 9, and the bonus ball
        // brings it to 18.
        QTest::newRow("group of 3 with a bonus ball shows 18") << QStringList{"a113"} << 2 << 3 << "18";
        QTest::newRow("two bombs show 30") << QStringList{"88"} << 1 << 2 << "30";
        // Stones can be previewed although groupCount treats two of them as no group.
        QTest::newRow("connected stones show n squared") << QStringList{"SSS"} << 1 << 3 << "9";
    }

    void preview() {
        QFETCH(QStringList, board);
        QFETCH(int, column);
        QFETCH(int, flagged);
        QFETCH(QString, points);
        Fixture f;
        LayBoard(f.game.State, board);
        f.game.State.Score = 7;
        f.RightClick(column, 12);
        QCOMPARE(f.Previewed(), flagged);
        QCOMPARE(f.game.State.FloatingMessage.Text, points);
        if (!points.isEmpty())
            QCOMPARE(QPoint(f.game.State.FloatingMessage.X, f.game.State.FloatingMessage.Y),
                     f.CellCentre(column, 12));
        // A preview changes nothing else.
        QCOMPARE(f.game.State.Score, 7);
        QCOMPARE(f.game.Moves.HistoryPos, 0);
        QCOMPARE(BoardPicture(f.game.State, 1, int(board[0].size())), QStringList{board.last()});
    }

    void previewRefusedWhileAnimating() {
        Fixture f;
        LayBoard(f.game.State, {"11"});
        // The two balls would normally be flagged, so a count of 0 comes from the running
        // animation alone.
        f.game.State.AnimState = 2;
        f.RightClick(1, 12);
        QCOMPARE(f.Previewed(), 0);
    }

    void mouseMovesKeepOrClearThePreview() {
        Fixture f;
        LayBoard(f.game.State, {"1122", "1.22"});
        f.RightClick(1, 12);
        // Three balls of kind 1 touch: (1,12), (1,11) and (2,11); the gap at (2,12) is not
        // flagged.
        QCOMPARE(f.Previewed(), 3);

        QPoint p = f.CellCentre(2, 11); // another ball of the same group
        QVERIFY(f.game.DXDrawMouseMove(p.x(), p.y()));
        QCOMPARE(f.Previewed(), 3);
        QCOMPARE(f.game.HoverColumn, 2);

        p = f.CellCentre(3, 11); // a ball of another group
        QVERIFY(f.game.DXDrawMouseMove(p.x(), p.y()));
        QCOMPARE(f.Previewed(), 0);

        f.RightClick(1, 12);
        p = f.CellCentre(2, 12); // an empty cell
        QVERIFY(f.game.DXDrawMouseMove(p.x(), p.y()));
        QCOMPARE(f.Previewed(), 0);
        QCOMPARE(f.game.HoverColumn, -1);

        f.RightClick(1, 12);
        QVERIFY(!f.game.DXDrawMouseMove(-50, 10)); // off the board: the hint timer is left alone
        // The return value and the preview are separate: leaving the board returns false yet still
        // clears the flags.
        QCOMPARE(f.Previewed(), 0);
    }

    void hintPreviewsTheRestingBall() {
        Fixture f;
        LayBoard(f.game.State, {"11"});
        f.game.TimerPodpowiedzTimer(); // before the mouse first moved over the board
        QCOMPARE(f.Previewed(), 0);

        const QPoint p = f.CellCentre(2, 12);
        f.game.DXDrawMouseMove(p.x(), p.y());
        f.game.TimerPodpowiedzTimer();
        QCOMPARE(f.Previewed(), 2);
        QCOMPARE(f.game.State.FloatingMessage.Text, QStringLiteral("4"));
    }

    void groupCount_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("groups");
        QTest::newRow("no two neighbours alike") << QStringList{"121", "212"} << 0;
        QTest::newRow("one pair") << QStringList{"123", "145"} << 1;
        // Groups are counted by connection, not by colour: the 2 splits the four 1s into two
        // pairs.
        QTest::newRow("two groups of one colour") << QStringList{"11211"} << 2;
        QTest::newRow("bonus flag ignored") << QStringList{"1a"} << 1;
        QTest::newRow("stone does not join") << QStringList{"1S1"} << 0;
        QTest::newRow("two stones are no group") << QStringList{"SS"} << 0;
        QTest::newRow("two bombs are a group") << QStringList{"88"} << 1;
        QTest::newRow("lone bomb beside balls") << QStringList{"181"} << 0;
    }

    void groupCount() {
        QFETCH(QStringList, board);
        QFETCH(int, groups);
        GameState s;
        LayBoard(s, board);
        QCOMPARE(BoardRules::CountGroups(s), groups);
    }
};

QTEST_GUILESS_MAIN(TestPreview)
#include "test_preview.moc"
