#include "tools/artgen/Lettering.h"

#include "tools/artgen/Palette.h"

#include <QPainter>

namespace Lettering {

QFont bold(const char* family, int pixels, bool italic) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

void onFace(QPainter& p, QRectF box, const QString& text, const QFont& font, QColor colour,
            ButtonArt::State state) {
    if (state == ButtonArt::State::Down) box.translate(1.0, 1.5);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void engraved(QPainter& p, const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align,
              QColor colour) {
    p.save();
    p.setFont(font);
    p.setPen(Palette::outline());
    for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), QPointF(1.5, 1.5)})
        p.drawText(box.translated(d), align, text);
    p.setPen(colour);
    p.drawText(box, align, text);
    p.restore();
}

} // namespace Lettering
