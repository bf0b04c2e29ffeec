#include "tools/artgen/AboutArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/BallArt.h"
#include "tools/artgen/ButtonArt.h"
#include "tools/artgen/Decor.h"
#include "tools/artgen/Lettering.h"
#include "tools/artgen/MainLayout.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SettingsArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
using Lettering::bold;

constexpr QSize kBox(430, 250);
/// The version label, which the game fills in, and the link region below.
constexpr QRectF kVersion(96, 92, 39, 21);
constexpr QRectF kLink(8, 192, 313, 50);

struct Words {
    const char* version;
    const char* tagline;
    const char* link;
};
const Words kPolish{"Wersja:", "Zbijaj grupy kulek tego samego koloru!", "Odwiedź stronę gry"};
const Words kEnglish{"Version:", "Clear groups of balls of one colour!", "Visit the game's page"};

/// The close button: the settings window's red disc, on the box's own frame.
void drawClose(QPainter& p, const QString&, QSizeF size, ButtonArt::State state) {
    SettingsArt::drawButton(p, "BtnSClose", size, state);
}

} // namespace

QImage AboutArt::background(bool polish) {
    const Words& w = polish ? kPolish : kEnglish;
    QImage img(kBox, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const QPainterPath shape = Decor::rounded(QRectF(3, 3, 424, 244), 30);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    BackgroundArt::paintFrame(p, shape);

    // The name and version, left of the close button.
    Lettering::engraved(p, QRectF(16, 12, 362, 56), "Vexa BRUNTEL 3.0", bold("Liberation Serif", 38, true),
                        Qt::AlignCenter, Palette::goldLight());

    // A cream plate that the black version digits read on.
    QLinearGradient paper(QPointF(0, 82), QPointF(0, 124));
    paper.setColorAt(0.0, Palette::cream());
    paper.setColorAt(1.0, Palette::creamShade());
    Decor::panel(p, QRectF(12, 84, kVersion.right() + 10 - 12, 38), 12, paper, 70);
    p.setFont(bold("Comic Neue", 15));
    p.setPen(Palette::plaque());
    p.drawText(QRectF(16, kVersion.top(), kVersion.left() - 20, kVersion.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(w.version));

    // The seven balls in a heap at the right.
    const QPoint heap(226, 56);
    for (int i = 0; i < 4; ++i)
        p.drawImage(heap + QPoint(i * 44, 52), BallArt::ball(i + 1, 42));
    for (int i = 0; i < 3; ++i)
        p.drawImage(heap + QPoint(22 + i * 44, 14), BallArt::ball(i + 5, 42));

    Lettering::engraved(p, QRectF(14, 154, 404, 34), QString::fromUtf8(w.tagline), bold("Comic Neue", 17),
                        Qt::AlignLeft | Qt::AlignVCenter, QColor(255, 255, 255));

    // The link: a tray with a globe and the words, which the click region lies over.
    Decor::groove(p, kLink.adjusted(2, 4, -2, -4), 18);
    const QPainterPath globe =
        (QTransform::fromScale(1.7, 1.7) * QTransform::fromTranslate(kLink.left() + 26, kLink.center().y()))
            .map(ButtonArt::globeIcon());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::outline(), 4.0));
    p.drawPath(globe);
    p.setPen(QPen(Palette::faceSky(), 2.0));
    p.drawPath(globe);
    QFont link = bold("Comic Neue", 19);
    link.setUnderline(true);
    Lettering::engraved(p, kLink.adjusted(46, 0, -8, 0), QString::fromUtf8(w.link), link,
                        Qt::AlignLeft | Qt::AlignVCenter, Palette::faceSky());

    BackgroundArt::paintOutline(p, shape);
    p.end();
    return img;
}

void AboutArt::make(ArtWriter& out) {
    const QImage polish = background(true);
    out.png("images/FormInfo/ImageBgn.png", polish, ArtWriter::PngType::RGBAlpha);
    out.png("images/FormInfo/ImageEn.png", background(false), ArtWriter::PngType::RGBAlpha);
    // Its pictures are 30 by 30 in a 33 by 35 button, which centres them.
    const QList<MainLayout::Button> close{
        {"BtnClose", QRect(384, 10, 30, 30), MainLayout::Up | MainLayout::Down | MainLayout::Over, false}};
    ButtonArt::write(out, close, polish, drawClose, "images/FormInfo");
}
