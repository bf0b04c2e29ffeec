// The three levels and the ball sets of the main window.

#include "game/mainwindow/Unit1.h"

#include "platform/core/FileError.h"
#include "controls/QVPngButton.h"
#include "game/core/PlayerSession.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/widgets/Image.h"

#include <QFileInfo>
#include <QScopeGuard>

void TForm1::SetLevel(QObject* sender, int level) {
    State().GameLevel = level;
    State().ColourCount = ColourCountOfLevel(level);
    // A new game records the finished one with the level it was played at; without one, the
    // board in play takes the level.
    if (sender)
        Restart();
    else
        State().PlayedLevel = level;
    const std::array<TQVPngButton*, 3> own = {BtnLevel1, BtnLevel2, BtnLevel3};
    for (int i = 0; i < 3; ++i)
        own[i]->setDown(i == level);
    Session().LevelShown(level);
}

void TForm1::WybGrafChange(const QString& fileName) {
    const bool builtIn = fileName == kBuiltInBallSet;
    if (!builtIn && !QFileInfo::exists(fileName)) return;
    PngImage strip;
    if (builtIn) {
        strip.assign(ImageStart->picture().png());
    } else if (!strip.loadFromFile(fileName) || !strip.decodes()) {
        // An unreadable strip changes nothing: the error ends the change before any tile does.
        throw EFileError(QStringLiteral("%1: nie jest obrazem PNG").arg(QFileInfo(fileName).fileName()));
    }
    BallTiles = CutBallTiles(strip);

    DXTimer->setEnabled(false);
    // The frame timer runs again whatever the surface's restart does.
    const auto restart = qScopeGuard([this] { DXTimer->setEnabled(true); });
    DXDraw->Finalize();
    ZrobPlansze(false);
    DXDraw->Initialize();
}
