#include "game/core/ServerAddress.h"

#include "game/core/GameRegistry.h"

namespace {

QString StoredOrDefault(const QString& name, const QString& fallback) {
    Registry reg;
    if (reg.OpenKeyReadOnly(GameRegistry::MainKey()) && reg.ValueExists(name)) {
        try {
            return reg.ReadString(name);
        } catch (const ERegistryException&) {
            // Stored as a number: not an address, so the default serves.
        }
    }
    return fallback;
}

} // namespace

QString ScoreServerAddress() {
    return StoredOrDefault(QStringLiteral("ScoreServerAddress"), QStringLiteral("http://127.0.0.1:8080"));
}

QString MakerPageAddress() {
    // The maker's site is the score server's; its page for this game lies under "/drubbo".
    return StoredOrDefault(QStringLiteral("MakerPageAddress"), ScoreServerAddress() + QStringLiteral("/drubbo"));
}
