#pragma once

#include "platform/gui/widgets/Control.h"

#include <QColor>

/// A text label painted on its parent (transparent unless given a colour).
class TLabel : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
public:
    explicit TLabel(QWidget* parent = nullptr, const QString& name = {});

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor& c);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool t);
    Qt::Alignment Alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment a);
    /// A second copy of the text, one pixel down and right, under the text.
    void setShadowColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_caption;
    QColor m_fontColor = Qt::black;
    QColor m_shadow;
    bool m_transparent = true;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
};
