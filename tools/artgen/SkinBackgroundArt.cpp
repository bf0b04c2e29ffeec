// The themed skins' window backgrounds: each theme's own outline, texture and panels, laid out
// around the controls where the theme places them.

#include "tools/artgen/SkinArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BallArt.h"
#include "tools/artgen/Decor.h"
#include "tools/artgen/Lettering.h"
#include "tools/artgen/Raster.h"
#include "tools/artgen/Rng.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using SkinThemes::Outline;
using SkinThemes::Theme;
using Window = SkinArt::Window;

namespace {

// The canvas size shared by the three windows. The outlines, scatter ranges and shelf below spell
// out 1024 and 768 themselves, so a change here must be made there too.
constexpr QSize kWindow(1024, 768);

QColor c(QRgb rgb) {
    return QColor(rgb);
}

QRectF at(const Theme& t, Window w, const char* name) {
    return QRectF(SkinThemes::boundsOf(SkinThemes::placedIn(t, w), name));
}

/// A rounded body whose edges carry a row of half-discs, like the edge of a canopy of leaves.
QPainterPath canopy() {
    // The margin of 24 is room for the half-discs: a radius of 20 to 27 about a centre 2 inside
    // the edge sticks out 18 to 25 pixels.
    const QRectF body(24, 24, 976, 720);
    QPainterPath path = Decor::rounded(body, 48);
    // The generator starts from the same seed on each call, so the shape buttonsInside tests is
    // the shape background paints.
    Rng rng(0x1a5);
    auto bump = [&](QPointF centre) {
        const double r = rng.range(20, 27);
        QPainterPath d;
        d.addEllipse(centre, r, r);
        path = path.united(d);
    };
    // Sixteen discs run along the top and bottom, x from 84 to 894, clear of the rounded corners.
    // The step of 54 is twice the largest radius, so neighbours at most touch.
    for (double x = 84; x <= 940; x += 54) {
        bump(QPointF(x, body.top() + 2));
        bump(QPointF(x, body.bottom() - 2));
    }
    for (double y = 90; y <= 680; y += 54) {
        bump(QPointF(body.left() + 2, y));
        bump(QPointF(body.right() - 2, y));
    }
    return path.simplified();
}

/// A body with very round corners under a full moon that rises over its top right corner.
QPainterPath moonrise() {
    QPainterPath moon;
    // The disc touches the top of the canvas and rises above the body, which begins at y 40. Its
    // centre has to agree with the one in paintMoon.
    moon.addEllipse(QPointF(924, 92), 92, 92);
    return Decor::rounded(QRectF(0, 40, 1024, 728), 120).united(moon).simplified();
}

void paintLeaves(QPainter& p, const Theme& t) {
    Rng rng(0x1eaf);
    for (int i = 0; i < 150; ++i) {
        const QPointF centre(rng.range(0, 1024), rng.range(0, 768));
        const double len = rng.range(14, 40);
        QColor leaf = rng.uniform() < 0.5 ? c(t.frameLight) : c(t.frameDark);
        leaf.setAlpha(int(rng.range(30, 70)));
        // Each leaf is drawn around its own origin; without the save and restore the shifts and
        // turns would add up from leaf to leaf.
        p.save();
        p.translate(centre);
        p.rotate(rng.range(0, 360));
        QPainterPath blade;
        blade.moveTo(-len / 2, 0);
        // A quadratic curve reaches half way to its control point, so a blade of length 40 bulges
        // 6.4 pixels to each side of its vein.
        blade.quadTo(0, -len * 0.32, len / 2, 0);
        blade.quadTo(0, len * 0.32, -len / 2, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(leaf);
        p.drawPath(blade);
        p.setPen(QPen(QColor(255, 255, 255, leaf.alpha() / 2), 1.0));
        p.drawLine(QPointF(-len / 2, 0), QPointF(len / 2, 0));
        p.restore();
    }
}

void paintStars(QPainter& p) {
    Rng rng(0x57a2);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        const QPointF centre(rng.range(0, 1024), rng.range(0, 768));
        const double r = rng.range(0.6, 1.8);
        p.setBrush(QColor(255, 255, 240, int(rng.range(60, 200))));
        p.drawEllipse(centre, r, r);
    }
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(rng.range(40, 980), rng.range(60, 720));
        const double r = rng.range(5, 9);
        p.setBrush(QColor(255, 250, 220, 150));
        p.drawPath(Decor::star(centre, r, r * 0.28, 4, 0));
    }
}

