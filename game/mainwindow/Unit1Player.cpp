// Loading a named player into the running game and saving the current one: the own list,
// the game in progress, the ball set and the skin.

#include "game/mainwindow/Unit1.h"

#include "platform/gui/ErrorHandler.h"
#include "game/Forms.h"
#include "game/core/GameRegistry.h"
#include "game/OwnListGrid.h"
#include "game/PlayersLog.h"
#include "platform/core/Registry.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/widgets/AnimatedImage.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "platform/gui/widgets/JvImageComboBox.h"
#include "platform/gui/widgets/StringGrid.h"

namespace {

/// Selects `index` in a list of the settings window and applies it, unless it is selected
/// already; an index the list does not have changes nothing.
void SelectAndApply(TJvCustomComboBox* list, int index, void (TFrmSet::*change)(QObject*)) {
    if (!list || list->ItemIndex() == index) return;
    if (index < 0 || index >= list->count()) {
        qCWarning(lcPlayers) << "No item" << index << "in" << list->objectName();
        return;
    }
    list->setItemIndex(index);
    (FrmSet->*change)(nullptr);
}

/// The stored list of a player key, or the default list when it holds none. A row that
/// cannot be read gets its default row, so the list never mixes two players; the error is
/// shown and the load goes on.
OwnList StoredOrDefaultList(const Registry& playerKey) {
    if (!GameRegistry::HasList(playerKey)) return DefaultOwnList();
    std::exception_ptr error;
    const OwnList list = ReadOwnListRowByRow(playerKey, error);
    if (error) ErrorHandler::show(error);
    return list;
}

} // namespace

void TForm1::WczytajUsera(int slot) {
    using namespace GameRegistry;
    DefaultSkin = 0;
    {
        Registry reg;
        reg.OpenKey(MainKey(), true);
        if (reg.ValueExists(SkinDefault().name)) DefaultSkin = Read(reg, SkinDefault());
        reg.CloseKey();
    }
    if (!Registry().KeyExists(PlayerKey(slot))) {
        LoadNewPlayer();
        return;
    }

    {
        Registry reg;
        reg.OpenKey(PlayerKey(slot), false);
        ShowOwnList(*Lista, StoredOrDefaultList(reg));
        reg.CloseKey();
    }
    BtnLoadClick(nullptr);
    State().NewRecord = false;

    Registry reg;
    if (reg.OpenKey(PlayerKey(slot), false)) {
        if (reg.ValueExists(UserSkin().name)) {
            // Each guarded on its own: a ball set that fails still lets the skin come.
            try {
                SelectAndApply(FrmSet->BallsList, Read(reg, UserBalls()), &TFrmSet::BallsListChange);
            } catch (const std::exception& e) {
                qCWarning(lcPlayers) << "Ball set of slot" << slot << "not applied:" << e.what();
            }
            try {
                SelectAndApply(FrmSet->SkinList, Read(reg, UserSkin()), &TFrmSet::SkinListChange);
            } catch (const std::exception& e) {
                qCWarning(lcPlayers) << "Skin of slot" << slot << "not applied:" << e.what();
            }
        } else {
            SelectAndApply(FrmSet->SkinList, DefaultSkin, &TFrmSet::SkinListChange);
        }
        reg.CloseKey();
    }
    Kursor_Na_Wynik();
}

void TForm1::LoadNewPlayer() {
    SelectAndApply(FrmSet->SkinList, DefaultSkin, &TFrmSet::SkinListChange);
    Lista->setRow(9);
    ShowOwnList(*Lista, DefaultOwnList());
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
    FormUser->Zapisz_Wynik();
    Restart();
}

void TForm1::ShowGuestList() {
    Registry reg;
    const bool opened = reg.OpenKey(GameRegistry::PlayerKey(5), false);
    ShowOwnList(*Lista, opened ? StoredOrDefaultList(reg) : DefaultOwnList());
    reg.CloseKey();
}

void TForm1::ZapiszUsera() {
    using namespace GameRegistry;
    if (CurrentPlayer == 5 || !FormUser || !FormUser->PlayerLoaded) return;
    Registry reg;
    reg.OpenKey(MainKey(), true);
    Write(reg, LastUser(), CurrentPlayer);
    reg.CloseKey();

    reg.OpenKey(PlayerKey(CurrentPlayer), true);
    Write(reg, UserBalls(), FrmSet->BallsList ? FrmSet->BallsList->ItemIndex() : -1);
    Write(reg, UserSkin(), FrmSet->SkinList ? FrmSet->SkinList->ItemIndex() : -1);
    if (isEnabled()) Write(reg, GameRegistry::Punkty(), State().Score);
    reg.CloseKey();
    // Without the players' folder the game goes on unsaved; the player was told so once.
    if (FormUser && !FormUser->UsersFolderReady()) return;
    BtnSaveClick(nullptr);
}
