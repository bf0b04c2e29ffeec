#include "game/core/PlayerId.h"

#include "platform/core/SysInfo.h"

QString PlayerIdFromAdapters(const std::optional<QList<QByteArray>>& addresses) {
    if (!addresses || addresses->isEmpty()) return {};
    const QString hex = QString::fromLatin1(addresses->first().toHex().toUpper());
    return hex.mid(2, 8);
}

QString GetPlayerId() {
    const auto adapters = SysInfo::adapters();
    if (!adapters) return {};
    QList<QByteArray> addresses;
    for (const SysInfo::Adapter& a : *adapters)
        addresses.append(a.address);
    return PlayerIdFromAdapters(addresses);
}
