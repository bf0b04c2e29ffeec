#pragma once

#include <QImage>
#include <QRgb>

/// The picture as Format_ARGB32_Premultiplied with every pixel whose colour is exactly
/// `key` (alpha ignored) made fully transparent: the colour-key rule of sprites, surfaces
/// and PNG pictures, done once so that drawing is a plain alpha blend.
QImage colorKeyed(const QImage& picture, QRgb key);

/// The picture as Format_ARGB32_Premultiplied, unchanged otherwise.
QImage premultiplied(const QImage& picture);
