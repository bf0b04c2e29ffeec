#pragma once

#include <QImage>
#include <QPainterPath>

class ArtWriter;

/// Window backgrounds: pictures with alpha whose opaque part is the window's shape.
class BackgroundArt {
public:
    /// Writes images/ImageBgn.png.
    static void make(ArtWriter& out);

    /// The main window: a rounded frame with the board well, the score plaque, the score list
    /// panel and the trays the buttons sit in (the buttons themselves are separate pictures).
    static QImage mainWindow();
    /// The outline of the main window.
    static QPainterPath mainShape();

    friend class PlayerArt; // the player window shares the frame
private:
    static void paintFrame(QPainter& p, const QPainterPath& shape);
    static void paintBoardWell(QPainter& p);
    static void paintLeftColumn(QPainter& p);
    static void paintTopBar(QPainter& p);
    static void paintShelf(QPainter& p, const QPainterPath& shape);
};
