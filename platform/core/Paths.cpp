#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString g_programFolderForTests;

QString withSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

namespace Paths {

QString programFolder() {
    return withSlash(g_programFolderForTests.isEmpty() ? QCoreApplication::applicationDirPath()
                                                       : g_programFolderForTests);
}

QString localAppDataFolder() {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString dataFolder() {
    const QString own = localAppDataFolder() + QStringLiteral("Drubbo/");
    return QFileInfo(own).isDir() ? own : programFolder();
}

QStringList entriesHolding(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    if (!dir.exists()) return {};
    // Every entry, the current and parent folder among them, as a search for "*.*" gives them.
    QStringList names;
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (QFileInfo::exists(dir.filePath(name + u'/' + fileName))) names << name;
    return names;
}

void sortByUpperCase(QStringList& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
}

void setProgramFolderForTests(const QString& folder) {
    g_programFolderForTests = folder;
}

} // namespace Paths
