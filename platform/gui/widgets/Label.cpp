/*
 * Paints a caption in the widget's font, over a background fill unless the label is transparent.
 * Each setter stores its value and asks for a repaint, and paintEvent reads them all.
 */
#include "platform/gui/widgets/Label.h"

#include <QPainter>

TLabel::TLabel(QWidget* parent, const QString& name) : TControl(parent, name) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TLabel::setCaption(const QString& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    update();
}

void TLabel::setFontColor(const QColor& c) {
    m_fontColor = c;
    update();
}

void TLabel::setTransparent(bool t) {
    m_transparent = t;
    update();
}

void TLabel::setAlignment(Qt::Alignment a) {
    m_alignment = a;
    update();
}

void TLabel::setShadowColor(const QColor& c) {
    m_shadow = c;
    update();
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_transparent) p.fillRect(rect(), palette().window());
    p.setFont(font());
    // The shadow colour starts out invalid, which means no shadow. It is drawn first so the text
    // covers it.
    if (m_shadow.isValid()) {
        p.setPen(m_shadow);
        p.drawText(rect().translated(1, 1), int(m_alignment), m_caption);
    }
    p.setPen(m_fontColor);
    p.drawText(rect(), int(m_alignment), m_caption);
}
