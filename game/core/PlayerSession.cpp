#include "game/core/PlayerSession.h"

#include "game/core/Countries.h"
#include "game/core/GameRegistry.h"
#include "game/core/OnlineRecord.h"
#include "game/core/PlayersLog.h"
#include "game/core/Version.h"
#include "platform/core/Registry.h"

#include <QDate>

namespace {
PlayerSession g_session;

/// A stored choice of a list: the item of the stored name when the list has it, else the
/// stored index (choices stored before names were kept, or a name no longer listed).
int StoredChoice(const Registry& key, const GameRegistry::TextValue& name,
                 const GameRegistry::NumberValue& index, const QStringList& items) {
    if (GameRegistry::Exists(key, name)) {
        const int listed = items.indexOf(GameRegistry::Read(key, name));
        if (listed >= 0) return listed;
    }
    return GameRegistry::Read(key, index);
}
} // namespace

PlayerSession& Session() {
    return g_session;
}

void PlayerSession::Reset() {
    // The events are dropped with the old values: a fresh start hangs its own.
    *this = PlayerSession();
}

void PlayerSession::SetDefaultSlots() {
    for (int s = 1; s <= GameRegistry::NamedSlotCount; ++s)
        PlayerSlots[s] = {QStringLiteral("Player%1").arg(s), QStringLiteral("1980")};
    PlayerSlots[5] = {QStringLiteral("Gość"), QStringLiteral("---")};
}

void PlayerSession::ReadSlotNames() {
    using namespace GameRegistry;
    Registry reg;
    if (reg.OpenKey(MainKey(), false) && HasSlotNames(reg)) {
        for (int n = 1; n <= NamedSlotCount; ++n) {
            // A slot that cannot be read keeps what it had; the others still come.
            try {
                const QString name = Read(reg, UserName(n));
                const QString year = Read(reg, UserYear(n));
                PlayerSlots[n] = {name, year, true};
                m_storedSlots[n] = PlayerSlots[n];
            } catch (const ERegistryException& e) {
                qCWarning(lcPlayers) << "Slot" << n << "not read:" << e.what();
            }
        }
    }
    reg.CloseKey();
    SlotsRead = true;
}

void PlayerSession::WriteSlotNames() {
    if (!SlotsRead) return;
    Registry reg;
    reg.OpenKey(GameRegistry::MainKey(), true);
    WriteChangedSlots(reg);
    reg.CloseKey();
}

void PlayerSession::WriteChangedSlots(Registry& mainKey) {
    using namespace GameRegistry;
    // Only a slot this copy changed (or one never stored) is written: another running copy
    // may have renamed the others since, and its names stand.
    for (int n = 1; n <= NamedSlotCount; ++n) {
        const TUser& slot = PlayerSlots[n];
        const std::optional<TUser>& stored = m_storedSlots[n];
        if (stored && stored->Name == slot.Name && stored->Year == slot.Year) continue;
        Write(mainKey, UserName(n), slot.Name);
        Write(mainKey, UserYear(n), slot.Year);
        PlayerSlots[n].Known = true;
        m_storedSlots[n] = PlayerSlots[n];
    }
}

void PlayerSession::SetCurrentName(const QString& name) {
    if (CurrentPlayer < 1 || CurrentPlayer > GameRegistry::SlotCount) return;
    PlayerSlots[CurrentPlayer].Name = name;
    PlayerSlots[CurrentPlayer].Known = true;
    CurrentPlayerName = name;
}

void PlayerSession::SetCurrentYear(const QString& year) {
    if (CurrentPlayer < 1 || CurrentPlayer > GameRegistry::SlotCount) return;
    PlayerSlots[CurrentPlayer].Year = year;
    CurrentPlayerYear = year;
}

void PlayerSession::SelectPlayer(int slot) {
    // Names that cannot be stored are shown once the selection is done: the player chosen is
    // still the one shown, and the names are stored at the next write that goes through.
    std::exception_ptr unstored;
    try {
        WriteSlotNames();
    } catch (...) {
        unstored = std::current_exception();
    }
    // A record the previous player's game qualified for was kept with that player's saved
    // game; the new game must not enter it under this slot.
    if (Game) Game->NewRecord = false;
    PlayerLeaving();
    // The slot, its name and its year change together before the load: a load that fails
    // leaves this player chosen (and unsaved), never the name of another on this slot.
    CurrentPlayer = slot;
    CurrentPlayerName = PlayerSlots[slot].Name;
    CurrentPlayerYear = slot == 5 ? QStringLiteral("-") : PlayerSlots[slot].Year;
    if (slot <= GameRegistry::NamedSlotCount) {
        LoadCurrentPlayer();
    } else {
        // The guest's own list: the one stored under the guest's key, or the default list.
        SetOwnList(StoredOrDefaultList(slot));
        LoadPlayer(slot);
    }
    if (unstored) std::rethrow_exception(unstored);
}

