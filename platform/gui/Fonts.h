#pragma once

#include <QString>

/// Private fonts (a skin's own font file) and stand-ins for the Windows fonts the layouts name.
namespace Fonts {

/// Makes the font file usable by this program; the font database id, -1 on failure.
/// Adding a file that is already added returns its id and registers it only once.
int AddFontFile(const QString& path);
/// Removes a font file added before; false when it was not added.
bool RemoveFontFile(const QString& path);
/// Maps "Times New Roman", "Comic Sans MS", "Tahoma", "MS Sans Serif" and "Arial" to the
/// Liberation, Comic Neue and DejaVu fonts that Linux has.
void installSubstitutions();

} // namespace Fonts
