#pragma once

#include "platform/gui/widgets/Control.h"

/// The picture that shows a ball being played. The game only moves, shows and hides it
/// (the design keeps it hidden and zero pixels high), so it draws nothing of its own.
class TAnimatedImage : public TControl {
    Q_OBJECT
public:
    using TControl::TControl;
};
