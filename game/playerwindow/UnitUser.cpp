#include "game/playerwindow/UnitUser.h"

#include "controls/QVPngButton.h"
#include "game/FileNotice.h"
#include "game/CountryFlags.h"
#include "game/GameWindows.h"
#include "game/core/Countries.h"
#include "game/core/GameRegistry.h"
#include "game/core/PlayerSession.h"
#include "game/core/PlayersLog.h"
#include "game/designs/NameCaption.h"
#include "platform/core/FileError.h"
#include "platform/core/WholeFile.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>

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
    PlayerSession& session = Session();
    WireSession();
    BuildCountries();
    session.SetDefaultSlots();
    // The names come first and on their own: a wrong-typed setting below must not leave them
    // unread, or a later selection could not store them.
    GetUserName();
    // A setting stored with the wrong type keeps its default and is told; the stored player is
    // then selected as on any start.
    std::vector<std::exception_ptr> unread;
    const int last = session.ReadSettings(unread);
    ECountry->setItemIndex(session.CountryRow);
    for (const std::exception_ptr& error : unread)
        session.Report(error);
    BtnUserChange(BtnUser[last]);
}

void TFormUser::GetUserName() {
    Session().ReadSlotNames();
    ShowSlotNames();
}

void TFormUser::ShowSlotNames() {
    const PlayerSession& session = Session();
    for (int n = 1; n <= GameRegistry::NamedSlotCount; ++n) {
        if (session.PlayerSlots[n].Known) NameCaption::show(*BtnUser[n], session.PlayerSlots[n].Name);
    }
}

void TFormUser::BtnUserChange(QObject* sender) {
    const int slot = qobject_cast<TQVPngButton*>(sender)->Tag();
    PlayerSession& session = Session();
    // A load that fails is shown once the player is: the buttons, the name boxes and the
    // chosen slot always agree.
    std::exception_ptr failure;
    try {
        session.SelectPlayer(slot);
    } catch (...) {
        failure = std::current_exception();
    }
    for (int n = 1; n <= GameRegistry::SlotCount; ++n)
        BtnUser[n]->setDown(BtnUser[n]->Tag() == slot);
    session.PlayerShown();

    ShowSlotPhoto(slot);

    // The typing limits are for typing: a longer stored name or year is shown as far as the
    // box goes and kept whole until the player edits it.
    m_showingPlayer = true;
    const auto shown = qScopeGuard([this] { m_showingPlayer = false; });
    EUserName->setText(session.CurrentPlayerName);
    EUserYear->setText(session.CurrentPlayerYear);
    if (failure) std::rethrow_exception(failure);
}

namespace {
/// A photo too large to decode whole is shown at most this many pixels a side.
constexpr int kShownPhotoSize = 512;
} // namespace

void TFormUser::ShowPhoto(const Picture& photo) {
    UserPhoto->picture().assign(photo);
    Session().Photo = UserPhoto->picture().image();
}

void TFormUser::ShowSlotPhoto(int slot) {
    PlayerSession& session = Session();
    const QString path = session.PhotoPath(slot);
    Picture photo;
    if (photo.loadFromFile(path) && photo.decodes()) {
        ShowPhoto(photo);
        return;
    }
    if (QFileInfo(path).isFile()) {
        // Too large to decode whole: a readable JPEG is shown scaled down and kept as it is.
        QImageReader reader(path, "JPEG");
        const QSize size = reader.size();
        if (size.isValid()) {
            reader.setScaledSize(size.scaled(kShownPhotoSize, kShownPhotoSize, Qt::KeepAspectRatio));
            const QImage scaled = reader.read();
            if (!scaled.isNull()) {
                Picture shown;
                shown.setBitmap(scaled);
                ShowPhoto(shown);
                return;
            }
        }
        // Not a picture: kept aside, never written over.
        const QString keptAs = keepDamagedFileAside(path);
        if (keptAs.isEmpty()) {
            qCWarning(lcPlayers) << "Cannot keep the unreadable photo aside:" << path;
            ShowPhoto(ImagePhoto->picture());
            return;
        }
        tellFileKeptAside(path, keptAs);
    }
    ShowPhoto(ImagePhoto->picture());
    if (!UsersFolderReady()) return;
    if (ImagePhoto->picture().saveToFile(path)) return;
    // The selection goes on with the default photo shown; the player hears of it once.
    qCWarning(lcPlayers) << "Cannot write the photo" << path;
    if (session.PhotoFailureTold) return;
    session.PhotoFailureTold = true;
    Dialogs::ShowMessage(
        QStringLiteral("Nie można zapisać pliku \"%1\".").arg(QDir::toNativeSeparators(path)));
}

void TFormUser::EUserNameChange(QObject*) {
    PlayerSession& session = Session();
    const int slot = session.CurrentPlayer;
    if (m_showingPlayer) {
        if (slot >= 1 && slot <= GameRegistry::SlotCount) NameCaption::show(*BtnUser[slot], session.CurrentPlayerName);
        return;
    }
    if (slot >= 1 && slot <= GameRegistry::SlotCount) NameCaption::show(*BtnUser[slot], EUserName->text());
    session.SetCurrentName(EUserName->text());
}

void TFormUser::EUserYearChange(QObject*) {
    if (m_showingPlayer) return;
    Session().SetCurrentYear(EUserYear->text());
}

void TFormUser::BtnLevelClick(QObject* sender) {
    const int tag = qobject_cast<TQVPngButton*>(sender)->Tag();
    if (tag >= 1 && tag <= 3) Session().LevelChosen(tag - 1);
}

void TFormUser::BtnUPlayClick(QObject*) {
    PlayerSession& session = Session();
    // The player asked to play: a load that fails is shown, and the window still goes.
    std::exception_ptr failure;
    try {
        session.PlayChosen();
        if (session.CurrentPlayer <= GameRegistry::NamedSlotCount) session.LoadCurrentPlayer();
    } catch (...) {
        failure = std::current_exception();
    }
    close();
    session.ScorePanelRedraw();
    if (failure) std::rethrow_exception(failure);
}

void TFormUser::BtnUCloseClick(QObject* sender) {
    BtnUPlayClick(sender);
}

void TFormUser::BtnUSettingClick(QObject*) {
    GameWindows::ShowSettingsWindow();
    close();
}

void TFormUser::UserImageChangeClick(QObject*) {
    const int slot = Session().CurrentPlayer;
    if (slot == 5) return;
    const QString file = Dialogs::openPicture(
        this, QStringLiteral("JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg"));
    if (file.isEmpty()) return;
    Picture chosen;
    if (!chosen.loadFromFile(file) || !chosen.decodes())
        throw EFileError(QStringLiteral("%1: nie jest obrazem").arg(QFileInfo(file).fileName()));
    ShowPhoto(chosen);
    // The file is named ".jpg": a JPEG is kept whole, anything else becomes one, so the next
    // selection can read it back.
    const QString path = Session().PhotoPath(slot);
    Picture stored;
    stored.assign(chosen);
    if (chosen.format() != Picture::Format::Jpeg) stored.setJpeg(chosen.image());
    const bool written = stored.saveToFile(path);
    if (!written) throw EFileError(QStringLiteral("Nie można zapisać pliku \"%1\".").arg(path));
}

void TFormUser::Zapisz_Wynik() {
    Session().Zapisz_Wynik();
}

