#include "PictureCollectionItem.h"

#include "ColorKey.h"
#include "DXDraw.h"

#include <QPainter>

void TPictureCollectionItem::SetPicture(const QImage& picture) {
    m_picture = picture;
    m_dirty = true;
}

void TPictureCollectionItem::SetTransparent(bool transparent) {
    if (transparent != m_transparent) {
        m_transparent = transparent;
        m_dirty = true;
    }
}

void TPictureCollectionItem::SetTransparentColor(QRgb color) {
    if (color != m_transparentColor) {
        m_transparentColor = color;
        m_dirty = true;
    }
}

const QImage& TPictureCollectionItem::Drawable() const {
    if (m_dirty) {
        m_drawable = m_transparent ? ColorKeyed(m_picture, m_transparentColor) : Premultiplied(m_picture);
        m_dirty = false;
    }
    return m_drawable;
}

void TPictureCollectionItem::Draw(TDXDraw& dest, int x, int y) const {
    if (!dest.CanDraw() || m_picture.isNull()) return;
    dest.Painter().drawImage(QPoint(x, y), Drawable());
}

void TPictureCollectionItem::StretchDraw(TDXDraw& dest, const QRect& rect) const {
    if (!dest.CanDraw() || m_picture.isNull() || rect.isEmpty()) return;
    dest.Painter().drawImage(rect, Drawable());
}
