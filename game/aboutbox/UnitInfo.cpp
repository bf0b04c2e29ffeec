/*
 * Builds the about box from its design, then looks the controls up by name and wires them to the
 * handlers below. The constructor fills the control pointers that FormCreate needs to choose the
 * picture by language. Each showing started by the program then centres the box and cuts its
 * outline from whatever picture ImageBgn holds. Dragging uses the state in WindowDrag that the
 * game's windows share.
 */
#include "game/aboutbox/UnitInfo.h"

#include "game/Browser.h"
#include "game/GameWindows.h"
#include "game/designs/DesignFactory.h"
#include "controls/PngToFrm.h"
#include "platform/gui/ErrorHandler.h"
#include "controls/QVPngButton.h"
#include "controls/QVProMouseRegion.h"
#include "game/core/ServerAddress.h"
#include "platform/core/SysInfo.h"
#include "game/WindowDrag.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Label.h"

#include <QMouseEvent>
#include <QShowEvent>

TFormInfo::TFormInfo() : TForm(QStringLiteral("FormInfo")) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const Designs::WindowDesign& design = Designs::aboutBox();
    Designs::applyWindowLook(design, this);
    setWindowTitle(QString::fromUtf8(design.caption));
    Designs::buildControls(design, this);

    using Designs::control;
    ImageBgn = control<TImage>(this, "ImageBgn");
    QVProMouseRegion1 = control<TQVProMouseRegion>(this, "QVProMouseRegion1");
    LVersion = control<TLabel>(this, "LVersion");
    BtnClose = control<TQVPngButton>(this, "BtnClose");
    ImageEn = control<TImage>(this, "ImageEn");

    // Qt otherwise reports moves only while a button is held; a plain move must also arrive,
    // because WindowDrag::Move ends a drag on it.
    setMouseTracking(true);
    ImageBgn->setAttribute(Qt::WA_TransparentForMouseEvents);
    WindowDrag::HandPictureMouse(this, &TFormInfo::ImageBgnMouseDown, &TFormInfo::ImageBgnMouseMove);
    QVProMouseRegion1->OnClick = [this](QObject* s) { QVProMouseRegion1Click(s); };
    BtnClose->OnClick = [this](QObject* s) { BtnCloseClick(s); };
}

void TFormInfo::FormCreate() {
    // The abbreviation starts with the language's two letters; an unknown language is not Polish.
    if (!SysInfo::languageAbbreviation().startsWith(QLatin1String("PL")))
        ImageBgn->picture().assign(ImageEn->picture());
}

void TFormInfo::FormShow() {
    setWindowRegion(this, PngToRegion(&ImageBgn->picture(), 200));
}

void TFormInfo::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and leave the box where it was dragged.
    if (!event->spontaneous()) {
        // Centred on the main window wherever that was dragged to.
        const QRect main = GameWindows::MainWindowFrame();
        // The halving applies to the size difference only: a 400 by 300 box over a 1024 by 768
        // window at (100, 50) goes to (412, 284).
        if (!main.isEmpty()) move(main.topLeft() + QPoint(main.width() - width(), main.height() - height()) / 2);
        ErrorHandler::guard([this] { FormShow(); });
    }
    TForm::showEvent(event);
}

void TFormInfo::ImageBgnMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    WindowDrag::Press(button, x, y);
}

void TFormInfo::ImageBgnMouseMove(QObject*, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                                  int y) {
    // Only this box moves: it neither leads nor follows the big windows.
    WindowDrag::Move(this, buttons, shift, x, y);
}

void TFormInfo::QVProMouseRegion1Click(QObject*) {
    BrowseURL(MakerPageAddress());
}

void TFormInfo::BtnCloseClick(QObject*) {
    hide();
}
