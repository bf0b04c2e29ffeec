#pragma once

#include "game/core/OwnList.h"
#include "game/core/ScoreRow.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

/// The score panel's rules over plain rows: the three lists, the merge of the stored lists
/// of all player slots, the highlighted row and whether the running game beats the own list.
/// The main window holds the controls and calls these.
namespace ScorePanel {

/// The panel's modes, numbered as the mode buttons' tags.
enum class Mode { Online = 1, All = 2, One = 3 };

/// The highlighted grid row when nothing else is marked: the last one.
inline constexpr int kLastRow = 9;

/// The own list as the grid holds it (columns 1 to 3).
using OwnRows = ::OwnList;

/// One row of a slot's list as the registry holds it; no points when the value is missing or
/// not a number.
struct StoredRow {
    QString Date;
    std::optional<qint32> Points;
    QString Colours;
};
using StoredRows = std::array<StoredRow, 10>;

/// A slot's stored list under the slot's current name.
struct SlotList {
    QString Name;
    StoredRows Rows;
};

/// The stored list of slot 1..5; none when the slot's key cannot be opened or holds no list.
std::optional<StoredRows> ReadStoredList(int slot);

/// One mode: row r shows own row r (its date, points and colour count).
void FillOwn(TScoreList& rows, const OwnRows& own);

/// ALL mode: the default rows (places, "------", 450 down to 0, "-"; the other texts kept),
/// then each slot's list merged in, in the order given.
void FillAll(TScoreList& rows, const std::vector<SlotList>& lists);

/// Enters one slot's stored rows: each goes above the first row with the same or fewer points,
/// so a later slot's row lands above an earlier one with equal points. Empty rows ("------"),
/// rows without points and rows below the last row are left out.
void MergeStoredList(TScoreList& rows, const QString& name, const StoredRows& stored);

/// Online mode: the shown window still fits the score (row 1 has at least, row 10 fewer points),
/// so it is not fetched again.
bool OnlineWindowFits(const TScoreList& rows, qint32 score);

/// `NewRecord`: some row of the own list has fewer points than the score.
bool BeatsOwnList(const OwnRows& own, qint32 score);

/// The grid row to highlight: the first shown row with fewer points than the score. Outside the
/// Online mode only a game that beats the own list is marked; otherwise the last row.
int HighlightRow(Mode mode, const TScoreList& rows, qint32 score, bool newRecord);

} // namespace ScorePanel
