/*
 * Carries a move through stages that return to the caller between timers and frames, and adds the
 * history, hints and editor tools around it. SpeedButtonClick marks the balls, StartVanish makes
 * them shrink, and VanishEnded starts the compaction, a coroutine that NextPhase resumes after
 * each wait. The stage is spread over m_vanishPending, State.AnimState and m_compaction, which
 * must change together. Whatever replaces or edits the board has to settle this first: Undo and
 * Redo refuse during a move, the row and column tools finish it, and Restart drops it.
 */
#include "game/core/Game.h"

#include "platform/core/AnsiCodec.h"
#include "game/core/BoardRules.h"
#include "game/core/Compaction.h"
#include "game/core/Frame.h"
#include "game/core/GameView.h"
#include "game/core/Random.h"

#include <QScopeGuard>

// Only keeps the reference to the view and calls nothing on it, so the view may still be under
// construction, but it must outlive the game.
Game::Game(GameView& view, std::unique_ptr<RandomSource> random)
    : m_view(view), m_random(std::move(random)) {}

// Defined here because the header only declares RandomSource, and the unique_ptr needs the
// complete type to delete it.
Game::~Game() = default;

// The old move goes first, so that no timer or suspended compaction acts on the new deal. The
// finished game's score has to be recorded before it is set to 0 further down.
void Game::Restart() {
    DropMove();
    Moves.Reset();
    m_view.ShowGroupCount(0);

    const bool record = State.NewRecord;
    if (record) {
        m_view.PlaySound(QStringLiteral("SoundClap"));
        m_view.RecordFinishedGame(State.Score);
    }

    const QSize surface = m_view.SurfaceSize();
    State.FloatingMessage = {QStringLiteral("New Game"), 50, 10, surface.width() / 2, surface.height() / 2};
    m_view.ResetScorePanel(record);

    BoardRules::Deal(State, *m_random);
    CzyJestRuch();

    State.Score = 0;
    m_view.ShowScore(0);

    StoneRowsArmed = true;
    m_view.ResetEditorTools();
    m_view.HistoryChanged();
}

void Game::StartNewLine(const QString& label) {
    Moves.StartNewLine(State, label);
    m_view.HistoryChanged();
}

void Game::SpeedButtonClick() {
    const int c = State.ClickColumn;
    const int r = State.ClickRow;
    if (c < 1 || c > kMaxColumns || r < 1 || r > kMaxRows) return;
    TBall& cell = State.Cell(c, r);
    // Also while the last move's balls wait for their vanish timer: they still carry their
    // marks, and a second group would be scored with them.
    if (Animating() || cell.Kind == KindEmpty) return;

    State.GroupCount = 0;
    if ((cell.Kind & KindColourMask) == KindBomb) {
        State.PointsColumn = c;
        State.PointsRow = r;
        BoardRules::BombBlast(State, c, r);
    } else if (cell.Kind == KindStone) {
        StartNewLine(MoveTagSource.right(4));
        BoardRules::RemoveStones(State, c, r);
        TimerCzyscTimer();
    } else {
        State.PointsColumn = c;
        State.PointsRow = r;
        BoardRules::FloodFill(State, c, r, &TBall::Hit);
    }

    // A lone ball is no move: its mark is taken off again, and it costs neither a history entry
    // nor points.
    if (State.GroupCount <= 1) {
        cell.Hit = 0;
        return;
    }

    // The state is pushed before the score is raised, so that undoing the move also brings back
    // the old score.
    StartNewLine(MoveTagSource.right(4));
    const int32_t points = BoardRules::FlaggedPoints(State, &TBall::Hit);
    ShowPoints(points);
    State.Score = BoardRules::AddPoints(State.Score, points);
    m_view.ShowScore(State.Score);
    m_view.RefreshScorePanel();
    // Set before the timer starts, so a further click is already refused and StartVanish is the
    // one to clear it.
    m_vanishPending = true;
    m_view.StartVanishTimer();
}

