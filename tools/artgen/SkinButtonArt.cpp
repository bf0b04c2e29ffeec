// The themed skins' button pictures, and the making of a theme's whole set of pictures. The
// buttons draw their captions themselves, in the theme's type, so the pictures carry a face
// and, on the small window buttons, an icon.

#include "tools/artgen/SkinArt.h"

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/ButtonArt.h"
#include "tools/artgen/Decor.h"
#include "tools/artgen/MainLayout.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Raster.h"

#include <QPainter>
#include <QTransform>

#include <cstdio>

using SkinThemes::Theme;
using State = ButtonArt::State;
using Window = SkinArt::Window;

namespace {

bool named(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (qstrcmp(name, n) == 0) return true;
    return false;
}

bool startsWith(const char* name, const char* prefix) {
    return qstrncmp(name, prefix, qstrlen(prefix)) == 0;
}

/// The image buttons the theme draws: every button, and the score ribbon.
bool drawn(const char* name) {
    return startsWith(name, "Btn") || qstrcmp(name, "PunktyPanel") == 0;
}

/// The ribbon is a picture that nothing presses: it has only its up picture.
bool hasDown(const char* name) {
    return qstrcmp(name, "PunktyPanel") != 0;
}

/// Level and sound switches show only up and down: a hovered picture would hide which is on.
bool hasOver(const char* name) {
    if (!hasDown(name)) return false;
    return !startsWith(name, "BtnLevel") && !startsWith(name, "BtnULevel") && qstrcmp(name, "BtnSSound") != 0;
}

bool hasDisabled(const char* name) {
    return named(name, {"BtnBack", "BtnNext"});
}

/// Latching buttons light up in the accent colour while down, so the chosen one stands out.
bool latches(const char* name) {
    return startsWith(name, "BtnLevel") || startsWith(name, "BtnULevel") || startsWith(name, "BtnList") ||
           startsWith(name, "BtnUser") || named(name, {"BtnSSound", "BtnSGrafikError", "BtnFullscreen"});
}

bool isClose(const char* name) {
    return named(name, {"BtnClose", "BtnUClose", "BtnSClose"});
}

QColor faceOf(const Theme& t, const char* name, State state) {
    if (isClose(name)) return Palette::faceRed();
    if (latches(name) && state == State::Down) return QColor(t.faceAccent);
    if (named(name, {"BtnRestart", "BtnUPlay", "BtnSSave"})) return QColor(t.faceAccent);
    return QColor(t.face);
}

/// The player window's level buttons draw their picture the design's margin in from the left
/// (skins do not carry it) and their caption centred on the button: the picture stops at the
/// button's right edge and leaves a margin clear at its own right, so its face centres under
/// the caption.
constexpr int kLevelMargin = 7;

QImage picture(const Theme& t, const char* name, QSize size, State state) {
    QImage img = Raster::blank(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (qstrcmp(name, "PunktyPanel") == 0) {
        ButtonArt::ribbon(p, QSizeF(size), QColor(t.faceAccent), QColor(t.frameDark), QColor(t.scoreText));
        return img;
    }
    QRectF r(QPointF(0, 0), size);
    if (startsWith(name, "BtnULevel")) r.setWidth(size.width() - 2 * kLevelMargin);
    const QPointF centre(r.width() / 2.0 - 1.0, r.height() / 2.0 - 1.5);
    QPainterPath shape;
    if (size.width() <= 40 && size.height() <= 40)
        shape = ButtonArt::disc(centre, std::min(r.width(), r.height()) / 2.0 - 3.0);
    else if (size.height() <= 30)
        shape = ButtonArt::pill(r.adjusted(1, 1, -3, -4));
    else
        shape = Decor::rounded(r.adjusted(2, 2, -4, -5), std::min(r.height() / 2.0 - 4, 20.0));
    ButtonArt::face(p, shape, faceOf(t, name, state), state);

    const QPointF shift = state == State::Down ? QPointF(1.0, 1.5) : QPointF(0, 0);
    const QTransform to = QTransform::fromTranslate(centre.x() + shift.x(), centre.y() + shift.y());
    if (isClose(name))
        ButtonArt::iconStroke(p, to.map(ButtonArt::crossIcon()), 3.0, state);
    else if (qstrcmp(name, "BtnFullscreen") == 0)
        ButtonArt::iconStroke(p, to.map(ButtonArt::fullScreenIcon()), 2.0, state);
    else if (qstrcmp(name, "BtnHide") == 0)
        ButtonArt::iconStroke(p, to.map(ButtonArt::minimiseIcon()), 3.0, state);
    return img;
}

std::span<const SkinThemes::Placed> controls(const Theme& t, Window w) {
    return w == Window::Main ? t.main : w == Window::Player ? t.player : t.settings;
}

/// Every button must lie on the window's opaque part, or the window's shape would cut it.
bool buttonsInside(const Theme& t, Window w) {
    const QPainterPath shape = SkinArt::outline(t, w);
    bool ok = true;
    for (const SkinThemes::Placed& c : controls(t, w)) {
        if (!drawn(c.name) || shape.contains(QRectF(c.bounds))) continue;
        std::fprintf(stderr, "%s: %s lies outside its window's outline\n", t.name, c.name);
        ok = false;
    }
    return ok;
}

} // namespace

void SkinArt::writeButtons(ArtWriter& out, const Theme& theme, Window window) {
    const QString folder = QStringLiteral("skins/%1/").arg(QLatin1String(theme.name));
    for (const SkinThemes::Placed& c : controls(theme, window)) {
        if (!drawn(c.name)) continue;
        QList<std::pair<State, const char*>> states = {{State::Up, "Up"}};
        if (hasDown(c.name)) states.append({State::Down, "Down"});
        if (hasOver(c.name)) states.append({State::Over, "Over"});
        if (hasDisabled(c.name)) states.append({State::Disabled, "Disable"});
        QSize size = c.bounds.size();
        if (startsWith(c.name, "BtnULevel")) size.rwidth() -= 2 * kLevelMargin;
        for (const auto& [state, suffix] : states)
            out.png(folder + QLatin1String(c.name) + QLatin1String("_Glyph") + QLatin1String(suffix) +
                        QLatin1String(".png"),
                    picture(theme, c.name, size, state), ArtWriter::PngType::RGBAlpha);
    }
}

void SkinArt::make(ArtWriter& out) {
    const struct {
        Window window;
        const char* background;
    } windows[] = {
        {Window::Main, "ImageBgn"}, {Window::Player, "ImageUBgn"}, {Window::Settings, "ImageSBgn"}};

    for (const Theme& theme : SkinThemes::themes()) {
        const QString folder = QStringLiteral("skins/%1/").arg(QLatin1String(theme.name));
        for (const auto& w : windows) {
            if (!buttonsInside(theme, w.window)) out.fail();
            const QImage bg = background(theme, w.window);
            out.png(folder + QLatin1String(w.background) + QLatin1String(".png"), bg,
                    ArtWriter::PngType::RGBAlpha);
            writeButtons(out, theme, w.window);
            if (w.window == Window::Main) {
                // The settings window's preview of the skin: its main window, small.
                const QSize shot = SkinThemes::boundsOf(theme.settings, "SkinScreenShot").size();
                out.png(folder + QLatin1String("SkinScreenShot.png"),
                        bg.scaled(shot, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                        ArtWriter::PngType::RGBAlpha);
            }
        }
        out.png(folder + QLatin1String("ImageQuad.png"), cell(theme), ArtWriter::PngType::RGBAlpha);
    }
}
