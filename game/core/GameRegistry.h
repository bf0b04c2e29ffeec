#pragma once

#include "platform/core/Registry.h"

#include <QString>

/// Where the game keeps its settings and player data in the registry: the keys, the value names and
/// the type each value is stored with. Every caller goes through these names, so a value is always
/// written and read back with one type.
///
/// Callers open the key they need, read or write, and close it again (Registry::OpenKey / CloseKey);
/// there is no long-lived handle. Reading follows the registry's rules: a missing text reads as the
/// empty text; a missing number, or a value stored with the other type, throws ERegistryException.
/// Nothing here deletes a key or a value.
namespace GameRegistry {

/// A text value.
struct TextValue {
    QString name;
};
/// A signed 32-bit number.
struct NumberValue {
    QString name;
};
/// A number holding 0 or 1; any number other than 0 reads as true.
struct BoolValue {
    QString name;
};

/// Slots 1 to 4 are the named players, slot 5 is the guest.
inline constexpr int NamedSlotCount = 4;
inline constexpr int SlotCount = 5;
/// Rows of a player's own top-ten list, row 0 the best.
inline constexpr int ListRowCount = 10;

/// "\Software\Drubbo\": the per-computer settings and the names of the named players.
QString MainKey();
/// "\Software\Drubbo\" followed by the slot number, slots 1 to 5. Throws std::out_of_range otherwise.
QString PlayerKey(int slot);

// Values of the main key. Slot arguments are 1 to 4; others throw std::out_of_range.

/// "User" + slot + "Name": the name of a named player.
TextValue UserName(int slot);
/// "User" + slot + "Year": the birth year as typed.
TextValue UserYear(int slot);
/// "LastUser": the named slot saved last.
NumberValue LastUser();
/// "GrafikError": the graphics-problem toggle.
BoolValue GrafikError();
/// "ECountry": the name of the chosen country.
TextValue ECountry();
/// "SkinDefault": the skin index of a player with no stored skin; the game never writes it.
NumberValue SkinDefault();

// Values of a player key. Rows are 0 to 9, colour counts 7, 5 or 3; others throw std::out_of_range.

/// "N" + row: the row's date text, or "------" for an empty row.
TextValue ListDate(int row);
/// "P" + row: the row's points.
NumberValue ListPoints(int row);
/// "NP" + row: the colour count the row was scored with, or " " for none.
TextValue ListColours(int row);
/// "WWWScore" + colours: the online record of the best score at that colour count.
TextValue WWWScore(int colours);
/// "UserBalls": the index of the player's ball set.
NumberValue UserBalls();
/// "UserSkin": the index of the player's skin; its presence says the ball set and skin are stored.
NumberValue UserSkin();
/// "UserBallsName" and "UserSkinName": the file and folder names of the same choices, kept beside
/// the indexes, which a skin or ball set added later moves; a listed name wins over its index.
TextValue UserBallsName();
TextValue UserSkinName();
/// "Punkty": the score of the game in progress at the last save; the game never reads it.
NumberValue Punkty();

bool Exists(const Registry& key, const TextValue& value);
bool Exists(const Registry& key, const NumberValue& value);
bool Exists(const Registry& key, const BoolValue& value);

QString Read(const Registry& key, const TextValue& value);
qint32 Read(const Registry& key, const NumberValue& value);
bool Read(const Registry& key, const BoolValue& value);

void Write(Registry& key, const TextValue& value, const QString& text);
void Write(Registry& key, const NumberValue& value, qint32 number);
void Write(Registry& key, const BoolValue& value, bool on);

/// The stored slot names count only when the first slot's name is there: the names and years are
/// always written as a set, so without "User1Name" none of them is read.
bool HasSlotNames(const Registry& mainKey);
/// A player has a stored top-ten list when its key holds the second row's date ("N1"); the rows are
/// always written as a set of ten.
bool HasList(const Registry& playerKey);

} // namespace GameRegistry
