#pragma once

#include "game/core/GameState.h"
#include "game/core/OwnList.h"
#include "game/core/ScoreRow.h"
#include "game/core/SessionEvent.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class Registry;

/// The ball-set list's item and the file name that stand for the game's built-in balls.
inline const QString kBuiltInBallSet = QStringLiteral("WBUDOWANE");

/// One player slot.
struct TUser {
    QString Name;
    QString Year;
    /// The name was read from the registry or typed, rather than the slot's default.
    bool Known = false;
};

/// The game's session: who plays, what they chose, what they keep and what waits to be stored.
/// It reads and writes the registry through the game's registry layout and knows no widget: the
/// windows show it and hand it what the player does, and its events tell them what changed.
class PlayerSession {
public:
    // Game-wide values, set at start-up.
    QString DataFolder;        ///< per-user data folder, ending with '/'
    QString PlayerId;          ///< this computer's player id, sent with online requests
    QString SkinsFolder;       ///< the program's "Skins/" folder
    QString CurrentSkinFolder; ///< the folder of the skin applied last, with its "/"; empty until one is
    /// `GameMessages`: the texts of the game's messages, entries 1 to 20 (index 0 unused); the
    /// defaults come at start-up and a skin may replace them.
    std::array<QString, 21> GameMessages;
    /// The rows the score panel shows (rows 1 to 10).
    TScoreList ScoreList;
    /// A request for the online list is running.
    bool OnlineRequestBusy = false;
    /// The skin index of a player with no stored skin.
    int DefaultSkin = 0;
    /// The game being played, for the colour count and level a score is recorded with.
    GameState* Game = nullptr;

    // The settings of this computer.
    bool SoundOn = false;
    bool GrafikError = false;
    /// The chosen row of the country table; -1 for none.
    int CountryRow = -1;

    // The players.
    /// Slots 1..5 (index 0 unused), 5 the guest.
    std::array<TUser, 6> PlayerSlots;
    /// The slots' names and years were read from the registry; until then none is written, so
    /// stored players are never blanked.
    bool SlotsRead = false;
    /// Player slot being played, 1..5 (5 is the guest).
    int CurrentPlayer = 0;
    /// The name and birth year of the player being played, as the player window shows them.
    QString CurrentPlayerName;
    QString CurrentPlayerYear;
    /// The selected player was loaded whole. Until then nothing of a player is saved, so a
    /// failed start-up or selection never writes over a stored player or saved game.
    bool PlayerLoaded = false;
    /// The current player's photo as shown; the online record carries it.
    QImage Photo;
    /// The missing players' folder, and a photo that could not be written, were told once.
    bool UsersFolderTold = false;
    bool PhotoFailureTold = false;
    /// The current player's own top-ten list; the score grid only shows it.
    OwnList Own = DefaultOwnList();
    /// The score of the finished game that is being recorded; 0 when none waits.
    qint32 ScoreToSave = 0;

    // The lists of the settings window, as data: the skin folders and the ball-set files
    // ("WBUDOWANE" first when the built-in set is listed), and the chosen item of each.
    QStringList SkinNames;
    QStringList BallSetNames;
    QString BallsFolder; ///< the program's "Balls/" folder
    int SkinIndex = -1;
    int BallsIndex = -1;

    // Events the windows hang their handlers on.
    SessionEvent<> PlayerLeaving;     ///< a selection leaves the current player
    SessionEvent<int> LoadPlayer;     ///< the player of this slot is to be loaded into the game
    SessionEvent<> PlayerShown;       ///< a selection is over: show the player
    SessionEvent<> OwnListChanged;    ///< the own list changed: show it
    SessionEvent<> ScorePanelStale;   ///< the lists behind the score panel changed
    SessionEvent<> SkinChanged;       ///< the chosen skin is to be applied
    SessionEvent<const QString&> BallSetChanged; ///< the chosen ball set's file, or "WBUDOWANE"
    SessionEvent<int> LevelChosen;    ///< the player chose a level in the player window
    SessionEvent<int> LevelShown;     ///< the game's level is now this one
    SessionEvent<> PlayChosen;        ///< the player leaves the player window to play
    SessionEvent<> ScorePanelRedraw;  ///< the score panel is to be drawn again
    SessionEvent<> ChoicesChanged;    ///< the chosen skin or ball set changed: show the choice
    SessionEvent<> TogglesChanged;    ///< the sound or graphics toggle was set from code

    /// Where an error that does not end a step goes (the game shows it); empty, it is logged.
    std::function<void(const std::exception_ptr&)> ReportError;
    void Report(const std::exception_ptr& error) const;

    /// Forgets everything: values to their start, events without handlers.
    void Reset();

