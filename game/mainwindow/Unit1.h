#pragma once

#include "game/BallTiles.h"
#include "game/core/Frame.h"
#include "game/core/Game.h"
#include "game/core/GameView.h"
#include "game/core/Version.h"
#include "game/core/ScoreRow.h"
#include "game/SkinApply.h"
#include "platform/gui/widgets/Form.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QTimer;
class TBevel;
class TDirectDrawSurface;
class TDXDraw;
class TDXImageList;
class TDXTimer;
class TDXWaveList;
class TQVPngButton;
class BoardPainter;
class HttpClient;
class TListBox;
class TMemo;
class TSpeedButton;
class TStaticText;
class TImage;
class TJvSpinEdit;
class TLabel;
class TStringGrid;

class TAnimatedImage;
class TJvLabel;

/// The main window: the board, its buttons and the game state. Handlers keep the names
/// the rest of the game calls them by; the rules live in Game.
class TForm1 : public TForm, public GameView {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    void FormCreate() override;

    Game& Engine() { return m_game; }
    GameState& State() { return m_game.State; }

    // Controls of the design.
    TImage* ImageBgn = nullptr;
    TBevel* Board = nullptr;
    TLabel* Punkty = nullptr;
    TLabel* LRuchVal = nullptr;
    TLabel* LGameName = nullptr;
    TLabel* LWsp = nullptr;
    TImage* ImageStart = nullptr;
    TImage* ImageQuad = nullptr;
    TImage* ImageScore = nullptr;
    TAnimatedImage* KulkaAnim = nullptr;
    TJvLabel* LOnline = nullptr;
    TStringGrid* Lista = nullptr;
    TJvSpinEdit* EKol = nullptr;
    TJvSpinEdit* ERow = nullptr;

    TQVPngButton* BtnRestart = nullptr;
    TQVPngButton* BtnHide2 = nullptr;
    TQVPngButton* BtnHide = nullptr;
    TQVPngButton* BtnFullscreen = nullptr;
    TQVPngButton* BtnClose = nullptr;
    TQVPngButton* BtnLevel1 = nullptr;
    TQVPngButton* BtnLevel2 = nullptr;
    TQVPngButton* BtnLevel3 = nullptr;
    TQVPngButton* PunktyPanel = nullptr;
    TQVPngButton* BtnBack = nullptr;
    TQVPngButton* SpeedButton1 = nullptr;
    TQVPngButton* BtnNext = nullptr;
    TQVPngButton* BtnUserChange = nullptr;
    TQVPngButton* BtnListOne = nullptr;
    TQVPngButton* BtnListALL = nullptr;
    TQVPngButton* BtnListOnline = nullptr;
    TQVPngButton* BtnSetting = nullptr;

    // The hidden board editor.
    TQVPngButton* BtnEdit = nullptr;
    QWidget* PanelEdit = nullptr;
    std::array<TSpeedButton*, 10> B{}; ///< the editor's kind buttons B0..B9
    TQVPngButton* QVButton1 = nullptr;
    TQVPngButton* BtnLoad = nullptr;
    TQVPngButton* BtnSave = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TListBox* ListBoxRuch = nullptr;
    TMemo* MemoRuch = nullptr;
    std::array<TStaticText*, 21> LKol{}; ///< LKol1..LKol20
    std::array<TStaticText*, 13> LRow{}; ///< LRow1..LRow12

    // The drawing surface and the components behind it, and the timers.
    TDXDraw* DXDraw = nullptr;
    TDXTimer* DXTimer = nullptr;
    TDXImageList* DXImageList1 = nullptr; ///< item 0 the design picture, then the ball sprites 1..8
    TDXImageList* DXImageList2 = nullptr; ///< the stone beam
    TDXWaveList* DXWaveList = nullptr;

    QTimer* ZmienGraf = nullptr;
    QTimer* TimerZnikaj = nullptr;
    QTimer* TimerPodpowiedz = nullptr;

