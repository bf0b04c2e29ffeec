#pragma once

#include "platform/core/Picture.h"

#include <optional>

class QWidget;
class TBevel;
class TImage;

/// A window's background picture, whose outline the window takes. A skin's new picture is
/// decoded when its pixels are first needed: as it is read for the main window (its board is
/// drawn from them) and for a window on screen, otherwise when the window is next shown. One that
/// does not decode leaves the window the picture it had before, as one that cannot be read does;
/// neither is told.
class SkinBackground {
public:
    explicit SkinBackground(TImage* image = nullptr) : m_image(image) {}

    /// Before the window takes its outline: decodes a skin's picture that waits, and puts back the
    /// one it replaced when it does not decode.
    void settle();

private:
    friend void ApplySkin(QWidget* window, SkinBackground& background, TBevel* board);

    TImage* m_image;
    /// What the window had before skins replaced its picture while it was hidden.
    std::optional<Picture> m_before;
};

/// `WczytajSkorke`: applies the session's chosen skin to one window. The main window's pass
/// (the one given its `board`) swaps the skin's private font and sets the board frame; every
/// pass takes the messages. An error ends the pass; what was applied so far stays.
void ApplySkin(QWidget* window, SkinBackground& background, TBevel* board = nullptr);
