#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

/// The country table: one line per country, "English name;alpha-2;alpha-3;numeric", in ascending
/// order of the alpha-3 code. A row is a line's index (0 to 245); the country box's items and the
/// flag images use the same index. The table and the flag pictures are delivered together and never
/// change while the game runs.

/// Rows of the table.
inline constexpr int CountryCount = 246;
/// The row chosen when the system language names no country: Zimbabwe, the last one.
inline constexpr int FallbackCountryRow = CountryCount - 1;

/// `CountryList`: the 246 lines in table order.
QStringList CountryList();

/// Field 1 of the row's line: the name the country box shows and the registry stores. Empty for a
/// row outside the table.
QString CountryName(int row);
/// Field 2 of the row's line: the two-letter code in upper case, as the table holds it. Empty for a
/// row outside the table.
QString CountryCode(int row);

/// `CountryFlagIndex`: the first row whose two-letter code equals code, the two compared in lower
/// case; 0 (the first row) when no row has it, so an unknown code (uk, eu, "") still shows a flag.
int CountryFlagIndex(const QString& code);

/// The first row whose name is exactly name; -1 when none is. Two names stand for two rows each
/// ("Congo", "Korea"): the stored name alone cannot tell them apart, and this gives the first.
int CountryRowByName(const QString& name);

/// The country of the system language: the first two characters of the three-letter language
/// abbreviation are taken as a two-letter country code as they are (PLK gives Poland, DEU Germany,
/// JPN Japan, CHS Switzerland; ENU, DAN and ELL match no code and give Zimbabwe). No language, or no
/// match, gives FallbackCountryRow.
int DefaultCountryRow(const QString& languageAbbreviation);
/// The same for the system's language (SysInfo::languageAbbreviation()).
int DefaultCountryRow();

/// The flag picture's resource path, ":/flags/<code>.gif" with the code in lower case; empty for a
/// row outside the table. The pictures come from the "flags" Qt resource, which the program links.
QString CountryFlagResource(int row);
/// The row's flag, 18 by 12 pixels; a null image when the row is outside the table or the
/// resource is missing. Nepal's flag is the only one with see-through pixels: the caller decides
/// what shows through them.
QImage CountryFlagImage(int row);
