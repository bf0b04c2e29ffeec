#include "game/mainwindow/Unit1.h"

#include "platform/gui/Application.h"
#include "game/mainwindow/BoardPainter.h"
#include "game/Forms.h"
#include "game/core/GameRegistry.h"
#include "platform/core/HttpClient.h"
#include "platform/core/Paths.h"
#include "game/core/PlayerId.h"
#include "game/core/Random.h"
#include "game/core/ScoreRequests.h"
#include "platform/core/Registry.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXImageList.h"
#include "platform/gui/dx/DXSurface.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/dx/DXWaveList.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/SpinEdit.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QApplication>
#include <QTimer>

TForm1* Form1 = nullptr;

QString DataFolder;
TBallTiles BallTiles;
TScoreList ScoreList;
QString PlayerId;
int DefaultSkin = 0;
bool OnlineRequestBusy = false;

TForm1::TForm1() : TForm(QStringLiteral("Form1")), m_game(*this, std::make_unique<ClockRandom>()) {
    Http = std::make_unique<HttpClient>(ScoreRequests::OnlineListMaxBytes);
    CreateDesign();
    CreateSurface();
    Wire();
}

TForm1::~TForm1() = default; // out of line: members of incomplete types

void TForm1::FormCreate() {
    DataFolder = Paths::dataFolder();

    GameState& s = State();
    s.BoardColumns = 18;
    s.BoardRows = 12;
    m_game.Moves.Reset();

    BallTiles = CutBallTiles(ImageStart->picture().png());

    OnlineRequestBusy = false;
    CurrentPlayer = 1;

    ZrobPlansze(true);

    Application::instance().setTitle(LGameName->Caption() + QStringLiteral(" V") + kVersion);
    // The random generator was seeded from the clock when the game was made.

    for (int r = 0; r <= 9; ++r)
        Lista->setCell(0, r, QStringLiteral(" %1.").arg(r + 1));
    ScoreList = DefaultScoreList();
    Lista->setRow(9);

    PlayerId = GetPlayerId();
    DefaultSkin = 0;
}

void TForm1::ZmienGrafTimer() {
    Application& app = Application::instance();
    app.ProcessMessages();
    ZmienGraf->stop();
    app.ProcessMessages();
    PokazListe();
    app.ProcessMessages();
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
    ZapiszUsera();

    using namespace GameRegistry;
    Registry reg;
    reg.OpenKey(MainKey(), true);
    // Only what this run read (or the player changed) is written back: values it never
    // read, or could not read, stay as they are stored.
    if (FormUser->SlotsRead) {
        for (int s = 1; s <= NamedSlotCount; ++s) {
            Write(reg, UserName(s), FormUser->PlayerSlots[s].Name);
            Write(reg, UserYear(s), FormUser->PlayerSlots[s].Year);
        }
    }
    if (FrmSet->GrafikErrorRead()) Write(reg, GrafikError(), FrmSet->GrafikError());
    if (FormUser->CountryRead) Write(reg, ECountry(), FormUser->ECountry->Text());
    reg.CloseKey();
    for (PngImage& tile : BallTiles)
        tile.clear();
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
    FormUser->ScoreToSave = score;
    setEnabled(false);
    Punkty->setCaption(QStringLiteral("0"));
    FormUser->Zapisz_Wynik();
    Kursor_Na_Wynik();
    setEnabled(true);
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
