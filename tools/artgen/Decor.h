#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

/// Drawing pieces shared by the window backgrounds and the buttons, so both use the same trim,
/// shading and light.
class Decor {
public:
    /// Darkens the inside of a shape along its top and left edges, as if it were sunk in.
    static void innerShadow(QPainter& p, const QPainterPath& shape, int depth, int alpha);
    /// A rounded golden rim along the shape's edge, lit from the top left, with a dark hairline outside.
    static void goldTrim(QPainter& p, const QPainterPath& shape, double width);
    /// A light-to-dark stroke along a shape's edge: highlight at the top left, shade at the bottom right.
    static void bevelStroke(QPainter& p, const QPainterPath& shape, double width, int lightAlpha,
                            int darkAlpha);
    /// An overlay of soft grain: white where the noise is high, black where it is low.
    static QImage grain(QSize size, quint64 seed, double scale, int octaves, int strength);
    /// A star with rounded-off look: `points` tips on the outer radius, notches on the inner one.
    static QPainterPath star(QPointF centre, double outer, double inner, int points,
                             double rotationDeg = -90.0);
    /// A rounded inset panel with a golden rim.
    static void panel(QPainter& p, const QRectF& r, double radius, const QBrush& fill, int shadow);
    /// A dark groove sunk into the frame, for trays that hold buttons or balls.
    static void groove(QPainter& p, const QRectF& r, double radius);
    /// A rounded rectangle as a path.
    static QPainterPath rounded(const QRectF& r, double radius);
};