void PlayerSession::LoadCurrentPlayer() {
    // A load that fails half-way leaves the player unsaved rather than saved over.
    PlayerLoaded = false;
    ReadDefaultSkin();
    SetOwnList(PlayerStored(CurrentPlayer) ? StoredOrDefaultList(CurrentPlayer) : DefaultOwnList());
    LoadPlayer(CurrentPlayer);
    m_storedChoices[CurrentPlayer] = StoredChoices(CurrentPlayer);
    PlayerLoaded = true;
}

PlayerSession::Choices PlayerSession::StoredChoices(int slot) const {
    using namespace GameRegistry;
    // A value that is missing or cannot be read counts as the one in use: it is written only
    // when the player changes that choice.
    Choices stored = CurrentChoices();
    Registry reg;
    if (!reg.OpenKey(PlayerKey(slot), false)) return stored;
    const auto keep = [](auto& field, const Registry& key, const auto& value) {
        try {
            if (Exists(key, value)) field = Read(key, value);
        } catch (const ERegistryException&) {
        }
    };
    keep(stored.Balls, reg, UserBalls());
    keep(stored.Skin, reg, UserSkin());
    keep(stored.BallsName, reg, UserBallsName());
    keep(stored.SkinName, reg, UserSkinName());
    return stored;
}

