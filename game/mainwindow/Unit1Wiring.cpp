// The main window built from its design, and every handler of its controls hung in one
// place: the design only builds, this window looks its controls up and wires them.

#include "game/mainwindow/Unit1.h"

#include "game/designs/DesignFactory.h"
#include "game/designs/NameCaption.h"
#include "controls/QVPngButton.h"
#include "game/WindowDrag.h"
#include "game/OwnListGrid.h"
#include "game/core/GameRegistry.h"
#include "game/core/PlayerSession.h"
#include "platform/gui/ErrorHandler.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/widgets/AnimatedImage.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvLabel.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/ListBox.h"
#include "platform/gui/widgets/Memo.h"
#include "platform/gui/widgets/Panel.h"
#include "platform/gui/widgets/SpeedButton.h"
#include "platform/gui/widgets/SpinEdit.h"
#include "platform/gui/widgets/StaticText.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QTimer>

namespace {
// The timer comes back stopped: the interval is set, but starting it is left to the caller. The
// owner becomes its Qt parent and deletes it.
QTimer* MakeTimer(QObject* owner, const char* name, int interval) {
    auto* t = new QTimer(owner);
    t->setObjectName(QLatin1String(name));
    t->setInterval(interval);
    return t;
}
} // namespace

// The controls must be built before they are looked up, and the rest of the window works through
// the pointers stored here. So this runs before CreateSurface, which uses DXDraw, and before Wire,
// which uses nearly all of them.
void TForm1::CreateDesign() {
    const Designs::WindowDesign& design = Designs::mainWindow();
    Designs::applyWindowLook(design, this);
    setMinimumSize(design.minimumSize);
    setWindowTitle(QString::fromUtf8(design.caption));
    Designs::buildControls(design, this);

    using Designs::control;
    ImageBgn = control<TImage>(this, "ImageBgn");
    // Built from ImageBgn, so it has to follow that lookup; SkinChanged later hands it to
    // ApplySkin.
    m_background = SkinBackground(ImageBgn);
    // Board is only the frame: DXDrawInitialize lays the drawing surface DXDraw over its geometry
    // and takes the surface size from it.
    Board = control<TBevel>(this, "Board");
    PunktyPanel = control<TQVPngButton>(this, "PunktyPanel");
    Punkty = control<TJvLabel>(this, "Punkty");
    KulkaAnim = control<TAnimatedImage>(this, "KulkaAnim");
    LGameName = control<TLabel>(this, "LGameName");
    BtnRestart = control<TQVPngButton>(this, "BtnRestart");
    BtnHide2 = control<TQVPngButton>(this, "BtnHide2");
    BtnBack = control<TQVPngButton>(this, "BtnBack");
    SpeedButton1 = control<TQVPngButton>(this, "SpeedButton1");
    LRuchVal = control<TJvLabel>(this, "LRuchVal");
    BtnNext = control<TQVPngButton>(this, "BtnNext");
    BtnClose = control<TQVPngButton>(this, "BtnClose");
    BtnFullscreen = control<TQVPngButton>(this, "BtnFullscreen");
    BtnHide = control<TQVPngButton>(this, "BtnHide");
    BtnLevel1 = control<TQVPngButton>(this, "BtnLevel1");
    BtnLevel2 = control<TQVPngButton>(this, "BtnLevel2");
    BtnLevel3 = control<TQVPngButton>(this, "BtnLevel3");
    BtnUserChange = control<TQVPngButton>(this, "BtnUserChange");
    BtnListOne = control<TQVPngButton>(this, "BtnListOne");
    BtnListALL = control<TQVPngButton>(this, "BtnListALL");
    BtnListOnline = control<TQVPngButton>(this, "BtnListOnline");
    ImageStart = control<TImage>(this, "ImageStart");
    ImageQuad = control<TImage>(this, "ImageQuad");
    LOnline = control<TJvLabel>(this, "LOnline");
    ImageScore = control<TImage>(this, "ImageScore");
    BtnSetting = control<TQVPngButton>(this, "BtnSetting");
    LWsp = control<TLabel>(this, "LWsp");
    EKol = control<TJvSpinEdit>(this, "EKol");
    ERow = control<TJvSpinEdit>(this, "ERow");
    DXDraw = control<TDXDraw>(this, "DXDraw");
    Lista = control<TStringGrid>(this, "Lista");

    BtnEdit = control<TQVPngButton>(this, "BtnEdit");
    PanelEdit = control<TPanel>(this, "PanelEdit");
    // The index must equal the number in the control's name, because DXDrawMouseUp passes the
    // index of the pressed button to PaintCell: B[3] is the control "B3" and paints 3.
    for (int i = 0; i < int(B.size()); ++i)
        B[i] = control<TSpeedButton>(this, qPrintable(QStringLiteral("B%1").arg(i)));
    QVButton1 = control<TQVPngButton>(this, "QVButton1");
    BtnLoad = control<TQVPngButton>(this, "BtnLoad");
    BtnSave = control<TQVPngButton>(this, "BtnSave");
    Label1 = control<TLabel>(this, "Label1");
    Label2 = control<TLabel>(this, "Label2");
    ListBoxRuch = control<TListBox>(this, "ListBoxRuch");
    MemoRuch = control<TMemo>(this, "MemoRuch");
    // Column and row labels count from 1, as the board's cells do, so i = 12 finds "LKol12";
    // element 0 of either array is not set here.
    for (int i = 1; i <= 20; ++i)
        LKol[i] = control<TStaticText>(this, qPrintable(QStringLiteral("LKol%1").arg(i)));
    for (int i = 1; i <= 12; ++i)
        LRow[i] = control<TStaticText>(this, qPrintable(QStringLiteral("LRow%1").arg(i)));

    m_game.MoveTagSource = LWsp->Caption();
}

