#pragma once

#include "platform/gui/widgets/CustomComboBox.h"

/// A drop-down list whose items carry small pictures (the country box).
class TComboBoxEx : public TCustomComboBox {
    Q_OBJECT
public:
    using TCustomComboBox::TCustomComboBox;
};
