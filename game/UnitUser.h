#pragma once

#include "widgets/Form.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <array>

class TComboBoxEx;
class TImage;
class Registry;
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
    /// The player's photo; not placed yet, so it stays hidden.
    TImage* UserPhoto = nullptr;
    /// The score of the finished game that is being recorded; 0 when none waits.
    qint32 ScoreToSave = 0;
    /// `Zapisz_Wynik`: enters ScoreToSave into the current player's list, stores the whole list
    /// and, on a first place, the online record of the current colour count.
    void Zapisz_Wynik();
    /// `UserImagetoStr`: the photo as the online record carries it.
    QString UserImagetoStr() const;
    /// `ZapiszUsera`: stores the current player and the saved game.
    void ZapiszUsera();

private:
    /// Fills the country box with its flags and selects the country of the system language.
    void BuildCountries();
    /// Shows the current player's stored list in the score grid, or the default list.
    void ShowStoredList();
    /// Stores the online record of the current colour count unless a higher one is stored.
    void KeepOnlineRecord(Registry& playerKey);
};