// Needs CreateDesign and CreateSurface to have run, since it dereferences the controls and
// DXTimer. It must run once only: a second call would make a second set of timers while the first
// set stayed connected.
void TForm1::Wire() {
    // Every move reaches the background, so a move without the left button ends a drag.
    setMouseTracking(true);
    // The background picture is disabled: presses on it are the window's, which drags by it.
    ImageBgn->setAttribute(Qt::WA_TransparentForMouseEvents);
    WindowDrag::HandPictureMouse(this, &TForm1::ImageBgnMouseDown, &TForm1::ImageBgnMouseMove);

    // Hooks the press and not the click, so the sound starts before the button's action runs on
    // release. SpeedButtonMouseDown stays silent while AnimState is not 0.
    const auto clickSound = [this](TQVPngButton* b) {
        b->OnMouseDown = [this](QObject* s, Qt::MouseButton bt, Qt::KeyboardModifiers m, int x, int y) {
            SpeedButtonMouseDown(s, bt, m, x, y);
        };
    };
    BtnRestart->OnClick = [this](QObject*) { BtnRestartClick(); };
    // Both hide buttons share one handler, which leaves full screen first if it is on and then
    // minimises.
    BtnHide2->OnClick = [this](QObject* s) { BtnHide2Click(s); };
    BtnHide->OnClick = [this](QObject* s) { BtnHide2Click(s); };
    BtnClose->OnClick = [this](QObject* s) { BtnCloseClick(s); };
    BtnFullscreen->OnClick = [this](QObject* s) { BtnFullscreenClick(s); };
    BtnLevel1->OnClick = [this](QObject* s) { BtnLevel1Click(s); };
    BtnLevel2->OnClick = [this](QObject* s) { BtnLevel2Click(s); };
    BtnLevel3->OnClick = [this](QObject* s) { BtnLevel3Click(s); };
    // The player and settings windows are made after this one; until they exist these do nothing.
    BtnUserChange->OnClick = [this](QObject* s) { BtnUserChangeClick(s); };
    BtnSetting->OnClick = [this](QObject* s) { BtnSettingClick(s); };

    // One handler serves the three list buttons, so the sender must be passed on; PlayChosen below
    // calls the same handler with BtnListOne.
    for (TQVPngButton* b : {BtnListOnline, BtnListALL, BtnListOne})
        b->OnClick = [this](QObject* s) { BtnListClick(s); };
    Lista->OnDrawCell = [this](QObject* s, int c, int r, const QRect& rect) { ListaDrawCell(s, c, r, rect); };

    ImageScore->OnClick = [this](QObject* s) { ImageScoreClick(s); };
    BtnBack->OnClick = [this](QObject* s) { BCofnijClick(s); };
    BtnNext->OnClick = [this](QObject* s) { BtnNextClick(s); };
    for (TQVPngButton* b : {BtnRestart, BtnBack, BtnNext, BtnLoad, BtnSave})
        clickSound(b);

    BtnEdit->OnClick = [this](QObject* s) { BtnEditClick(s); };
    QVButton1->OnClick = [this](QObject* s) { QVButton1Click(s); };
    BtnLoad->OnClick = [this](QObject* s) { BtnLoadClick(s); };
    BtnSave->OnClick = [this](QObject* s) { BtnSaveClick(s); };
    // Only the labels of rows 7 to 11 react to a click. The index is not captured, so the handler
    // has just the sender to tell them apart.
    for (int i = 7; i <= 11; ++i)
        LRow[i]->OnClick = [this](QObject* s) { LRowClick(s); };

    // DXDrawInitialize sets the background, the surface size and the ball sprites, so it must be
    // hung before the surface is first initialised.
    DXDraw->OnInitialize = [this](QObject* sender) { DXDrawInitialize(sender); };
    // Shown before the frame timer drew anything (it is idle while the game is inactive).
    DXDraw->OnFrameNeeded = [this](QObject* sender) { DXTimerTimer(sender, 0); };
    // A press on the board, with whichever button, only makes the click sound; the move or the
    // painting of a cell happens on release, in DXDrawMouseUp.
    DXDraw->OnMouseDown = [this](QObject* sender, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        SpeedButtonMouseDown(sender, b, m, x, y);
    };
    DXDraw->OnMouseMove = [this](QObject* sender, Qt::KeyboardModifiers m, int x, int y) {
        DXDrawMouseMove(sender, m, x, y);
    };
    DXDraw->OnMouseLeave = [this](QObject* sender) { DXDrawMouseLeave(sender); };
    DXDraw->OnMouseUp = [this](QObject* sender, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        DXDrawMouseUp(sender, b, m, x, y);
    };
    // The sender decides what DXTimerTimer does. DXTimer itself skips a frame that would repeat
    // the last one, another sender draws it anyway, and only the null sender used by
    // PhaseTimerTimer draws while balls fall.
    DXTimer->OnTimer = [this](QObject* sender, int lag) { DXTimerTimer(sender, lag); };

    ZmienGraf = MakeTimer(this, "ZmienGraf", 100);
    using ErrorHandler::guarded;
    // Qt does not support exceptions leaving a slot, so the timer handlers are connected through
    // guarded.
    connect(ZmienGraf, &QTimer::timeout, this, guarded(this, &TForm1::ZmienGrafTimer));
    TimerZnikaj = MakeTimer(this, "TimerZnikaj", 10);
    connect(TimerZnikaj, &QTimer::timeout, this, guarded(this, &TForm1::TimerZnikajTimer));
    // The interval 0 is only a start value: StartPhaseTimer gives the real delay each time, n / 10
    // ms, so 500 waits 50 ms.
    m_phaseTimer = MakeTimer(this, "PhaseTimer", 0);
    // PhaseTimerTimer reads isActive() to learn whether another wait was begun. A single-shot
    // timer is already inactive when it fires; a repeating one would always look like a new wait.
    m_phaseTimer->setSingleShot(true);
    m_phaseTimer->setTimerType(Qt::PreciseTimer); // 50 ms apart, as the fall has always been paced
    connect(m_phaseTimer, &QTimer::timeout, this, guarded(this, &TForm1::PhaseTimerTimer));
    // Not single-shot: left alone it fires every 1500 ms, and it runs from the start, before the
    // mouse has moved over the board.
    TimerPodpowiedz = MakeTimer(this, "TimerPodpowiedz", 1500);
    connect(TimerPodpowiedz, &QTimer::timeout, this, guarded(this, &TForm1::TimerPodpowiedzTimer));
    TimerPodpowiedz->start();
}

