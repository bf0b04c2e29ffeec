#include "DXSurface.h"

#include "ColorKey.h"
#include "DXDraw.h"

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
    m_keyed = QImage();
}

void TDirectDrawSurface::Clear() {
    m_image = QImage();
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
