#include "platform/gui/widgets/SpeedButton.h"

TSpeedButton::TSpeedButton(QWidget* parent, const QString& name, const QColor& face) : QToolButton(parent) {
    setObjectName(name);
    setCheckable(true);
    setAutoExclusive(true);
    if (face.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Button, face);
        setPalette(p);
        setAutoFillBackground(true);
    }
}
