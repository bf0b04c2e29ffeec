// The about box: a small shaped picture with the version, a link to the game's page and a
// close button. Its pictures live in a folder of their own: its controls repeat names of the
// main window's controls, and it is never skinned.

#include "game/designs/Design.h"

namespace Designs {
namespace {

constexpr ControlDesign kControls[] = {
    {.name = "ImageBgn",
     .className = "TImage",
     .bounds = {0, 0, 430, 250},
     .flags = Stretch,
     .picture = ":/images/FormInfo/ImageBgn.png"},
    {.name = "QVProMouseRegion1",
     .className = "TQVProMouseRegion",
     .bounds = {8, 192, 313, 50},
     .flags = HandCursor},
    {.name = "LVersion",
     .className = "TLabel",
     .bounds = {96, 92, 39, 21},
     .caption = "ALFA",
     .font = {"Comic Sans MS", 15, true},
     .fontColour = fixed(qRgb(0, 0, 0)),
     .flags = Transparent},
    {.name = "BtnClose",
     .className = "TQVPngButton",
     .bounds = {383, 8, 33, 35},
     .flags = NoFrame | HandCursor,
     .style = TQVPngButton::btNormal,
     .picture = ":/images/FormInfo/BtnClose",
     .glyphs = GlyphUp | GlyphDown | GlyphOver},
    {.name = "ImageEn",
     .className = "TImage",
     .bounds = {296, 72, 89, 57},
     .flags = Hidden,
     .picture = ":/images/FormInfo/ImageEn.png"},
};

constexpr WindowDesign kAboutBox{
    .name = "FormInfo",
    .size = {430, 250},
    .caption = "Info",
    .font = {"MS Sans Serif", 11},
    .colour = kButtonFace,
    .controls = kControls,
};

} // namespace

const WindowDesign& aboutBox() {
    return kAboutBox;
}

} // namespace Designs
