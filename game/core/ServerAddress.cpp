#include "ServerAddress.h"

#include "GameRegistry.h"

namespace {

QString StoredOrDefault(const QString& name) {
    Registry reg;
    if (reg.OpenKeyReadOnly(GameRegistry::MainKey()) && reg.ValueExists(name)) {
        try {
            return reg.ReadString(name);
        } catch (const ERegistryException&) {
            // Stored as a number: not an address, so the default serves.
        }
    }
    return QStringLiteral("http://127.0.0.1:8080");
}

} // namespace

QString ScoreServerAddress() {
    return StoredOrDefault(QStringLiteral("ScoreServerAddress"));
}

QString MakerPageAddress() {
    return StoredOrDefault(QStringLiteral("MakerPageAddress"));
}
