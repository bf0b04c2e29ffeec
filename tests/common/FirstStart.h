#pragma once

#include "platform/core/Paths.h"
#include "platform/core/RegistryStore.h"
#include "game/Startup.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

/// Starts the game as on a computer where it never ran: no stored settings, no photos and no
/// saved games, so every run of a test sees the same start. `withUsersFolder` false starts
/// without the players' folder, as after it was deleted.
inline void StartGameAsFirstStart(bool withUsersFolder = true) {
    QStandardPaths::setTestModeEnabled(true);
    // Each test program has a home of its own; its data folder holds an empty "Users" folder,
    // as installed. Test programs run side by side, so none uses the shared program folder.
    QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drubbo");
    data.removeRecursively();
    data.mkpath(withUsersFolder ? QStringLiteral("Users") : QStringLiteral("."));
    QFile::remove(RegistryStore::defaultFilePath());
    RegistryStore::instance().reload();
    StartGame();
}
