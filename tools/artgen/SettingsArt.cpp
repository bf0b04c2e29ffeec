#include "tools/artgen/SettingsArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/BallArt.h"
#include "tools/artgen/ButtonArt.h"
#include "tools/artgen/Decor.h"
#include "tools/artgen/Lettering.h"
#include "tools/artgen/MainLayout.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Raster.h"
#include "tools/skinthemes/SkinThemes.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {
using State = ButtonArt::State;
using Lettering::bold;
using Lettering::engraved;
using MainLayout::Down;
using MainLayout::Over;
using MainLayout::Up;

constexpr QSize kWindow(1024, 768);
// The panels, wells and words the controls sit in, as the shipped skin's test checks them.
const std::vector<SkinThemes::Frame> kFrames = SkinThemes::ownLookFrames(SkinThemes::Window::Settings);
const QRectF kLookPanel = kFrames[1].bounds;
constexpr QRect kBallsList(272, 295, 205, 25);
constexpr QRect kScreenShot(272, 453, 205, 155);

QList<MainLayout::Button> buttons() {
    // Opaque buttons carry the window picture under their faces.
    return {
        {"BtnSSound", QRect(33, 560, 118, 130), Up | Down, true},
        {"BtnSClose", QRect(969, 16, 33, 35), Up | Down | Over, true},
        {"BtnSHide", QRect(760, 560, 250, 130), Up | Down | Over, true},
        {"BtnSSave", QRect(572, 560, 178, 130), Up | Down | Over, true},
        {"BtnSInfo", QRect(595, 440, 264, 32), Up | Down | Over, true},
        {"BtnSClearScore7", QRect(40, 300, 181, 25), Up | Down | Over, false},
        {"BtnSClearScore5", QRect(40, 330, 181, 25), Up | Down | Over, false},
        {"BtnSClearScore3", QRect(40, 360, 181, 26), Up | Down | Over, false},
        {"BtnSClearScoreALL", QRect(40, 390, 181, 25), Up | Down | Over, false},
        {"BtnSGrafikError", QRect(33, 690, 274, 63), Up | Down | Over, true},
        {"BtnSendScore", QRect(12, 430, 230, 48), Up | Down | Over, true},
    };
}

// Icons, drawn around (0, 0) at about 16 pixels across.
QPainterPath speakerIcon() {
    QPainterPath path;
    path.moveTo(-8, -3);
    path.lineTo(-4, -3);
    path.lineTo(1, -8);
    path.lineTo(1, 8);
    path.lineTo(-4, 3);
    path.lineTo(-8, 3);
    path.closeSubpath();
    return path;
}

QPainterPath wavesIcon() {
    QPainterPath path;
    for (const double r : {5.0, 9.0}) {
        const QRectF box(1 - r, -r, 2 * r, 2 * r);
        path.arcMoveTo(box, -45);
        path.arcTo(box, -45, 90);
    }
    return path;
}

QPainterPath checkIcon() {
    QPainterPath path;
    path.moveTo(-7, 0);
    path.lineTo(-2, 5.5);
    path.lineTo(8, -6);
    return path;
}

/// A tray with an arrow into it: away from the screen.
QPainterPath hideIcon() {
    QPainterPath path;
    path.moveTo(-8, 3);
    path.lineTo(-8, 8);
    path.lineTo(8, 8);
    path.lineTo(8, 3);
    path.moveTo(0, -9);
    path.lineTo(0, 3);
    path.moveTo(-4.5, -1.5);
    path.lineTo(0, 3);
    path.lineTo(4.5, -1.5);
    return path;
}

QPainterPath infoIcon() {
    QPainterPath path;
    path.addEllipse(QPointF(0, -6.5), 1.9, 1.9);
    path.addRoundedRect(QRectF(-1.8, -2.5, 3.6, 10.5), 1.5, 1.5);
    return path;
}

QPainterPath binIcon() {
    QPainterPath path;
    path.moveTo(-5, -4);
    path.lineTo(-4, 6);
    path.lineTo(4, 6);
    path.lineTo(5, -4);
    path.moveTo(-7, -4.5);
    path.lineTo(7, -4.5);
    path.moveTo(-2, -6.5);
    path.lineTo(2, -6.5);
    return path;
}

QTransform at(QPointF c, State state, double scale = 1.0) {
    const QPointF shift = state == State::Down ? QPointF(1.0, 1.5) : QPointF(0, 0);
    return QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate(c.x() + shift.x(), c.y() + shift.y());
}

