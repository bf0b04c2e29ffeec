#include "platform/gui/TColor.h"

#include <QObject>
#include <QVariant>

namespace TColors {
namespace {

// The system colours by index, as a standard desktop shows them; a skin names them by
// number, so they look the same on every machine.
constexpr QRgb kSystem[] = {
    qRgb(200, 200, 200), // scroll bar
    qRgb(0, 0, 0),       // background (desktop)
    qRgb(153, 180, 209), // active caption
    qRgb(191, 205, 219), // inactive caption
    qRgb(240, 240, 240), // menu
    qRgb(255, 255, 255), // window
    qRgb(100, 100, 100), // window frame
    qRgb(0, 0, 0),       // menu text
    qRgb(0, 0, 0),       // window text
    qRgb(0, 0, 0),       // caption text
    qRgb(180, 180, 180), // active border
    qRgb(244, 247, 252), // inactive border
    qRgb(171, 171, 171), // application workspace
    qRgb(0, 120, 215),   // highlight
    qRgb(255, 255, 255), // highlight text
    qRgb(240, 240, 240), // button face
    qRgb(160, 160, 160), // button shadow
    qRgb(109, 109, 109), // gray text
    qRgb(0, 0, 0),       // button text
    qRgb(0, 0, 0),       // inactive caption text
    qRgb(255, 255, 255), // button highlight
    qRgb(105, 105, 105), // dark 3D shadow
    qRgb(227, 227, 227), // light 3D
    qRgb(0, 0, 0),       // info text
    qRgb(255, 255, 225), // info background
    qRgb(0, 0, 0),       // (unused)
    qRgb(0, 102, 204),   // hot light
    qRgb(185, 209, 234), // gradient active caption
    qRgb(215, 228, 242), // gradient inactive caption
    qRgb(0, 120, 215),   // menu highlight
    qRgb(240, 240, 240), // menu bar
};

QByteArray rememberedName(const char* property) {
    return QByteArrayLiteral("_tcolor_") + property;
}

} // namespace

QColor toQColor(qint32 value) {
    const quint32 v = quint32(value);
    if ((v >> 24) == 0xFF) {
        const quint32 index = v & 0xFF;
        return index < std::size(kSystem) ? QColor::fromRgb(kSystem[index]) : QColor(Qt::black);
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 fromQColor(const QColor& colour) {
    const QRgb rgb = colour.rgb();
    return qint32(quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16));
}

void setTColor(QObject* control, const char* property, qint32 value) {
    const QColor shown = toQColor(value);
    control->setProperty(property, shown);
    control->setProperty(rememberedName(property).constData(), value);
}

qint32 tcolorOf(const QObject* control, const char* property) {
    const QColor current = control->property(property).value<QColor>();
    const QVariant remembered = control->property(rememberedName(property).constData());
    if (remembered.isValid() && toQColor(remembered.toInt()).rgb() == current.rgb())
        return remembered.toInt();
    return fromQColor(current);
}

} // namespace TColors
