/*
 * Names a drop-down list on creation and turns typing off.
 */
#include "JvComboBox.h"

TJvCustomComboBox::TJvCustomComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
    setObjectName(name);
    setEditable(false);
}
