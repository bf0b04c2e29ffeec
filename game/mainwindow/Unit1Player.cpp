// Loading a named player into the running game and saving the current one: the saved game,
// the ball set and the skin. The session holds the player; this window shows it.

#include "game/mainwindow/Unit1.h"

#include "game/FileNotice.h"
#include "game/core/PlayerSession.h"
#include "platform/gui/widgets/AnimatedImage.h"
#include "platform/gui/widgets/StringGrid.h"

void TForm1::WczytajUsera(int slot) {
    // The session has read `SkinDefault` and the own list already.
    if (!PlayerSession::PlayerStored(slot)) {
        LoadNewPlayer();
        return;
    }
    BtnLoadClick(nullptr);
    State().NewRecord = false;
    Session().RestoreStoredChoices(slot);
    Kursor_Na_Wynik();
}

void TForm1::LoadNewPlayer() {
    PlayerSession& session = Session();
    session.RestoreSkin(session.DefaultSkin);
    // The session gave the new player the default list already.
    Lista->setRow(9);
    KulkaAnim->hide();
    PokazListe();
    GameState& s = State();
    for (int i = 1; i <= kCellCount; ++i) {
        if (s.BoardBalls[i].Kind <= 0) continue;
        s.BoardBalls[i].Kind = 0;
        s.BoardBalls[i].Falling = 0;
    }
    s.Score = 0;
    ShowScore(0);
    // Level 1 as its button sets it, so both windows' level buttons show it.
    BtnLevel2Click(nullptr);
    setEnabled(true);
    session.Zapisz_Wynik();
    Restart();
}

void TForm1::ZapiszUsera() {
    PlayerSession& session = Session();
    if (session.CurrentPlayer == 5 || !session.PlayerLoaded) return;
    session.StorePlayer(isEnabled() ? std::optional<qint32>(State().Score) : std::nullopt);
    // Without the players' folder the game goes on unsaved; the player was told so once.
    if (!UsersFolderReady()) return;
    BtnSaveClick(nullptr);
}
