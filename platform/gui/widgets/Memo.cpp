/*
 * Creates a box of plain text lines under its object name.
 */
#include "platform/gui/widgets/Memo.h"

TMemo::TMemo(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
    setObjectName(name);
}
