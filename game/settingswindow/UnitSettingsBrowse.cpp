// Opening a web address: with the browser the registry's classes branch names, else through
// the desktop.

#include "game/settingswindow/UnitSettings.h"

#include "platform/core/Registry.h"
#include "platform/gui/Shell.h"

#include <QFileInfo>

void TFrmSet::BrowseURL(const QString& url) {
    QString command;
    {
        Registry reg(RootKey::ClassesRoot);
        if (reg.OpenKeyReadOnly(QStringLiteral("\\http\\shell\\open\\command"))) command = reg.ReadString({});
    }
    if (!command.isEmpty()) {
        // The program is the first quoted part; its own arguments (an address placeholder) are not used.
        command = command.section(u'"', 1, 1);
        if (!command.isEmpty() && QFileInfo(command).isFile()) {
            Shell::StartProgram(command, {url});
            return;
        }
    }
    Shell::OpenUrl(url);
}
