#include "platform/gui/dx/DXSurface.h"

#include "platform/core/ColorKey.h"
#include "platform/gui/dx/DXDraw.h"

TDirectDrawSurface::TDirectDrawSurface(TDXDraw* owner) : m_owner(owner) {
    if (m_owner) m_owner->attachSurface(this);
}

TDirectDrawSurface::~TDirectDrawSurface() {
    if (m_owner) m_owner->detachSurface(this);
}

void TDirectDrawSurface::loadFromImage(QImage image) {
    if (image.isNull()) {
        Clear();
        return;
    }
    // RGB32 first: alpha becomes 0xff, so the premultiplied pixels are opaque. Both steps
    // convert in place when the caller handed its only copy over.
    image.convertTo(QImage::Format_RGB32);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    m_image = std::move(image);
    m_shared = QImage();
    m_keyed = QImage();
}

bool TDirectDrawSurface::sharePart(const QImage& picture, const QRect& part) {
    const QImage::Format format = picture.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (part.isEmpty() || !picture.rect().contains(part)) return false;
    // Opaque pixels read the same in all three formats, so a premultiplied view over them is exact.
    if (format != QImage::Format_RGB32) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + part.left();
            for (int x = 0; x < part.width(); ++x)
                if (qAlpha(line[x]) != 255) return false;
        }
    }
    m_shared = picture;
    const uchar* corner = m_shared.constScanLine(part.top()) + part.left() * 4;
    m_image = QImage(corner, part.width(), part.height(), m_shared.bytesPerLine(),
                     QImage::Format_ARGB32_Premultiplied);
    m_keyed = QImage();
    return true;
}

void TDirectDrawSurface::Clear() {
    m_image = QImage();
    m_shared = QImage();
    m_keyed = QImage();
}

void TDirectDrawSurface::setTransparentColor(std::optional<QRgb> color) {
    m_transparentColor = color;
    m_keyed = QImage();
}

const QImage& TDirectDrawSurface::keyedImage() const {
    if (!m_transparentColor) return m_image;
    if (m_keyed.isNull() && !m_image.isNull()) m_keyed = colorKeyed(m_image, *m_transparentColor);
    return m_keyed;
}
