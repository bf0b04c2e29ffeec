#include "Image.h"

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
    const QImage& img = m_picture.isPng() ? m_picture.png().drawable() : m_picture.image();
    if (m_stretch)
        p.drawImage(rect(), img);
    else
        p.drawImage(0, 0, img);
}