// Aims at the middle of the cell: with a cell size of 30, column 3 gives 2 * 30 + 15 = 75 plus the
// board origin.
void Game::ShowPoints(int32_t points) {
    const int half = State.CellSize / 2;
    State.FloatingMessage = {QString::number(points), 15, 15,
                             (State.PointsColumn - 1) * State.CellSize + half + kBoardOrigin,
                             (State.PointsRow - 1) * State.CellSize + half + kBoardOrigin};
}

void Game::PokazIleBedzie() {
    if (Animating()) return; // its points would replace the move's own
    State.GroupCount = 0;
    const int c = State.ClickColumn;
    const int r = State.ClickRow;
    if (c < 1 || c > kMaxColumns || r < 1 || r > kMaxRows || State.Cell(c, r).Kind == KindEmpty) return;
    State.PointsColumn = c;
    State.PointsRow = r;
    // FlaggedPoints goes by the flags on the board, so those of an earlier preview must go before
    // the new group is marked.
    BoardRules::ClearFlag(State, &TBall::Preview);
    BoardRules::FloodFill(State, c, r, &TBall::Preview);
    if (State.GroupCount > 1)
        ShowPoints(BoardRules::FlaggedPoints(State, &TBall::Preview));
    else
        State.Cell(c, r).Preview = 0;
}

bool Game::CzyJestRuch() {
    const int groups = BoardRules::CountGroups(State);
    m_view.ShowGroupCount(groups);
    return groups > 0;
}

void Game::StartVanish() {
    m_vanishPending = false;
    // DrawBoard reports the end of the vanish only in state 1. The cells begin to shrink within
    // this same call, so no frame can find the state set with nothing vanishing.
    State.AnimState = 1;
    m_view.PlaySound(QStringLiteral("SoundZnik"));
    FloatHitBalls();
}

// The search for a free slot never goes back: a slot just filled has a kind above 0 and is stepped
// over for the next ball, so one pass over the pool serves all balls.
void Game::FloatHitBalls() {
    int slot = 1;
    for (int k = 1; k <= kCellCount; ++k) {
        TBall& cell = State.BoardBalls[k];
        if (!cell.Hit) continue;
        while (slot <= kCellCount && State.FlyingBalls[slot].Kind > 0)
            ++slot;
        // A full pool leaves the ball without a floating copy.
        if (slot <= kCellCount) {
            // The copy takes the cell's last drawn position with it. Vanish then means life for
            // the copy, but a size in pixels for the cell.
            State.FlyingBalls[slot] = cell;
            State.FlyingBalls[slot].Vanish = Frame::kFloatLife;
        }
        cell.Vanish = State.CellSize * 9 / 10;
    }
}

// Leaving state 1 keeps the next frame from reporting the same end again.
void Game::VanishEnded() {
    State.AnimState = 2;
    TimerCzyscTimer();
}

// The first stretch runs within this call. When nothing has to fall or close, the compaction ends
// here and no timer is started.
void Game::TimerCzyscTimer() {
    m_compaction = Compact();
    NextPhase();
}

void Game::NextPhase() {
    if (m_compaction.Next()) m_view.StartPhaseTimer(m_compaction.Wait());
}

Steps Game::Compact() {
    // However the compaction ends (done, failed, or dropped at a wait), the board takes
    // moves again.
    const auto idle = qScopeGuard([this] { State.AnimState = 0; });
    bool restart = true;
    while (restart) {
        // A closing after which gravity dropped something starts again from here.
        restart = false;
        // Set here too because the row and column tools start a compaction from state 0; without
        // it Animating() would be false during the waits and a click would be accepted.
        State.AnimState = 2;
        for (Compaction::Spadnijcie fall(State); fall.NextGap(); fall.Drop())
            co_yield Steps::kWait;
        // Looked up after the fall, since stones can drop as well. With s = 5 the bands are rows 1
        // to 4 and 6 to kMaxRows; with s = 0 the second band is the whole board.
        const int s = Compaction::FirstStoneRow(State);
        if (s > 0)
            for (Steps band = CloseColumns(1, s - 1, restart); band.Next();)
                co_yield band.Wait();
        if (!restart)
            for (Steps band = CloseColumns(s + 1, kMaxRows, restart); band.Next();)
                co_yield band.Wait();
    }
    if (CzyJestRuch()) co_return;
    m_view.ShowGroupCount(0);
    const QSize surface = m_view.SurfaceSize();
    State.FloatingMessage = {QStringLiteral("GAME OVER"), 127, 10, surface.width() / 2, surface.height() / 2};
}

