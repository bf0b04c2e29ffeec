// The settings window: a shaped picture with the sound switch, the lists of ball sets and
// skins, the score tools and the buttons that close, hide or lead to the about box.

#include "game/designs/Design.h"

namespace Designs {
namespace {

constexpr unsigned kGlyphsUDO = GlyphUp | GlyphDown | GlyphOver;
constexpr unsigned kBigButton = NoFrame | HandCursor | Opaque;
constexpr Font kListFont{"Comic Sans MS", 11};

/// A push button that lies on the window picture and carries it in its pictures.
constexpr ControlDesign push(const char* name, QRect bounds, const char* picture,
                             unsigned flags = kBigButton) {
    return {.name = name,
            .className = "TQVPngButton",
            .bounds = bounds,
            .flags = flags,
            .style = TQVPngButton::btNormal,
            .picture = picture,
            .glyphs = kGlyphsUDO};
}

/// A score-clearing button: see-through (the class's default), so the window shows around its pill.
constexpr ControlDesign clearScore(const char* name, int top, int height, const char* picture) {
    return push(name, {40, top, 181, height}, picture, NoFrame | HandCursor);
}

constexpr ControlDesign kControls[] = {
    {.name = "ImageSBgn",
     .className = "TImage",
     .bounds = {0, 0, 1024, 768},
     .flags = ShowHint,
     .picture = ":/images/ImageSBgn.png"},
    {.name = "BtnSSound",
     .className = "TQVPngButton",
     .bounds = {33, 560, 118, 130},
     .flags = kBigButton | Down,
     .picture = ":/images/BtnSSound",
     .glyphs = GlyphUp | GlyphDown},
    push("BtnSClose", {969, 16, 33, 35}, ":/images/BtnSClose"),
    push("BtnSHide", {760, 560, 250, 130}, ":/images/BtnSHide"),
    push("BtnSSave", {572, 560, 178, 130}, ":/images/BtnSSave"),
    push("BtnSInfo", {595, 440, 264, 32}, ":/images/BtnSInfo"),
    clearScore("BtnSClearScore7", 300, 25, ":/images/BtnSClearScore7"),
    clearScore("BtnSClearScore5", 330, 25, ":/images/BtnSClearScore5"),
    clearScore("BtnSClearScore3", 360, 26, ":/images/BtnSClearScore3"),
    clearScore("BtnSClearScoreALL", 390, 25, ":/images/BtnSClearScoreALL"),
    // Latching; its pictures carry its words, so the caption shows only where a skin places it.
    {.name = "BtnSGrafikError",
     .className = "TQVPngButton",
     .bounds = {33, 690, 274, 63},
     .caption = "Problem z Grafiką!",
     .flags = kBigButton,
     .picture = ":/images/BtnSGrafikError",
     .glyphs = kGlyphsUDO},
    {.name = "SkinScreenShot",
     .className = "TImage",
     .bounds = {272, 453, 205, 155},
     .flags = Stretch,
     .picture = ":/images/SkinScreenShot.png"},
    {.name = "BtnSendScore",
     .className = "TQVPngButton",
     .bounds = {12, 430, 230, 48},
     .caption = "Wyślij moje wyniki na Top Liste Internetową!",
     .flags = NoFrame | Opaque,
     .style = TQVPngButton::btNormal,
     .picture = ":/images/BtnSendScore",
     .glyphs = kGlyphsUDO},
    {.name = "BallsList",
     .className = "TJvImageComboBox",
     .bounds = {272, 295, 205, 25},
     .font = kListFont,
     .flags = HandCursor},
    {.name = "SkinList",
     .className = "TJvComboBox",
     .bounds = {344, 409, 149, 23},
     .font = kListFont,
     .flags = HandCursor},
};

constexpr WindowDesign kSettingsWindow{
    .name = "FrmSet",
    .size = {1024, 768},
    .caption = "FrmSet",
    .font = {"Tahoma", 11},
    .colour = kButtonFace,
    .controls = kControls,
};

} // namespace

const WindowDesign& settingsWindow() {
    return kSettingsWindow;
}

} // namespace Designs
