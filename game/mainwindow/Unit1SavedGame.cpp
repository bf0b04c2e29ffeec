// The saved game of the current player: written whole on every save of the player, read
// back when the player is loaded (and by the hidden editor's buttons).

#include "game/mainwindow/Unit1.h"

#include "platform/core/FileError.h"
#include "game/FileNotice.h"
#include "game/core/SavedGame.h"
#include "game/core/PlayerSession.h"
#include "platform/gui/widgets/SpinEdit.h"

QByteArray TForm1::SavedGameBytes() {
    History moves = m_game.Moves;
    KeepCurrentState(moves, State());
    return WriteSavedGame(CaptureSavedGame(moves, State()));
}

void TForm1::WriteSavedGameFile(const QByteArray& bytes) {
    const QString path = SavedGamePath(Session().DataFolder, Session().CurrentPlayer);
    QString why;
    if (!SaveGameFile(path, bytes, &why))
        throw EFileError(QStringLiteral("Nie można zapisać pliku \"%1\". %2").arg(path, why));
    m_storedGame = bytes;
}

void TForm1::BtnSaveClick(QObject*) {
    m_game.FinishMove(); // a saved game holds a settled board, never balls half-way down
    WriteSavedGameFile(SavedGameBytes());
}

void TForm1::BtnLoadClick(QObject*) {
    const QString path = SavedGamePath(Session().DataFolder, Session().CurrentPlayer);
    const SavedGameLoad load = LoadSavedGameFile(path);
    switch (load.State) {
    case SavedGameLoad::Unreadable:
        throw EFileError(QStringLiteral("Nie można odczytać pliku \"%1\". %2").arg(path, load.Why));
    case SavedGameLoad::Damaged: // kept aside by the reader; the player starts afresh
        if (!load.KeptAside.isEmpty()) tellFileKeptAside(path, load.KeptAside);
        [[fallthrough]];
    case SavedGameLoad::Missing:
        // Level 1 as its button sets it, so both windows' level buttons show it.
        SetLevel(this, 1);
        return;
    case SavedGameLoad::Loaded:
        break;
    }
    const SavedGameData& data = load.Data;
    m_game.DropMove(); // the stored board replaces whatever was still moving
    ApplySavedGame(data, State(), m_game.Moves);
    SetLevel(nullptr, data.Level);
    EKol->setValue(data.Columns);
    ERow->setValue(data.Rows);
    PokazWsp();
    HistoryChanged();
    CzyJestRuch();
    ShowScore(State().Score);
    Kursor_Na_Wynik();
}
