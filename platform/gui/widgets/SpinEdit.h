#pragma once

#include <QSpinBox>

/// A number box with a range (the hidden board-size boxes).
class TJvSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TJvSpinEdit(QWidget* parent, const QString& name, int value, int min, int max);
    int Value() const { return value(); }
};
