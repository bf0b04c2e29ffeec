#include "game/core/OwnList.h"

#include "game/core/GameRegistry.h"

namespace {

const QString kNoColours = QStringLiteral(" ");
// Marks a row whose texts were moved up while one colour count is cleared.
const QString kMovedColours = QStringLiteral("-");

} // namespace

OwnRow DefaultRow(int row) {
    return {kEmptyRowDate, PointsText((9 - row) * 50), kNoColours};
}

OwnList DefaultOwnList() {
    OwnList list;
    for (int r = 0; r < int(list.size()); ++r)
        list[r] = DefaultRow(r);
    return list;
}

OwnRow BlankedRow() {
    return {kEmptyRowDate, PointsText(0), kNoColours};
}

int EnterScore(OwnList& list, qint32 score, int colourCount, const QDate& today) {
    const int last = int(list.size()) - 1;
    int row = 0;
    while (row <= last && PointsValue(list[row].Points) >= score)
        ++row;
    if (row > last) return -1;
    for (int r = last; r > row; --r)
        list[r] = list[r - 1];
    list[row] = {QLatin1Char(' ') + today.toString(QStringLiteral("dd-MM-yyyy")), PointsText(score),
                 QString::number(colourCount)};
    return row;
}

void ClearColourCount(OwnList& list, int colourCount) {
    const QString colours = QString::number(colourCount);
    const auto matches = [&](const OwnRow& row) {
        return row.Colours == colours || row.Colours == kMovedColours;
    };
    const int count = int(list.size());
    for (int r = 0; r < count; ++r) {
        if (!matches(list[r])) continue;
        for (int s = r; s < count; ++s) {
            if (matches(list[s])) continue;
            list[r] = list[s];
            list[s].Colours = kMovedColours;
            break;
        }
    }
    for (OwnRow& row : list)
        if (matches(row)) row = BlankedRow();
}

void WriteOwnList(Registry& playerKey, const OwnList& list) {
    using namespace GameRegistry;
    for (int i = 0; i < ListRowCount; ++i) {
        Write(playerKey, ListDate(i), list[i].Date);
        Write(playerKey, ListPoints(i), PointsValue(list[i].Points));
        Write(playerKey, ListColours(i), list[i].Colours);
    }
}

namespace {
OwnRow ReadRow(const Registry& playerKey, int row) {
    using namespace GameRegistry;
    // A row stored without its colour count shows none, not an empty cell.
    const bool hasColours = playerKey.ValueExists(ListColours(row).name);
    return {Read(playerKey, ListDate(row)), PointsText(Read(playerKey, ListPoints(row))),
            hasColours ? Read(playerKey, ListColours(row)) : kNoColours};
}
} // namespace

OwnList ReadOwnList(const Registry& playerKey) {
    OwnList list;
    for (int i = 0; i < GameRegistry::ListRowCount; ++i)
        list[i] = ReadRow(playerKey, i);
    return list;
}

OwnList ReadOwnListRowByRow(const Registry& playerKey, std::exception_ptr& error) {
    OwnList list;
    for (int i = 0; i < GameRegistry::ListRowCount; ++i) {
        try {
            list[i] = ReadRow(playerKey, i);
        } catch (const ERegistryException&) {
            list[i] = DefaultRow(i);
            if (!error) error = std::current_exception();
        }
    }
    return list;
}
