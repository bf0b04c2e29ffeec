// The settings window built from its design, and every handler of its controls hung in one
// place.

#include "game/settingswindow/UnitSettings.h"

#include "controls/QVPngButton.h"
#include "game/WindowDrag.h"
#include "game/core/PlayerSession.h"
#include "game/designs/DesignFactory.h"
#include "platform/gui/ErrorHandler.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvImageComboBox.h"

void TFrmSet::CreateDesign() {
    const Designs::WindowDesign& design = Designs::settingsWindow();
    Designs::applyWindowLook(design, this);
    setWindowTitle(QString::fromUtf8(design.caption));
    Designs::buildControls(design, this);

    using Designs::control;
    ImageSBgn = control<TImage>(this, "ImageSBgn");
    m_background = SkinBackground(ImageSBgn);
    BtnSSound = control<TQVPngButton>(this, "BtnSSound");
    BtnSClose = control<TQVPngButton>(this, "BtnSClose");
    BtnSHide = control<TQVPngButton>(this, "BtnSHide");
    BtnSSave = control<TQVPngButton>(this, "BtnSSave");
    BtnSInfo = control<TQVPngButton>(this, "BtnSInfo");
    BtnSClearScore7 = control<TQVPngButton>(this, "BtnSClearScore7");
    BtnSClearScore5 = control<TQVPngButton>(this, "BtnSClearScore5");
    BtnSClearScore3 = control<TQVPngButton>(this, "BtnSClearScore3");
    BtnSClearScoreALL = control<TQVPngButton>(this, "BtnSClearScoreALL");
    BtnSGrafikError = control<TQVPngButton>(this, "BtnSGrafikError");
    SkinScreenShot = control<TImage>(this, "SkinScreenShot");
    BtnSendScore = control<TQVPngButton>(this, "BtnSendScore");
    BallsList = control<TJvImageComboBox>(this, "BallsList");
    SkinList = control<TJvComboBox>(this, "SkinList");
    // Items 19 high whose picture keeps the preview's proportions.
    BallsList->setIconSize(QSize(114, 19));
}

void TFrmSet::Wire() {
    // Every move reaches the window, so a move without the left button ends a drag.
    setMouseTracking(true);
    ImageSBgn->setAttribute(Qt::WA_TransparentForMouseEvents);
    WindowDrag::HandPictureMouse(this, &TFrmSet::ImageSBgnMouseDown, &TFrmSet::ImageSBgnMouseMove);

    // The two toggles hand their latched state to the session, which the game reads.
    BtnSSound->OnClick = [this](QObject*) { Session().SoundOn = BtnSSound->Down(); };
    BtnSGrafikError->OnClick = [this](QObject*) { Session().GrafikError = BtnSGrafikError->Down(); };
    BtnSClose->OnClick = [this](QObject* s) { BtnSCloseClick(s); };
    BtnSSave->OnClick = [this](QObject* s) { BtnSSaveClick(s); };
    BtnSHide->OnClick = [this](QObject* s) { BtnSHideClick(s); };
    BtnSInfo->OnClick = [this](QObject* s) { BtnSInfoClick(s); };
    BtnSClearScore7->OnClick = [this](QObject* s) { KasujWyniki7kulek1Click(s); };
    BtnSClearScore5->OnClick = [this](QObject* s) { KasujWyniki5kulek1Click(s); };
    BtnSClearScore3->OnClick = [this](QObject* s) { KasujWyniki3kulki1Click(s); };
    BtnSClearScoreALL->OnClick = [this](QObject* s) { KasujWszystkieWyniki1Click(s); };
    BtnSendScore->OnClick = [this](QObject* s) { BtnSendScoreClick(s); };
    // Only the user's choice is a change: selecting from code applies nothing by itself.
    using ErrorHandler::guarded;
    connect(BallsList, &QComboBox::activated, this, guarded([this] { BallsListChange(BallsList); }));
    connect(SkinList, &QComboBox::activated, this, guarded([this] { SkinListChange(SkinList); }));
}
