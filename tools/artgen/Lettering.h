#pragma once

#include "tools/artgen/ButtonArt.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

/// Words drawn into the pictures: on button faces, and on the windows' frames.
namespace Lettering {

QFont bold(const char* family, int pixels, bool italic = false);

/// Words on a button face, centred in `box`; a pressed face moves them with it.
void onFace(QPainter& p, QRectF box, const QString& text, const QFont& font, QColor colour,
            ButtonArt::State state);

/// Words on a window's frame: light type with a dark edge, so they read on the frame's colours.
void engraved(QPainter& p, const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align,
              QColor colour);

} // namespace Lettering
