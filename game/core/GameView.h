#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

/// What the rules need of the window that shows the game: only calls outward (sounds,
/// labels, timers); the game never reaches itself through it. The main window
/// implements it; tests implement it with a recorder.
class GameView {
public:
    virtual ~GameView() = default;

    virtual void PlaySound(const QString& name) = 0;
    /// Size of the drawing surface (the floating messages are centred on it).
    virtual QSize SurfaceSize() const = 0;
    /// The score label's caption.
    virtual void ShowScore(int32_t score) = 0;
    /// The caption of the available-groups label.
    virtual void ShowGroupCount(int count) = 0;
    /// The undo and redo buttons and the move log follow the history.
    virtual void HistoryChanged() = 0;
    /// Records a finished game's qualifying score (`Zapisz_Wynik`) with the window disabled.
    virtual void RecordFinishedGame(int32_t score) = 0;
    /// `Kursor_Na_Wynik`: marks where the score would enter and sets NewRecord.
    virtual void RefreshScorePanel() = 0;
    /// `PokazListe`, with the highlighted row put back to the last one first.
    virtual void ResetScorePanel(bool redraw) = 0;
    /// Starts the one-shot vanish timer of a move; when it fires, the window has the game
    /// start the vanish.
    virtual void StartVanishTimer() = 0;
    /// Starts the one-shot phase timer of a move's wait (`WaitMS` n): n div 10 ms later the
    /// window draws one frame and calls Game::NextPhase.
    virtual void StartPhaseTimer(int n) = 0;
    /// Stops the vanish timer and the phase timer: the move ends now.
    virtual void StopMoveTimers() = 0;
    /// The hidden editor's tools go back to their state of a new game.
    virtual void ResetEditorTools() = 0;
};
