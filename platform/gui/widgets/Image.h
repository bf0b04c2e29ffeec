#pragma once

#include "platform/gui/widgets/Control.h"
#include "platform/core/Picture.h"

/// A picture control: shows its Picture at its own size or stretched to the control. A
/// transparent one shows a bitmap without the colour of the bitmap's bottom-left pixel.
class TImage : public TControl {
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    // The picture is changed in place (loaded into), never replaced, so it has no writer.
    Q_PROPERTY(Picture* Picture READ pictureObject)
public:
    explicit TImage(QWidget* parent = nullptr, const QString& name = {});

    Picture& picture() { return m_picture; }
    const Picture& picture() const { return m_picture; }
    Picture* pictureObject() { return &m_picture; }

    bool Stretch() const { return m_stretch; }
    void setStretch(bool s);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool t);

protected:
    void paintEvent(QPaintEvent*) override;
    /// A left click raises OnClick.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture m_picture;
    bool m_stretch = false;
    bool m_transparent = false;
};
