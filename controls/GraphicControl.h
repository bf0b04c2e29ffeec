#pragma once

#include <QString>
#include <QWidget>

/// What the skinnable controls share: a window-less widget painted on its parent,
/// with the bounds, tag and hint that skins and the property grid reach by name.
///
/// The subclasses declare the `Q_PROPERTY` lines for `Enabled`, `Visible` and
/// `ShowHint` themselves, so each keeps its own published order.
class GraphicControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)

public:
    explicit GraphicControl(QWidget* parent = nullptr);

    int Tag() const { return FTag; }
    void setTag(int value) { FTag = value; }

    int Left() const { return x(); }
    void setLeft(int value) { move(value, y()); }
    int Top() const { return y(); }
    void setTop(int value) { move(x(), value); }
    int Width() const { return width(); }
    void setWidth(int value) { resize(value, height()); }
    int Height() const { return height(); }
    void setHeight(int value) { resize(width(), value); }

    QString Hint() const { return FHint; }
    void setHint(const QString& value);
    bool ShowHint() const { return FShowHint; }
    void setShowHint(bool value);

    /// The control's own enabled flag. A control inside a disabled parent still
    /// counts as enabled, as it does in the window layouts.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    /// The control's own visible flag: true unless it was hidden, also while its window is
    /// not shown yet. (A control added to a window already on screen still needs a show().)
    bool Visible() const { return !testAttribute(Qt::WA_WState_ExplicitShowHide) || !isHidden(); }

private:
    void applyToolTip();

    int FTag = 0;
    QString FHint;
    bool FShowHint = false;
};
