#include "editor/JvBevel.h"

#include <QPainter>

void TJvBevel::paintEvent(QPaintEvent*) {
    // Raised: light on the top and left edges, shadow on the bottom and right.
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void TJvBevel::resizeEvent(QResizeEvent*) {
    if (OnResize) OnResize(this);
}

void TJvBevel::moveEvent(QMoveEvent*) {
    if (OnResize) OnResize(this);
}
