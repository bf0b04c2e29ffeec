#pragma once

#include "controls/QVPngButton.h"

#include <QRect>
#include <QRgb>
#include <QSize>

#include <QStringList>

#include <array>
#include <span>

/// A window's design as plain data: one row per control, in the design's order, which is
/// also the stacking order. The game's windows and the skin editor's mock-ups are both
/// built from these tables by one factory (DesignFactory.h), so skins find the same
/// controls, under the same names and classes, in both programs.
namespace Designs {

/// A font of the design; a row without a family keeps its parent's font.
struct Font {
    const char* family = nullptr;
    int pixels = 0;
    bool bold = false;
    bool italic = false;
};

/// A colour of the design: none (the control keeps its own default), a fixed colour, or
/// one of the system's colours (grey text, button face), which follow the palette.
struct Colour {
    enum Kind : quint8 { None, Fixed, GrayText, ButtonFace };
    Kind kind = None;
    QRgb rgb = 0;
};
constexpr Colour fixed(QRgb rgb) {
    return {Colour::Fixed, rgb};
}
inline constexpr Colour kGrayText{Colour::GrayText, 0};
inline constexpr Colour kButtonFace{Colour::ButtonFace, 0};

/// Flags of a row; a row without them keeps the class's defaults.
enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    HandCursor = 1u << 2,
    /// `Transparent` set or cleared, for the classes that have it.
    Transparent = 1u << 3,
    Opaque = 1u << 4,
    /// An image button without its one-pixel frame; an edit box without its border.
    NoFrame = 1u << 5,
    /// Latched down (latching buttons, speed buttons).
    Down = 1u << 6,
    ShowHint = 1u << 7,
    /// A picture stretched to the control.
    Stretch = 1u << 8,
    ReadOnly = 1u << 9,
};

/// Which of an image button's four pictures the resources hold.
enum Glyph : unsigned { GlyphUp = 1, GlyphDown = 2, GlyphOver = 4, GlyphDisable = 8 };

/// One control of a window.
struct ControlDesign {
    const char* name;
    /// The class by its name, as skins and the editor tell controls apart by it.
    const char* className;
    QRect bounds;
    /// The row this control lies in (a panel); none for the window itself.
    const char* parent = nullptr;
    const char* caption = ""; ///< UTF-8
    const char* hint = "";    ///< UTF-8
    Font font = {};
    Colour fontColour = {};
    /// Background or face colour.
    Colour colour = {};
    /// A label's shadow under its text.
    Colour shadowColour = {};
    unsigned flags = 0;
    int tag = 0;
    TQVPngButton::TButtonStyle style = TQVPngButton::btSpeed;
    TQVPngButton::TTextPos textPosition = TQVPngButton::tpNone;
    /// Zero keeps the class's alignment.
    Qt::Alignment alignment = {};
    /// A picture's resource, or the stem of an image button's pictures
    /// (stem + "_GlyphUp.png", "_GlyphDown.png", "_GlyphOver.png", "_GlyphDisable.png").
    const char* picture = nullptr;
    unsigned glyphs = 0;
    /// A number box's value and range.
    int value = 0;
    int min = 0;
    int max = 0;
    /// A grid's size in cells, its column widths (as many as it has columns, at most four)
    /// and its row height; a zero width or height keeps the grid's default.
    int columns = 0;
    int rows = 0;
    std::array<int, 4> columnWidths = {};
    int rowHeight = 0;
    /// An edit box's longest text; zero for no limit.
    int maxLength = 0;
    /// How far an image button's picture stands in from its edge; -1 for the class's place.
    int margin = -1;

    bool has(Flag f) const { return flags & f; }
};

/// A whole window: its own look and its controls. A look without a font or colour keeps
/// the window's own.
struct WindowDesign {
    const char* name;
    QSize size = {};
    QSize minimumSize = {};
    const char* caption;
    Font font = {};
    Colour fontColour = {};
    Colour colour = {};
    std::span<const ControlDesign> controls;
    /// Shown as soon as it is created.
    bool visible = false;
};

/// The window designs.
const WindowDesign& mainWindow();
const WindowDesign& playerWindow();
const WindowDesign& settingsWindow();
const WindowDesign& aboutBox();

/// The default texts of the game's messages, entries 1 to 20 in that order; a skin may
/// replace them, and the editor writes entries 1 to 15 of them.
QStringList defaultMessages();

} // namespace Designs
