#pragma once

#include "platform/gui/ControlEvents.h"
#include "platform/gui/widgets/Control.h"

#include <QMenu>
#include <QPointer>

/// An invisible rectangle that makes an area of a window answer the mouse: clicks, the
/// usual mouse events, and entering and leaving. It draws nothing at run time, so the
/// window's picture beneath it stays as it is; in design mode (the skin editor) it
/// shows a dashed outline so it can be seen and placed.
///
/// Unlike the image button it keeps no hover state and checks nothing before it
/// raises its enter and leave events.
///
/// `Align`, `DragCursor`, `DragMode`, `ParentShowHint` and the drag events are kept for
/// the layouts and the property grid; no window docks a region or drags one.
class TQVProMouseRegion : public TControl {
    Q_OBJECT
    // Published order: stored layouts are read back in this order.
    Q_PROPERTY(TControl::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(Qt::CursorShape DragCursor READ DragCursor WRITE setDragCursor)
    Q_PROPERTY(TControl::TDragMode DragMode READ DragMode WRITE setDragMode)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE setParentShowHint)
    Q_PROPERTY(QMenu* PopupMenu READ PopupMenu WRITE setPopupMenu)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    explicit TQVProMouseRegion(QWidget* parent = nullptr);

    TAlign Align() const { return m_align; }
    void setAlign(TAlign value) { m_align = value; }
    Qt::CursorShape DragCursor() const { return m_dragCursor; }
    void setDragCursor(Qt::CursorShape value) { m_dragCursor = value; }
    TDragMode DragMode() const { return m_dragMode; }
    void setDragMode(TDragMode value) { m_dragMode = value; }
    bool ParentShowHint() const { return m_parentShowHint; }
    void setParentShowHint(bool value) { m_parentShowHint = value; }

    /// Opened at the mouse by a right click; not owned.
    QMenu* PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu* value) { m_popupMenu = value; }

    /// Design mode: the region shows its dashed outline.
    bool Designing() const { return m_designing; }
    void setDesigning(bool value);

    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    virtual void NotifyMouseEnter();
    virtual void NotifyMouseLeave();

private:
    TAlign m_align = alNone;
    Qt::CursorShape m_dragCursor = Qt::DragMoveCursor;
    TDragMode m_dragMode = dmManual;
    bool m_parentShowHint = true;
    bool m_designing = false;
    /// A left press began on the region; its release inside raises OnClick.
    bool m_clicked = false;
    QPointer<QMenu> m_popupMenu;
};