/// The full moon: a pale disc with soft craters and a glow around it.
void paintMoon(QPainter& p) {
    // The same centre as in moonrise. The disc is drawn with radius 84 inside the outline's 92,
    // which leaves a rim of 8 pixels of frame around it.
    const QPointF centre(924, 92);
    QRadialGradient glow(centre, 92);
    glow.setColorAt(0.0, QColor(255, 252, 226));
    glow.setColorAt(0.75, QColor(232, 232, 214));
    glow.setColorAt(1.0, QColor(180, 186, 206));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 84, 84);
    const struct {
        QPointF at;
        double r;
    } craters[] = {{{890, 60}, 14}, {{960, 130}, 18}, {{900, 140}, 9}, {{972, 70}, 8}, {{930, 110}, 6}};
    for (const auto& k : craters) {
        // The shade is moved down and right by 0.42 of the radius in all, so it is cut off sharply
        // at the lower right rim and has faded out before it reaches the upper left one.
        QRadialGradient g(k.at + QPointF(k.r * 0.3, k.r * 0.3), k.r);
        g.setColorAt(0.0, QColor(170, 172, 168, 90));
        g.setColorAt(1.0, QColor(170, 172, 168, 0));
        p.setBrush(g);
        p.drawEllipse(k.at, k.r, k.r);
    }
}

void paintFrame(QPainter& p, const Theme& t, const QPainterPath& shape) {
    const QRectF b = shape.boundingRect();
    QLinearGradient body(b.topLeft(), b.bottomLeft());
    body.setColorAt(0.0, c(t.frameLight));
    body.setColorAt(0.5, c(t.frameMid));
    body.setColorAt(1.0, c(t.frameDark));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape);

    p.save();
    // Leaves, stars and grain are scattered over the whole canvas; the clip keeps them from
    // colouring pixels outside the window's shape.
    p.setClipPath(shape);
    // Whatever is not Canopy gets the night sky, matching the fallback to moonrise in
    // SkinArt::outline. A new outline needs a branch in both places.
    if (t.outline == Outline::Canopy) {
        paintLeaves(p, t);
    } else {
        paintStars(p);
        paintMoon(p);
    }
    p.drawImage(0, 0, Decor::grain(kWindow, 0x5c1d, 3.0, 3, 10));
    p.restore();
}

// Strokes are centred on the path, so half of the 3 pixel edge falls outside the shape.
void paintOutline(QPainter& p, const Theme& t, const QPainterPath& shape) {
    Decor::bevelStroke(p, shape, 3.0, 130, 120);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c(t.edge), 3.0));
    p.drawPath(shape);
}

/// A rounded panel sunk a little into the frame, rimmed with the theme's trim.
void panel(QPainter& p, const Theme& t, const QRectF& r, double radius, const QBrush& fill) {
    const QPainterPath path = Decor::rounded(r, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(path.translated(2, 3));
    p.setBrush(fill);
    p.drawPath(path);
    Decor::innerShadow(p, path, 4, 90);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c(t.trim), 3.0));
    p.drawPath(path);
    // The trim covers 1.5 pixels either side of the path, and this thin line runs 2 pixels out,
    // right against it. The radius grows by the same 2 to keep the corners concentric.
    p.setPen(QPen(c(t.edge), 1.0));
    p.drawPath(Decor::rounded(r.adjusted(-2, -2, 2, 2), radius + 2));
}