Steps Game::CloseColumns(int r1, int r2, bool& restart) {
    // The limit is what ends the loop: an empty column with only empty ones to its right is still
    // empty after the shift, and sets any in every pass.
    constexpr int kPasses = 20;
    bool any = false;
    for (int pass = 1; pass <= kPasses; ++pass) {
        any = false;
        // A column that has just given its content away pulls from its own right
        // neighbour in the same pass.
        for (int c = 1; c < kMaxColumns; ++c) {
            if (Compaction::ColumnEmpty(State, c, r1, r2)) {
                Compaction::ShiftColumnLeft(State, c, r1, r2);
                any = true;
            }
        }
        if (pass == kPasses) break;
        if (!any) continue;
        Compaction::Spadnijcie fall(State);
        for (; fall.NextGap(); fall.Drop())
            co_yield Steps::kWait;
        // Stones may have dropped too, so r1 and r2 may no longer fit the first stone row. Compact
        // has to look it up again before more columns close.
        if (fall.Moved()) {
            restart = true;
            co_return;
        }
    }
    if (any) co_yield Steps::kWait;
}

// Picks the move up at whichever stage it has reached. Timers stop first, so that none fires into
// the settled board afterwards.
void Game::FinishMove() {
    if (!Animating() && !m_compaction.Running()) return;
    m_view.StopMoveTimers();
    if (m_vanishPending) {
        m_vanishPending = false;
        // Called directly instead of through StartVanish, which would play the sound. It gives the
        // marked cells their Vanish size, by which the loop below finds and empties them.
        FloatHitBalls();
    }
    if (!m_compaction.Running()) {
        // What the vanish's frames would do: the shrinking balls are gone.
        for (TBall& b : State.BoardBalls)
            if (b.Vanish > 0) Frame::EndVanish(b);
        m_compaction = Compact();
    }
    m_compaction.RunToEnd();
}

// Destroying a suspended compaction already resets AnimState through its guard; the assignment
// covers a move still vanishing, which has no compaction. Marks on the cells stay, so the caller
// must replace the board.
void Game::DropMove() {
    m_view.StopMoveTimers();
    m_vanishPending = false;
    m_compaction.reset();
    State.AnimState = 0;
}

MovePhase Game::Phase() const {
    // Tested first because AnimState is also non-zero during the waits, which would otherwise pass
    // for Vanishing.
    if (m_compaction.Running()) return MovePhase::Falling;
    if (m_vanishPending) return MovePhase::VanishTimer;
    if (State.AnimState != 0) return MovePhase::Vanishing;
    return MovePhase::Settled;
}

bool Game::DXDrawMouseMove(int x, int y) {
    HoverColumn = -1;
    HoverRow = -1;
    if (State.CellSize <= 0) return false;
    const int c = CellAt(x, State.CellSize);
    const int r = CellAt(y, State.CellSize);
    // Positions left of or above the board come while a button is held outside it.
    if (c < 1 || r < 1 || c > kMaxColumns || r > kMaxRows) {
        BoardRules::ClearFlag(State, &TBall::Preview);
        return false;
    }
    const TBall& cell = State.Cell(c, r);
    if (cell.Kind == KindEmpty) {
        BoardRules::ClearFlag(State, &TBall::Preview);
        // The hint's time starts anew over an empty cell too, but with no hovered ball
        // TimerPodpowiedzTimer does nothing.
        return true;
    }
    // Moving inside the previewed group keeps the preview.
    if (!cell.Preview) BoardRules::ClearFlag(State, &TBall::Preview);
    HoverColumn = c;
    HoverRow = r;
    return true;
}

