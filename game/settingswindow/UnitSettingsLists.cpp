// The ball-set and skin lists: filled once at creation, applied when a choice is made.

#include "game/settingswindow/UnitSettings.h"

#include "game/BallTiles.h"
#include "game/Forms.h"
#include "game/core/GameFolders.h"
#include "platform/core/Paths.h"
#include "skin/SkinFormat.h"
#include "skin/SkinReader.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvImageComboBox.h"

#include <QPixmap>

namespace {
const QString kBuiltInSet = QStringLiteral("WBUDOWANE");

QString BallsFolder() {
    return Paths::programFolder() + QStringLiteral("Balls/");
}
} // namespace

void TFrmSet::AddBallSet(const PngImage& strip, const QString& text) {
    BallsList->addItem(QIcon(QPixmap::fromImage(BallSetPreview(strip))), text);
}

void TFrmSet::FillLists() {
    // The built-in set's tiles were cut when the main window was made: selecting it applies nothing.
    try {
        if (Form1) {
            AddBallSet(Form1->ImageStart->picture().png(), kBuiltInSet);
            BallsList->setItemIndex(0);
        }
    } catch (...) {
        // Without its item the list starts with the first strip.
    }

    SkinsFolder = Paths::programFolder() + QStringLiteral("Skins/");
    SkinList->clear();
    SkinList->addItems(GameFolders::SkinNames(SkinsFolder));

    const QString folder = BallsFolder();
    for (const QString& name : GameFolders::BallSetFiles(folder)) {
        // A file that is no PNG picture gets no item; the later ones move up.
        PngImage strip;
        if (strip.loadFromFile(folder + name)) AddBallSet(strip, name);
    }
}

void TFrmSet::BallsListChange(QObject*) {
    const QString text = BallsList->Text();
    Form1->WybGrafChange(text == kBuiltInSet ? text : BallsFolder() + text);
}

void TFrmSet::WczytajSkorke(QWidget* window) {
    // Only the main window's pass swaps the skin's private font.
    const std::optional<QStringList> lines =
        Skin::openSkin(SkinsFolder, SkinList->Text(), CurrentSkinFolder, window->objectName() == u"Form1");
    if (!lines) return;

    Skin::Reader reader(Skin::Reader::Game, CurrentSkinFolder);
    reader.findControl = [window](const QString& name) { return Skin::findByName(window, name); };
    reader.setMessage = [](int entry, const QString& text) {
        if (entry >= 1 && entry < int(GameMessages.size())) GameMessages[entry] = text;
    };
    // Every pass sets the main window's frame; it is fitted to whole cells after all three.
    reader.setBoard = [](const QString& key, int value) { Skin::setBound(Form1->Board, key, value); };
    reader.read(*lines);
}

void TFrmSet::SkinListChange(QObject*) {
    // An error in a pass ends the change; what was applied so far stays.
    WczytajSkorke(Form1);
    WczytajSkorke(this);
    WczytajSkorke(FormUser);
    // The board's frame and background follow the main window's possibly new picture.
    try {
        Form1->ZrobPlansze(true);
        Form1->DXDraw->Finalize();
        Form1->DXDraw->Initialize();
    } catch (...) {
        // Ignored: the board keeps what it had.
    }
    // The player buttons show the stored names, not captions a skin gave them.
    if (FormUser) FormUser->GetUserName();
    Form1->BtnListOne->setCaption(CurrentPlayerName);
}
