#include "game/SkinApply.h"

#include "game/core/PlayerSession.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"
#include "skin/SkinFormat.h"
#include "skin/SkinReader.h"

#include <QWidget>

void SkinBackground::settle() {
    if (!m_before) return;
    const Picture before = std::move(*m_before);
    m_before.reset();
    // Decoded only here. A picture that cannot be loaded is not told, as one refused when the
    // skin was read is not: the window keeps what it had, and the log names the file.
    if (!m_image->picture().decodes()) m_image->picture().assign(before);
}

void ApplySkin(QWidget* window, SkinBackground& background, TBevel* board) {
    PlayerSession& session = Session();
    const std::optional<QStringList> lines = Skin::openSkin(
        session.SkinsFolder, session.SkinNames.value(session.SkinIndex), session.CurrentSkinFolder, board != nullptr);
    if (!lines) return;

    // The main window's board is drawn from its picture and a shown window takes its outline at
    // once: their new picture is decoded as it is read, and one that does not decode is not taken.
    // A hidden window's waits until it is shown, and what the window had is kept until then (an
    // earlier skin's picture that was never shown is nothing to go back to).
    const bool needed = board || window->isVisible();
    if (!needed && !background.m_before) background.m_before.emplace().assign(background.m_image->picture());

    Skin::Reader reader(Skin::Reader::Game, session.CurrentSkinFolder);
    reader.findControl = [window](const QString& name) { return Skin::findByName(window, name); };
    reader.setMessage = [&session](int entry, const QString& text) {
        if (entry >= 1 && entry < int(session.GameMessages.size())) session.GameMessages[entry] = text;
    };
    // Only the main window's pass sets the frame; it is fitted to whole cells afterwards.
    reader.setBoard = [board](const QString& key, int value) {
        if (board) Skin::setBound(board, key, value);
    };
    reader.needsPixels = [&background, needed](const QWidget* control) {
        return needed && control == background.m_image;
    };
    reader.read(*lines);
}
