#pragma once

#include "game/core/ScoreRow.h"

#include <QDate>
#include <QString>

#include <array>
#include <exception>

class Registry;

/// One row of a player's own top-ten list: the three texts the score grid holds in its
/// columns 1 to 3.
struct OwnRow {
    QString Date;    ///< a space and "dd-MM-yyyy", or "------" for an empty row
    QString Points;  ///< the points right-aligned in seven characters
    QString Colours; ///< "7", "5" or "3"; " " for a row without a game
    bool operator==(const OwnRow&) const = default;
};

/// Ten rows, row 0 the best, in descending order of points.
using OwnList = std::array<OwnRow, 10>;

/// The date text of an empty row.
inline const QString kEmptyRowDate = QStringLiteral("------");

/// Row `row` (0 to 9) of a cleared list: "------", 450 down to 0 in steps of 50, " ".
OwnRow DefaultRow(int row);
OwnList DefaultOwnList();
/// A row emptied by clearing one colour count: "------", 0 points, " ".
OwnRow BlankedRow();

/// Enters a score below every row with as many points or more; rows below move down and the
/// last one falls out. Returns the row entered (0 to 9), or -1 when the score is not greater than
/// the last row's points.
int EnterScore(OwnList& list, qint32 score, int colourCount, const QDate& today);

/// Removes the rows scored with `colourCount` colours, keeping the others in their order at the
/// top, and fills the rows freed at the bottom with blanked rows.
void ClearColourCount(OwnList& list, int colourCount);

/// Writes all ten rows to an open player key. A refused write throws ERegistryException.
void WriteOwnList(Registry& playerKey, const OwnList& list);
/// Reads the ten rows from an open player key; a points value stored as text throws
/// ERegistryException.
OwnList ReadOwnList(const Registry& playerKey);
/// Reads the ten rows as ReadOwnList does, but a row that cannot be read gets its default row
/// and the others still come; the first row's error is handed back in `error`.
OwnList ReadOwnListRowByRow(const Registry& playerKey, std::exception_ptr& error);