// The player window raises several of these events on the session and never calls this window
// directly. The handlers here therefore run inside its calls, and an exception thrown here can
// surface there.
void TForm1::WireSession() {
    PlayerSession& session = Session();
    // Named slots are loaded, the one after them is the guest: slot 4 reads its saved game, slot 5
    // calls Restart.
    session.LoadPlayer.connect(this, [this](int slot) {
        if (slot <= GameRegistry::NamedSlotCount)
            WczytajUsera(slot);
        else
            Restart(); // the guest starts afresh
    });
    // BtnUserChange raises this even when loading the player failed, and reports the failure
    // afterwards, so the handler must cope with whatever player the session then holds.
    session.PlayerShown.connect(this, [this] {
        Kursor_Na_Wynik();
        NameCaption::show(*BtnListOne, Session().CurrentPlayerName);
    });
    session.OwnListChanged.connect(this, [this] { ShowOwnList(*Lista, Session().Own); });
    // Kursor_Na_Wynik has to come before the redraw here; ScorePanelRedraw below leaves it out and
    // only draws the list again.
    session.ScorePanelStale.connect(this, [this] {
        Kursor_Na_Wynik();
        PokazListe();
    });
    session.ScorePanelRedraw.connect(this, [this] { PokazListe(); });
    session.SkinChanged.connect(this, [this] { SkinChanged(); });
    session.BallSetChanged.connect(this, [this](const QString& file) { WybGrafChange(file); });
    // Levels count from 0: the player window sends its button's tag less one, so tag 3 arrives as
    // level 2. Saving comes second so that the new game is what gets stored, and it is skipped if
    // SetLevel throws.
    session.LevelChosen.connect(this, [this](int level) {
        SetLevel(this, level); // a new game at that level
        ZapiszUsera();
    });
    // BtnUPlayClick raises this before it loads the player, in the same try block, so an exception
    // here also skips that load. The list shown now is drawn again by ScorePanelRedraw once the
    // player window has closed.
    session.PlayChosen.connect(this, [this] {
        NameCaption::show(*BtnListOne, Session().CurrentPlayerName);
        BtnListClick(BtnListOne);
    });
}
