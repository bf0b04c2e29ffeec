#pragma once

#include "ControlEvents.h"
#include "Label.h"

/// A label with a single border that can be clicked.
class TStaticText : public TLabel {
    Q_OBJECT
public:
    using TLabel::TLabel;
    TNotifyEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
