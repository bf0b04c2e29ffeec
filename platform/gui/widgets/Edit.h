/*
 * Publishes a one-line text box under the property names that skins set. Bounds, hint, colours and
 * Visible go through BoxLook, the rest straight to QLineEdit. Visible reads the box's own flag,
 * while Enabled reads isEnabled(), which is also false inside a disabled parent.
 */
#pragma once

#include "platform/gui/widgets/BoxLook.h"

#include <QLineEdit>

/// A one-line text box.
class TEdit : public QLineEdit, public BoxLook<TEdit> {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
public:
    TEdit(QWidget* parent, const QString& name);
};