    /// "Player1".."Player4" born "1980", and the guest "Gość" born "---".
    void SetDefaultSlots();
    /// Reads the stored names and years of slots 1 to 4; a slot that cannot be read keeps what
    /// it had. Marks the slots read.
    void ReadSlotNames();
    /// Stores the names and years of slots 1 to 4, when they were read.
    void WriteSlotNames();
    /// Renames the current slot, or changes its year, as the player types it; the online record
    /// takes both as typed.
    void SetCurrentName(const QString& name);
    void SetCurrentYear(const QString& year);

    /// `BtnUserChange`'s work: stores the slot names, leaves the current player and loads the
    /// player of `slot` (1 to 5).
    void SelectPlayer(int slot);
    /// Loads the named player `CurrentPlayer`: `SkinDefault`, the own list (stored, else the
    /// default list of a new player), then the game's part; marked loaded only once it is whole.
    void LoadCurrentPlayer();

    /// Reads `SkinDefault`, which a player with no stored skin gets.
    void ReadDefaultSkin();
    /// A named slot has a key of its own.
    static bool PlayerStored(int slot);
    /// The stored list of the slot, or the default list when it holds none; a row that cannot be
    /// read gets its default row, and the error is reported while the load goes on.
    OwnList StoredOrDefaultList(int slot) const;
    /// Shows `list` as the own list.
    void SetOwnList(const OwnList& list);
    /// Applies the stored ball set and skin of the slot (each on its own: a ball set that fails
    /// still lets the skin come), or the default skin when none is stored.
    void RestoreStoredChoices(int slot);

    /// The player's choice of a skin or a ball set: applied even when chosen already.
    void ChooseSkin(int index);
    void ChooseBalls(int index);
    /// A stored choice: applied unless it is chosen already; an index the list lacks changes nothing.
    void RestoreSkin(int index);
    void RestoreBalls(int index);
    /// The file of a ball-set item: "WBUDOWANE" for the built-in set, else a path in `BallsFolder`.
    QString BallSetFile(int index) const;

    /// `Zapisz_Wynik`: enters ScoreToSave into the own list as it is stored now (another running
    /// copy may have recorded scores since this one read it), stores the whole list and, on a
    /// first place, the online record of the game's colour count.
    void Zapisz_Wynik();
    /// Clears the own list as it is stored now: every row (colour count 0) or the rows of one
    /// colour count; stores it.
    void ClearOwnList(int colourCount);
    /// Stores the current named player's choices (`LastUser`, ball set, skin) and, unless
    /// `score` is empty, the score of the game in progress. Nothing for the guest or an
    /// unloaded player. A choice is written only when it differs from what this copy read or
    /// wrote, or is not stored at all.
    void StorePlayer(std::optional<qint32> score);

    /// The start-up reading of this computer's settings: the graphics toggle, the country (only
    /// when the toggle is stored) and the last player. A value that cannot be read keeps its
    /// default, its error is added to `errors`, and the others still come. Returns the slot to
    /// select (1 to 4).
    int ReadSettings(std::vector<std::exception_ptr>& errors);
    /// The toggle as stored (false when it is not), from now on written back at the close.
    void RestoreGrafikError(bool down);
    /// The close of the game: writes the slot names, the toggle and the country, each only when
    /// it was read and differs from what this copy read or wrote (or is not stored at all).
    void StoreSettings();

    /// The photo file of a slot in the data folder.
    QString PhotoPath(int slot) const;
    /// `UserImagetoStr`: the photo as the online record carries it.
    QString UserImagetoStr() const;
    /// The country's name as the country list shows it, empty for none.
    QString CountryText() const;

private:
    /// A wrong-typed `SkinDefault` was told already.
    bool m_skinDefaultTold = false;
    /// The colour count of the game in play, which a score is recorded with.
    int PlayedColourCount() const;
    void WriteChangedSlots(Registry& mainKey);
    /// Re-reads the stored own list under the registry's lock, lets `clear` edit it when given,
    /// enters ScoreToSave, shows the list and stores it.
    void UpdateOwnList(const std::function<void(OwnList&)>& clear);

    /// Each named slot as this copy last read or wrote it; empty for a slot never stored.
    std::array<std::optional<TUser>, 5> m_storedSlots;

    /// The settings as this copy showed them after reading (or wrote them last); empty until read,
    /// and then never written. Only what differs is written back, so a value another running copy
    /// stored meanwhile stands.
    std::optional<bool> m_storedGrafikError;
    std::optional<QString> m_storedCountry;
    std::optional<int> m_storedLastUser;
    /// A named slot's ball set and skin as this copy loaded or stored them.
    struct Choices {
        int Balls = -1;
        int Skin = -1;
        QString BallsName;
        QString SkinName;
    };
    Choices CurrentChoices() const;
    /// The slot's choices as stored.
    Choices StoredChoices(int slot) const;
    std::array<std::optional<Choices>, 5> m_storedChoices;
    /// Stores the online record of the game's colour count unless a higher one is stored.
    void KeepOnlineRecord(Registry& playerKey);
};

/// The session of the running game.
PlayerSession& Session();
