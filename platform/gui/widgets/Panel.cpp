/*
 * Creates a panel whose background Qt fills before it paints.
 */
#include "platform/gui/widgets/Panel.h"

TPanel::TPanel(QWidget* parent, const QString& name) : TControl(parent, name) {
    setAutoFillBackground(true);
}
