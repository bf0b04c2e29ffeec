// The player window built from its design, its handlers hung in one place, its shape and
// dragging it by its background.

#include "game/playerwindow/UnitUser.h"

#include "game/WindowDrag.h"

#include "platform/gui/ErrorHandler.h"
#include "controls/PngToFrm.h"
#include "controls/QVPngButton.h"
#include "game/GameWindows.h"
#include "game/SkinApply.h"
#include "game/core/PlayerSession.h"
#include "game/designs/DesignFactory.h"
#include "platform/gui/Application.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"

#include <QMouseEvent>
#include <QScopeGuard>
#include <QShowEvent>

TFormUser::TFormUser() : TForm(QStringLiteral("FormUser")) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    CreateDesign();
    Wire();
}

void TFormUser::CreateDesign() {
    const Designs::WindowDesign& design = Designs::playerWindow();
    Designs::applyWindowLook(design, this);
    setWindowTitle(QString::fromUtf8(design.caption));
    Designs::buildControls(design, this);

    using Designs::control;
    ImageUBgn = control<TImage>(this, "ImageUBgn");
    m_background = SkinBackground(ImageUBgn);
    for (int n = 1; n <= 5; ++n)
        BtnUser[n] = control<TQVPngButton>(this, qPrintable(QStringLiteral("BtnUser%1").arg(n)));
    UserPhoto = control<TImage>(this, "UserPhoto");
    ImagePhoto = control<TImage>(this, "ImagePhoto");
    EUserName = control<TEdit>(this, "EUserName");
    EUserYear = control<TEdit>(this, "EUserYear");
    ECountry = control<TComboBoxEx>(this, "ECountry");
    ECountry->setIconSize(QSize(18, 12));
    BtnULevel1 = control<TQVPngButton>(this, "BtnULevel1");
    BtnULevel2 = control<TQVPngButton>(this, "BtnULevel2");
    BtnULevel3 = control<TQVPngButton>(this, "BtnULevel3");
    BtnUPlay = control<TQVPngButton>(this, "BtnUPlay");
    BtnUSetting = control<TQVPngButton>(this, "BtnUSetting");
    BtnUClose = control<TQVPngButton>(this, "BtnUClose");
}

void TFormUser::Wire() {
    // Every move reaches the background, so a move without the left button ends a drag.
    setMouseTracking(true);
    // Presses on the background are the window's, which drags by it.
    ImageUBgn->setAttribute(Qt::WA_TransparentForMouseEvents);
    WindowDrag::HandPictureMouse(this, &TFormUser::ImageUBgnMouseDown, &TFormUser::ImageUBgnMouseMove);

    for (int n = 1; n <= 5; ++n)
        BtnUser[n]->OnClick = [this](QObject* s) { BtnUserChange(s); };
    UserPhoto->OnClick = [this](QObject* s) { UserImageChangeClick(s); };
    // A change from code counts as one: the selection relies on it.
    using ErrorHandler::guarded;
    connect(EUserName, &QLineEdit::textChanged, this, guarded([this] { EUserNameChange(EUserName); }));
    connect(EUserYear, &QLineEdit::textChanged, this, guarded([this] { EUserYearChange(EUserYear); }));
    // The country is the session's; the box shows it and hands it the player's choice.
    connect(ECountry, &QComboBox::currentIndexChanged, this,
            guarded([this] { Session().CountryRow = ECountry->ItemIndex(); }));
    for (TQVPngButton* b : {BtnULevel1, BtnULevel2, BtnULevel3})
        b->OnClick = [this](QObject* s) { BtnLevelClick(s); };
    BtnUPlay->OnClick = [this](QObject* s) { BtnUPlayClick(s); };
    BtnUClose->OnClick = [this](QObject* s) { BtnUCloseClick(s); };
    BtnUSetting->OnClick = [this](QObject* s) { BtnUSettingClick(s); };
}

void TFormUser::WireSession() {
    PlayerSession& session = Session();
    session.LevelShown.connect(this, [this](int level) { ShowLevel(level); });
    session.SkinChanged.connect(this, [this] {
        // The window's shape follows its picture whatever the pass did; a hidden window takes
        // it when next shown.
        const auto shape = qScopeGuard([this] {
            if (isVisible()) CutShape();
        });
        ApplySkin(this, m_background);
        // The slot buttons show the players' names and the photo the player's own, not what a
        // skin gave them.
        ShowSlotNames();
        if (!Session().Photo.isNull()) UserPhoto->picture().setBitmap(Session().Photo);
    });
}

void TFormUser::CutShape() {
    m_background.settle();
    setWindowRegion(this, PngToRegion(&ImageUBgn->picture(), 200));
}

void TFormUser::FormShow() {
    CutShape();
    Session().ScorePanelRedraw();
}

void TFormUser::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Restoring from the task bar is no new showing.
    if (!event->spontaneous()) ErrorHandler::guard([this] { FormShow(); });
}

void TFormUser::ImageUBgnMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    WindowDrag::Press(button, x, y);
}

void TFormUser::ImageUBgnMouseMove(QObject*, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                                   int y) {
    if (!WindowDrag::Move(this, buttons, shift, x, y)) return;
    GameWindows::FollowWindow(this);
}
