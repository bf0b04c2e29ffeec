#include "game/playerwindow/UnitUser.h"

#include "game/core/Countries.h"
#include "game/Forms.h"
#include "game/core/GameRegistry.h"
#include "game/core/OnlineRecord.h"
#include "game/OwnListGrid.h"
#include "platform/core/Registry.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/StringGrid.h"

#include "platform/gui/Dialogs.h"
#include "platform/core/FileError.h"
#include "game/PlayersLog.h"
#include "controls/QVPngButton.h"
#include "game/mainwindow/Unit1.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/gui/widgets/Edit.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

TFormUser* FormUser = nullptr;
int CurrentPlayer = 0;
QString CurrentPlayerName;
QString CurrentPlayerYear;

void TFormUser::ShowLevel(int level) {
    BtnULevel1->setDown(level == 0);
    BtnULevel2->setDown(level == 1);
    BtnULevel3->setDown(level == 2);
}

void TFormUser::BuildCountries() {
    for (int row = 0; row < CountryCount; ++row)
        ECountry->addItem(FlagIcon(row), CountryName(row));
    ECountry->setItemIndex(DefaultCountryRow());
}

void TFormUser::FormCreate() {
    BuildCountries();
    for (int s = 1; s <= GameRegistry::NamedSlotCount; ++s)
        PlayerSlots[s] = {QStringLiteral("Player%1").arg(s), QStringLiteral("1980")};
    PlayerSlots[5] = {QStringLiteral("Gość"), QStringLiteral("---")};
    // The toggle and the country come back only when the toggle is stored: both are written
    // together at shut-down, so without it the country would be a leftover.
    Registry reg;
    const bool opened = reg.OpenKey(GameRegistry::MainKey(), false);
    if (opened && GameRegistry::Exists(reg, GameRegistry::GrafikError())) {
        FrmSet->RestoreGrafikError(GameRegistry::Read(reg, GameRegistry::GrafikError()));
        // An unknown name keeps the default country.
        const int row = CountryRowByName(GameRegistry::Read(reg, GameRegistry::ECountry()));
        if (row >= 0) ECountry->setItemIndex(row);
    } else {
        FrmSet->RestoreGrafikError(false);
    }
    CountryRead = true;
    GetUserName();

    int last = 1;
    if (opened && reg.ValueExists(GameRegistry::LastUser().name)) {
        const qint32 stored = GameRegistry::Read(reg, GameRegistry::LastUser());
        if (stored >= 1 && stored <= GameRegistry::NamedSlotCount) last = stored;
    }
    reg.CloseKey();
    BtnUserChange(BtnUser[last]);
}

void TFormUser::GetUserName() {
    using namespace GameRegistry;
    Registry reg;
    if (reg.OpenKey(MainKey(), false) && HasSlotNames(reg)) {
        for (int n = 1; n <= NamedSlotCount; ++n) {
            // A slot that cannot be read keeps what it had; the others still come.
            try {
                PlayerSlots[n].Name = Read(reg, UserName(n));
                PlayerSlots[n].Year = Read(reg, UserYear(n));
                BtnUser[n]->setCaption(PlayerSlots[n].Name);
            } catch (const ERegistryException& e) {
                qCWarning(lcPlayers) << "Slot" << n << "not read:" << e.what();
            }
        }
    }
    reg.CloseKey();
    SlotsRead = true;
}

void TFormUser::BtnUserChange(QObject* sender) {
    using namespace GameRegistry;
    const int slot = qobject_cast<TQVPngButton*>(sender)->Tag();
    {
        Registry reg;
        reg.OpenKey(MainKey(), true);
        for (int n = 1; n <= NamedSlotCount; ++n) {
            Write(reg, UserName(n), PlayerSlots[n].Name);
            Write(reg, UserYear(n), PlayerSlots[n].Year);
        }
        reg.CloseKey();
    }
    // A record the previous player's game qualified for was kept with that player's saved
    // game; the new game below must not enter it under this slot.
    Form1->State().NewRecord = false;
    CurrentPlayer = slot;
    if (slot <= NamedSlotCount) {
        LoadCurrentPlayer();
    } else {
        Form1->ShowGuestList();
        Form1->Restart();
    }
    for (int n = 1; n <= SlotCount; ++n)
        BtnUser[n]->setDown(BtnUser[n]->Tag() == slot);
    Form1->Kursor_Na_Wynik();
    CurrentPlayerName = PlayerSlots[slot].Name;
    CurrentPlayerYear = slot == 5 ? QStringLiteral("-") : PlayerSlots[slot].Year;

    ShowSlotPhoto(slot);

    EUserName->setText(CurrentPlayerName);
    EUserYear->setText(CurrentPlayerYear);
    Form1->BtnListOne->setCaption(CurrentPlayerName);
}

QString UserPhotoPath(int slot) {
    return DataFolder + QStringLiteral("Users/%1.jpg").arg(slot);
}

void TFormUser::ShowSlotPhoto(int slot) {
    const QString path = UserPhotoPath(slot);
    Picture photo;
    if (photo.loadFromFile(path)) {
        UserPhoto->picture().assign(photo);
        return;
    }
    UserPhoto->picture().assign(ImagePhoto->picture());
    if (!UsersFolderReady()) return;
    if (ImagePhoto->picture().saveToFile(path)) return;
    // The selection goes on with the default photo shown; the player hears of it once.
    qCWarning(lcPlayers) << "Cannot write the photo" << path;
    if (m_photoFailureTold) return;
    m_photoFailureTold = true;
    Dialogs::ShowMessage(
        QStringLiteral("Nie można zapisać pliku \"%1\".").arg(QDir::toNativeSeparators(path)));
}

