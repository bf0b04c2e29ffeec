// The ball-set and skin lists: filled once at creation; a choice goes to the session, which
// applies it.

#include "game/settingswindow/UnitSettings.h"

#include "game/BallTiles.h"
#include "game/core/GameFolders.h"
#include "game/core/PlayerSession.h"
#include "skin/SkinFormat.h"
#include "skin/StagedFolder.h"
#include "platform/core/Paths.h"
#include "platform/gui/widgets/JvImageComboBox.h"

#include <QPixmap>

void TFrmSet::AddBallSet(const PngImage& strip, const QString& text) {
    BallsList->addItem(QIcon(QPixmap::fromImage(BallSetPreview(strip))), text);
}

void TFrmSet::FillLists() {
    PlayerSession& session = Session();
    // The built-in set's tiles were cut when the main window was made: selecting it applies nothing.
    try {
        if (!BuiltInBalls.isEmpty()) {
            AddBallSet(BuiltInBalls, kBuiltInBallSet);
            BallsList->setItemIndex(0);
        }
    } catch (...) {
        // Without its item the list starts with the first strip.
    }

    m_skinsFolder = Paths::programFolder() + QStringLiteral("Skins/");
    // What the editor's cut-off saves left goes first; a skin such a save had moved aside comes back.
    Skin::removeLeftovers(m_skinsFolder);
    SkinList->clear();
    SkinList->addItems(Skin::skinNames(m_skinsFolder));

    m_ballsFolder = Paths::programFolder() + QStringLiteral("Balls/");
    for (const QString& name : GameFolders::BallSetFiles(m_ballsFolder)) {
        // A file that is no PNG picture gets no item; the later ones move up.
        PngImage strip;
        if (strip.loadFromFile(m_ballsFolder + name) && strip.decodes()) AddBallSet(strip, name);
    }
    // No skin is chosen until a player's is applied, so one that sorts first is applied too.
    SkinList->setItemIndex(-1);
    PublishLists();
    session.SkinIndex = -1;
    // The built-in balls are on the board already: that item counts as chosen.
    session.BallsIndex = BallsList->ItemIndex();
}

void TFrmSet::PublishLists() {
    PlayerSession& session = Session();
    session.SkinsFolder = m_skinsFolder;
    session.BallsFolder = m_ballsFolder;
    session.SkinNames.clear();
    for (int i = 0; i < SkinList->count(); ++i)
        session.SkinNames.append(SkinList->itemText(i));
    session.BallSetNames.clear();
    for (int i = 0; i < BallsList->count(); ++i)
        session.BallSetNames.append(BallsList->itemText(i));
}

void TFrmSet::BallsListChange(QObject*) {
    // The player chose from these lists: they are the ones the session goes by.
    PublishLists();
    Session().ChooseBalls(BallsList->ItemIndex());
}

void TFrmSet::SkinListChange(QObject*) {
    PublishLists();
    // An error in a window's pass ends the change; what was applied so far stays.
    Session().ChooseSkin(SkinList->ItemIndex());
}
