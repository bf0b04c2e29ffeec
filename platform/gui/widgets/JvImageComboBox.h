#pragma once

#include "platform/gui/widgets/JvComboBox.h"

/// A drop-down list whose items each carry a picture and a text (the ball-set list).
/// Skins tell it from the list box of texts by its class name, so it is no kind of that one.
class TJvImageComboBox : public TJvCustomComboBox {
    Q_OBJECT
public:
    using TJvCustomComboBox::TJvCustomComboBox;
};
