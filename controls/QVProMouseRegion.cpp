/*
 * Turns the Qt events of one rectangle into calls to handlers, each of which may be left unset,
 * with positions in the region's own pixels. A left press arms m_clicked and the next left release
 * consumes it, so a click needs both halves. Painting depends only on the design flag.
 */
#include "controls/QVProMouseRegion.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

TQVProMouseRegion::TQVProMouseRegion(QWidget* parent) : TControl(parent) {
    setGeometry(0, 0, 105, 105);
}

void TQVProMouseRegion::setDesigning(bool value) {
    if (value == m_designing) return;
    m_designing = value;
    update();
}

void TQVProMouseRegion::paintEvent(QPaintEvent*) {
    if (!m_designing) return;
    QPainter painter(this);
    // Width 0 means a one-pixel pen, so at 105 x 105 the rectangle 0, 0, 104, 104 ends on pixel
    // 104, the last one.
    painter.setPen(QPen(Qt::black, 0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // The outline covers the outermost pixels of the region.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void TQVProMouseRegion::enterEvent(QEnterEvent* event) {
    TControl::enterEvent(event);
    NotifyMouseEnter();
}

void TQVProMouseRegion::leaveEvent(QEvent* event) {
    TControl::leaveEvent(event);
    NotifyMouseLeave();
}

void TQVProMouseRegion::NotifyMouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}

void TQVProMouseRegion::NotifyMouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}

void TQVProMouseRegion::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_clicked = true;
    const QPoint p = event->position().toPoint();
    if (OnMouseDown) OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TQVProMouseRegion::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (OnMouseMove) OnMouseMove(this, event->modifiers(), p.x(), p.y());
}

void TQVProMouseRegion::mouseReleaseEvent(QMouseEvent* event) {
    // The click comes before OnMouseUp, and only for a release inside the region.
    const QPoint p = event->position().toPoint();
    // OnClick may delete the region; the pointer then turns null, and reading OnMouseUp from the
    // dead object is avoided.
    QPointer<TQVProMouseRegion> self(this);
    if (event->button() == Qt::LeftButton && m_clicked) {
        // Cleared before the handler runs and also for a release outside, so one press gives at
        // most one click.
        m_clicked = false;
        if (rect().contains(p) && OnClick) {
            OnClick(this);
            if (!self) return;
        }
    }
    if (OnMouseUp) OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TQVProMouseRegion::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click raises OnDblClick, and its release no second click.
    const QPoint p = event->position().toPoint();
    QPointer<TQVProMouseRegion> self(this);
    if (event->button() == Qt::LeftButton && OnDblClick) {
        OnDblClick(this);
        if (!self) return;
    }
    // Raised for the second press too, so the release that follows has its OnMouseDown.
    if (OnMouseDown) OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TQVProMouseRegion::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_popupMenu) {
        // An ignored event goes on to the parent widget, which may have a menu of its own.
        event->ignore();
        return;
    }
    // Set before the menu opens, so that code serving a menu shared by several regions can tell
    // which one was clicked.
    m_popupMenu->setProperty("PopupComponent", QVariant::fromValue<QObject*>(this));
    m_popupMenu->popup(event->globalPos());
}
