#pragma once

#include "tools/artgen/ButtonArt.h"

#include <QImage>

class ArtWriter;

/// The settings window: its shaped background, the picture of the skin preview and every
/// button picture, named after the window's controls.
class SettingsArt {
public:
    /// Writes images/ImageSBgn.png, images/SkinScreenShot.png and the buttons' pictures.
    static void make(ArtWriter& out);

    static QImage background();
    /// The faces, icons and words of the window's buttons, by the button's name.
    static void drawButton(QPainter& p, const QString& name, QSizeF size, ButtonArt::State state);
};
