#pragma once

#include "platform/gui/ControlEvents.h"
#include "platform/gui/widgets/Bevel.h"

/// The board frame of the editor: a raised bevel that reports every change of its bounds,
/// a move included, so the board preview under it can follow.
class TJvBevel : public TBevel {
    Q_OBJECT
public:
    using TBevel::TBevel;

    /// Raised after every resize and move (while hidden, when it is next shown).
    TNotifyEvent OnResize;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
};
