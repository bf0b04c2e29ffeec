#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>

class ArtWriter;
class QPainter;
namespace MainLayout {
struct Button;
struct Caption;
} // namespace MainLayout

/// Pictures of the image buttons: up, down (pressed), over (hovered) and disabled, each at the
/// button's size with alpha. The pictures carry the buttons' captions, as skins' pictures carry
/// their own text; only a button whose layout puts its caption on the picture draws one itself.
class ButtonArt {
public:
    enum class State { Up, Down, Over, Disabled };

    /// Writes images/<Button>_Glyph<State>.png for every picture the main window's buttons have.
    static void make(ArtWriter& out);

    /// Draws a button's face and icon by the button's name.
    using Drawer = void (*)(QPainter& p, const QString& name, QSizeF size, State state);

    /// One picture; `background` is the window picture, laid under the buttons that paint their
    /// whole rectangle before their picture. Without a drawer, the main window's faces are drawn.
    static QImage picture(const MainLayout::Button& button, State state, const QImage& background,
                          Drawer drawer = nullptr);
    /// Writes <folder>/<Button>_Glyph<State>.png for every picture of these buttons.
    static void write(ArtWriter& out, const QList<MainLayout::Button>& buttons, const QImage& background,
                      Drawer drawer = nullptr, const QString& folder = QStringLiteral("images"));

    // The pieces every window's buttons are drawn from.
    static QPainterPath pill(const QRectF& r);
    static QPainterPath disc(QPointF centre, double radius);
    /// A cross of two strokes around (0, 0), 11 pixels across.
    static QPainterPath crossIcon();
    /// A globe around (0, 0), 13 pixels across.
    static QPainterPath globeIcon();
    /// Four corner brackets, 14 pixels across.
    static QPainterPath fullScreenIcon();
    /// A bar near the bottom, 12 pixels wide.
    static QPainterPath minimiseIcon();
    /// The main window's faces, by the button's name.
    static void draw(QPainter& p, const QString& name, QSizeF size, State state);
    /// The score ribbon: a band with folded tails and three stars, the heading of the score column.
    static void ribbon(QPainter& p, QSizeF size, QColor colour, QColor tails, QColor stars);
    /// A glossy face: drop shadow, lit gradient, gloss, bevel and outline; pressed faces sink and
    /// take the light from below, hovered ones brighten, disabled ones turn grey.
    static void face(QPainter& p, const QPainterPath& shape, QColor colour, State state);
    /// White icon strokes with a dark edge (grey when disabled).
    static void iconStroke(QPainter& p, const QPainterPath& path, double width, State state);
    static void iconFill(QPainter& p, const QPainterPath& path, State state);
    static void medallion(QPainter& p, QPointF centre, double radius, QColor colour, State state);
    static void caption(QPainter& p, const MainLayout::Caption& caption, QSize size, State state);

private:
    static void levelBadge(QPainter& p, QSizeF size, int balls, State state);
};
