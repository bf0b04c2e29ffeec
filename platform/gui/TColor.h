#pragma once

#include <QColor>

class QObject;

/// Colours as the skins store them: a signed 32-bit number, red in the low byte, then green,
/// then blue. A number with the high byte 0xFF names a system colour by its index in the low
/// byte; it is shown through one fixed table and kept as the number, so a skin read and
/// written again still names the system colour.
namespace TColors {

constexpr qint32 clWindowText = qint32(0xFF000008u);
constexpr qint32 clBtnFace = qint32(0xFF00000Fu);
constexpr qint32 clGrayText = qint32(0xFF000011u);

/// The colour a number shows; a system index outside the table shows black.
QColor toQColor(qint32 value);
/// The number of a plain colour (alpha dropped).
qint32 fromQColor(const QColor& colour);

/// Sets `property` (a QColor property of `control`) to the colour of `value` and remembers
/// the number, so tcolorOf() gives it back while the colour stays unchanged.
void setTColor(QObject* control, const char* property, qint32 value);
/// The number of the control's colour `property`: the remembered one while the colour is
/// still the one it showed, otherwise the colour's own number.
qint32 tcolorOf(const QObject* control, const char* property);

} // namespace TColors
