#pragma once

#include "widgets/Form.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <array>

class TComboBoxEx;
class TQVPngButton;

/// One player slot.
struct TUser {
    QString Name;
    QString Year;
};

/// Player slot being played, 1..5 (5 is the guest).
extern int CurrentPlayer;
/// The name and birth year of the player being played, as the player window shows them.
extern QString CurrentPlayerName;
extern QString CurrentPlayerYear;

/// The player window: the player slots and the choice of player.
class TFormUser : public TForm {
    Q_OBJECT
public:
    TFormUser();
    void FormCreate() override;

    /// The level buttons, latching; the pressed one shows the level.
    TQVPngButton* BtnULevel1 = nullptr;
    TQVPngButton* BtnULevel2 = nullptr;
    TQVPngButton* BtnULevel3 = nullptr;
    void ShowLevel(int level);

    /// Slots 1..5 (index 0 unused).
    std::array<TUser, 6> Users;
    /// The slots' names and years were read from the registry; until then closing the
    /// game writes none of them, so stored players are never blanked.
    bool SlotsRead = false;
    /// The country of this computer's players: one item per row of the country table.
    TComboBoxEx* ECountry = nullptr;
    /// The flags of the country rows, in table order.
    QList<QPixmap> ImageFlag;
    /// The score of the finished game that is being recorded.
    qint32 ScoreToSave = 0;
    /// `Zapisz_Wynik`: enters ScoreToSave into the current player's list.
    void Zapisz_Wynik();
    /// `ZapiszUsera`: stores the current player and the saved game.
    void ZapiszUsera();

private:
    /// Fills the country box with its flags and selects the country of the system language.
    void BuildCountries();
};