void PlayerSession::Report(const std::exception_ptr& error) const {
    if (ReportError) {
        ReportError(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qCWarning(lcPlayers) << e.what();
    } catch (...) {
        qCWarning(lcPlayers) << "unknown error";
    }
}

void PlayerSession::ReadDefaultSkin() {
    using namespace GameRegistry;
    DefaultSkin = 0;
    Registry reg;
    if (!reg.OpenKey(MainKey(), false)) return;
    // The game never writes it: one stored with the wrong type is passed over, as a ball set
    // or skin choice that cannot be read is, so the player can still be loaded.
    try {
        if (reg.ValueExists(SkinDefault().name)) DefaultSkin = Read(reg, SkinDefault());
    } catch (const ERegistryException& e) {
        qCWarning(lcPlayers) << "SkinDefault not read:" << e.what();
        // Told once: it is read again at every player's load.
        if (!m_skinDefaultTold) {
            m_skinDefaultTold = true;
            Report(std::current_exception());
        }
    }
    reg.CloseKey();
}

bool PlayerSession::PlayerStored(int slot) {
    return Registry().KeyExists(GameRegistry::PlayerKey(slot));
}

OwnList PlayerSession::StoredOrDefaultList(int slot) const {
    Registry reg;
    if (!reg.OpenKey(GameRegistry::PlayerKey(slot), false) || !GameRegistry::HasList(reg))
        return DefaultOwnList();
    // A row that cannot be read gets its default row, so the list never mixes two players;
    // the error is shown and the load goes on.
    std::exception_ptr error;
    const OwnList list = ReadOwnListRowByRow(reg, error);
    if (error) Report(error);
    return list;
}

void PlayerSession::SetOwnList(const OwnList& list) {
    Own = list;
    OwnListChanged();
}

void PlayerSession::RestoreStoredChoices(int slot) {
    using namespace GameRegistry;
    Registry reg;
    if (!reg.OpenKey(PlayerKey(slot), false)) return;
    if (reg.ValueExists(UserSkin().name)) {
        // Each guarded on its own: a ball set that fails still lets the skin come.
        try {
            RestoreBalls(StoredChoice(reg, UserBallsName(), UserBalls(), BallSetNames));
        } catch (const std::exception& e) {
            qCWarning(lcPlayers) << "Ball set of slot" << slot << "not applied:" << e.what();
        }
        try {
            RestoreSkin(StoredChoice(reg, UserSkinName(), UserSkin(), SkinNames));
        } catch (const std::exception& e) {
            qCWarning(lcPlayers) << "Skin of slot" << slot << "not applied:" << e.what();
        }
    } else {
        RestoreSkin(DefaultSkin);
    }
    reg.CloseKey();
}

void PlayerSession::ChooseSkin(int index) {
    SkinIndex = index;
    ChoicesChanged();
    SkinChanged();
}

void PlayerSession::ChooseBalls(int index) {
    BallsIndex = index;
    ChoicesChanged();
    BallSetChanged(BallSetFile(index));
}

void PlayerSession::RestoreSkin(int index) {
    if (index == SkinIndex) return;
    if (index < 0 || index >= SkinNames.size()) {
        qCWarning(lcPlayers) << "No item" << index << "in SkinList";
        return;
    }
    ChooseSkin(index);
}

void PlayerSession::RestoreBalls(int index) {
    if (index == BallsIndex) return;
    if (index < 0 || index >= BallSetNames.size()) {
        qCWarning(lcPlayers) << "No item" << index << "in BallsList";
        return;
    }
    ChooseBalls(index);
}

QString PlayerSession::BallSetFile(int index) const {
    const QString name = BallSetNames.value(index);
    return name == kBuiltInBallSet ? name : BallsFolder + name;
}

void PlayerSession::Zapisz_Wynik() {
    UpdateOwnList({});
}

void PlayerSession::ClearOwnList(int colourCount) {
    UpdateOwnList([colourCount](OwnList& list) {
        if (colourCount == 0)
            list = DefaultOwnList();
        else
            ClearColourCount(list, colourCount);
    });
    ScorePanelStale();
}

void PlayerSession::UpdateOwnList(const std::function<void(OwnList&)>& clear) {
    using namespace GameRegistry;
    if (Game) Game->NewRecord = false;
    Registry reg;
    // Opened to write, the key shows the list as stored now: another running copy of the game
    // may have recorded scores of this player since this one read it, and they stay.
    if (reg.OpenKey(PlayerKey(CurrentPlayer), true) && HasList(reg)) {
        std::exception_ptr unread;
        const OwnList stored = ReadOwnListRowByRow(reg, unread);
        // A row that cannot be read was told at the load; this copy's list stands in for it.
        if (!unread) Own = stored;
    }
    if (clear) clear(Own);
    const int row = EnterScore(Own, ScoreToSave, PlayedColourCount(), QDate::currentDate());
    // The list shown keeps the new rows even when storing them fails.
    OwnListChanged();

    WriteOwnList(reg, Own);
    // The list mixes the colour counts, so its first place may still fall short of the
    // record of this colour count.
    if (row == 0) KeepOnlineRecord(reg);
    reg.CloseKey();
    ScoreToSave = 0;
}

void PlayerSession::KeepOnlineRecord(Registry& playerKey) {
    const int colourCount = PlayedColourCount();
    const GameRegistry::TextValue value = GameRegistry::WWWScore(colourCount);
    qint32 best = 0;
    try {
        best = StoredBest(GameRegistry::Read(playerKey, value));
    } catch (const ERegistryException&) {
        // A record stored with the wrong type cannot be read: it counts as none and is replaced.
    }
    if (best > ScoreToSave) return;

    OnlineRecordFields fields;
    fields.Score = ScoreToSave;
    fields.Level = Game ? Game->PlayedLevel : 0;
    fields.Version = kVersion;
    fields.CountryName = CountryText();
    fields.CountryCode = CountryCode(CountryRow);
    fields.PlayerName = CurrentPlayerName;
    fields.PlayerYear = CurrentPlayerYear;
    fields.Photo = UserImagetoStr();
    GameRegistry::Write(playerKey, value, OnlineRecord(fields));
}

PlayerSession::Choices PlayerSession::CurrentChoices() const {
    return {BallsIndex, SkinIndex, BallSetNames.value(BallsIndex), SkinNames.value(SkinIndex)};
}

void PlayerSession::StorePlayer(std::optional<qint32> score) {
    using namespace GameRegistry;
    if (CurrentPlayer < 1 || CurrentPlayer > NamedSlotCount || !PlayerLoaded) return;
    // Opened to write, the keys show what is stored now. A value is written when this copy
    // changed it, or when none is stored: another running copy's choices stand.
    Registry reg;
    reg.OpenKey(MainKey(), true);
    if (m_storedLastUser != CurrentPlayer || !Exists(reg, LastUser())) {
        Write(reg, LastUser(), CurrentPlayer);
        m_storedLastUser = CurrentPlayer;
    }
    reg.CloseKey();

    reg.OpenKey(PlayerKey(CurrentPlayer), true);
    const Choices now = CurrentChoices();
    const std::optional<Choices>& was = m_storedChoices[CurrentPlayer];
    // Without "UserSkin" the next load applies neither choice: the four are then written as a set.
    const bool set = Exists(reg, UserSkin());
    const auto changed = [&](auto member, const auto& value) {
        return !set || !was || now.*member != (*was).*member || !Exists(reg, value);
    };
    if (changed(&Choices::Balls, UserBalls())) Write(reg, UserBalls(), now.Balls);
    if (changed(&Choices::Skin, UserSkin())) Write(reg, UserSkin(), now.Skin);
    if (changed(&Choices::BallsName, UserBallsName())) Write(reg, UserBallsName(), now.BallsName);
    if (changed(&Choices::SkinName, UserSkinName())) Write(reg, UserSkinName(), now.SkinName);
    m_storedChoices[CurrentPlayer] = now;
    if (score) Write(reg, GameRegistry::Punkty(), *score);
    reg.CloseKey();
}

int PlayerSession::ReadSettings(std::vector<std::exception_ptr>& errors) {
    using namespace GameRegistry;
    Registry reg;
    const bool opened = reg.OpenKey(MainKey(), false);
    // Each value on its own: one stored with the wrong type keeps its default, and only that one.
    const auto guarded = [&errors](const auto& read) {
        try {
            read();
        } catch (const ERegistryException&) {
            errors.push_back(std::current_exception());
        }
    };
    const bool toggleStored = opened && Exists(reg, GameRegistry::GrafikError());
    bool down = false;
    if (toggleStored) guarded([&] { down = Read(reg, GameRegistry::GrafikError()); });
    RestoreGrafikError(down);
    // The country comes back only beside a stored toggle: both are written together, so without
    // it the country would be a leftover. An unknown name keeps the default country.
    if (toggleStored)
        guarded([&] {
            const int row = CountryRowByName(Read(reg, ECountry()));
            if (row >= 0) CountryRow = row;
        });
    m_storedCountry = CountryText();
    // A stored slot outside 1 to 4 counts as none.
    int last = 1;
    if (opened && reg.ValueExists(LastUser().name))
        guarded([&] {
            const qint32 stored = Read(reg, LastUser());
            if (stored >= 1 && stored <= NamedSlotCount) last = stored;
        });
    m_storedLastUser = last;
    reg.CloseKey();
    return last;
}

void PlayerSession::RestoreGrafikError(bool down) {
    GrafikError = down;
    m_storedGrafikError = down;
    TogglesChanged();
}

void PlayerSession::StoreSettings() {
    using namespace GameRegistry;
    Registry reg;
    reg.OpenKey(MainKey(), true);
    // Only what this copy read is written back, and only when it changed here or is not stored
    // at all: values it never read or could not read, and another running copy's, stand.
    if (SlotsRead) WriteChangedSlots(reg);
    // The stored country counts only beside a stored toggle: a country written gets one too.
    const bool toggleStored = Exists(reg, GameRegistry::GrafikError());
    if (m_storedGrafikError && (GrafikError != *m_storedGrafikError || !toggleStored)) {
        Write(reg, GameRegistry::GrafikError(), GrafikError);
        m_storedGrafikError = GrafikError;
    }
    if (m_storedCountry && (CountryText() != *m_storedCountry || !toggleStored)) {
        Write(reg, ECountry(), CountryText());
        m_storedCountry = CountryText();
    }
    reg.CloseKey();
}

int PlayerSession::PlayedColourCount() const {
    return Game ? ColourCountOfLevel(Game->PlayedLevel) : ColourCountOfLevel(0);
}

QString PlayerSession::PhotoPath(int slot) const {
    return DataFolder + QStringLiteral("Users/%1.jpg").arg(slot);
}

QString PlayerSession::UserImagetoStr() const {
    return PhotoText(Photo);
}

QString PlayerSession::CountryText() const {
    return CountryRow >= 0 ? CountryName(CountryRow) : QString();
}
