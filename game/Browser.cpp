/*
 * Opens web pages with the program named in the registry's http open command, or through
 * Shell::OpenUrl when that yields no existing file; the top-list page takes the same path.
 */
#include "game/Browser.h"

#include "game/core/Countries.h"
#include "game/core/PlayerSession.h"
#include "game/core/ScoreRequests.h"
#include "game/core/ServerAddress.h"
#include "platform/core/Registry.h"
#include "platform/gui/Shell.h"

#include <QFileInfo>

void BrowseURL(const QString& url) {
    QString command;
    {
        Registry reg(RootKey::ClassesRoot);
        if (reg.OpenKeyReadOnly(QStringLiteral("\\http\\shell\\open\\command"))) command = reg.ReadString({});
    }
    if (!command.isEmpty()) {
        // The program is the first quoted part; its own arguments (an address placeholder) are not used.
        command = command.section(u'"', 1, 1);
        // A command like "C:\Web\b.exe" "%1" has become C:\Web\b.exe here; one without quotes has
        // become empty and falls through.
        if (!command.isEmpty() && QFileInfo(command).isFile()) {
            Shell::StartProgram(command, {url});
            return;
        }
    }
    Shell::OpenUrl(url);
}

void OpenTopListPage(int level) {
    const QString code = CountryCode(Session().CountryRow);
    BrowseURL(ScoreRequests::TopListUrl(ScoreServerAddress(), code, level));
}
