#pragma once

#include <QString>
#include <QStringList>

/// The skins and ball sets the game finds beside it. Both lists are sorted by upper-cased name,
/// so the order does not depend on the file system and stored list indexes stay put as long as
/// the folders' contents do.
namespace GameFolders {

/// The entries of the skins folder that hold "skin.all": its sub-folders, and "." (or "..")
/// when the folder itself (or its parent) holds one. Empty for a missing folder.
QStringList SkinNames(const QString& skinsFolder);
/// The names of the "*.png" files (any case) of the balls folder. Empty for a missing folder.
QStringList BallSetFiles(const QString& ballsFolder);

} // namespace GameFolders