void Game::DXDrawMouseLeave() {
    HoverColumn = -1;
    HoverRow = -1;
    BoardRules::ClearFlag(State, &TBall::Preview);
}

void Game::TimerPodpowiedzTimer() {
    if (HoverColumn == -1) return;
    // The hint shares these fields with the click, so the window must set them again before it
    // calls SpeedButtonClick.
    State.ClickColumn = HoverColumn;
    State.ClickRow = HoverRow;
    PokazIleBedzie();
}

// HistoryPos must already point at a stored record; Undo and Redo see to that with their tests
// beforehand.
void Game::RestoreCurrentRecord() {
    StoneRowsArmed = !RestoreRecord(Moves.Records[Moves.HistoryPos], State);
}

void Game::Undo() {
    // Not for re-entry: balls marked, vanishing or falling belong to no stored state yet, and
    // stepping through the history now would let the rest of the move go on over the
    // restored board. The player waits the move out (under a second) instead.
    if (!Moves.CanUndo() || Animating()) return;
    Moves.Push(State);
    // Two steps back: one for the state just pushed, which Redo can return to, and one for the
    // move being undone.
    Moves.HistoryPos -= 2;
    RestoreCurrentRecord();
    CzyJestRuch();
    m_view.ShowScore(State.Score);
    m_view.RefreshScorePanel();
    // The test is needed because removeLast() must not be called on an empty list.
    if (!Moves.MoveLog.isEmpty()) Moves.MoveLog.removeLast();
    m_view.ResetEditorTools();
    m_view.HistoryChanged();
}

void Game::Redo() {
    if (!Moves.CanRedo() || Animating()) return;
    // Moved first, because the board and the label put back into the log both come from the record
    // at the new position.
    ++Moves.HistoryPos;
    RestoreCurrentRecord();
    Moves.MoveLog.append(Ansi::toUnicode(Moves.Records[Moves.HistoryPos].MoveLabel()));
    m_view.ResetEditorTools();
    m_view.HistoryChanged();
    CzyJestRuch();
    m_view.ShowScore(State.Score);
    m_view.RefreshScorePanel();
}

void Game::PaintCell(int column, int row, int button) {
    if (column < 1 || column > kMaxColumns || row < 1 || row > kMaxRows || button < 0 || button > 9) return;
    TBall& cell = State.Cell(column, row);
    // Buttons 0 to 8 overwrite the kind, bonus flag included, while 9 builds on the kind already
    // there. Neither adds a history entry.
    cell.Kind = button == 9 ? cell.Kind + KindBonusFlag : button;
}

void Game::ClearBoard() {
    for (TBall& b : State.BoardBalls)
        b.Kind = KindEmpty;
}

void Game::PlaceStoneRow(int n) {
    if (n < 1 || n > kMaxRows) return;
    FinishMove(); // the tool starts its own compaction, from a settled board
    StartNewLine(QStringLiteral("Lin%1").arg(n));
    StoneRowsArmed = false;
    m_view.ResetEditorTools();
    // n = 1 fills row kMaxRows, the bottom one. Balls in the row are overwritten, which is why the
    // state was pushed above.
    for (int c = 1; c <= State.BoardColumns; ++c)
        State.Cell(c, kMaxRows + 1 - n).Kind = KindStone;
    TimerCzyscTimer();
}

void Game::ClearColumn(int n) {
    if (n < 1 || n > kMaxColumns) return;
    FinishMove(); // the tool starts its own compaction, from a settled board
    m_view.PlaySound(QStringLiteral("SoundClick"));
    // Column 3 is logged as "CCC", since 64 + 3 is the code of the letter C.
    StartNewLine(QString(3, QChar(64 + n)));
    for (int r = 1; r <= kMaxRows; ++r)
        if (State.Cell(n, r).Kind != KindStone) State.Cell(n, r).Kind = KindEmpty;
    // The cells were emptied directly, without marks or points, so the move skips the vanish and
    // goes straight to falling.
    TimerCzyscTimer();
}
