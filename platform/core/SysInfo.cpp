#include "platform/core/SysInfo.h"

#include <QLocale>
#include <QNetworkInterface>

namespace {

std::function<std::optional<QList<SysInfo::Adapter>>()> g_adapters;
std::function<QLocale()> g_systemLocale;

/// "AA:BB:CC:DD:EE:FF" to its bytes; empty for anything else.
QByteArray parseHardwareAddress(const QString& text) {
    QByteArray bytes;
    for (const QString& part : text.split(u':')) {
        bool ok = false;
        const uint byte = part.toUInt(&ok, 16);
        if (!ok || part.size() != 2) return QByteArray();
        bytes.append(char(byte));
    }
    return bytes;
}

} // namespace

namespace SysInfo {

std::optional<QList<Adapter>> adapters() {
    if (g_adapters) return g_adapters();
    QList<Adapter> list;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack) ||
            iface.type() == QNetworkInterface::Loopback)
            continue;
        const QByteArray address = parseHardwareAddress(iface.hardwareAddress());
        if (!address.isEmpty()) list.append(Adapter{address});
    }
    return list;
}

QString languageAbbreviation() {
    return languageAbbreviation(g_systemLocale ? g_systemLocale() : QLocale::system());
}

void setAdaptersForTests(std::function<std::optional<QList<Adapter>>()> source) {
    g_adapters = std::move(source);
}

void setSystemLocaleForTests(std::function<QLocale()> source) {
    g_systemLocale = std::move(source);
}

} // namespace SysInfo
