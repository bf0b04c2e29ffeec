#pragma once

#include <QString>

/// The folders the programs use. Every folder ends with '/'; nothing here creates one.
namespace Paths {

/// The folder of the executable.
QString programFolder();
/// $XDG_DATA_HOME, by default ~/.local/share; it may not exist.
QString localAppDataFolder();
/// The per-user data folder: localAppDataFolder() + "Drubbo/" when that folder exists,
/// otherwise the program folder, so a copy of the game run from its own folder keeps its files there.
QString dataFolder();

/// Replaces the executable's folder; an empty text restores it.
void setProgramFolderForTests(const QString& folder);

} // namespace Paths
