/*
 * Checks what one click does to the board, the score, the history and the view, and how a board is
 * dealt and restarted. A click on a ball or bomb only flags cells and books the points; the balls
 * leave later, when the vanish phase runs. A click on stones removes them without points, and the
 * compaction follows. Boards are written as text pictures whose last line is row 12, so short
 * pictures sit at the bottom. Some tests call BoardRules directly to check the flood fill, the
 * points and the deal without a click.
 */
#include "tests/rules/BoardFixture.h"
#include "game/core/BoardRules.h"
#include "game/core/Game.h"

#include <QtTest>

#include <limits>

/// The move: groups, bonus balls, bombs, stones and what a move leaves behind.
class TestMove : public QObject {
    Q_OBJECT

    struct Fixture : GameFixture {
        // Hit is 0 or 1, so the sum is the number of flagged cells. Cells are counted from index
        // 1; index 0 is left out.
        int HitCount() const {
            int n = 0;
            for (int k = 1; k <= kCellCount; ++k)
                n += game.State.BoardBalls[k].Hit;
            return n;
        }
    };

private slots:
    // Points are the group size squared, doubled once for each bonus ball in the group, while a
    // bomb is worth a flat 30. The columns named here must match the QFETCH names in move().
    void move_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("points");       // 0: no move
        QTest::addColumn<QStringList>("hits"); // 'x' marks a hit cell, in the board's rows

