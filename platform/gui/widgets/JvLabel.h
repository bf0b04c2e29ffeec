#pragma once

#include "platform/gui/widgets/Label.h"

/// The labels the skins may also make bold or turn (the score and the group counter).
/// It draws as a plain label; skins tell the two apart by the class name, which is why
/// this is a class of its own.
class TJvLabel : public TLabel {
    Q_OBJECT
public:
    using TLabel::TLabel;
};
