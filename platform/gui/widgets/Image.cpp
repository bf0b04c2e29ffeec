#include "platform/gui/widgets/Image.h"

#include "platform/core/ColorKey.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent, const QString& name) : TControl(parent, name) {
    m_picture.onChange = [this] { update(); };
}

void TImage::setStretch(bool s) {
    m_stretch = s;
    update();
}

void TImage::setTransparent(bool t) {
    m_transparent = t;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (m_picture.isEmpty()) return;
    QPainter p(this);
    QImage img = m_picture.isPng() ? m_picture.png().drawable() : m_picture.image();
    if (img.isNull()) return; // a damaged body draws nothing
    // A transparent bitmap leaves out every pixel of its bottom-left pixel's colour; other
    // pictures carry their own transparency.
    if (m_transparent && m_picture.format() == Picture::Format::Bitmap)
        img = colorKeyed(img, img.pixel(0, img.height() - 1));
    if (m_stretch)
        p.drawImage(rect(), img);
    else
        p.drawImage(0, 0, img);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}
