#pragma once

#include "platform/gui/widgets/Control.h"

/// A frame that only marks an area; the main window's board frame is one, kept hidden.
class TBevel : public TControl {
    Q_OBJECT
public:
    using TControl::TControl;
};
