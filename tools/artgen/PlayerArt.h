#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainterPath>

class ArtWriter;
class QPainter;

/// The player window's pictures: its shaped background, the slot, level, play, settings and
/// close buttons, and the default photo of a player.
class PlayerArt {
public:
    /// Writes images/ImageUBgn.png, images/ImagePhoto.jpg and the buttons' pictures.
    static void make(ArtWriter& out);

    static QImage background();
    /// The outline of the window.
    static QPainterPath shape();
    /// A friendly silhouette on a sunny field, at the photo box's size.
    static QImage photo();
    static QByteArray encodeJpeg(const QImage& image);

private:
    static void paintTitle(QPainter& p);
    static void paintSlotTray(QPainter& p);
    static void paintCard(QPainter& p);
    static void paintLevels(QPainter& p);
    static void paintCloseTab(QPainter& p);
};
