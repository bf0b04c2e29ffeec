#pragma once

#include "platform/gui/widgets/CustomComboBox.h"

/// What the two list boxes of the settings window share.
class TJvCustomComboBox : public TCustomComboBox {
    Q_OBJECT
public:
    using TCustomComboBox::TCustomComboBox;
};

/// A pick-from-list box of texts (the skin list): no typing.
class TJvComboBox : public TJvCustomComboBox {
    Q_OBJECT
public:
    using TJvCustomComboBox::TJvCustomComboBox;
};
