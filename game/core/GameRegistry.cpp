#include "game/core/GameRegistry.h"

#include <stdexcept>

namespace GameRegistry {

namespace {

int checked(int n, int low, int high, const char* what) {
    if (n < low || n > high)
        throw std::out_of_range(std::string(what) + " " + std::to_string(n) + " is not " +
                                std::to_string(low) + " to " + std::to_string(high));
    return n;
}

} // namespace

QString MainKey() {
    return QStringLiteral("\\Software\\Drubbo\\");
}

QString PlayerKey(int slot) {
    return MainKey() + QString::number(checked(slot, 1, SlotCount, "player slot"));
}

TextValue UserName(int slot) {
    return {QStringLiteral("User%1Name").arg(checked(slot, 1, NamedSlotCount, "named slot"))};
}

TextValue UserYear(int slot) {
    return {QStringLiteral("User%1Year").arg(checked(slot, 1, NamedSlotCount, "named slot"))};
}

NumberValue LastUser() {
    return {QStringLiteral("LastUser")};
}

BoolValue GrafikError() {
    return {QStringLiteral("GrafikError")};
}

TextValue ECountry() {
    return {QStringLiteral("ECountry")};
}

NumberValue SkinDefault() {
    return {QStringLiteral("SkinDefault")};
}

TextValue ListDate(int row) {
    return {QStringLiteral("N%1").arg(checked(row, 0, ListRowCount - 1, "list row"))};
}

NumberValue ListPoints(int row) {
    return {QStringLiteral("P%1").arg(checked(row, 0, ListRowCount - 1, "list row"))};
}

TextValue ListColours(int row) {
    return {QStringLiteral("NP%1").arg(checked(row, 0, ListRowCount - 1, "list row"))};
}

TextValue WWWScore(int colours) {
    if (colours != 3 && colours != 5 && colours != 7)
        throw std::out_of_range("colour count " + std::to_string(colours) + " is not 7, 5 or 3");
    return {QStringLiteral("WWWScore%1").arg(colours)};
}

NumberValue UserBalls() {
    return {QStringLiteral("UserBalls")};
}

NumberValue UserSkin() {
    return {QStringLiteral("UserSkin")};
}

TextValue UserBallsName() {
    return {QStringLiteral("UserBallsName")};
}

TextValue UserSkinName() {
    return {QStringLiteral("UserSkinName")};
}

NumberValue Punkty() {
    return {QStringLiteral("Punkty")};
}

bool Exists(const Registry& key, const TextValue& value) {
    return key.ValueExists(value.name);
}

bool Exists(const Registry& key, const NumberValue& value) {
    return key.ValueExists(value.name);
}

bool Exists(const Registry& key, const BoolValue& value) {
    return key.ValueExists(value.name);
}

QString Read(const Registry& key, const TextValue& value) {
    return key.ReadString(value.name);
}

qint32 Read(const Registry& key, const NumberValue& value) {
    return key.ReadInteger(value.name);
}

bool Read(const Registry& key, const BoolValue& value) {
    return key.ReadBool(value.name);
}

void Write(Registry& key, const TextValue& value, const QString& text) {
    key.WriteString(value.name, text);
}

void Write(Registry& key, const NumberValue& value, qint32 number) {
    key.WriteInteger(value.name, number);
}

void Write(Registry& key, const BoolValue& value, bool on) {
    key.WriteBool(value.name, on);
}

bool HasSlotNames(const Registry& mainKey) {
    return Exists(mainKey, UserName(1));
}

bool HasList(const Registry& playerKey) {
    return Exists(playerKey, ListDate(1));
}

} // namespace GameRegistry
