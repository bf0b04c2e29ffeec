#pragma once

#include <QToolButton>

/// A small flat button with a face colour. Buttons of one group index latch and exactly
/// one of them is down.
class TSpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool Down READ Down WRITE setDown)
public:
    TSpeedButton(QWidget* parent, const QString& name, const QColor& face = QColor());
    bool Down() const { return isChecked(); }
    void setDown(bool down) { setChecked(down); }
};
