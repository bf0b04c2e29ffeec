#include "platform/gui/widgets/Control.h"

#include "platform/gui/widgets/PlainHint.h"

TControl::TControl(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    // The usual mouse events are raised for every move, not only while a button is held.
    setMouseTracking(true);
}

void TControl::setHint(const QString& value) {
    m_hint = value;
    applyToolTip();
}

void TControl::setShowHint(bool value) {
    m_showHint = value;
    applyToolTip();
}

void TControl::applyToolTip() {
    // The hint is kept even while it is not shown, so the skin writer can store it.
    setToolTip(m_showHint ? plainToolTip(m_hint) : QString());
}
