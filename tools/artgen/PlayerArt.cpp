#include "tools/artgen/PlayerArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/BallArt.h"
#include "tools/artgen/ButtonArt.h"
#include "tools/artgen/Decor.h"
#include "tools/artgen/MainLayout.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Raster.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <utility>

namespace {
using State = ButtonArt::State;

/// The player window's controls that the pictures are cut to and the background leaves room for.
struct Slot {
    const char* name;
    QRect bounds;
    /// The ball colour that marks a named player; 0 for the guest.
    int ball;
};
const Slot kSlots[] = {
    {"BtnUser1", QRect(282, 280, 260, 48), 1}, {"BtnUser2", QRect(282, 339, 260, 41), 2},
    {"BtnUser3", QRect(284, 393, 258, 41), 3}, {"BtnUser4", QRect(283, 445, 259, 46), 4},
    {"BtnUser5", QRect(282, 501, 260, 43), 0},
};

/// The level buttons draw their pressed picture 7 pixels in from their left edge, beside a
/// caption area that they leave empty: the window carries the level's word there.
struct Level {
    const char* name;
    int top;
    const char* word;
    int ball;
};
const Level kLevels[] = {
    {"BtnULevel1", 489, "Normalny", 3},
    {"BtnULevel2", 511, "Średni", 4},
    {"BtnULevel3", 533, "Dla Dzieci", 2},
};
constexpr int kLevelLeft = 737 + 7;
constexpr QSize kLevelMark(90, 20);
/// Where a level's ring and word stand within its mark.
constexpr QPointF kRing(10, 10);
constexpr double kRingRadius = 7.0;
constexpr QRectF kWord(22, 0, 68, 20);

const QRect kPlay(824, 544, 110, 118);
const QRect kSetting(79, 544, 109, 117);
const QRect kPhoto(826, 128, 81, 81);

/// The pictures of the slot, play, settings and close buttons, by their file names' ends.
const std::pair<State, const char*> kStates[] = {
    {State::Up, "Up"}, {State::Down, "Down"}, {State::Over, "Over"}};

QFont comic(int pixels, bool bold) {
    QFont f("Comic Neue");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QPainterPath disc(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPointF pressShift(State s) {
    return s == State::Down ? QPointF(1.0, 1.5) : QPointF(0, 0);
}

/// A card of cream paper with a golden rim, for the boxes and words that sit on it.
void card(QPainter& p, const QRectF& r, double radius) {
    QLinearGradient paper(r.topLeft(), r.bottomRight());
    paper.setColorAt(0.0, Palette::cream());
    paper.setColorAt(1.0, Palette::creamShade());
    Decor::panel(p, r, radius, paper, 80);
}

/// A white well sunk into the card, under an edit or list box that draws no border.
void well(QPainter& p, const QRectF& r) {
    const QPainterPath path = Decor::rounded(r, 6);
    p.setPen(QPen(Raster::scaled(Palette::creamShade(), 0.7), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(path);
    Decor::innerShadow(p, path, 3, 110);
}

void label(QPainter& p, const QRectF& r, const QString& text, int pixels,
           Qt::Alignment align = Qt::AlignLeft) {
    p.setFont(comic(pixels, true));
    p.setPen(Palette::plaque());
    p.drawText(r, align | Qt::AlignVCenter, text);
}

QPainterPath playIcon() {
    QPainterPath path;
    path.moveTo(-11, -17);
    path.lineTo(20, 0);
    path.lineTo(-11, 17);
    path.closeSubpath();
    return path;
}

QPainterPath gearIcon(double scale) {
    QPainterPath gear;
    const int teeth = 9;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = (i * 360.0 / (teeth * 4) - 5.0) * M_PI / 180.0;
        const double r = ((i % 4 == 0 || i % 4 == 1) ? 9.0 : 6.9) * scale;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    return gear.subtracted(disc(QPointF(0, 0), 3.2 * scale));
}

/// Clears the one-pixel rim that a framed button draws its own frame on.
void clearRim(QImage& img) {
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    const QRect r = img.rect();
    for (const QRect& edge :
         {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
          QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
        p.fillRect(edge, Qt::transparent);
}
} // namespace

QPainterPath PlayerArt::shape() {
    // A rounded body, a crest at the top for the title and a tab for the close button.
    const QPainterPath body = Decor::rounded(QRectF(36, 60, 952, 640), 50);
    const QPainterPath crest = Decor::rounded(QRectF(292, 18, 440, 84), 38);
    const QPainterPath tab = Decor::rounded(QRectF(942, 4, 78, 62), 31);
    return body.united(crest).united(tab).simplified();
}

void PlayerArt::paintTitle(QPainter& p) {
    const QRectF plaque(318, 30, 388, 60);
    QLinearGradient navy(plaque.topLeft(), plaque.bottomLeft());
    navy.setColorAt(0.0, Raster::scaled(Palette::plaque(), 0.7));
    navy.setColorAt(1.0, Raster::scaled(Palette::plaque(), 1.3));
    Decor::panel(p, plaque, 28, navy, 220);
    for (const double x : {350.0, 674.0}) {
        p.setPen(QPen(Palette::goldDark(), 1.2));
        p.setBrush(Palette::gold());
        p.drawPath(Decor::star(QPointF(x, 60), 12, 5.2, 5));
    }
    p.setFont(comic(34, true));
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(plaque.translated(2, 2), Qt::AlignCenter, "Wybierz Gracza");
    p.setPen(QColor(255, 236, 90));
    p.drawText(plaque, Qt::AlignCenter, "Wybierz Gracza");
}

void PlayerArt::paintSlotTray(QPainter& p) {
    // The game's emblem over the slots: the seven ball colours resting in a rail.
    const QRectF rail(301, 206, 222, 40);
    Decor::groove(p, rail, 20);
    for (int n = 1; n <= 7; ++n)
        p.drawImage(QPoint(int(rail.left()) + 6 + (n - 1) * 30, int(rail.top()) + 6), BallArt::ball(n, 28));
    Decor::groove(p, QRectF(266, 266, 292, 292), 26);

    // A playful pyramid of balls fills the left of the window.
    const int colours[] = {1, 2, 3, 4, 5, 6, 7, 1, 3, 5};
    int k = 0;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= row; ++i) {
            const double x = 150 - row * 21.0 + i * 42.0;
            const double y = 322 + row * 38.0;
            p.drawImage(QPointF(x - 21, y - 21), BallArt::ball(colours[k++], 42));
        }
}

void PlayerArt::paintCard(QPainter& p) {
    card(p, QRectF(692, 108, 232, 294), 16);
    // The photo's frame.
    const QRectF frame = QRectF(kPhoto).adjusted(-4, -4, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::plaque());
    p.drawRect(frame);
    Decor::goldTrim(p, Decor::rounded(frame, 4), 3.0);
    label(p, QRectF(700, 136, 116, 64), "Twoje\nzdjęcie", 16, Qt::AlignHCenter);

    label(p, QRectF(708, 208, 170, 20), "Imię:", 15);
    well(p, QRectF(705, 228, 179, 26));
    label(p, QRectF(708, 273, 170, 20), "Rok urodzenia:", 15);
    well(p, QRectF(706, 293, 107, 26));
    label(p, QRectF(708, 334, 170, 20), "Kraj:", 15);
    well(p, QRectF(704, 354, 178, 34));
}

void PlayerArt::paintLevels(QPainter& p) {
    card(p, QRectF(700, 446, 144, 112), 14);
    label(p, QRectF(712, 451, 120, 22), "Poziom:", 15);
    for (const Level& l : kLevels) {
        const QPointF at(kLevelLeft, l.top);
        p.setPen(QPen(Palette::plaque(), 1.6));
        p.setBrush(Qt::white);
        p.drawPath(disc(at + kRing, kRingRadius));
        p.setFont(comic(14, true));
        p.setPen(Palette::plaque());
        p.drawText(kWord.translated(at), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(l.word));
    }
}

void PlayerArt::paintCloseTab(QPainter& p) {
    Decor::groove(p, QRectF(950, 10, 66, 50), 25);
}

QImage PlayerArt::background() {
    QImage img(MainLayout::kWindow, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const QPainterPath outline = shape();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    BackgroundArt::paintFrame(p, outline);
    paintTitle(p);
    paintSlotTray(p);
    paintCard(p);
    paintLevels(p);
    paintCloseTab(p);
    Decor::bevelStroke(p, outline, 3.0, 150, 120);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::outline(), 3.0));
    p.drawPath(outline);
    p.end();
    return img;
}

QImage PlayerArt::photo() {
    QImage img(kPhoto.size(), QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = img.rect();
    QRadialGradient sky(QPointF(22, 16), 90);
    sky.setColorAt(0.0, QColor(255, 240, 180));
    sky.setColorAt(0.45, QColor(170, 212, 250));
    sky.setColorAt(1.0, Palette::faceTeal());
    p.fillRect(r, sky);

    // Head and shoulders, rounded and soft, lit from the top left like everything else.
    QPainterPath shoulders;
    shoulders.moveTo(8, 82);
    shoulders.cubicTo(10, 58, 26, 52, 40.5, 52);
    shoulders.cubicTo(55, 52, 71, 58, 73, 82);
    shoulders.closeSubpath();
    const QPainterPath person = shoulders.united(disc(QPointF(40.5, 32), 15.5));
    QLinearGradient body(QPointF(20, 14), QPointF(60, 82));
    body.setColorAt(0.0, Palette::frameLight());
    body.setColorAt(1.0, Palette::frameDark());
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(person);
    Decor::bevelStroke(p, person, 1.5, 150, 60);
    // A smile and two eyes make it a friend.
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(33, 27, 15, 11), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(35.5, 28), 1.8, 2.2);
    p.drawEllipse(QPointF(45.5, 28), 1.8, 2.2);
    p.end();
    return img;
}

QByteArray PlayerArt::encodeJpeg(const QImage& image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(3780);
    rgb.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    if (!writer.write(rgb)) return {};
    return bytes;
}

void PlayerArt::make(ArtWriter& out) {
    const QImage bgn = background();
    out.png("images/ImageUBgn.png", bgn, ArtWriter::PngType::RGBAlpha);
    out.raw("images/ImagePhoto.jpg", encodeJpeg(photo()));

    // Slots: opaque, so each picture carries the window under it; the button draws the name.
    for (const Slot& s : kSlots)
        for (const auto& k : kStates) {
            QImage img = Raster::blank(s.bounds.width(), s.bounds.height());
            QPainter p(&img);
            p.drawImage(QPoint(0, 0), bgn, s.bounds);
            p.setRenderHint(QPainter::Antialiasing);
            const double w = s.bounds.width(), h = s.bounds.height();
            const QRectF face(3, 3, w - 8, h - 9);
            const QColor colour = k.first == State::Down ? QColor(46, 160, 70)
                                  : s.ball               ? Palette::faceTeal()
                                                         : QColor(150, 90, 200);
            ButtonArt::face(p, Decor::rounded(face, face.height() / 2), colour, k.first);
            const QPointF sh = pressShift(k.first);
            if (k.first == State::Down)
                Decor::goldTrim(
                    p, Decor::rounded(face.translated(sh).adjusted(2, 2, -2, -2), face.height() / 2 - 2),
                    1.6);
            const int d = int(face.height()) - 12;
            const QPointF mark(face.left() + 8 + sh.x(), face.center().y() - d / 2.0 + sh.y());
            if (s.ball) {
                p.drawImage(mark, BallArt::ball(s.ball, d));
            } else {
                p.setPen(QPen(Palette::goldDark(), 1.2));
                p.setBrush(Palette::goldLight());
                p.drawPath(Decor::star(mark + QPointF(d / 2.0, d / 2.0), d / 2.0 + 1, d / 4.5, 5));
            }
            p.end();
            out.png(QString("images/%1_Glyph%2.png").arg(s.name, k.second), img,
                    ArtWriter::PngType::RGBAlpha);
        }

    // Levels: only the chosen one shows a picture, which fills its ring and lights its word.
    for (const Level& l : kLevels) {
        QImage img = Raster::blank(kLevelMark.width(), kLevelMark.height());
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        ButtonArt::face(p, Decor::rounded(QRectF(0.5, 1, 88, 17.5), 8.5), Palette::faceAmber(), State::Up);
        p.setPen(QPen(Palette::plaque(), 1.6));
        p.setBrush(Qt::white);
        p.drawPath(disc(kRing, kRingRadius));
        p.drawImage(kRing - QPointF(6, 6), BallArt::ball(l.ball, 12));
        p.setFont(comic(14, true));
        p.setPen(Palette::plaque());
        p.drawText(kWord, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(l.word));
        p.end();
        out.png(QString("images/%1_GlyphDown.png").arg(l.name), img, ArtWriter::PngType::RGBAlpha);
    }

    // Play, settings and close draw their own frame: the pictures leave its rim clear.
    const MainLayout::Button close{"BtnClose", QRect(969, 16, 33, 35), MainLayout::Up, false, true};
    for (const auto& k : kStates) {
        for (const QRect& box : {kPlay, kSetting}) {
            QImage img = Raster::blank(box.width(), box.height());
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const QPointF c(box.width() / 2.0 - 1, box.height() / 2.0 - 1.5);
            const bool play = box == kPlay;
            ButtonArt::medallion(p, c, 48, play ? Palette::ball(4) : QColor(40, 92, 150), k.first);
            const QTransform t = QTransform::fromTranslate(c.x() + pressShift(k.first).x() + (play ? -2 : 0),
                                                           c.y() + pressShift(k.first).y());
            ButtonArt::iconFill(p, t.map(play ? playIcon() : gearIcon(2.6)), k.first);
            p.end();
            clearRim(img);
            out.png(QString("images/%1_Glyph%2.png").arg(play ? "BtnUPlay" : "BtnUSetting", k.second), img,
                    ArtWriter::PngType::RGBAlpha);
        }
        out.png(QString("images/BtnUClose_Glyph%1.png").arg(k.second), ButtonArt::picture(close, k.first, {}),
                ArtWriter::PngType::RGBAlpha);
    }
}
