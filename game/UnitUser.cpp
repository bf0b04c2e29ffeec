#include "UnitUser.h"

#include "Countries.h"
#include "Forms.h"
#include "GameRegistry.h"
#include "Registry.h"
#include "widgets/ComboBoxEx.h"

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

    // Selecting the last player loads that player's game; with no stored games yet that
    // is a new board.
    Form1->Restart();
}

void TFormUser::Zapisz_Wynik() {}

void TFormUser::ZapiszUsera() {} // the player's store comes with the loading and saving of players
