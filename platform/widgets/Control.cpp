#include "Control.h"

TControl::TControl(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
}
