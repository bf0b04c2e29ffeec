#include "tools/artgen/ButtonArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/BallArt.h"
#include "tools/artgen/Decor.h"
#include "tools/artgen/MainLayout.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Raster.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {
using State = ButtonArt::State;

/// A pressed picture moves its face this far down and right.
QPointF pressShift(State s) {
    return s == State::Down ? QPointF(1.0, 1.5) : QPointF(0, 0);
}

QColor greyed(const QColor& c) {
    const int l = qGray(c.rgb());
    return Raster::mix(QColor(l, l, l), QColor(196, 198, 204), 0.5);
}

QColor faceColour(QColor c, State s) {
    switch (s) {
    case State::Over: {
        // Brighter, not paler: lift the value and keep most of the colour.
        float h, sat, v;
        c.getHsvF(&h, &sat, &v);
        return QColor::fromHsvF(h, sat * 0.82f, std::min(1.0f, v * 1.15f + 0.06f));
    }
    case State::Down:
        return Raster::scaled(c, 0.80);
    case State::Disabled:
        return greyed(c);
    case State::Up:
        break;
    }
    return c;
}

// Icons, drawn around (0, 0) at about 16 pixels across unless scaled.

QPainterPath restartIcon() {
    // A circular arrow: most of a circle, anticlockwise, its head pointing into the gap.
    QPainterPath path;
    const double r = 7.0;
    const QRectF box(-r, -r, 2 * r, 2 * r);
    const double end = 340.0;
    path.arcMoveTo(box, 60.0);
    path.arcTo(box, 60.0, 280.0);
    const double a = end * M_PI / 180.0;
    const QPointF at(r * std::cos(a), -r * std::sin(a));
    const QPointF dir(std::sin(a), -std::cos(a)); // screen direction of travel
    const QPointF side(-dir.y(), dir.x());
    const QPointF tip = at + dir * 3.0;
    path.moveTo(tip - dir * 5.0 + side * 4.0);
    path.lineTo(tip);
    path.lineTo(tip - dir * 5.0 - side * 4.0);
    return path;
}

QPainterPath closedEyeIcon() {
    QPainterPath path;
    path.moveTo(-8, -1);
    path.quadTo(0, 7, 8, -1);
    for (const double x : {-4.5, 0.0, 4.5}) {
        path.moveTo(x * 1.05, 2.6 + (x == 0 ? 0.6 : 0));
        path.lineTo(x * 1.35, 6.5);
    }
    return path;
}

QPainterPath personIcon(QPointF at, double scale) {
    QPainterPath path;
    path.addEllipse(at + QPointF(0, -4.0 * scale), 3.6 * scale, 3.6 * scale);
    QPainterPath body;
    body.moveTo(at + QPointF(-7.0 * scale, 7.5 * scale));
    body.cubicTo(at + QPointF(-7.0 * scale, 0.5 * scale), at + QPointF(7.0 * scale, 0.5 * scale),
                 at + QPointF(7.0 * scale, 7.5 * scale));
    body.closeSubpath();
    return path.united(body);
}

QPainterPath gearIcon() {
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i * 360.0 / (teeth * 4) - 5.6) * M_PI / 180.0;
        const double r = (i % 4 == 0 || i % 4 == 1) ? 9.0 : 6.8;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 3.0, 3.0);
    return gear.subtracted(hole);
}
} // namespace

QPainterPath ButtonArt::pill(const QRectF& r) {
    return Decor::rounded(r, r.height() / 2.0);
}

QPainterPath ButtonArt::disc(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath ButtonArt::fullScreenIcon() {
    QPainterPath path;
    for (const int sx : {-1, 1})
        for (const int sy : {-1, 1}) {
            path.moveTo(sx * 7.0, sy * 2.5);
            path.lineTo(sx * 7.0, sy * 7.0);
            path.lineTo(sx * 2.5, sy * 7.0);
        }
    return path;
}

QPainterPath ButtonArt::minimiseIcon() {
    QPainterPath path;
    path.moveTo(-6, 5);
    path.lineTo(6, 5);
    return path;
}

QPainterPath ButtonArt::globeIcon() {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), 6.5, 6.5);
    path.addEllipse(QPointF(0, 0), 2.8, 6.5);
    path.moveTo(-6.5, 0);
    path.lineTo(6.5, 0);
    return path;
}

QPainterPath ButtonArt::crossIcon() {
    QPainterPath path;
    path.moveTo(-5.5, -5.5);
    path.lineTo(5.5, 5.5);
    path.moveTo(5.5, -5.5);
    path.lineTo(-5.5, 5.5);
    return path;
}

