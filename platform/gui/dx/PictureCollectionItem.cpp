/*
 * Draws a picture from a converted copy kept in m_drawable. The setters only mark that copy stale,
 * and drawable() rebuilds it at the next draw, so several changes in between cost one conversion.
 * Both draw methods paint through the destination's current frame painter.
 */
#include "platform/gui/dx/PictureCollectionItem.h"

#include "platform/core/ColorKey.h"
#include "platform/gui/dx/DXDraw.h"

#include <QPainter>

void TPictureCollectionItem::setPicture(const QImage& picture) {
    m_picture = picture;
    m_dirty = true;
}

void TPictureCollectionItem::setTransparent(bool transparent) {
    // Setting the same value again keeps the converted copy.
    if (transparent != m_transparent) {
        m_transparent = transparent;
        m_dirty = true;
    }
}

void TPictureCollectionItem::setTransparentColor(QRgb color) {
    if (color != m_transparentColor) {
        m_transparentColor = color;
        m_dirty = true;
    }
}

const QImage& TPictureCollectionItem::drawable() const {
    if (m_dirty) {
        m_drawable = m_transparent ? colorKeyed(m_picture, m_transparentColor) : premultiplied(m_picture);
        m_dirty = false;
    }
    return m_drawable;
}

void TPictureCollectionItem::Draw(TDXDraw& dest, int x, int y) const {
    // Checked before painter() is called, which needs a surface that can draw.
    if (!dest.CanDraw() || m_picture.isNull()) return;
    dest.painter().drawImage(QPoint(x, y), drawable());
}

void TPictureCollectionItem::StretchDraw(TDXDraw& dest, const QRect& rect) const {
    if (!dest.CanDraw() || m_picture.isNull() || rect.isEmpty()) return;
    dest.painter().drawImage(rect, drawable());
}
