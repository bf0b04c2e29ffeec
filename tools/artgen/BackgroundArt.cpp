#include "tools/artgen/BackgroundArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BallArt.h"
#include "tools/artgen/Decor.h"
#include "tools/artgen/MainLayout.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Raster.h"
#include "tools/artgen/Rng.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

QPainterPath BackgroundArt::mainShape() {
    return Decor::rounded(QRectF(4, 6, 1016, 758), 44);
}

void BackgroundArt::paintFrame(QPainter& p, const QPainterPath& shape) {
    const QRectF b = shape.boundingRect();
    QLinearGradient body(b.topLeft(), b.bottomLeft());
    body.setColorAt(0.0, Palette::frameLight());
    body.setColorAt(0.45, Palette::frameMid());
    body.setColorAt(1.0, Palette::frameDark());
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape);

    p.save();
    p.setClipPath(shape);
    // Light falls from the top left.
    QRadialGradient sun(QPointF(120, 40), 700);
    sun.setColorAt(0.0, QColor(255, 255, 255, 60));
    sun.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sun);
    p.drawRect(b);
    // Soft bubbles drifting in the frame: a playful texture that stays in the background.
    Rng rng(0xb0bb1e5);
    for (int i = 0; i < 70; ++i) {
        const QPointF c(rng.range(0, 1024), rng.range(0, 768));
        const double r = rng.range(8, 46);
        const int a = int(rng.range(10, 26));
        QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
        g.setColorAt(0.0, QColor(255, 255, 255, a + 10));
        g.setColorAt(0.7, QColor(255, 255, 255, a / 2));
        g.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.setPen(QPen(QColor(255, 255, 255, a), 1.0));
        p.drawEllipse(c, r, r);
    }
    p.setPen(Qt::NoPen);
    p.drawImage(0, 0, Decor::grain(MainLayout::kWindow, 0xf4a3e, 3.0, 3, 12));
    p.restore();
}

void BackgroundArt::paintBoardWell(QPainter& p) {
    const QRect board = MainLayout::kBoard;
    const QRectF well = QRectF(board).adjusted(-5, -5, 5, 5);
    const QPainterPath wellPath = Decor::rounded(well, 10);

    // Felt: calm blue-green, lighter in the middle, with a fine fibre grain and broad soft clouds.
    const Noise fibre(0xfe17, 128);
    const Noise clouds(0xc10d, 64);
    const QVector3D light = Raster::linear(Palette::feltLight());
    const QVector3D dark = Raster::linear(Palette::feltDark());
    const QPointF centre(board.center().x(), board.top() + board.height() * 0.35);
    const QRect area = well.toAlignedRect();
    QImage felt(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(felt.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const double gx = area.left() + x, gy = area.top() + y;
            const double d = std::hypot((gx - centre.x()) / 520.0, (gy - centre.y()) / 420.0);
            float t = float(std::clamp(d, 0.0, 1.0));
            t = t * t * (3 - 2 * t);
            QVector3D c = light * (1 - t) + dark * t;
            const double f = 1.0 + 0.10 * (fibre.fractal(gx / 1.3, gy / 1.3, 2) - 0.5) +
                             0.16 * (clouds.fractal(gx / 70.0, gy / 70.0, 3) - 0.5);
            c *= float(f);
            row[x] = Raster::srgb(c).rgb();
        }
    }
    p.save();
    p.setClipPath(wellPath);
    p.drawImage(area.topLeft(), felt);
    p.restore();
    Decor::innerShadow(p, wellPath, 8, 230);
    Decor::goldTrim(p, Decor::rounded(well.adjusted(-2.5, -2.5, 2.5, 2.5), 12.5), 5.0);
}

void BackgroundArt::paintLeftColumn(QPainter& p) {
    // Score plaque: dark, so the yellow digits of the score glow on it.
    const QRectF plaque(36, 150, 150, 60);
    QLinearGradient navy(plaque.topLeft(), plaque.bottomLeft());
    navy.setColorAt(0.0, Raster::scaled(Palette::plaque(), 0.7));
    navy.setColorAt(1.0, Raster::scaled(Palette::plaque(), 1.3));
    Decor::panel(p, plaque, 16, navy, 220);

    // A golden star crowns the plaque.
    const QPainterPath star = Decor::star(QPointF(111, 128), 22, 10, 5);
    QLinearGradient gold(QPointF(90, 106), QPointF(132, 150));
    gold.setColorAt(0.0, QColor(255, 244, 170));
    gold.setColorAt(0.45, Palette::gold());
    gold.setColorAt(1.0, Palette::goldDark());
    p.setPen(QPen(Palette::outline(), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(star);

    // Score list: cream paper the black rows read well on; it also holds the online counter.
    const QRectF list(8, 290, 203, 270);
    QLinearGradient paper(list.topLeft(), list.bottomRight());
    paper.setColorAt(0.0, Palette::cream());
    paper.setColorAt(1.0, Palette::creamShade());
    Decor::panel(p, list, 14, paper, 90);

    // Tray of the level badges.
    Decor::groove(p, QRectF(38, 693, 124, 45), 16);
}

void BackgroundArt::paintTopBar(QPainter& p) {
    // Tray of the window buttons (hide, full screen, close).
    Decor::groove(p, QRectF(874, 11, 134, 45), 18);

    // Group counter: a cream badge for its black digits, led by a little pair of balls.
    const QRectF badge(296, 64, 72, 36);
    QLinearGradient paper(badge.topLeft(), badge.bottomLeft());
    paper.setColorAt(0.0, Palette::cream());
    paper.setColorAt(1.0, Palette::creamShade());
    Decor::panel(p, badge, 14, paper, 80);
    p.drawImage(QPoint(256, 73), BallArt::ball(3, 18));
    p.drawImage(QPoint(274, 73), BallArt::ball(3, 18));

    // The game's emblem: the seven ball colours resting in a rail.
    const QRectF rail(414, 16, 222, 40);
    Decor::groove(p, rail, 20);
    for (int n = 1; n <= 7; ++n)
        p.drawImage(QPoint(int(rail.left()) + 6 + (n - 1) * 30, int(rail.top()) + 6), BallArt::ball(n, 28));
}

void BackgroundArt::paintShelf(QPainter& p, const QPainterPath& shape) {
    // The big buttons stand on a darker shelf along the bottom.
    QPainterPath band;
    band.addRect(QRectF(0, 648, 1024, 120));
    const QPainterPath shelf = band.intersected(shape);
    QLinearGradient g(QPointF(0, 648), QPointF(0, 768));
    g.setColorAt(0.0, QColor(0, 0, 0, 70));
    g.setColorAt(1.0, QColor(0, 0, 0, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shelf);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2.0));
    p.drawLine(QPointF(30, 649), QPointF(994, 649));
    p.setPen(QPen(QColor(0, 0, 0, 90), 2.0));
    p.drawLine(QPointF(30, 647), QPointF(994, 647));
}

void BackgroundArt::paintOutline(QPainter& p, const QPainterPath& shape) {
    Decor::bevelStroke(p, shape, 3.0, 150, 120);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::outline(), 3.0));
    p.drawPath(shape);
}

QImage BackgroundArt::mainWindow() {
    QImage img(MainLayout::kWindow, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const QPainterPath shape = mainShape();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintFrame(p, shape);
    paintShelf(p, shape);
    paintBoardWell(p);
    paintLeftColumn(p);
    paintTopBar(p);
    paintOutline(p, shape);
    p.end();
    return img;
}

void BackgroundArt::make(ArtWriter& out) {
    out.png("images/ImageBgn.png", mainWindow(), ArtWriter::PngType::RGBAlpha);
}
