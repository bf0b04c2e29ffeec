#pragma once

#include <QRegion>

#include <optional>

class PngImage;
class Picture;
class QWidget;

/// The window shape of a borderless window: the pixels of its background picture whose
/// alpha is at least `threshold` (the windows pass 200), in the picture's coordinates.
///
/// No region (nullopt) for a missing or empty picture, a picture of another kind, or
/// a PNG without an alpha channel: the window then keeps its plain rectangle. A picture
/// transparent everywhere gives an empty region, and the window shows nothing.
std::optional<QRegion> PngToRegion(const PngImage* png, uchar threshold);
std::optional<QRegion> PngToRegion(const Picture* picture, uchar threshold);

/// Gives a borderless window the shape PngToRegion made and redraws it. No region makes
/// it its plain rectangle again; an empty region leaves no pixel of it, so it shows
/// nothing and takes no mouse input.
void setWindowRegion(QWidget* window, const std::optional<QRegion>& region);
