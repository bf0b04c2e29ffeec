#pragma once

#include "platform/gui/widgets/Label.h"

/// A label with a single border that can be clicked.
class TStaticText : public TLabel {
    Q_OBJECT
public:
    using TLabel::TLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
