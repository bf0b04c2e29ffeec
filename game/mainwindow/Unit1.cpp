#include "game/mainwindow/Unit1.h"

#include "platform/gui/Application.h"
#include "platform/gui/ErrorHandler.h"
#include "game/mainwindow/BoardPainter.h"
#include "game/core/PlayerSession.h"
#include "game/core/GameFolders.h"
#include "platform/core/CollectedErrors.h"
#include "platform/core/HttpClient.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/Paths.h"
#include "game/core/PlayerId.h"
#include "game/core/Random.h"
#include "game/core/ScoreRequests.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXImageList.h"
#include "platform/gui/dx/DXSurface.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/dx/DXWaveList.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/SpinEdit.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

TForm1::TForm1() : TForm(QStringLiteral("Form1")), m_game(*this, std::make_unique<ClockRandom>()) {
    Http = std::make_unique<HttpClient>(ScoreRequests::OnlineListMaxBytes);
    CreateDesign();
    CreateSurface();
    Wire();
}

TForm1::~TForm1() {
    // The surface hides with the window's base, after this window's game is gone: it must not
    // report its pointer leaving to it then.
    if (DXDraw) DXDraw->OnMouseLeave = nullptr;
}

void TForm1::FormCreate() {
    PlayerSession& session = Session();
    session.DataFolder = Paths::dataFolder();
    // A saved game or photo whose writing a kill cut short left its temporary file behind.
    GameFolders::RemoveLeftTemporaryFiles(session.DataFolder + QStringLiteral("Users/"));
    session.Game = &State();
    WireSession();

    GameState& s = State();
    s.BoardColumns = 18;
    s.BoardRows = 12;
    m_game.Moves.Reset();

    BuiltInBalls = ImageStart->picture().png();
    BallTiles = CutBallTiles(BuiltInBalls);

    session.OnlineRequestBusy = false;
    session.CurrentPlayer = 1;

    ZrobPlansze(true);

    Application::instance().setTitle(LGameName->Caption() + QStringLiteral(" V") + kVersion);
    // The random generator was seeded from the clock when the game was made.

    for (int r = 0; r <= 9; ++r)
        Lista->setCell(0, r, QStringLiteral(" %1.").arg(r + 1));
    session.ScoreList = DefaultScoreList();
    Lista->setRow(9);

    session.PlayerId = GetPlayerId();
    session.DefaultSkin = 0;
}

void TForm1::ZmienGrafTimer() {
    // Whatever came before this timer has been handled by the main loop already; nothing here
    // waits for more.
    ZmienGraf->stop();
    PokazListe();
    DXDraw->Initialize();
    DXTimer->setEnabled(true);
    DXDraw->show();
}

void TForm1::FormClose() {
    // A request still under way ends now, and nothing it would have continued runs; no
    // handler starts another.
    m_ending = true;
    HttpClient::abortAll();
    DXTimer->setEnabled(false);
    DXDraw->Finalize();
    // A move still under way ends now: no timer touches the board of a closed window, and the
    // player's game is saved settled.
    m_game.FinishMove();
    // A player that cannot be stored does not keep the settings from being stored, nor the
    // other way round; every store that fails is told, in one box.
    CollectedErrors unstored;
    unstored.run([this] { ZapiszUsera(); });
    unstored.run([] { Session().StoreSettings(); });
    // The program ends before the event loop would write the rest of this burst and tell its failure.
    unstored.run([] { RegistryStore::instance().finishBurst(); });
    for (PngImage& tile : BallTiles)
        tile.clear();
    unstored.raise();
}

void TForm1::closed() {
    // Closing the main window ends the program, even when its close handler failed.
    qApp->quit();
}

void TForm1::Restart() {
    m_game.Restart();
    PokazWsp();
}

void TForm1::BtnRestartClick() {
    State().BoardColumns = EKol->Value();
    State().BoardRows = ERow->Value();
    Restart();
}

void TForm1::ZrobPlansze(bool adjust) {
    GameState& s = State();
    s.CellSize = Board->Width() / s.BoardColumns;
    if (adjust) {
        Board->setBounds(Board->Left() - 1, Board->Top() - 1, s.CellSize * s.BoardColumns + 4,
                         s.CellSize * s.BoardRows + 4);
        PokazWsp();
    }
}

QSize TForm1::SurfaceSize() const {
    return Board->size();
}

void TForm1::ShowScore(int32_t score) {
    Punkty->setCaption(QString::number(score));
}

void TForm1::ShowGroupCount(int count) {
    LRuchVal->setCaption(QString::number(count));
}

void TForm1::RecordFinishedGame(int32_t score) {
    PlayerSession& session = Session();
    session.ScoreToSave = score;
    setEnabled(false);
    const auto done = qScopeGuard([this, &session] {
        session.ScoreToSave = 0;
        setEnabled(true);
    });
    Punkty->setCaption(QStringLiteral("0"));
    // A record that cannot be stored is shown; the new board the player asked for still comes.
    ErrorHandler::guard([&session] { session.Zapisz_Wynik(); });
    Kursor_Na_Wynik();
}

void TForm1::ResetScorePanel(bool redraw) {
    Lista->setRow(9);
    if (redraw) PokazListe();
}

void TForm1::StartVanishTimer() {
    TimerZnikaj->start();
}

void TForm1::TimerZnikajTimer() {
    TimerZnikaj->stop();
    m_game.StartVanish();
}
