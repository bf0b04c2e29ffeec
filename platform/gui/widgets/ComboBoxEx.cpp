/*
 * Creates a drop-down list with an object name and no typing.
 */
#include "ComboBoxEx.h"

TComboBoxEx::TComboBoxEx(QWidget* parent, const QString& name) : QComboBox(parent) {
    setObjectName(name);
    setEditable(false);
}
