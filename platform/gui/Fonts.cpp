#include "platform/gui/Fonts.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace {

/// Font database ids of the files added, by absolute path.
QHash<QString, int> g_added;

QString keyOf(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

namespace Fonts {

int AddFontFile(const QString& path) {
    const QString key = keyOf(path);
    if (auto it = g_added.constFind(key); it != g_added.cend()) return *it;
    const int id = QFontDatabase::addApplicationFont(key);
    if (id >= 0) g_added.insert(key, id);
    return id;
}

bool RemoveFontFile(const QString& path) {
    const auto it = g_added.constFind(keyOf(path));
    if (it == g_added.cend()) return false;
    const int id = *it;
    g_added.erase(it);
    return QFontDatabase::removeApplicationFont(id);
}

void installSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace Fonts