void ButtonArt::face(QPainter& p, const QPainterPath& shape, QColor colour, State state) {
    const QPointF shift = pressShift(state);
    const QPainterPath s = shape.translated(shift);
    const QColor c = faceColour(colour, state);
    const QRectF b = s.boundingRect();

    // Shadow on the window: shorter when pressed, since the face is nearer the window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, state == State::Down ? 60 : 80));
    p.drawPath(shape.translated(state == State::Down ? QPointF(1.5, 2.0) : QPointF(2.0, 3.0)));

    QLinearGradient g(b.topLeft(), b.bottomLeft());
    if (state == State::Down) {
        g.setColorAt(0.0, Raster::scaled(c, 0.72));
        g.setColorAt(0.6, c);
        g.setColorAt(1.0, Raster::mix(c, Qt::white, 0.25));
    } else {
        g.setColorAt(0.0, Raster::mix(c, Qt::white, 0.40));
        g.setColorAt(0.5, c);
        g.setColorAt(1.0, Raster::scaled(c, 0.72));
    }
    p.setBrush(g);
    p.drawPath(s);

    if (state == State::Down) {
        Decor::innerShadow(p, s, 4, 170);
    } else if (state != State::Disabled) {
        // Gloss: a soft band of light over the upper half.
        const QRectF gloss(b.left() + 3, b.top() + 2, b.width() - 6, b.height() * 0.46);
        QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
        shine.setColorAt(0.0, QColor(255, 255, 255, state == State::Over ? 170 : 140));
        shine.setColorAt(1.0, QColor(255, 255, 255, 12));
        p.save();
        p.setClipPath(s, Qt::IntersectClip);
        p.setBrush(shine);
        p.drawPath(Decor::rounded(gloss, std::min(gloss.height(), b.height() / 2.0 - 2)));
        p.restore();
        Decor::bevelStroke(p, s, 1.5, 110, 80);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(state == State::Disabled ? QColor(104, 106, 120) : Palette::outline(), 1.8));
    p.drawPath(s);
    if (state == State::Over) {
        // Hover: a warm rim of light just inside the outline.
        p.save();
        p.setClipPath(s, Qt::IntersectClip);
        p.setPen(QPen(QColor(255, 236, 150, 200), 3.0));
        p.drawPath(s);
        p.restore();
    }
}

