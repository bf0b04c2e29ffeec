#pragma once

#include <QString>
#include <QStringList>

/// The ball sets the game finds beside it.
namespace GameFolders {

/// The names of the "*.png" files (any case) of the balls folder, sorted by upper-cased name,
/// so the order does not depend on the file system and stored list indexes stay put as long as
/// the folder's contents do. Empty for a missing folder.
QStringList BallSetFiles(const QString& ballsFolder);

} // namespace GameFolders
