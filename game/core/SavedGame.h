#pragma once

#include "game/core/GameState.h"
#include "game/core/History.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <optional>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcSavedGame)

/// The game in progress of one player as its file holds it: the level, the board size and
/// the undo history up to `HistoryTop`, the current state (record `HistoryPos`) included.
///
/// The file is five header bytes (level, `HistoryPos`, `HistoryTop`, columns, rows, one byte
/// each) and records 0..`HistoryTop` of 245 bytes (score byte, four label bytes, 240 cell
/// kinds). That layout keeps only the low byte of a score, so the writer adds a trailer
/// after the last record with the full scores; older files without it still load.
struct SavedGameData {
    int Level = 1;      ///< `GameLevel`, 0..2
    int HistoryPos = 0; ///< 0..HistoryTop
    int HistoryTop = 0; ///< 0..200
    int Columns = 18;   ///< 3..20
    int Rows = 12;      ///< 3..12
    /// Exactly HistoryTop + 1 records. A record read from a file has a label of four characters.
    std::vector<THistoryRecord> Records;
    /// Set by the reader: the scores came whole from the trailer, not from the low bytes.
    bool FullScores = false;
};

/// Equal as saved: levels, indices, board sizes and records (score, cells, and the four label
/// bytes as the file holds them, so "AB" equals the "AB  " it comes back as).
bool operator==(const SavedGameData& a, const SavedGameData& b);

namespace SavedGame {

constexpr int kHeaderSize = 5;
constexpr int kRecordSize = 245;
constexpr int kMaxHistoryTop = History::kCapacity - 1; // 200
/// Our own trailer: this marker, the count of scores and each score, 32-bit little-endian.
constexpr char kTrailerMarker[] = "DRBSCORE";
constexpr int kTrailerMarkerSize = 8;

/// Bytes of the header and the records alone, as the original layout has them.
constexpr int RecordsEnd(int historyTop) {
    return kHeaderSize + kRecordSize * (historyTop + 1);
}

/// Empty when `data` keeps every limit of a valid file, else why not.
QString CheckLimits(const SavedGameData& data);

} // namespace SavedGame

/// The writer's first step: pushes the current state into record `HistoryPos` (with the log's
/// last label), then puts both indices back, so only that record is new. A history that is full
/// (only the hidden editor fills it) drops its oldest record on that push.
void KeepCurrentState(History& history, const GameState& state);

/// The writer's view of a history whose record `HistoryPos` holds the current state
/// (KeepCurrentState); changes nothing. As a file holds at most 201 records, a `HistoryTop` of
/// 201 is saved as 200, which drops the newest redo state when the current state is below it.
SavedGameData CaptureSavedGame(const History& history, const GameState& state);

/// The file's bytes: header, records 0..HistoryTop, then the full-score trailer. Label positions
/// past a short label are written as spaces. Data outside the limits writes nothing (empty result).
QByteArray WriteSavedGame(const SavedGameData& data);

/// Reads a saved game, refusing any file that breaks the limits of a valid one or ends before
/// its last record (`why` says which). Scores come from a valid trailer, else from the low bytes.
std::optional<SavedGameData> ReadSavedGame(const QByteArray& bytes, QString* why = nullptr);

/// Puts a loaded game in place: level and colour count, board size, both indices, the records,
/// the board restored from record `HistoryPos` (kinds set, `Hit`, `Falling` and `Vanish`
/// cleared, `Preview` and positions kept), the move log rebuilt from the labels of records
/// 0..HistoryPos-1, and the score of the current record. The window does the rest (level
/// buttons, size editors, coordinate labels, undo and redo buttons, memo, move test, score).
/// Data outside the limits changes nothing and gives false.
bool ApplySavedGame(const SavedGameData& data, GameState& state, History& history);

/// `dataFolder` + "Users/Save<player>.drb".
QString SavedGamePath(const QString& dataFolder, int player);

/// Writes the whole file or nothing: a temporary file in the same folder, renamed over the old
/// one. Fails (and leaves any old file as it was) when the folder is missing or unwritable.
bool SaveGameFile(const QString& path, const QByteArray& bytes, QString* why = nullptr);

/// What the reader found at a player's file.
struct SavedGameLoad {
    enum Status {
        Missing,    ///< no file: a new game at level 1
        Loaded,     ///< `Data` holds the game
        Damaged,    ///< refused (a folder or a named pipe too): a new game as for a missing file;
                    ///< it was kept aside
        Unreadable, ///< the regular file exists but cannot be read
    };
    Status State = Missing;
    SavedGameData Data;
    QString Why;       ///< why a file was refused or unreadable
    QString KeptAside; ///< where a damaged file went (empty if it could not be moved)
};

/// Reads the file at `path`; a file that breaks the limits, or is no regular file, is kept
/// aside (keepDamagedFileAside) before returning.
SavedGameLoad LoadSavedGameFile(const QString& path);
