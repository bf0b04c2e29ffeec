#pragma once

#include "platform/gui/widgets/PlainHint.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

/// What the edit and list boxes publish beyond Qt's own: bounds by edge, and the box's
/// colour and text colour, which skins set by name on either kind of box.
template <typename Box> class BoxLook {
public:
    int Left() const { return self()->x(); }
    void setLeft(int value) { self()->move(value, self()->y()); }
    int Top() const { return self()->y(); }
    void setTop(int value) { self()->move(self()->x(), value); }
    int Width() const { return self()->width(); }
    void setWidth(int value) { self()->resize(value, self()->height()); }
    int Height() const { return self()->height(); }
    void setHeight(int value) { self()->resize(self()->width(), value); }

    /// Its own visible flag, also while its window is not shown yet.
    bool Visible() const {
        return !self()->testAttribute(Qt::WA_WState_ExplicitShowHide) || !self()->isHidden();
    }

    /// The hint as it was given; its tooltip shows it as plain text.
    QString Hint() const { return m_hint; }
    void setHint(const QString& value) {
        m_hint = value;
        self()->setToolTip(plainToolTip(value));
    }

    QColor Color() const { return self()->palette().color(QPalette::Base); }
    /// A list that cannot be typed in is drawn as a button: the colours go to both roles.
    void setColor(const QColor& c) {
        setRole(QPalette::Base, c);
        setRole(QPalette::Button, c);
    }
    QColor FontColor() const { return self()->palette().color(QPalette::Text); }
    void setFontColor(const QColor& c) {
        setRole(QPalette::Text, c);
        setRole(QPalette::ButtonText, c);
    }

private:
    const Box* self() const { return static_cast<const Box*>(this); }
    Box* self() { return static_cast<Box*>(this); }
    void setRole(QPalette::ColorRole role, const QColor& c) {
        QPalette pal = self()->palette();
        pal.setColor(role, c);
        self()->setPalette(pal);
    }

    QString m_hint;
};
