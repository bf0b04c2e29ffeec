#include "Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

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

void setProgramFolderForTests(const QString& folder) {
    g_programFolderForTests = folder;
}

} // namespace Paths
