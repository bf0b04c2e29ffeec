#pragma once

#include <QComboBox>

/// What the two list boxes of the settings window share: the selected item by index and text.
class TJvCustomComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)
public:
    TJvCustomComboBox(QWidget* parent, const QString& name);
    /// The text of the selected item.
    QString Text() const { return currentText(); }
    int ItemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index); }
};

/// A pick-from-list box of texts (the skin list): no typing.
class TJvComboBox : public TJvCustomComboBox {
    Q_OBJECT
public:
    using TJvCustomComboBox::TJvCustomComboBox;
};
