#pragma once

#include "platform/core/PngImage.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QWidget>

/// Small helpers shared by the control tests: solid pictures, a palette whose system
/// colours are told apart easily, rendering a control on a known background, and
/// finding where a colour was painted.
namespace ControlsTest {

inline const QColor kBackground(255, 0, 255); // what lies beneath a transparent control
inline const QColor kWindow(0, 0, 160);       // Base: an opaque button's fill
inline const QColor kFace(0, 160, 160);       // Button: the interior of an opaque frame
inline const QColor kLight(255, 255, 200);    // Light: raised edge, disabled caption
inline const QColor kDark(60, 60, 0);         // Dark: sunken edge, disabled caption
inline const QColor kButtonText(0, 0, 0);     // ButtonText: the drop-down arrow

inline PngImage solidPng(int w, int h, const QColor& color) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    PngImage png;
    png.setImage(image, PngImage::RGBAlpha);
    return png;
}

inline void useTestPalette(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, kWindow);
    palette.setColor(QPalette::Button, kFace);
    palette.setColor(QPalette::Light, kLight);
    palette.setColor(QPalette::Dark, kDark);
    palette.setColor(QPalette::ButtonText, kButtonText);
    widget->setPalette(palette);
}

/// A font whose pixels are exactly the pen colour.
inline QFont crispFont(int pixelSize = 14) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

/// The control painted by itself over kBackground, as its parent would show it.
inline QImage render(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QColor pixel(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

/// Bounding box of the pixels of exactly this colour; null when there are none.
inline QRect boundsOf(const QImage& image, const QColor& color) {
    const QRgb want = color.rgb() | 0xff000000u;
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) == want) box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace ControlsTest
