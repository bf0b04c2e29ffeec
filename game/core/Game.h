#pragma once

#include "game/core/GameState.h"
#include "game/core/History.h"
#include "game/core/Steps.h"

#include <memory>

class GameView;
class RandomSource;

/// Where a move stands. A move runs one way through these, each handed on by a timer or a
/// frame, never by waiting inside a call.
enum class MovePhase {
    Settled,     ///< nothing moves: the board takes the next move
    VanishTimer, ///< the move's balls are marked; the vanish timer runs
    Vanishing,   ///< the balls shrink away over the next frames of the frame loop
    Falling,     ///< a wait of the compaction: before a fall step, or after the closing of columns
};

/// The game on one board: dealing and the move, in the order the window relies on.
/// The window owns one Game and is its GameView.
class Game {
public:
    Game(GameView& view, std::unique_ptr<RandomSource> random);
    ~Game();

    GameState State;
    History Moves;
    /// Every move is logged with the last four characters of this text (the caption of
    /// the hidden position label, which never changes).
    QString MoveTagSource = QStringLiteral("Pozycja: ");

    RandomSource& Random() { return *m_random; }

    /// `Restart`: records a qualifying finished game, then deals a new board.
    void Restart();

    /// `SpeedButtonClick`: the move on (ClickColumn, ClickRow).
    void SpeedButtonClick();

    /// `PokazIleBedzie`: shakes the group at (ClickColumn, ClickRow) and floats its points,
    /// changing nothing else.
    void PokazIleBedzie();

    /// The ball under the resting mouse, -1 and -1 for none.
    int HoverColumn = -1;
    int HoverRow = -1;

    /// `DXDrawMouseMove`: follows the mouse over the board. Returns true when the hint's
    /// 1500 ms must start anew.
    bool DXDrawMouseMove(int x, int y);
    /// The mouse left the board, however: no ball is hovered and the preview ends, as for a
    /// move off the board.
    void DXDrawMouseLeave();

    /// `TimerPodpowiedzTimer`: previews the group under the resting mouse.
    void TimerPodpowiedzTimer();

    /// `CzyJestRuch`: true when a move is left; shows the number of groups.
    bool CzyJestRuch();

    /// `TimerZnikajTimer`: each ball the move hit leaves a floating copy and starts to shrink.
    void StartVanish();
    /// The frame loop drew the last shrinking ball: the compaction starts.
    void VanishEnded();

    /// `TimerCzyscTimer`: gravity, the closing of empty columns in the bands above and below
    /// the first stone row, then the move test and, without a move, "GAME OVER". Runs up to
    /// its first wait and has the view start the phase timer there.
    void TimerCzyscTimer();
    /// The phase timer fired (the window has drawn the wait's frame): the compaction goes
    /// on to its next wait, or to its end.
    void NextPhase();

    /// Runs what is left of the move at once, without waits, sounds or frames, so that the
    /// board it leaves can be stored or built on.
    void FinishMove();
    /// Drops what is left of the move: the board is about to be replaced.
    void DropMove();

    MovePhase Phase() const;
    /// A move's balls are marked and waiting for the vanish timer, or vanish or fall.
    bool Animating() const { return m_vanishPending || State.AnimState != 0; }

    /// `BCofnijClick`: stores the current state and steps back one move. Does nothing while
    /// balls vanish or fall.
    void Undo();
    /// `BtnNextClick`: steps forward to the next stored state. Does nothing while balls
    /// vanish or fall.
    void Redo();

    /// The stone-row tools are armed on a board without stones (a new game, or an undo or
    /// redo onto such a board) and disarmed by placing a row.
    bool StoneRowsArmed = true;

    // The hidden board editor.
    /// Paints a cell with the kind of editor button `button` (0..8 the kind, 9 adds the bonus flag).
    void PaintCell(int column, int row, int button);
    /// Empties every cell; the score and the history stay.
    void ClearBoard();
    /// `LRowClick`: a row of stones as the n-th row from the bottom of a 12-row board.
    void PlaceStoneRow(int n);
    /// `LKolClick`: empties column n except its stones.
    void ClearColumn(int n);

    /// Logs `label`, pushes the state before a change and drops the redo states.
    void StartNewLine(const QString& label);

private:
    /// Puts record HistoryPos on the board, with its score, and arms the stone rows.
    void RestoreCurrentRecord();
    /// Floats the points over the cell (PointsColumn, PointsRow).
    void ShowPoints(int32_t points);
    /// Each ball the move hit leaves a floating copy; the cell starts to shrink.
    void FloatHitBalls();
    /// The compaction, stopping at each of its waits.
    Steps Compact();
    /// Closes the empty columns of rows r1..r2; sets `restart` when gravity then dropped
    /// something, and the compaction must start again from the top.
    Steps CloseColumns(int r1, int r2, bool& restart);

    GameView& m_view;
    std::unique_ptr<RandomSource> m_random;
    bool m_vanishPending = false; ///< from a move until its vanish timer fires
    Steps m_compaction;           ///< the compaction in progress, stopped at a wait
};
