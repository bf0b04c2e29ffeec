#pragma once

#include "game/playerwindow/CountryFlags.h"
#include "platform/gui/widgets/Form.h"

#include <QList>
#include <QString>
#include <array>

class TComboBoxEx;
class TEdit;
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

    // Controls of the design.
    TImage* ImageUBgn = nullptr;
    std::array<TQVPngButton*, 6> BtnUser{}; ///< BtnUser1..BtnUser5 (index 0 unused)
    TImage* UserPhoto = nullptr;
    /// Holds the default photo that a slot without a readable one gets.
    TImage* ImagePhoto = nullptr;
    TEdit* EUserName = nullptr;
    TEdit* EUserYear = nullptr;
    /// The country of this computer's players: one item per row of the country table.
    TComboBoxEx* ECountry = nullptr;
    /// The level buttons, latching; the pressed one shows the level.
    TQVPngButton* BtnULevel1 = nullptr;
    TQVPngButton* BtnULevel2 = nullptr;
    TQVPngButton* BtnULevel3 = nullptr;
    TQVPngButton* BtnUPlay = nullptr;
    TQVPngButton* BtnUSetting = nullptr;
    TQVPngButton* BtnUClose = nullptr;
    /// The flags of the country rows, in table order.
    FlagList ImageFlag;

    void ShowLevel(int level);

    /// Slots 1..5 (index 0 unused).
    std::array<TUser, 6> PlayerSlots;
    /// The slots' names and years were read from the registry; until then closing the
    /// game writes none of them, so stored players are never blanked.
    bool SlotsRead = false;
    /// The stored country was read, or found not to apply; until then closing does not write it.
    bool CountryRead = false;
    /// The selected player was loaded whole. Until then nothing of a player is saved, so a
    /// failed start-up or selection never writes over a stored player or saved game.
    bool PlayerLoaded = false;
    /// The score of the finished game that is being recorded; 0 when none waits.
    qint32 ScoreToSave = 0;
    /// `Zapisz_Wynik`: enters ScoreToSave into the current player's list, stores the whole list
    /// and, on a first place, the online record of the current colour count.
    void Zapisz_Wynik();
    /// `UserImagetoStr`: the photo as the online record carries it.
    QString UserImagetoStr() const;

    // Handlers.
    void FormShow();
    /// Reads the stored names and years of slots 1 to 4 and captions their buttons.
    void GetUserName();
    /// Selects the slot of the sender's tag: stores the slot names, loads the player and shows it.
    void BtnUserChange(QObject* sender);
    void EUserNameChange(QObject* sender);
    void EUserYearChange(QObject* sender);
    void BtnLevelClick(QObject* sender);
    void BtnUPlayClick(QObject* sender);
    void BtnUCloseClick(QObject* sender);
    void BtnUSettingClick(QObject* sender);
    void ImageUBgnMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                            int y);
    void ImageUBgnMouseMove(QObject* sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                            int y);
    void UserImageChangeClick(QObject* sender);
    /// Whether the players' folder (photos and saved games) is there. When it is not, the
    /// player is told once per run, and photos and saved games are not kept.
    bool UsersFolderReady();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateDesign();
    void Wire();
    /// Fills the country box with its flags and selects the country of the system language.
    void BuildCountries();
    /// Loads the named player `CurrentPlayer`, marking it loaded only once the load is whole.
    void LoadCurrentPlayer();
    /// Shows the slot's photo file, or writes the default photo there and shows that.
    void ShowSlotPhoto(int slot);
    /// Stores the online record of the current colour count unless a higher one is stored.
    void KeepOnlineRecord(Registry& playerKey);

    /// A photo that could not be written was told once; later ones only go to the log.
    bool m_photoFailureTold = false;
    /// The missing players' folder was told once.
    bool m_usersFolderTold = false;
};

/// The photo file of a slot in the data folder.
QString UserPhotoPath(int slot);
