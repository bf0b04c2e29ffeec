#include "platform/gui/widgets/StaticText.h"

#include <QMouseEvent>
#include <QPainter>

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}

void TStaticText::paintEvent(QPaintEvent* event) {
    TLabel::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
