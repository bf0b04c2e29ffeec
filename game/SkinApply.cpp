#include "game/SkinApply.h"

#include "game/core/PlayerSession.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"
#include "skin/SkinFormat.h"
#include "skin/SkinReader.h"

#include <QWidget>

void ApplySkin(QWidget* window, const TImage* background, TBevel* board) {
    PlayerSession& session = Session();
    const std::optional<QStringList> lines = Skin::openSkin(
        session.SkinsFolder, session.SkinNames.value(session.SkinIndex), session.CurrentSkinFolder, board != nullptr);
    if (!lines) return;

    Skin::Reader reader(Skin::Reader::Game, session.CurrentSkinFolder);
    reader.findControl = [window](const QString& name) { return Skin::findByName(window, name); };
    reader.setMessage = [&session](int entry, const QString& text) {
        if (entry >= 1 && entry < int(session.GameMessages.size())) session.GameMessages[entry] = text;
    };
    // Only the main window's pass sets the frame; it is fitted to whole cells afterwards.
    reader.setBoard = [board](const QString& key, int value) {
        if (board) Skin::setBound(board, key, value);
    };
    reader.needsPixels = [window, background, board](const QWidget* control) {
        return control == background && (board || window->isVisible());
    };
    reader.read(*lines);
}
