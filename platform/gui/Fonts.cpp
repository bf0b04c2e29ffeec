#include "platform/gui/Fonts.h"

#include "platform/core/WholeFile.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace {

/// The largest font file taken: far above any font a skin brings.
constexpr qint64 kMaxFontBytes = 32 << 20;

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
    // Read as every outside file is: only a regular file, bounded, so a named pipe in its place
    // cannot block. One that cannot be read is left out as a missing one is.
    const std::optional<QByteArray> bytes = readRegularFile(key, kMaxFontBytes + 1);
    if (!bytes || bytes->size() > kMaxFontBytes) return -1;
    const int id = QFontDatabase::addApplicationFontFromData(*bytes);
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
