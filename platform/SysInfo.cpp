#include "SysInfo.h"

#include <QLocale>
#include <QNetworkInterface>

namespace {

std::function<std::optional<QList<SysInfo::Adapter>>()> g_adapters;
std::function<QString()> g_language;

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
    return g_language ? g_language() : languageAbbreviation(QLocale::system());
}

QString languageAbbreviation(const QLocale& locale) {
    const QString code = locale.name().section(u'_', 0, 0);
    if (code.size() < 2 || !code[0].isLetter() || !code[1].isLetter()) return QString();
    return code.left(2).toUpper();
}

void setAdaptersForTests(std::function<std::optional<QList<Adapter>>()> source) {
    g_adapters = std::move(source);
}

void setLanguageForTests(std::function<QString()> source) {
    g_language = std::move(source);
}

} // namespace SysInfo
