#include "GameFolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace GameFolders {
namespace {
void sortByUpperCase(QStringList& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
}
} // namespace

QStringList SkinNames(const QString& skinsFolder) {
    const QDir dir(skinsFolder);
    if (!dir.exists()) return {};
    // Every entry, the current and parent folder among them, as a search for "*.*" gives them.
    QStringList names;
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (QFileInfo::exists(dir.filePath(name + QStringLiteral("/skin.all")))) names << name;
    sortByUpperCase(names);
    return names;
}

QStringList BallSetFiles(const QString& ballsFolder) {
    const QDir dir(ballsFolder);
    if (!dir.exists()) return {};
    // Matched by hand: a name filter would compile a regular expression, and with it the
    // expression compiler's memory, for this one list.
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) names << name;
    sortByUpperCase(names);
    return names;
}

} // namespace GameFolders
