#pragma once

#include <QImage>

class ArtWriter;

/// The about box: its window picture in Polish and in English, with the game's name and
/// version drawn in, and its close button. They go to a folder of their own, since the box's
/// controls repeat names of the main window's.
class AboutArt {
public:
    /// Writes images/FormInfo/ImageBgn.png (Polish), ImageEn.png (English) and the close button.
    static void make(ArtWriter& out);

    static QImage background(bool polish);
};
