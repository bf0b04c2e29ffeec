#include "platform/gui/widgets/SpinEdit.h"

TJvSpinEdit::TJvSpinEdit(QWidget* parent, const QString& name, int value, int min, int max)
    : QSpinBox(parent) {
    setObjectName(name);
    setRange(min, max);
    setValue(value);
}
