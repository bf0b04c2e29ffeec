#pragma once

#include <QComboBox>

/// A drop-down list (no typing) whose items carry small pictures.
class TComboBoxEx : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text)
public:
    TComboBoxEx(QWidget* parent, const QString& name);
    /// The caption of the selected item.
    QString Text() const { return currentText(); }
    int ItemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index); }
};
