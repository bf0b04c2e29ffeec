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
/// The three-letter abbreviation of the system locale's language as Windows names it: "PLK"
/// for Polish, "DEU" German, "ENU" US English, "ENG" British English, "JPN" Japanese, "CHS"
/// Chinese in China. Empty when the table does not know the language (the "C" locale).
QString languageAbbreviation();
/// The same for a given locale: its language and territory, or the language's main entry when
/// the table has no line for that territory.
QString languageAbbreviation(const QLocale& locale);

/// Stand-ins for the system; an empty function restores it.
void setAdaptersForTests(std::function<std::optional<QList<Adapter>>()> source);
void setSystemLocaleForTests(std::function<QLocale()> source);

} // namespace SysInfo