void ButtonArt::iconStroke(QPainter& p, const QPainterPath& path, double width, State state) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(state == State::Disabled ? QColor(120, 122, 132) : Palette::outline(), width + 2.0,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(state == State::Disabled ? QColor(226, 226, 230) : QColor(255, 255, 255), width,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void ButtonArt::iconFill(QPainter& p, const QPainterPath& path, State state) {
    p.setPen(QPen(state == State::Disabled ? QColor(120, 122, 132) : Palette::outline(), 1.6, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(state == State::Disabled ? QColor(226, 226, 230) : QColor(255, 255, 255));
    p.drawPath(path);
}

void ButtonArt::medallion(QPainter& p, QPointF centre, double radius, QColor colour, State state) {
    const QPainterPath d = disc(centre, radius);
    face(p, d, colour, state);
    if (state != State::Disabled) Decor::goldTrim(p, disc(centre + pressShift(state), radius - 1.0), 2.0);
}

void ButtonArt::levelBadge(QPainter& p, QSizeF size, int balls, State state) {
    // A round badge holding as many coloured balls as the level has colours; the chosen level
    // (down) is lit with a golden rim.
    const QPointF c(size.width() / 2.0 - 0.5, size.height() / 2.0 - 1.0);
    const double r = std::min(size.width(), size.height()) / 2.0 - 2.0;
    const bool chosen = state == State::Down;
    face(p, disc(c, r), chosen ? Palette::faceAmber() : Palette::faceLilac(), chosen ? State::Down : state);
    if (chosen) Decor::goldTrim(p, disc(c + pressShift(state), r - 1.5), 2.0);
    const QPointF o = c + pressShift(state);
    QList<QPointF> at;
    const int d = 8; // ball diameter
    if (balls == 7) {
        at << o;
        for (int i = 0; i < 6; ++i) {
            const double a = (i * 60.0 - 90.0) * M_PI / 180.0;
            at << o + QPointF(7.6 * std::cos(a), 7.6 * std::sin(a));
        }
    } else if (balls == 5) {
        at << o << o + QPointF(-5.6, -5.6) << o + QPointF(5.6, -5.6) << o + QPointF(-5.6, 5.6)
           << o + QPointF(5.6, 5.6);
    } else {
        for (int i = 0; i < 3; ++i) {
            const double a = (i * 120.0 - 90.0) * M_PI / 180.0;
            at << o + QPointF(5.2 * std::cos(a), 5.2 * std::sin(a) + 0.8);
        }
    }
    for (int i = 0; i < at.size(); ++i) {
        // Colours in the game's order, starting with the middle ball for seven.
        const int colour = balls == 7 ? (i == 0 ? 7 : i) : i + 1;
        const QImage ball = BallArt::ball(colour, d);
        p.drawImage(QPointF(at[i].x() - d / 2.0, at[i].y() - d / 2.0), ball);
    }
}

void ButtonArt::ribbon(QPainter& p, QSizeF size, QColor colour, QColor tails, QColor stars) {
    const double w = size.width(), h = size.height();
    for (const int side : {-1, 1}) {
        QPainterPath tail;
        const double x = side < 0 ? 4.0 : w - 4.0;
        tail.moveTo(x, 8);
        tail.lineTo(x + side * -22.0, 8);
        tail.lineTo(x + side * -22.0, 28);
        tail.lineTo(x, 28);
        tail.lineTo(x + side * -7.0, 18);
        tail.closeSubpath();
        p.setPen(QPen(Palette::outline(), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(tails);
        p.drawPath(tail);
    }
    face(p, Decor::rounded(QRectF(16, 3, w - 32, h - 10), 8), colour, State::Up);
    for (int i = -1; i <= 1; ++i) {
        const QPainterPath star = Decor::star(QPointF(w / 2 + i * 24.0, h / 2 - 2.5), i == 0 ? 8.5 : 6.5,
                                              i == 0 ? 3.8 : 2.9, 5);
        p.setPen(QPen(tails, 1.2));
        p.setBrush(stars);
        p.drawPath(star);
    }
}

void ButtonArt::draw(QPainter& p, const QString& name, QSizeF size, State state) {
    const QPointF sh = pressShift(state);
    const double w = size.width(), h = size.height();
    const auto iconAt = [&](QPointF c) { return QTransform::fromTranslate(c.x() + sh.x(), c.y() + sh.y()); };

    if (name == "PunktyPanel") {
        ribbon(p, size, Palette::gold(), Palette::goldDark(), QColor(255, 250, 224));
        return;
    }
    if (name == "BtnRestart" || name == "BtnHide2" || name == "BtnUserChange") {
        // Big buttons: a rounded face for the caption, crowned by a medallion with the icon.
        const QColor colour = name == "BtnRestart" ? Palette::faceAmber()
                              : name == "BtnHide2" ? Palette::faceMint()
                                                   : Palette::facePeach();
        // The caption is centred on the whole button, so the face is centred on it too; the
        // medallion sits on the face's upper edge.
        const double inset = name == "BtnHide2" ? 10.0 : 5.0;
        const double half = name == "BtnHide2" ? 34.0 : name == "BtnRestart" ? 33.0 : 31.0;
        const double top = h / 2.0 - half;
        const QRectF body(inset, top, w - 2 * inset - 3, 2 * half);
        face(p, Decor::rounded(body, 22), colour, state);
        const QPointF mc(w / 2.0 - 1.5, std::max(top - 2.0, 19.5)); // whole, inside the picture
        medallion(p, mc, 17.5, colour, state);
        const QTransform t = QTransform::fromScale(1.15, 1.15) * iconAt(mc);
        if (name == "BtnRestart")
            iconStroke(p, t.map(restartIcon()), 2.6, state);
        else if (name == "BtnHide2")
            iconStroke(p, t.map(closedEyeIcon()), 2.2, state);
        else
            iconFill(p, t.map(personIcon(QPointF(0, -0.5), 1.05)), state);
        return;
    }
    if (name == "BtnBack" || name == "BtnNext") {
        face(p, pill(QRectF(3, 3, w - 8, h - 9)), Palette::faceAmber(), state);
        return;
    }
    if (name == "BtnClose" || name == "BtnFullscreen" || name == "BtnHide") {
        const QPointF c(w / 2.0 - 1.0, h / 2.0 - 1.5);
        const double r = std::min(w, h) / 2.0 - 3.0;
        face(p, disc(c, r), name == "BtnClose" ? Palette::faceRed() : Palette::faceTeal(), state);
        const QTransform t = iconAt(c);
        if (name == "BtnClose")
            iconStroke(p, t.map(crossIcon()), 3.0, state);
        else if (name == "BtnFullscreen")
            iconStroke(p, t.map(fullScreenIcon()), 2.0, state);
        else
            iconStroke(p, t.map(minimiseIcon()), 3.0, state);
        return;
    }
    if (name.startsWith("BtnLevel")) {
        const int balls = name == "BtnLevel1" ? 7 : name == "BtnLevel2" ? 5 : 3;
        levelBadge(p, size, balls, state);
        return;
    }
    if (name.startsWith("BtnList")) {
        // Mode tabs of the score list: the chosen one (down) is golden. The face fills the
        // button's frame, so frame and face read as one tab.
        const QColor colour = state == State::Down ? Palette::faceAmber() : Palette::faceLilac();
        face(p, Decor::rounded(QRectF(1.5, 1.5, w - 4.5, h - 5), 4), colour, state);
        const QPointF c(w / 2.0 - 1.0, h / 2.0 - 1.5);
        if (name == "BtnListOnline")
            iconStroke(p, iconAt(c).map(globeIcon()), 1.3, state);
        else if (name == "BtnListALL")
            for (int i = -1; i <= 1; ++i)
                iconFill(
                    p, iconAt(c).map(personIcon(QPointF(i * 9.0, i == 0 ? -0.5 : 0.8), i == 0 ? 0.72 : 0.6)),
                    state);
        return;
    }
    if (name == "BtnSetting") {
        // Dark face: this caption takes the window's yellow type.
        const QColor colour(40, 92, 150);
        face(p, pill(QRectF(3, 3, w - 8, h - 9)), colour, state);
        Decor::goldTrim(p, pill(QRectF(3, 3, w - 8, h - 9).translated(sh).adjusted(1.5, 1.5, -1.5, -1.5)),
                        1.6);
        iconFill(p, iconAt(QPointF(26, h / 2.0 - 3.0)).map(gearIcon()), state);
        return;
    }
}

void ButtonArt::caption(QPainter& p, const MainLayout::Caption& caption, QSize size, State state) {
    QFont font(caption.family);
    font.setPixelSize(caption.pixels);
    font.setBold(true);
    font.setItalic(caption.italic);
    const int lineHeight = QFontMetrics(font).height();
    // One line halfway down, clipped to it; a pressed button shows it one pixel down and right.
    QRect line(0, (size.height() - lineHeight) / 2, size.width(), lineHeight);
    const auto drawAt = [&](QPoint offset, const QColor& colour) {
        const QRect box = line.translated(offset);
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, caption.text);
        p.restore();
    };
    switch (state) {
    case State::Disabled:
        // Etched, in the light and dark edge colours of the window's style.
        drawAt(QPoint(1, 1), QColor(255, 255, 255));
        drawAt(QPoint(0, 0), QColor(159, 159, 159));
        break;
    case State::Down:
        drawAt(QPoint(1, 1), caption.colour);
        break;
    case State::Up:
    case State::Over:
        drawAt(QPoint(0, 0), caption.colour);
        break;
    }
}

QImage ButtonArt::picture(const MainLayout::Button& button, State state, const QImage& background,
                          Drawer drawer) {
    QImage img = Raster::blank(button.bounds.width(), button.bounds.height());
    QPainter p(&img);
    if (button.opaque) p.drawImage(QPoint(0, 0), background, button.bounds);
    p.setRenderHint(QPainter::Antialiasing);
    (drawer ? drawer : draw)(p, button.name, QSizeF(button.bounds.size()), state);
    if (!button.caption.text.isEmpty()) caption(p, button.caption, button.bounds.size(), state);
    if (button.framed) {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        const QRect r = img.rect();
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const QRect& edge :
             {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
              QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
            p.fillRect(edge, Qt::transparent);
    }
    p.end();
    return img;
}

void ButtonArt::make(ArtWriter& out) {
    write(out, MainLayout::buttons(), BackgroundArt::mainWindow());
}

void ButtonArt::write(ArtWriter& out, const QList<MainLayout::Button>& buttons, const QImage& background,
                      Drawer drawer, const QString& folder) {
    const struct {
        MainLayout::States flag;
        State state;
        const char* suffix;
    } kinds[] = {
        {MainLayout::Up, State::Up, "Up"},
        {MainLayout::Down, State::Down, "Down"},
        {MainLayout::Over, State::Over, "Over"},
        {MainLayout::Disabled, State::Disabled, "Disable"},
    };
    for (const MainLayout::Button& b : buttons)
        for (const auto& k : kinds)
            if (b.states & k.flag)
                out.png(QString("%1/%2_Glyph%3.png").arg(folder, b.name, k.suffix),
                        picture(b, k.state, background, drawer), ArtWriter::PngType::RGBAlpha);
}
