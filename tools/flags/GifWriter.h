#pragma once

#include "tools/flags/FlagRaster.h"

#include <QString>

/// Writes the flag as a one-frame GIF89a through giflib (Qt reads GIF but cannot write it).
/// The file holds no time stamp or other varying data: the same flag gives the same bytes.
/// Returns an empty text on success, otherwise what went wrong.
QString WriteGif(const IndexedFlag& flag, const QString& path);