void paperPanel(QPainter& p, const Theme& t, const QRectF& r, double radius) {
    QLinearGradient paper(r.topLeft(), r.bottomRight());
    paper.setColorAt(0.0, c(t.paper));
    paper.setColorAt(1.0, c(t.paperShade));
    panel(p, t, r, radius, paper);
}

void plaquePanel(QPainter& p, const Theme& t, const QRectF& r, double radius) {
    QLinearGradient dark(r.topLeft(), r.bottomLeft());
    dark.setColorAt(0.0, Raster::scaled(c(t.plaque), 0.7));
    dark.setColorAt(1.0, Raster::scaled(c(t.plaque), 1.4));
    panel(p, t, r, radius, dark);
}

void words(QPainter& p, const Theme& t, const QRectF& box, const QString& text, int pixels,
           Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    QFont f(QString::fromLatin1(t.boxFont));
    // A size in pixels, not points, keeps the lettering independent of the image's resolution.
    f.setPixelSize(pixels);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c(t.labelText));
    p.drawText(box, align, text);
}

/// A title on a plaque, in the theme's button type.
void title(QPainter& p, const Theme& t, const QRectF& r, const QString& text) {
    plaquePanel(p, t, r, r.height() / 2);
    Lettering::engraved(p, r, text, Lettering::bold(t.buttonFont, 28), Qt::AlignCenter, c(t.paper));
}

/// The game's seven colours resting in a rail.
void ballRail(QPainter& p, QPointF topLeft) {
    // Seven balls at a step of 30 start 6 in, so the last spans 186 to 214 of the 222. Callers use
    // this width to centre the rail.
    const QRectF rail(topLeft, QSizeF(222, 40));
    Decor::groove(p, rail, 20);
    for (int n = 1; n <= 7; ++n)
        p.drawImage(QPoint(int(rail.left()) + 6 + (n - 1) * 30, int(rail.top()) + 6), BallArt::ball(n, 28));
}

/// The panels, grooves, wells and words the window's controls lie in.
void paintFrames(QPainter& p, const Theme& t, Window w) {
    using SkinThemes::Frame;
    // Frames are painted in list order, so words must come after the panel they lie on.
    for (const Frame& f : SkinThemes::frames(t, w)) {
        switch (f.kind) {
        case Frame::Paper:
            paperPanel(p, t, f.bounds, f.radius);
            break;
        case Frame::Plaque:
            plaquePanel(p, t, f.bounds, f.radius);
            break;
        case Frame::Groove:
            Decor::groove(p, f.bounds, f.radius);
            break;
        case Frame::Well: {
            const QPainterPath path = Decor::rounded(f.bounds, f.radius);
            p.setPen(QPen(Raster::scaled(c(t.paperShade), 0.7), 1.0));
            p.setBrush(c(t.boxColour));
            p.drawPath(path);
            Decor::innerShadow(p, path, 3, 100);
            break;
        }
        case Frame::Words:
            words(p, t, f.bounds, QString::fromUtf8(f.text), f.pixels, f.align);
            break;
        }
    }
}

void paintBoard(QPainter& p, const Theme& t) {
    // The felt reaches 5 pixels past the fitted board, and the trim covers the next 5 outside
    // that, so the rim stays off the cells. The radii 12, 14.5 and 17 grow in step with the
    // rectangles.
    const QRectF board = QRectF(SkinThemes::fittedBoard(t)).adjusted(-5, -5, 5, 5);
    const QPainterPath path = Decor::rounded(board, 12);
    QRadialGradient felt(board.center() - QPointF(0, board.height() * 0.15), board.width() * 0.62);
    felt.setColorAt(0.0, c(t.feltLight));
    felt.setColorAt(1.0, c(t.feltDark));
    p.setPen(Qt::NoPen);
    p.setBrush(felt);
    p.drawPath(path);
    p.save();
    p.setClipPath(path);
    p.drawImage(0, 0, Decor::grain(kWindow, 0xfe1d, 1.5, 2, 8));
    p.restore();
    Decor::innerShadow(p, path, 8, 220);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c(t.trim), 5.0));
    p.drawPath(Decor::rounded(board.adjusted(-2.5, -2.5, 2.5, 2.5), 14.5));
    p.setPen(QPen(c(t.edge), 1.2));
    p.drawPath(Decor::rounded(board.adjusted(-5, -5, 5, 5), 17));
}

