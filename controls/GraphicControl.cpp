#include "GraphicControl.h"

GraphicControl::GraphicControl(QWidget* parent) : QWidget(parent) {
    // The usual mouse events are raised for every move, not only while a button is held.
    setMouseTracking(true);
}

void GraphicControl::setHint(const QString& value) {
    FHint = value;
    applyToolTip();
}

void GraphicControl::setShowHint(bool value) {
    FShowHint = value;
    applyToolTip();
}

void GraphicControl::applyToolTip() {
    // The hint is kept even while it is not shown, so the skin writer can store it.
    setToolTip(FShowHint ? FHint : QString());
}
