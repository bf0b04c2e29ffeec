#include "game/core/ScorePanel.h"

#include "game/core/GameRegistry.h"
#include "platform/core/Registry.h"

namespace ScorePanel {

namespace {
const QString kEmptyName = QStringLiteral("------");
} // namespace

std::optional<StoredRows> ReadStoredList(int slot) {
    using namespace GameRegistry;
    Registry reg;
    if (!reg.OpenKey(PlayerKey(slot), false) || !HasList(reg)) return std::nullopt;
    StoredRows rows;
    for (int j = 0; j < ListRowCount; ++j) {
        rows[j].Date = Read(reg, ListDate(j));
        rows[j].Colours = Read(reg, ListColours(j));
        try {
            rows[j].Points = Read(reg, ListPoints(j));
        } catch (const ERegistryException&) {
            // Missing, or stored as text: the row has no points and is left out.
        }
    }
    reg.CloseKey();
    return rows;
}

void FillOwn(TScoreList& rows, const OwnRows& own) {
    for (int r = 1; r <= 10; ++r) {
        rows[r].Place = QString::number(r);
        rows[r].Name = own[r - 1].Date;
        rows[r].Points = own[r - 1].Points;
        rows[r].Colours = own[r - 1].Colours;
    }
}

void FillAll(TScoreList& rows, const std::vector<SlotList>& lists) {
    const TScoreList defaults = DefaultScoreList();
    for (int r = 1; r <= 10; ++r) {
        rows[r].Place = defaults[r].Place;
        rows[r].Name = defaults[r].Name;
        rows[r].Points = defaults[r].Points;
        rows[r].Colours = defaults[r].Colours;
    }
    for (const SlotList& slot : lists)
        MergeStoredList(rows, slot.Name, slot.Rows);
}

void MergeStoredList(TScoreList& rows, const QString& name, const StoredRows& stored) {
    for (const StoredRow& row : stored) {
        if (row.Date == kEmptyName || !row.Points) continue;
        const qint32 v = *row.Points;
        int k = 1;
        while (k <= 10 && PointsValue(rows[k].Points) > v)
            ++k;
        if (k > 10) continue;
        for (int i = 10; i > k; --i)
            rows[i] = rows[i - 1];
        rows[k].Name = name;
        rows[k].Points = PointsText(v);
        rows[k].Colours = row.Colours;
    }
}

bool OnlineWindowFits(const TScoreList& rows, qint32 score) {
    return PointsValue(rows[1].Points) >= score && PointsValue(rows[10].Points) < score;
}

bool BeatsOwnList(const OwnRows& own, qint32 score) {
    for (const OwnRow& row : own)
        if (PointsValue(row.Points) < score) return true;
    return false;
}

int HighlightRow(Mode mode, const TScoreList& rows, qint32 score, bool newRecord) {
    if (mode != Mode::Online && !newRecord) return kLastRow;
    for (int k = 1; k <= 10; ++k)
        if (PointsValue(rows[k].Points) < score) return k - 1;
    return kLastRow;
}

} // namespace ScorePanel