/// A big button: a rounded face for the words, crowned by a medallion with the icon.
void bigButton(QPainter& p, QSizeF size, State state, QColor colour, const QPainterPath& icon, bool filled,
               const QString& text) {
    const double w = size.width(), h = size.height();
    const QRectF body(8, h / 2.0 - 16, w - 19, 64);
    ButtonArt::face(p, Decor::rounded(body, 22), colour, state);
    const QPointF mc(w / 2.0 - 1.5, body.top() - 4);
    ButtonArt::medallion(p, mc, 24, colour, state);
    const QPainterPath i = at(mc, state, 1.5).map(icon);
    if (filled)
        ButtonArt::iconFill(p, i, state);
    else
        ButtonArt::iconStroke(p, i, 3.0, state);
    Lettering::onFace(p, body.adjusted(0, 20, 0, 0), text, bold("Liberation Serif", 20, true), Qt::blue,
                      state);
}

} // namespace

void SettingsArt::drawButton(QPainter& p, const QString& name, QSizeF size, State state) {
    const double w = size.width(), h = size.height();
    if (name == "BtnSSound") {
        // Down is sound on: the golden medallion with waves; up is a quiet lilac one, struck through.
        const bool on = state == State::Down;
        const QPointF c(w / 2.0 - 1.0, 50);
        ButtonArt::medallion(p, c, 40, on ? Palette::faceAmber() : Palette::faceLilac(), state);
        ButtonArt::iconFill(p, at(c + QPointF(-4, 0), state, 2.2).map(speakerIcon()), state);
        if (on)
            ButtonArt::iconStroke(p, at(c + QPointF(-4, 0), state, 2.2).map(wavesIcon()), 3.2, state);
        else
            ButtonArt::iconStroke(p, at(c + QPointF(18, 0), state, 1.1).map(ButtonArt::crossIcon()), 3.2,
                                  state);
        ButtonArt::face(p, ButtonArt::pill(QRectF(10, 98, w - 22, 26)), Palette::cream(), state);
        Lettering::onFace(p, QRectF(10, 98, w - 22, 24), on ? "Dźwięk: tak" : "Dźwięk: nie",
                          bold("Comic Neue", 15), Qt::black, state);
        return;
    }
    if (name == "BtnSClose") {
        const QPointF c(w / 2.0 - 1.0, h / 2.0 - 1.5);
        ButtonArt::face(p, ButtonArt::disc(c, std::min(w, h) / 2.0 - 3.0), Palette::faceRed(), state);
        ButtonArt::iconStroke(p, at(c, state).map(ButtonArt::crossIcon()), 3.0, state);
        return;
    }
    if (name == "BtnSHide") {
        bigButton(p, size, state, Palette::faceMint(), hideIcon(), false, "Schowaj grę");
        return;
    }
    if (name == "BtnSSave") {
        bigButton(p, size, state, Palette::faceAmber(), checkIcon(), false, "Gotowe");
        return;
    }
    if (name == "BtnSInfo") {
        ButtonArt::face(p, ButtonArt::pill(QRectF(2, 2, w - 7, h - 7)), Palette::faceSky(), state);
        ButtonArt::iconFill(p, at(QPointF(22, h / 2.0 - 2.5), state).map(infoIcon()), state);
        Lettering::onFace(p, QRectF(30, 2, w - 40, h - 8), "O grze Vexa BRUNTEL",
                          bold("Liberation Serif", 16, true), Qt::blue, state);
        return;
    }
    if (name.startsWith("BtnSClearScore")) {
        const QString what = name.endsWith("ALL") ? "Kasuj wszystkie wyniki"
                             : name.endsWith('3') ? "Kasuj wyniki: 3 kulki"
                                                  : QString("Kasuj wyniki: %1 kulek").arg(name.back());
        ButtonArt::face(p, ButtonArt::pill(QRectF(1.5, 1.5, w - 5, h - 5)), Palette::facePeach(), state);
        ButtonArt::iconStroke(p, at(QPointF(15, h / 2.0 - 1.5), state, 0.8).map(binIcon()), 1.8, state);
        Lettering::onFace(p, QRectF(24, 0, w - 30, h - 3), what, bold("Comic Neue", 13), Qt::black, state);
        return;
    }
    if (name == "BtnSGrafikError") {
        // Latching: down is the switch set, shown golden with a tick in its box.
        const bool set = state == State::Down;
        ButtonArt::face(p, ButtonArt::pill(QRectF(4, 6, w - 11, h - 14)),
                        set ? Palette::faceAmber() : Palette::faceLilac(), state);
        const QRectF box(22, h / 2.0 - 13, 22, 22);
        p.setPen(QPen(Palette::outline(), 1.8));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(box.translated(set ? QPointF(1.0, 1.5) : QPointF()), 4, 4);
        if (set) ButtonArt::iconStroke(p, at(box.center(), State::Up, 0.9).map(checkIcon()), 2.6, State::Up);
        Lettering::onFace(p, QRectF(50, 6, w - 62, h - 16), "Problem z Grafiką!",
                          bold("Liberation Serif", 20, true), Qt::blue, state);
        return;
    }
    if (name == "BtnSendScore") {
        ButtonArt::face(p, Decor::rounded(QRectF(3, 3, w - 8, h - 8), 14), Palette::faceSky(), state);
        ButtonArt::iconStroke(p, at(QPointF(24, h / 2.0 - 2.5), state, 1.4).map(ButtonArt::globeIcon()), 1.6,
                              state);
        Lettering::onFace(p, QRectF(40, 3, w - 48, h - 10), "Wyślij moje wyniki na\nTop Liste Internetową!",
                          bold("Comic Neue", 13), Qt::black, state);
        return;
    }
}

