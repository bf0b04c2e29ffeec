#pragma once

#include <QString>
#include <QStringList>

#include <QDateTime>

/// The ball sets the game finds beside it, and the players' folder's upkeep.
namespace GameFolders {

/// The names of the "*.png" files (any case) of the balls folder, sorted by upper-cased name,
/// so the order does not depend on the file system and stored list indexes stay put as long as
/// the folder's contents do. Empty for a missing folder.
QStringList BallSetFiles(const QString& ballsFolder);

/// Removes what a write cut short left in the players' folder: a saved game's or a photo's
/// temporary file (".Save1.drb.~drubbo-Ab12Cd", ".1.jpg.~drubbo-Ab12Cd") that was last written
/// over a minute before `now`, so a copy of the game writing at this moment keeps its own. The
/// players' own files, whatever their names, stay. Returns how many went.
int RemoveLeftTemporaryFiles(const QString& usersFolder, const QDateTime& now = QDateTime::currentDateTime());

} // namespace GameFolders
