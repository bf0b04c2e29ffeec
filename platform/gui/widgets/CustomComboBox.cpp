/*
 * Gives a drop-down list its object name and turns typing off.
 */
#include "platform/gui/widgets/CustomComboBox.h"

TCustomComboBox::TCustomComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
    setObjectName(name);
    setEditable(false);
}
