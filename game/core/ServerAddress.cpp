#include "ServerAddress.h"

#include "GameRegistry.h"

namespace ServerAddress {
namespace {
/// The text value of the main key, or empty when the key or the value is missing.
QString mainKeyText(const QString& name) {
    Registry reg;
    if (!reg.OpenKeyReadOnly(GameRegistry::MainKey())) return {};
    const GameRegistry::TextValue value{name};
    return GameRegistry::Exists(reg, value) ? GameRegistry::Read(reg, value) : QString();
}
} // namespace

QString ScoreServerAddress() {
    const QString stored = mainKeyText(QStringLiteral("ScoreServerAddress"));
    return stored.isEmpty() ? QStringLiteral("http://127.0.0.1:8080") : stored;
}

QString MakerPageAddress() {
    const QString stored = mainKeyText(QStringLiteral("MakerPageAddress"));
    return stored.isEmpty() ? ScoreServerAddress() + QStringLiteral("/drubbo") : stored;
}

} // namespace ServerAddress
