#include "game/core/GameFolders.h"

#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

namespace {
/// A name our writers give a temporary file: one of the players' files and six letters or digits.
bool isLeftTemporaryFile(const QString& name) {
    if (name.size() < 8 || name[name.size() - 7] != u'.') return false;
    for (qsizetype i = name.size() - 6; i < name.size(); ++i)
        if (!name[i].isLetterOrNumber() || name[i].unicode() > 127) return false;
    const QString base = name.left(name.size() - 7);
    for (int slot = 1; slot <= 5; ++slot)
        if (base == QStringLiteral("Save%1.drb").arg(slot) || base == QStringLiteral("%1.jpg").arg(slot)) return true;
    return false;
}
} // namespace

int RemoveLeftTemporaryFiles(const QString& usersFolder, const QDateTime& now) {
    const QDir dir(usersFolder);
    int removed = 0;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (!isLeftTemporaryFile(file.fileName()) || file.isSymLink()) continue;
        if (file.lastModified().secsTo(now) < 60) continue;
        if (QFile::remove(file.filePath())) ++removed;
    }
    return removed;
}

} // namespace GameFolders
