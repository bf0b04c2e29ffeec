#pragma once

#include "tools/skinthemes/SkinThemes.h"

#include <QImage>
#include <QPainterPath>

class ArtWriter;

/// The pictures of the themed skins shipped with the game, under skins/<Name>/ and named as a
/// skin names them: <Control>.png for pictures, <Control>_Glyph<State>.png for buttons.
class SkinArt {
public:
    using Window = SkinThemes::Window;

    /// Writes every theme's pictures. Fails (out.ok() false) when a button of a theme does not
    /// lie wholly on its window's opaque part.
    static void make(ArtWriter& out);

    /// The window's outline in a theme: where its background is opaque.
    static QPainterPath outline(const SkinThemes::Theme& theme, Window window);
    static QImage background(const SkinThemes::Theme& theme, Window window);
    /// One cell of the board, for the editor's board preview.
    static QImage cell(const SkinThemes::Theme& theme);
    /// Writes the button pictures of one window of a theme.
    static void writeButtons(ArtWriter& out, const SkinThemes::Theme& theme, Window window);
};