namespace {
void paintPanels(QPainter& p) {
    using SkinThemes::Frame;
    for (const Frame& f : kFrames) {
        switch (f.kind) {
        case Frame::Paper: {
            QLinearGradient paper(f.bounds.topLeft(), f.bounds.bottomRight());
            paper.setColorAt(0.0, Palette::cream());
            paper.setColorAt(1.0, Palette::creamShade());
            Decor::panel(p, f.bounds, f.radius, paper, 90);
            break;
        }
        case Frame::Words:
            p.setFont(bold(f.family, f.pixels));
            p.setPen(Palette::plaque());
            p.drawText(f.bounds, f.align, QString::fromUtf8(f.text));
            break;
        case Frame::Well:
            // The wells the lists lie in.
            p.setPen(QPen(Palette::outline(), 2.0));
            p.setBrush(Qt::white);
            p.drawRoundedRect(f.bounds.adjusted(1, 1, -1, -1), f.radius, f.radius);
            break;
        case Frame::Groove:
            Decor::groove(p, f.bounds, f.radius);
            break;
        case Frame::Plaque:
            break;
        }
        // A row of the built-in balls between the two lists, once the panel is down.
        if (&f == &kFrames[1])
            for (int n = 1; n <= 6; ++n)
                p.drawImage(QPoint(kBallsList.left() + 18 + (n - 1) * 30, 336), BallArt::ball(n, 28));
    }
}

void paintEmblem(QPainter& p) {
    // The game's name over the seven balls, under the title.
    engraved(p, QRectF(212, 96, 600, 70), "Vexa BRUNTEL", bold("Liberation Serif", 60, true), Qt::AlignCenter,
             Palette::goldLight());
    const QRectF rail(361, 176, 302, 44);
    Decor::groove(p, rail, 22);
    for (int n = 1; n <= 7; ++n)
        p.drawImage(QPoint(int(rail.left()) + 10 + (n - 1) * 41, int(rail.top()) + 5), BallArt::ball(n, 34));
}
} // namespace

QImage SettingsArt::background() {
    QImage img(kWindow, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const QPainterPath shape = BackgroundArt::mainShape();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    BackgroundArt::paintFrame(p, shape);

    // The title plaque and the tray of the close button.
    Decor::groove(p, QRectF(360, 14, 304, 52), 24);
    engraved(p, QRectF(360, 14, 304, 50), "Ustawienia", bold("Liberation Serif", 34, true), Qt::AlignCenter,
             Palette::goldLight());
    Decor::groove(p, QRectF(962, 11, 46, 45), 18);
    // The tray the about button lies in.
    Decor::groove(p, QRectF(587, 434, 280, 44), 22);

    paintPanels(p);
    paintEmblem(p);

    // The buttons stand on a darker shelf along the bottom.
    QPainterPath band;
    band.addRect(QRectF(0, 548, 1024, 220));
    QLinearGradient g(QPointF(0, 548), QPointF(0, 768));
    g.setColorAt(0.0, QColor(0, 0, 0, 70));
    g.setColorAt(1.0, QColor(0, 0, 0, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(band.intersected(shape).subtracted(Decor::rounded(kLookPanel.adjusted(-4, -4, 4, 4), 16)));

    BackgroundArt::paintOutline(p, shape);
    p.end();
    return img;
}

void SettingsArt::make(ArtWriter& out) {
    const QImage bgn = background();
    out.png("images/ImageSBgn.png", bgn, ArtWriter::PngType::RGBAlpha);
    // The preview of the windows' own look: the main window in small.
    const QImage shot = BackgroundArt::mainWindow().scaled(kScreenShot.size(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
    QImage flat(shot.size(), QImage::Format_ARGB32_Premultiplied);
    flat.fill(Palette::frameDark());
    QPainter p(&flat);
    p.drawImage(0, 0, shot);
    p.end();
    out.png("images/SkinScreenShot.png", flat, ArtWriter::PngType::RGB);
    ButtonArt::write(out, buttons(), bgn, &SettingsArt::drawButton);
}