void TFormUser::LoadCurrentPlayer() {
    // A load that fails half-way leaves the player unsaved rather than saved over.
    PlayerLoaded = false;
    Form1->WczytajUsera(CurrentPlayer);
    PlayerLoaded = true;
}

bool TFormUser::UsersFolderReady() {
    const QString folder = DataFolder + QStringLiteral("Users");
    if (QFileInfo(folder).isDir()) return true;
    qCWarning(lcPlayers) << "The players' folder is missing:" << folder;
    if (!m_usersFolderTold) {
        m_usersFolderTold = true;
        Dialogs::ShowMessage(QStringLiteral("Brak folderu \"%1\".\nZdjęcia graczy i zapisane gry nie będą "
                                            "przechowywane.")
                                 .arg(QDir::toNativeSeparators(folder)));
    }
    return false;
}

void TFormUser::EUserNameChange(QObject*) {
    BtnUser[CurrentPlayer]->setCaption(EUserName->text());
    PlayerSlots[CurrentPlayer].Name = EUserName->text();
    CurrentPlayerName = EUserName->text();
}

void TFormUser::EUserYearChange(QObject*) {
    PlayerSlots[CurrentPlayer].Year = EUserYear->text();
}

void TFormUser::BtnLevelClick(QObject* sender) {
    switch (qobject_cast<TQVPngButton*>(sender)->Tag()) {
    case 1:
        Form1->BtnLevel1Click(nullptr);
        break;
    case 2:
        Form1->BtnLevel2Click(nullptr);
        break;
    case 3:
        Form1->BtnLevel3Click(nullptr);
        break;
    default:
        break;
    }
    Form1->Restart();
    Form1->ZapiszUsera();
}

void TFormUser::BtnUPlayClick(QObject*) {
    Form1->BtnListOne->setCaption(CurrentPlayerName);
    Form1->BtnListClick(Form1->BtnListOne);
    if (CurrentPlayer <= GameRegistry::NamedSlotCount) LoadCurrentPlayer();
    close();
    Form1->PokazListe();
}

void TFormUser::BtnUCloseClick(QObject* sender) {
    BtnUPlayClick(sender);
}

void TFormUser::BtnUSettingClick(QObject*) {
    FrmSet->show();
    FrmSet->move(Form1->pos());
    FrmSet->raise();
    FrmSet->activateWindow();
    close();
}

void TFormUser::UserImageChangeClick(QObject*) {
    if (CurrentPlayer == 5) return;
    const QString file = Dialogs::openPicture(
        this, QStringLiteral("JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg"));
    if (file.isEmpty()) return;
    Picture chosen;
    if (!chosen.loadFromFile(file))
        throw EFileError(QStringLiteral("%1: nie jest obrazem").arg(QFileInfo(file).fileName()));
    UserPhoto->picture().assign(chosen);
    // The file is named ".jpg": a JPEG is kept whole, anything else becomes one, so the next
    // selection can read it back.
    const QString path = UserPhotoPath(CurrentPlayer);
    Picture stored;
    stored.assign(chosen);
    if (chosen.format() != Picture::Format::Jpeg) stored.setJpeg(chosen.image());
    const bool written = stored.saveToFile(path);
    if (!written) throw EFileError(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(path));
}

void TFormUser::Zapisz_Wynik() {
    Form1->State().NewRecord = false;
    OwnList list = OwnListFromGrid(*Form1->Lista);
    const int row = EnterScore(list, ScoreToSave, Form1->State().ColourCount, QDate::currentDate());
    // The grid keeps the new list even when storing it fails.
    ShowOwnList(*Form1->Lista, list);

    Registry reg;
    reg.OpenKey(GameRegistry::PlayerKey(CurrentPlayer), true);
    WriteOwnList(reg, list);
    // The list mixes the colour counts, so its first place may still fall short of the
    // record of this colour count.
    if (row == 0) KeepOnlineRecord(reg);
    reg.CloseKey();
    ScoreToSave = 0;
}

void TFormUser::KeepOnlineRecord(Registry& playerKey) {
    const GameState& state = Form1->State();
    const GameRegistry::TextValue value = GameRegistry::WWWScore(state.ColourCount);
    qint32 best = 0;
    try {
        best = StoredBest(GameRegistry::Read(playerKey, value));
    } catch (const ERegistryException&) {
        // A record stored with the wrong type cannot be read: it counts as none and is replaced.
    }
    if (best > ScoreToSave) return;

    const int country = ECountry->ItemIndex();
    OnlineRecordFields fields;
    fields.Score = ScoreToSave;
    fields.Level = state.GameLevel;
    fields.Version = kVersion;
    fields.CountryName = country >= 0 ? ECountry->Text() : QString();
    fields.CountryCode = CountryCode(country);
    fields.PlayerName = CurrentPlayerName;
    fields.PlayerYear = CurrentPlayerYear;
    fields.Photo = UserImagetoStr();
    GameRegistry::Write(playerKey, value, OnlineRecord(fields));
}

QString TFormUser::UserImagetoStr() const {
    return PhotoText(UserPhoto->picture().image());
}
