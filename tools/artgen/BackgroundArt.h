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

    // The pieces every window's background is drawn from.
    static void paintFrame(QPainter& p, const QPainterPath& shape);
    /// Drawn last: a dark edge with a lit inner rim, the same light as everything else.
    static void paintOutline(QPainter& p, const QPainterPath& shape);

private:
    static void paintBoardWell(QPainter& p);
    static void paintLeftColumn(QPainter& p);
    static void paintTopBar(QPainter& p);
    static void paintShelf(QPainter& p, const QPainterPath& shape);
};
