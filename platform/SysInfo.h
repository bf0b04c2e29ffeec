#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLocale;

/// What the game asks of the system: the network adapters and the language. Both are
/// seams, so tests can stand in for any machine.
namespace SysInfo {

struct Adapter {
    QByteArray address; ///< hardware address bytes, in order
};

/// The adapters with a hardware address, in the system's order, loopback left out;
/// nothing when the adapter query fails.
std::optional<QList<Adapter>> adapters();
/// The two-letter language code of the system locale in upper case: pl_PL gives "PL";
/// empty when the locale names no language (the "C" locale).
QString languageAbbreviation();
/// The same for a given locale.
QString languageAbbreviation(const QLocale& locale);

/// Stand-ins for the system; an empty function restores it.
void setAdaptersForTests(std::function<std::optional<QList<Adapter>>()> source);
void setLanguageForTests(std::function<QString()> source);

} // namespace SysInfo
