#pragma once

#include "game/SkinApply.h"
#include "platform/gui/widgets/Form.h"

#include <QString>
#include <array>

class TComboBoxEx;
class TEdit;
class Picture;
class TImage;
class TQVPngButton;

/// The player window: the player slots and the choice of player. The slots, the chosen
/// player and the country live in the session; this window shows them.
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
    void ShowLevel(int level);

    /// `Zapisz_Wynik`: the session records the score waiting to be saved.
    void Zapisz_Wynik();

    // Handlers.
    void FormShow();
    /// Cuts the window to its picture's opaque pixels.
    void CutShape();
    /// Reads the stored names and years of slots 1 to 4 and captions their buttons.
    void GetUserName();
    /// Captions the slot buttons with the session's names (those read or typed).
    void ShowSlotNames();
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateDesign();
    void Wire();
    /// Hangs the window's handlers on the session's events.
    void WireSession();
    /// Fills the country box with its flags and selects the country of the system language.
    void BuildCountries();
    /// Shows the slot's photo file, or writes the default photo there and shows that.
    void ShowSlotPhoto(int slot);
    /// Shows the photo and hands it to the session, which the online record takes it from.
    void ShowPhoto(const Picture& photo);

    /// The name boxes are being set from the session: not the player's typing.
    bool m_showingPlayer = false;
    SkinBackground m_background;
};