    // Handlers: the board, the game and the drawing surface.
    void ZmienGrafTimer();
    void BtnRestartClick();
    void Restart();
    void SpeedButtonClick() { m_game.SpeedButtonClick(); }
    bool CzyJestRuch() { return m_game.CzyJestRuch(); }
    void ZrobPlansze(bool adjust);
    void TimerZnikajTimer();
    /// A wait of the compaction is over: one frame, then the compaction goes on.
    void PhaseTimerTimer();
    void DXDrawInitialize(QObject* sender);
    void DXTimerTimer(QObject* sender, int lagCount);
    void BuildBallSprites();
    void BtnFullscreenClick(QObject* sender);
    void BtnHide2Click(QObject* sender);
    void DXDrawMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void DXDrawMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    void DXDrawMouseLeave(QObject* sender);
    void TimerPodpowiedzTimer() { m_game.TimerPodpowiedzTimer(); }
    void PokazIleBedzie() { m_game.PokazIleBedzie(); }
    /// The levels; a null sender sets the level without starting a new game.
    void BtnLevel1Click(QObject* sender) { SetLevel(sender, 0); }
    void BtnLevel2Click(QObject* sender) { SetLevel(sender, 1); }
    void BtnLevel3Click(QObject* sender) { SetLevel(sender, 2); }
    /// `WybGrafChange`: applies the ball set "WBUDOWANE" (built in) or a strip file.
    void WybGrafChange(const QString& fileName);
    void SpeedButtonMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                              int y);
    void KPlaySound(const QString& name);

    // Handlers: the score panel.
    /// The three mode buttons: the sender's tag picks Online (1), ALL (2) or One (3).
    void BtnListClick(QObject* sender);
    /// Rebuilds the shown rows for the mode, marks where the score would enter, sets NewRecord
    /// and redraws.
    void Kursor_Na_Wynik();
    /// Redraws the rows into ImageScore's picture.
    void PokazListe();
    void ListaDrawCell(QObject* sender, int ACol, int ARow, const QRect& Rect);
    /// Fetches the online window around the score into ScoreList; `done` gets whether it did,
    /// once the reply is in (at once when a fetch is already running). Never runs once the
    /// window is closing.
    void ScoreFromNet(std::function<void(bool filled)> done);
    /// Opens the score server's top-list page for the chosen country and the level.
    void ImageScoreClick(QObject* sender);
    /// Lets a test stand in for the score server's fetch; empty restores the default.
    void SetScoreFetch(std::function<bool()> fetch) { m_scoreFetch = std::move(fetch); }

    // Handlers: undo, redo and the hidden board editor.
    void BCofnijClick(QObject* sender);
    void BtnNextClick(QObject* sender);
    void ShowMoveLog();
    void BtnEditClick(QObject* sender);
    void QVButton1Click(QObject* sender);
    void LRowClick(QObject* sender);
    void LKolClick(QObject* sender);
    void PokazWsp();
    /// Writes the current player's saved game; a file that cannot be written raises EFileError.
    void BtnSaveClick(QObject* sender);
    /// Reads the current player's saved game, or deals a new game when there is none (or it is damaged).
    void BtnLoadClick(QObject* sender);

    // Players.
    /// `WczytajUsera`: loads named player `slot` (1 to 4): the own list, the saved game, the ball
    /// set and the skin; a slot never stored starts as a new player.
    void WczytajUsera(int slot);
    /// `ZapiszUsera`: stores the current named player and its saved game; nothing for the guest.
    void ZapiszUsera();

    // Handlers: the window's shape, dragging and the buttons that leave it.
    /// Cuts the window to its picture's opaque pixels; runs at every showing.
    void FormShow();
    /// Keeps the player window in front while it is open, and redraws the score panel.
    void FormActivate();
    /// The background's mouse, in window coordinates: a left press starts a drag, and each
    /// move with exactly the left button held moves the three big windows together.
    void ImageBgnMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                           int y);
    void ImageBgnMouseMove(QObject* sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                           int y);
    void BtnSettingClick(QObject* sender);
    void BtnUserChangeClick(QObject* sender);
    void BtnCloseClick(QObject* sender);

    // GameView.
    void PlaySound(const QString& name) override { KPlaySound(name); }
    QSize SurfaceSize() const override;
    void ShowScore(int32_t score) override;
    void ShowGroupCount(int count) override;
    void HistoryChanged() override;
    void RecordFinishedGame(int32_t score) override;
    void RefreshScorePanel() override { Kursor_Na_Wynik(); }
    void ResetScorePanel(bool redraw) override;
    void StartVanishTimer() override;
    void StartPhaseTimer(int n) override;
    void StopMoveTimers() override;
    void ResetEditorTools() override;
    /// Lets a test spend the milliseconds of each wait of a move itself (clicking, closing) when
    /// the phase timer fires, which it then does at once instead of after them; the wait still
    /// draws its frame afterwards, unless what the test did ended the move. Empty restores the clock.
    void SetPhaseWait(std::function<void(qint64 ms)> wait) { m_phaseWait = std::move(wait); }

    // State.
    /// The frame-rate text is drawn.
    bool ShowFps = false;
    /// The client of the online list.
    std::unique_ptr<HttpClient> Http;

protected:
    void FormClose() override;
    void closed() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Builds the controls from the window's design and looks them up into the members.
    void CreateDesign();
    /// The drawing surface's settings and the components behind it.
    void CreateSurface();
    /// Hangs the handlers on the controls and the timers.
    void Wire();
    /// Hangs the window's handlers on the session's events.
    void WireSession();
    /// `WczytajSkorke` for this window, then the board fitted to the new frame.
    void SkinChanged();
    /// Keeps the board's frame inside the window; `before` is where it was.
    void FitBoardFrame(const QRect& before);
    void SetLevel(QObject* sender, int level);
    /// Fetches the online window, then shows the rows for the mode it leaves.
    void FetchOnlineRows();
    /// Fills the rows for the mode, marks where the score would enter, sets NewRecord, redraws.
    void ShowRows();
    /// A player with no key yet: an empty board, the default list stored, a new game.
    void LoadNewPlayer();
    /// The current game as its saved-game file would hold it, leaving the history in play as it is.
    QByteArray SavedGameBytes();
    /// Writes `bytes` as the current player's saved game; a file that cannot be written raises EFileError.
    void WriteSavedGameFile(const QByteArray& bytes);

    Game m_game;
    Frame::DrawnBoard m_lastFrame; ///< what the last frame drawn showed
    QTimer* m_phaseTimer = nullptr; ///< the waits of the compaction, one at a time
    qint64 m_phaseDelay = 0;        ///< milliseconds of the wait under way
    std::function<void(qint64 ms)> m_phaseWait;
    std::function<bool()> m_scoreFetch;
    /// The window is closing: a request that waited was ended, and nothing starts another.
    bool m_ending = false;
    /// The current player's game as this copy last read or wrote it: saving the player writes
    /// the file only when the game differs (or none is stored), so a copy that changed nothing
    /// never puts back an older game over the one another running copy saved meanwhile.
    QByteArray m_storedGame;
    /// The part of the window picture under the board, remade at each initialisation of the surface
    /// (named as the game's drawing code knows it).
    std::unique_ptr<TDirectDrawSurface> BoardBackground;
    std::unique_ptr<BoardPainter> m_painter;
    SkinBackground m_background;
};
