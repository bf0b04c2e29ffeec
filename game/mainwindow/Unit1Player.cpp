// Loading a named player into the running game and saving the current one: the saved game,
// the ball set and the skin. The session holds the player; this window shows it.

#include "game/mainwindow/Unit1.h"

#include "game/FileNotice.h"
#include "game/core/PlayerSession.h"
#include "game/core/SavedGame.h"
#include "platform/core/CollectedErrors.h"
#include "platform/gui/widgets/AnimatedImage.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QFileInfo>

void TForm1::WczytajUsera(int slot) {
    // The session has read `SkinDefault` and the own list already.
    if (!PlayerSession::PlayerStored(slot)) {
        LoadNewPlayer();
        return;
    }
    BtnLoadClick(nullptr);
    m_storedGame = SavedGameBytes();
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
    // A list that cannot be stored (a registry that refuses writes) is told, and the load goes
    // on: the player still gets the new game and can play it.
    try {
        session.Zapisz_Wynik();
    } catch (...) {
        session.Report(std::current_exception());
    }
    Restart();
    // A board dealt at the load is no change of the player's: another copy's game stays.
    m_storedGame = SavedGameBytes();
}

void TForm1::ZapiszUsera() {
    PlayerSession& session = Session();
    if (session.CurrentPlayer == 5 || !session.PlayerLoaded) return;
    m_game.FinishMove(); // a saved game holds a settled board, never balls half-way down
    // Only a game this copy changed since it read or wrote it is saved, with its score: another
    // running copy may have saved its own game of this player meanwhile. A player with no saved
    // game gets this one, so the next start deals the same board.
    const QByteArray game = SavedGameBytes();
    const bool save =
        game != m_storedGame || !QFileInfo::exists(SavedGamePath(session.DataFolder, session.CurrentPlayer));
    // The saved game is a file of its own: a registry that refuses writes does not stop it, and
    // both failures are told.
    CollectedErrors unstored;
    unstored.run([&] {
        session.StorePlayer(save && isEnabled() ? std::optional<qint32>(State().Score) : std::nullopt);
    });
    // Without the players' folder the game goes on unsaved; the player was told so once.
    if (save && UsersFolderReady()) unstored.run([&] { WriteSavedGameFile(game); });
    unstored.raise();
}
