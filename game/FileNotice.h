#pragma once

#include <QString>

/// Tells the player, in one message, that a damaged file was set aside and where it was kept.
/// The saved games and the registry file say it the same way.
void tellFileKeptAside(const QString& file, const QString& keptAs);
