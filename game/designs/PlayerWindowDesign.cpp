// The player window: the five player slots, the player's name, year, photo and country,
// the level, and the way on to the game or the settings.

#include "game/designs/Design.h"

namespace Designs {
namespace {

constexpr Colour kWhite = fixed(qRgb(255, 255, 255));
constexpr Font kSlotFont{"Comic Sans MS", 16};
constexpr Font kBoxFont{"Comic Sans MS", 13};
constexpr unsigned kGlyphsUDO = GlyphUp | GlyphDown | GlyphOver;

/// A player slot: latching, its caption drawn on its picture, its slot in the tag.
constexpr ControlDesign slot(const char* name, QRect bounds, int tag, const char* caption,
                             const char* picture, Font font = kSlotFont, unsigned extra = 0) {
    return {.name = name,
            .className = "TQVPngButton",
            .bounds = bounds,
            .caption = caption,
            .font = font,
            .fontColour = kWhite,
            .flags = Opaque | NoFrame | HandCursor | extra,
            .tag = tag,
            .textPosition = TQVPngButton::tpOnGlyph,
            .picture = picture,
            .glyphs = kGlyphsUDO};
}

/// A level button: latching, showing only its pressed picture, in from the left.
constexpr ControlDesign level(const char* name, int top, int tag, const char* hint, const char* picture,
                              unsigned extra = 0) {
    return {.name = name,
            .className = "TQVPngButton",
            .bounds = {737, top, 97, 20},
            .hint = hint,
            .flags = NoFrame | HandCursor | ShowHint | extra,
            .tag = tag,
            .textPosition = TQVPngButton::tpRight,
            .picture = picture,
            .glyphs = GlyphDown,
            .margin = 7};
}

/// A push button with its three pictures.
constexpr ControlDesign push(const char* name, QRect bounds, const char* picture, const char* hint = "") {
    return {.name = name,
            .className = "TQVPngButton",
            .bounds = bounds,
            .hint = hint,
            .flags = HandCursor | (*hint ? unsigned(ShowHint) : 0u),
            .style = TQVPngButton::btNormal,
            .picture = picture,
            .glyphs = kGlyphsUDO};
}

constexpr ControlDesign kControls[] = {
    {.name = "ImageUBgn",
     .className = "TImage",
     .bounds = {0, 0, 1024, 768},
     .flags = Stretch, // enabled: the window drags by it
     .picture = ":/images/ImageUBgn.png"},
    slot("BtnUser1", {282, 280, 260, 48}, 1, "Player1", ":/images/BtnUser1", kSlotFont, Down),
    slot("BtnUser2", {282, 339, 260, 41}, 2, "Player2", ":/images/BtnUser2"),
    slot("BtnUser3", {284, 393, 258, 41}, 3, "Player3", ":/images/BtnUser3"),
    slot("BtnUser4", {283, 445, 259, 46}, 4, "Player4", ":/images/BtnUser4"),
    slot("BtnUser5", {282, 501, 260, 43}, 5, "Gość", ":/images/BtnUser5", {"Comic Sans MS", 19, true}),
    {.name = "UserPhoto",
     .className = "TImage",
     .bounds = {826, 128, 81, 81},
     .flags = Stretch | HandCursor,
     .picture = ":/images/ImagePhoto.jpg"},
    // Holds the default photo that a slot without a readable photo gets.
    {.name = "ImagePhoto",
     .className = "TImage",
     .bounds = {935, 72, 81, 81},
     .flags = Hidden,
     .picture = ":/images/ImagePhoto.jpg"},
    {.name = "EUserName",
     .className = "TEdit",
     .bounds = {710, 232, 169, 18},
     .font = kBoxFont,
     .flags = NoFrame,
     .maxLength = 30},
    {.name = "EUserYear",
     .className = "TEdit",
     .bounds = {711, 297, 97, 18},
     .font = kBoxFont,
     .flags = NoFrame,
     .maxLength = 4},
    {.name = "ECountry",
     .className = "TComboBoxEx",
     .bounds = {708, 358, 170, 26},
     .font = {"Comic Sans MS", 12},
     .colour = kWhite},
    level("BtnULevel1", 489, 1, "Poziom Normalny (7 kolorów kulek)", ":/images/BtnULevel1"),
    level("BtnULevel2", 511, 2, "Poziom Średni (5 kolorów kulek)", ":/images/BtnULevel2", Down),
    level("BtnULevel3", 533, 3, "Poziom dla Dzieci (3 kolory Kulek)", ":/images/BtnULevel3"),
    push("BtnUPlay", {824, 544, 110, 118}, ":/images/BtnUPlay", "Włączaj! już chce grać!"),
    push("BtnUSetting", {79, 544, 109, 117}, ":/images/BtnUSetting"),
    push("BtnUClose", {969, 16, 33, 35}, ":/images/BtnUClose"),
};

constexpr WindowDesign kPlayerWindow{
    .name = "FormUser",
    .size = {1024, 768},
    .caption = "Wybierz Gracza",
    .controls = kControls,
    .visible = true,
};

} // namespace

const WindowDesign& playerWindow() {
    return kPlayerWindow;
}

} // namespace Designs
