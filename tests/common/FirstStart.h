#pragma once

#include "Paths.h"
#include "RegistryStore.h"
#include "Startup.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

/// Starts the game as on a computer where it never ran: no data folder of its own and no
/// stored settings, so every run of a test sees the same start.
inline void StartGameAsFirstStart() {
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drubbo")
        .removeRecursively();
    QFile::remove(RegistryStore::defaultFilePath());
    // As installed: an empty "Users" folder beside the program, no photos or saved games.
    QDir users(Paths::programFolder() + QStringLiteral("Users"));
    users.removeRecursively();
    users.mkpath(QStringLiteral("."));
    RegistryStore::instance().reload();
    StartGame();
}
