#pragma once

#include "platform/gui/widgets/Control.h"

/// A plain area filled with the window colour that holds other controls.
class TPanel : public TControl {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr, const QString& name = {});
};
