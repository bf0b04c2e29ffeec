#include "UnitUser.h"

#include "Forms.h"
#include "Unit1.h"

TFormUser* FormUser = nullptr;
int CurrentPlayer = 0;

TFormUser::TFormUser() : TForm(QStringLiteral("FormUser"))
{
    resize(1024, 768);
}

void TFormUser::FormCreate()
{
    // Selecting the last player loads that player's game; with no stored games yet that
    // is a new board.
    Form1->Restart();
}

void TFormUser::Zapisz_Wynik() {}
