#pragma once

#include "ControlEvents.h"
#include "widgets/Control.h"

#include <QMenu>
#include <QPointer>

/// An invisible rectangle that makes an area of a window answer the mouse: clicks, the
/// usual mouse events, and entering and leaving. It draws nothing at run time, so the
/// window's picture beneath it stays as it is; in design mode (the skin editor) it
/// shows a dashed outline so it can be seen and placed.
///
/// Unlike the image button it keeps no hover state and checks nothing before it
/// raises its enter and leave events.
class TQVProMouseRegion : public TControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(QMenu* PopupMenu READ PopupMenu WRITE setPopupMenu)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    explicit TQVProMouseRegion(QWidget* parent = nullptr);

    /// Opened at the mouse by a right click; not owned.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void setPopupMenu(QMenu* value) { FPopupMenu = value; }

    /// Design mode: the region shows its dashed outline.
    bool Designing() const { return FDesigning; }
    void setDesigning(bool value);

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
    bool FDesigning = false;
    /// A left press began on the region; its release inside raises OnClick.
    bool FClicked = false;
    QPointer<QMenu> FPopupMenu;
};
