#include "game/core/GameFolders.h"

#include "platform/core/Paths.h"
#include "platform/core/WholeFile.h"

#include <QDir>

namespace GameFolders {

QStringList BallSetFiles(const QString& ballsFolder) {
    const QDir dir(ballsFolder);
    if (!dir.exists()) return {};
    // Matched by hand: a name filter would compile a regular expression, and with it the
    // expression compiler's memory, for this one list.
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) names << name;
    Paths::sortByUpperCase(names);
    return names;
}

int RemoveLeftTemporaryFiles(const QString& usersFolder, const QDateTime& now) {
    QStringList files;
    for (int slot = 1; slot <= 5; ++slot)
        files << QStringLiteral("Save%1.drb").arg(slot) << QStringLiteral("%1.jpg").arg(slot);
    return removeLeftTemporaryFiles(usersFolder, files, now);
}

} // namespace GameFolders
