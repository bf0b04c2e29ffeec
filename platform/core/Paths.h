#pragma once

#include <QString>
#include <QStringList>

/// The folders the programs use. Every folder ends with '/'; nothing here creates one.
namespace Paths {

/// The folder of the executable.
QString programFolder();
/// $XDG_DATA_HOME, by default ~/.local/share; it may not exist.
QString localAppDataFolder();
/// The per-user data folder: localAppDataFolder() + "Drubbo/" when that folder exists,
/// otherwise the program folder, so a copy of the game run from its own folder keeps its files there.
QString dataFolder();

/// The entries of `folder` that hold a file `fileName`, in the order the file system gives
/// them; "." (or "..") counts when the folder itself (or its parent) holds one. None when the
/// folder is missing.
QStringList entriesHolding(const QString& folder, const QString& fileName);
/// Sorts folder entries by upper-cased name (equal ones keep their order), so that a listing,
/// and list indexes stored from it, do not depend on the order the file system gives.
void sortByUpperCase(QStringList& names);

/// Replaces the executable's folder; an empty text restores it.
void setProgramFolderForTests(const QString& folder);

} // namespace Paths
