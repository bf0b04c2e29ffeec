/*
 * Creates a one-line text box under the given object name.
 */
#include "platform/gui/widgets/Edit.h"

TEdit::TEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
}