void paintShelf(QPainter& p, const QPainterPath& shape, double top) {
    QPainterPath band;
    band.addRect(QRectF(0, top, 1024, 768 - top));
    QLinearGradient g(QPointF(0, top), QPointF(0, 768));
    g.setColorAt(0.0, QColor(0, 0, 0, 70));
    g.setColorAt(1.0, QColor(0, 0, 0, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Intersecting with the shape keeps the shade off the transparent corners.
    p.drawPath(band.intersected(shape));
}

void paintMain(QPainter& p, const Theme& t, const QPainterPath& shape) {
    const Window w = Window::Main;
    // The shelf goes down first, under the board and frames, and starts below the board's rim,
    // which ends about 11 pixels out.
    paintShelf(p, shape, SkinThemes::fittedBoard(t).bottom() + 18);
    paintBoard(p, t);
    paintFrames(p, t, w);
    const QRectF moves = at(t, w, "LRuchVal");
    // 236 is the rail's 222 plus a gap of 14 before the value.
    ballRail(p, QPointF(moves.left() - 236, moves.top() - 6));
}

void paintPlayer(QPainter& p, const Theme& t) {
    const Window w = Window::Player;
    title(p, t, QRectF(352, 52, 320, 50), QStringLiteral("Wybierz Gracza"));
    paintFrames(p, t, w);
    // 111 is half the rail's width, which centres it on the first user button.
    ballRail(p, QPointF(at(t, w, "BtnUser1").center().x() - 111, 214));
}

void paintSettings(QPainter& p, const Theme& t) {
    title(p, t, QRectF(352, 52, 320, 50), QStringLiteral("Ustawienia"));
    Lettering::engraved(p, QRectF(520, 150, 440, 80), QStringLiteral("Vexa BRUNTEL"),
                        Lettering::bold(t.buttonFont, 52, true), Qt::AlignCenter, c(t.paper));
    // Centred under the lettering above: its box has its middle at 520 + 220 = 740, and 740 - 111
    // = 629.
    ballRail(p, QPointF(629, 250));
    paintFrames(p, t, Window::Settings);
}

} // namespace

// The window is ignored: all windows of a theme share one outline.
QPainterPath SkinArt::outline(const Theme& theme, Window) {
    return theme.outline == Outline::Canopy ? canopy() : moonrise();
}

QImage SkinArt::background(const Theme& theme, Window window) {
    QImage img = Raster::blank(kWindow.width(), kWindow.height());
    const QPainterPath shape = outline(theme, window);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintFrame(p, theme, shape);
    switch (window) {
    case Window::Main:
        paintMain(p, theme, shape);
        break;
    case Window::Player:
        paintPlayer(p, theme);
        break;
    case Window::Settings:
        paintSettings(p, theme);
        break;
    }
    // The rim comes last so that no shelf or panel can cover it.
    paintOutline(p, theme, shape);
    return img;
}

QImage SkinArt::cell(const Theme& theme) {
    const int s = theme.cell;
    QImage img = Raster::blank(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor rim = c(theme.feltLight).lighter(150);
    rim.setAlpha(90);
    p.setPen(QPen(rim, 1.0));
    QColor fill = c(theme.feltLight);
    fill.setAlpha(60);
    p.setBrush(fill);
    // With the half-pixel offset the 1 pixel rim fills whole pixels and leaves one clear pixel at
    // each side, so adjoining cells stay 2 apart. For a cell of 40 the square is 37 wide with
    // corners of 8.
    p.drawRoundedRect(QRectF(1.5, 1.5, s - 3, s - 3), s * 0.2, s * 0.2);
    return img;
}
