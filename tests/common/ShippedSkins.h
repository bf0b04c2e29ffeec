#pragma once

#include "tests/common/CopyFolder.h"
#include "tools/skinthemes/SkinThemes.h"

#include <QStringList>

/// The names of the skins the build writes: the game's own look and each theme.
inline QStringList ShippedSkinNames() {
    QStringList names{QLatin1String(SkinThemes::kOwnLook)};
    for (const SkinThemes::Theme& theme : SkinThemes::themes())
        names << QLatin1String(theme.name);
    return names;
}

/// Copies the shipped skins, and only those, from the skins folder `from` into the skins folder
/// `to`: beside them the program folder may hold skins its player made or left half written.
/// False when one is missing or cannot be copied.
inline bool CopyShippedSkins(const QString& from, const QString& to) {
    for (const QString& name : ShippedSkinNames())
        if (!QFileInfo(from + u'/' + name + QLatin1String("/skin.all")).isFile() ||
            !CopyFolder(from + u'/' + name, to + u'/' + name))
            return false;
    return true;
}
