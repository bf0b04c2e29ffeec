#pragma once

#include <QString>

/// Tells the player, in one message, that a damaged file was set aside and where it was kept.
/// The saved games and the registry file say it the same way.
void tellFileKeptAside(const QString& file, const QString& keptAs);

/// Whether the players' folder (photos and saved games) is there. When it is not, the player
/// is told once per run, and photos and saved games are not kept.
bool UsersFolderReady();
