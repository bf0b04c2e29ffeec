#pragma once

#include "game/core/ScoreRow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/// `CsvField`: the n-th field (from 1) of a reply line, fields separated by ","; empty when the
/// line has fewer fields. A "," inside a name shifts the fields after it.
QString CsvField(const QString& line, int n);

namespace OnlineList {

/// The reply's lines. A byte-order mark picks UTF-8 or UTF-16; without one the body is in the
/// game's ANSI code page. Lines end in CR LF, LF or CR; a line break at the very end starts no line.
QStringList ReplyLines(const QByteArray& body);

/// Puts the ten player lines around the score into rows 1 to 10 of list: the ten lines just above
/// the first line with fewer points than score when that line is the twelfth or later, otherwise
/// the first ten. Every line but the last is a player, "place,points,name,?,country,?"; the last is
/// the number of players online. False, with list unchanged, when the reply is unreadable: empty, a
/// points field met that is no decimal number, no line below the score, or fewer than ten players
/// in the window.
bool FillWindow(TScoreList& list, const QStringList& lines, qint32 score);

/// The most characters of the count line that are shown: more than any label of the window
/// could show, so only a line that is no count is cut.
inline constexpr qsizetype kCountChars = 255;

/// The number of players online as shown: the reply's last line as written, cut to its first
/// `maxChars` characters when it is longer (never inside a surrogate pair). The count is shown as
/// plain text, whatever it holds.
QString CountText(const QStringList& lines, qsizetype maxChars = kCountChars);

} // namespace OnlineList
