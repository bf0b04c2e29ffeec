#pragma once

#include "platform/gui/widgets/BoxLook.h"

#include <QComboBox>

/// What the drop-down lists share: no typing, the selected item by index and text, and the
/// look that skins and the property grid set by name. Skins tell the kinds apart by their
/// own class names.
class TCustomComboBox : public QComboBox, public BoxLook<TCustomComboBox> {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)
public:
    TCustomComboBox(QWidget* parent, const QString& name);
    /// The text of the selected item.
    QString Text() const { return currentText(); }
    int ItemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index); }
};
