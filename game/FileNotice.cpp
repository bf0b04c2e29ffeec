/*
 * Tells the player about damaged files and a missing players' folder.
 */
#include "game/FileNotice.h"

#include "game/core/PlayerSession.h"
#include "game/core/PlayersLog.h"
#include "platform/gui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

void tellFileKeptAside(const QString& file, const QString& keptAs) {
    // Both paths go into one arg() call, so a "%2" inside the first path is not taken for a
    // placeholder.
    Dialogs::ShowMessage(
        QStringLiteral("Plik \"%1\" był uszkodzony i nie został wczytany.\nZachowano go jako \"%2\".")
            .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(keptAs)));
}

bool UsersFolderReady() {
    PlayerSession& session = Session();
    const QString folder = session.DataFolder + QStringLiteral("Users");
    if (QFileInfo(folder).isDir()) return true;
    qCWarning(lcPlayers) << "The players' folder is missing:" << folder;
    if (!session.UsersFolderTold) {
        // Set before the message opens, so a call made while it is up shows no second one; the log
        // still gets a line each time.
        session.UsersFolderTold = true;
        Dialogs::ShowMessage(QStringLiteral("Brak folderu \"%1\".\nZdjęcia graczy i zapisane gry nie będą "
                                            "przechowywane.")
                                 .arg(QDir::toNativeSeparators(folder)));
    }
    return false;
}