        // Two balls: 2 * 2 = 4. The pair stands upright in column 1, so the match runs between
        // rows.
        QTest::newRow("pair scores 4")
            << QStringList{"1234", "1567"} << 1 << 12 << 4 << QStringList{"x...", "x..."};
        // Five balls with one bonus ball: 25 * 2 = 50. The bonus ball joins the group of its own
        // colour.
        QTest::newRow("group of 5 with a bonus ball scores 50")
            << QStringList{"1a13", "2113"} << 2 << 12 << 50 << QStringList{"xxx.", ".xx."};
        // Three balls with two bonus balls: 9 * 2 * 2 = 36.
        QTest::newRow("group of 3 with two bonus balls scores 36")
            << QStringList{"a2", "a1"} << 1 << 12 << 36 << QStringList{"x.", "xx"};
        QTest::newRow("group joined only diagonally is not one group")
            << QStringList{"12", "21"} << 1 << 12 << 0 << QStringList{"..", ".."};
        QTest::newRow("lone ball is no move")
            << QStringList{"123", "456"} << 2 << 12 << 0 << QStringList{"...", "..."};
        // The 3 by 3 blast is cut off at the board's edges, so only columns 1 and 2 of rows 1 and
        // 2 are hit. All 12 rows are given because the bomb has to be in row 1.
        QTest::newRow("bomb in the top-left corner blasts 2 by 2")
            << QStringList{"8123", "4567", "1234", "5671", "2345", "6712",
                           "3456", "7123", "4567", "1234", "5671", "2345"}
            << 1 << 1 << 30 << QStringList{"xx..", "xx..", "....", "....", "....", "....",
                                           "....", "....", "....", "....", "....", "...."};
        // Row 13 does not exist, which leaves rows 11 and 12. The stone at column 2, row 11 lies
        // inside the blast but gets no flag.
        QTest::newRow("bomb at the bottom edge blasts 3 by 2, stones stay")
            << QStringList{"1S34", "2853"} << 2 << 12 << 30 << QStringList{"x.x.", "xxx."};
        QTest::newRow("bomb beside a bomb scores 30")
            << QStringList{"88"} << 1 << 12 << 30 << QStringList{"xx"};
        // With nothing but stones around it the bomb has no target, so it is not flagged either
        // and the click costs nothing.
        QTest::newRow("bomb alone among stones is no move")
            << QStringList{"SSS", "S8S"} << 2 << 12 << 0 << QStringList{"...", "..."};
        // The doubling for bonus balls does not reach a bomb: the score is 30, not 60.
        QTest::newRow("bonus bomb blast still scores 30")
            << QStringList{"h1", "11"} << 1 << 11 << 30 << QStringList{"xx", "xx"};
    }

    void move() {
        QFETCH(QStringList, board);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, points);
        QFETCH(QStringList, hits);

        Fixture f;
        LayBoard(f.game.State, board);
        // Starting at 100 rather than 0 lets the checks tell the score before the move from the
        // points it adds.
        f.game.State.Score = 100;
        f.Click(column, row);

        QStringList gotHits;
        // The first picture line belongs to this row: two lines give 12 - 2 + 1 = 11.
        const int top = kMaxRows - int(hits.size()) + 1;
        for (int r = top; r <= kMaxRows; ++r) {
            QString line;
            for (int c = 1; c <= hits[0].size(); ++c)
                line += f.game.State.Cell(c, r).Hit ? QLatin1Char('x') : QLatin1Char('.');
            gotHits << line;
        }
        QCOMPARE(gotHits, hits);
        if (points == 0) {
            // A refused click must leave no trace: no points, no history entry and no vanish
            // started.
            QCOMPARE(f.game.State.Score, 100);
            QCOMPARE(f.game.Moves.HistoryPos, 0);
            QCOMPARE(f.view.Vanishes, 0);
        } else {
            QCOMPARE(f.game.State.Score, 100 + points);
            QCOMPARE(f.view.ShownScore, 100 + points);
            QCOMPARE(f.game.Moves.HistoryPos, 1);
            // The history holds the state before the move, with the score before the points.
            QCOMPARE(f.game.Moves.Records[0].Score, 100);
            QCOMPARE(f.view.Vanishes, 1);
            QCOMPARE(f.view.ScoreRefreshes, 1);
            QCOMPARE(f.game.State.FloatingMessage.Text, QString::number(points));
            // The floating points are centred on the clicked cell.
            QCOMPARE(f.game.State.FloatingMessage.X, (column - 1) * 43 + 21 + kBoardOrigin);
            QCOMPARE(f.game.State.FloatingMessage.Y, (row - 1) * 43 + 21 + kBoardOrigin);
        }
        // A move changes no kind; the vanish removes the balls later.
        QCOMPARE(BoardPicture(f.game.State, int(board.size()), int(board[0].size())), board);
    }

    // The two animation states click on a pair that would otherwise be a legal move, so only
    // AnimState can be the reason for the refusal. Column 3 is the empty cell.
    void clickIgnoredWhileAnimatingOrOnEmpty_data() {
        QTest::addColumn<int>("animState");
        QTest::addColumn<int>("column");
        QTest::newRow("vanishing") << 1 << 1;
        QTest::newRow("falling") << 2 << 1;
        QTest::newRow("empty cell") << 0 << 3;
    }

    void clickIgnoredWhileAnimatingOrOnEmpty() {
        QFETCH(int, animState);
        QFETCH(int, column);
        Fixture f;
        LayBoard(f.game.State, {"11."});
        f.game.State.AnimState = animState;
        f.Click(column, 12);
        QCOMPARE(f.HitCount(), 0);
        QCOMPARE(f.game.State.Score, 0);
        QCOMPARE(f.game.Moves.HistoryPos, 0);
        QCOMPARE(f.game.State.AnimState, animState);
    }

    // A clicked stone takes the stones directly to its left and right with it. The message column
    // expects GAME OVER when the board left behind offers no move.
    void stones_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("message");
        // The removal is followed at once by the compaction: balls fall, empty columns close.
        QTest::newRow("stone between stones removes all three")
            << QStringList{"1S1", "SSS"} << 2 << QStringList{".S.", "11."} << "";
        // The clicked stone and its two neighbours go; the fourth stays in column 4, since stones
        // do not slide into empty columns.
        QTest::newRow("only the direct neighbours go")
            << QStringList{"SSSS"} << 2 << QStringList{"...S"} << "GAME OVER";
        QTest::newRow("balls beside a stone stay")
            << QStringList{"1S2"} << 2 << QStringList{"12."} << "GAME OVER";
    }

    void stones() {
        QFETCH(QStringList, board);
        QFETCH(int, column);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        Fixture f;
        LayBoard(f.game.State, board);
        f.Click(column, 12);
        f.RunPhases();
        QCOMPARE(BoardPicture(f.game.State, int(after.size()), int(after[0].size())), after);
        QCOMPARE(f.game.Moves.HistoryPos, 1); // an entry, but no points
        QCOMPARE(f.game.State.Score, 0);
        QCOMPARE(f.view.Vanishes, 0);
        QCOMPARE(f.game.State.FloatingMessage.Text, message);
    }

    void manyBonusBallsSaturateInsteadOfOverflowing() {
        Fixture f;
        // 60 bonus balls of one colour: 3600 doubled 60 times is far past 32 bits.
        LayBoard(f.game.State, {"aaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaa"});
        f.game.State.Score = 5;
        f.Click(1, 12);
        // The points stop at the largest 32-bit value, and adding them to the 5 already scored
        // must not wrap round to a negative score.
        QCOMPARE(f.game.State.Score, std::numeric_limits<int32_t>::max());
        f.game.State.AnimState = 0;
        QCOMPARE(BoardRules::AddPoints(std::numeric_limits<int32_t>::max(), 4),
                 std::numeric_limits<int32_t>::max());
        // 16 bonus balls: 256 doubled 16 times still fits exactly.
        LayBoard(f.game.State, {"aaaaaaaaaaaaaaaa"});
        // The click above left its Hit flags set, and FlaggedPoints works on flagged cells, so old
        // flags would spoil the count of 16.
        BoardRules::ClearFlag(f.game.State, &TBall::Hit);
        BoardRules::FloodFill(f.game.State, 1, 12, &TBall::Hit);
        QCOMPARE(BoardRules::FlaggedPoints(f.game.State, &TBall::Hit), 256 << 16);
    }

    // From the end of three balls the fill needs three waves, one new ball in each, so the count
    // is 3 + 3 - 1 = 5.
    void groupCountIsWavesPlusSizeMinusOne() {
        Fixture f;
        LayBoard(f.game.State, {"111"});
        BoardRules::FloodFill(f.game.State, 1, 12, &TBall::Preview);
        QCOMPARE(f.game.State.GroupCount, 3 + 3 - 1);
        QCOMPARE(f.HitCount(), 0); // the preview flag, not the move's
    }

    void deal_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("colours");
        QTest::newRow("18 by 12, 5 colours") << 18 << 12 << 5;
        QTest::newRow("5 rows, 3 colours") << 18 << 5 << 3;
        QTest::newRow("20 by 3, 7 colours") << 20 << 3 << 7;
    }

    void deal() {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, colours);
        Fixture f;
        GameState& s = f.game.State;
        s.BoardColumns = columns;
        s.BoardRows = rows;
        s.ColourCount = colours;
        // Leftovers of a move still vanishing must not reach the new board.
        s.Cell(1, 12).Hit = 1;
        s.Cell(2, 12).Vanish = 38;
        s.FlyingBalls[7].Kind = 3;
        // Deal must reset all cells, not just those in play: the flags and the flying ball set
        // above would otherwise carry on in the new game.
        BoardRules::Deal(s, *f.random);
        QSet<int> seen;
        for (int c = 1; c <= kMaxColumns; ++c) {
            for (int r = 1; r <= kMaxRows; ++r) {
                const TBall& b = s.Cell(c, r);
                // The rows in play are counted from the bottom: with 5 rows they are 8 to 12.
                const bool inPlay = c <= columns && r >= 13 - rows;
                if (inPlay) {
                    // A fresh board holds plain colours only, with no empty cell in play and no
                    // bonus ball, bomb or stone.
                    QVERIFY(b.Kind >= 1 && b.Kind <= colours);
                    seen.insert(b.Kind);
                } else {
                    QCOMPARE(b.Kind, 0);
                }
                QCOMPARE(int(b.Hit), 0);
                QCOMPARE(b.Vanish, 0);
            }
        }
        // Each colour has to turn up at least once, so this also depends on the numbers the
        // fixture's random source gives. The smallest board has 60 cells for 7 colours.
        QCOMPARE(int(seen.size()), colours);
        for (const TBall& b : s.FlyingBalls)
            QCOMPARE(b.Kind, 0);
    }

    void restartRecordsANewRecordFirst() {
        Fixture f;
        LayBoard(f.game.State, {"11"});
        f.Click(1, 12);
        QVERIFY(f.game.Moves.HistoryPos > 0);
        f.game.State.NewRecord = true;
        f.game.State.Score = 321;
        f.game.Restart();
        QCOMPARE(f.view.Sounds, QStringList{"SoundClap"});
        QCOMPARE(f.view.Recorded, 1);
        // The score has to be handed over before Restart sets it to 0, or the record would be
        // lost.
        QCOMPARE(f.view.RecordedScore, 321);
        QCOMPARE(f.game.State.Score, 0);
        QCOMPARE(f.view.ShownScore, 0);
        QCOMPARE(f.game.Moves.HistoryPos, 0);
        QCOMPARE(f.game.Moves.HistoryTop, 0);
        QVERIFY(!f.game.Moves.CanUndo());
        QVERIFY(!f.game.Moves.CanRedo());
        QCOMPARE(f.game.State.FloatingMessage.Text, QStringLiteral("New Game"));
        QCOMPARE(f.game.State.FloatingMessage.X, f.view.Surface.width() / 2);
        QCOMPARE(f.game.State.FloatingMessage.Life, 50);

        // Sounds collects what was played, so it is emptied to show that a restart without a
        // record stays silent. Recorded stays at 1 for the same reason.
        f.view.Sounds.clear();
        f.game.State.NewRecord = false;
        f.game.Restart();
        QVERIFY(f.view.Sounds.isEmpty());
        QCOMPARE(f.view.Recorded, 1);
    }

    void moveLogCarriesTheTag() {
        Fixture f;
        LayBoard(f.game.State, {"11", "22"});
        f.Click(1, 12);
        QCOMPARE(f.game.Moves.MoveLog, QStringList{"ja: "});
        // The text puts a comma after an entry, even the last one.
        QCOMPARE(f.game.Moves.MoveLogText(), QStringLiteral("ja: ,"));
        QCOMPARE(f.game.Moves.Records[0].MoveLabel(), QByteArray("ja: "));
    }
};

QTEST_GUILESS_MAIN(TestMove)
#include "test_move.moc"
