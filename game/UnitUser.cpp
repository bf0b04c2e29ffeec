#include "UnitUser.h"

#include "Countries.h"
#include "Forms.h"
#include "GameRegistry.h"
#include "OnlineRecord.h"
#include "OwnListGrid.h"
#include "Registry.h"
#include "widgets/ComboBoxEx.h"
#include "widgets/Image.h"
#include "widgets/StringGrid.h"

#include "QVPngButton.h"
#include "Unit1.h"
#include "UnitSettings.h"
#include <QPainter>

TFormUser* FormUser = nullptr;
int CurrentPlayer = 0;
QString CurrentPlayerName;
QString CurrentPlayerYear;

TFormUser::TFormUser() : TForm(QStringLiteral("FormUser")) {
    resize(1024, 768);
    TQVPngButton** buttons[] = {&BtnULevel1, &BtnULevel2, &BtnULevel3};
    for (int i = 0; i < 3; ++i) {
        auto* b = new TQVPngButton(this);
        b->setObjectName(QStringLiteral("BtnULevel%1").arg(i + 1));
        b->setButtonStyle(TQVPngButton::btSpeed);
        *buttons[i] = b;
    }
    BtnULevel2->setDown(true);
    ECountry = new TComboBoxEx(this, QStringLiteral("ECountry"));
    ECountry->setIconSize(QSize(18, 12));
    UserPhoto = new TImage(this, QStringLiteral("UserPhoto"));
    UserPhoto->setStretch(true);
    UserPhoto->hide();
}

void TFormUser::ShowLevel(int level) {
    BtnULevel1->setDown(level == 0);
    BtnULevel2->setDown(level == 1);
    BtnULevel3->setDown(level == 2);
}

void TFormUser::BuildCountries() {
    for (int row = 0; row < CountryCount; ++row) {
        // Each flag on a fresh white field, so Nepal's see-through corners show white.
        QPixmap flag(18, 12);
        flag.fill(Qt::white);
        QPainter(&flag).drawImage(0, 0, CountryFlagImage(row));
        ImageFlag.append(flag);
        ECountry->addItem(QIcon(flag), CountryName(row));
    }
    ECountry->setItemIndex(DefaultCountryRow());
}

void TFormUser::FormCreate() {
    BuildCountries();
    for (int s = 1; s <= 4; ++s)
        Users[s] = {QStringLiteral("Player%1").arg(s), QStringLiteral("1980")};
    Users[5] = {QStringLiteral("Gość"), QStringLiteral("---")};
    // The toggle and the country come back only when the toggle is stored: both are written
    // together at shut-down, so without it the country would be a leftover.
    Registry reg;
    const bool stored =
        reg.OpenKey(GameRegistry::MainKey(), false) && GameRegistry::Exists(reg, GameRegistry::GrafikError());
    if (stored) {
        FrmSet->RestoreGrafikError(GameRegistry::Read(reg, GameRegistry::GrafikError()));
        // An unknown name keeps the default country.
        const int row = CountryRowByName(GameRegistry::Read(reg, GameRegistry::ECountry()));
        if (row >= 0) ECountry->setItemIndex(row);
    } else {
        FrmSet->RestoreGrafikError(false);
    }
    reg.CloseKey();

    ShowStoredList();
    // Selecting the last player loads that player's game; with no stored games yet that
    // is a new board.
    Form1->Restart();
}

void TFormUser::ShowStoredList() {
    OwnList list = DefaultOwnList();
    Registry reg;
    if (reg.OpenKey(GameRegistry::PlayerKey(CurrentPlayer), false) && GameRegistry::HasList(reg)) {
        // A damaged list shows as the default one rather than stopping the start.
        try {
            list = ReadOwnList(reg);
        } catch (const ERegistryException&) {
        }
    }
    ShowOwnList(*Form1->Lista, list);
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

void TFormUser::ZapiszUsera() {} // the player's store comes with the loading and saving of players
