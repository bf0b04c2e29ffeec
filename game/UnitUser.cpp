#include "UnitUser.h"

#include "Forms.h"
#include "QVPngButton.h"
#include "Unit1.h"

TFormUser* FormUser = nullptr;
int CurrentPlayer = 0;

TFormUser::TFormUser() : TForm(QStringLiteral("FormUser"))
{
    resize(1024, 768);
    TQVPngButton** buttons[] = {&BtnULevel1, &BtnULevel2, &BtnULevel3};
    for (int i = 0; i < 3; ++i) {
        auto* b = new TQVPngButton(this);
        b->setObjectName(QStringLiteral("BtnULevel%1").arg(i + 1));
        b->setButtonStyle(TQVPngButton::btSpeed);
        *buttons[i] = b;
    }
    BtnULevel2->setDown(true);
}

void TFormUser::ShowLevel(int level)
{
    BtnULevel1->setDown(level == 0);
    BtnULevel2->setDown(level == 1);
    BtnULevel3->setDown(level == 2);
}

void TFormUser::FormCreate()
{
    // Selecting the last player loads that player's game; with no stored games yet that
    // is a new board.
    Form1->Restart();
}

void TFormUser::Zapisz_Wynik() {}

void TFormUser::ZapiszUsera() {} // the player's store comes with the loading and saving of players
