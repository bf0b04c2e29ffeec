#pragma once

#include "platform/gui/ControlEvents.h"

#include <QWidget>

/// What the window controls share: a widget painted on its parent, with the bounds, tag,
/// hint, visibility and enabled state that skins and the property grid reach by name.
class TControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    /// Where a control docks in its parent; the layouts keep it, the controls here stay where placed.
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
    Q_ENUM(TAlign)
    /// Whether a press starts dragging the control by itself.
    enum TDragMode { dmManual, dmAutomatic };
    Q_ENUM(TDragMode)

    explicit TControl(QWidget* parent = nullptr, const QString& name = {});

    int Tag() const { return m_tag; }
    void setTag(int value) { m_tag = value; }

    int Left() const { return x(); }
    void setLeft(int value) { move(value, y()); }
    int Top() const { return y(); }
    void setTop(int value) { move(x(), value); }
    int Width() const { return width(); }
    void setWidth(int value) { resize(value, height()); }
    int Height() const { return height(); }
    void setHeight(int value) { resize(width(), value); }
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    QString Hint() const { return m_hint; }
    void setHint(const QString& value);
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool value);

    /// The control's own enabled flag. A control inside a disabled parent still
    /// counts as enabled, as it does in the window layouts.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    /// The control's own visible flag: true unless it was hidden, also while its window is
    /// not shown yet. (A control added to a window already on screen still needs a show().)
    bool Visible() const { return !testAttribute(Qt::WA_WState_ExplicitShowHide) || !isHidden(); }

    /// The usual events, raised by the controls that have them; each handler gets the
    /// control as its sender.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

private:
    void applyToolTip();

    int m_tag = 0;
    QString m_hint;
    bool m_showHint = false;
};
