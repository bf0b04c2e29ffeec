#include "platform/core/ColorKey.h"

QImage colorKeyed(const QImage& picture, QRgb key) {
    if (picture.isNull()) return {};
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb rgb = key & 0x00ffffffu;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0x00ffffffu) == rgb) line[x] = 0;
    }
    img.convertTo(QImage::Format_ARGB32_Premultiplied);
    return img;
}

QImage premultiplied(const QImage& picture) {
    if (picture.isNull() || picture.format() == QImage::Format_ARGB32_Premultiplied) return picture;
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
