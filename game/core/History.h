#pragma once

#include "game/core/GameState.h"

#include <QByteArray>
#include <QStringList>

#include <array>

/// One saved state of the board: the low byte of every cell's kind, the score and the
/// label of the move (at most four single-byte characters in the ANSI code page).
struct THistoryRecord {
    std::array<uint8_t, kCellCount> Cells{};
    int32_t Score = 0;
    uint8_t LabelLength = 0;
    std::array<char, 4> Label{};

    QByteArray MoveLabel() const { return QByteArray(Label.data(), LabelLength); }
};

/// Puts a stored state on the board: the kinds and the score. The move's flags of every
/// cell are cleared; the preview flags and the positions stay. Returns whether the board
/// holds a stone.
bool RestoreRecord(const THistoryRecord& record, GameState& state);

/// The undo history of the current line of play and its move log.
///
/// Record i holds the state after i moves. `HistoryPos` is the record the next push
/// writes; redo may restore records up to `HistoryTop` - 1. `MoveLog` holds one label
/// per move behind the current state.
class History {
public:
    static constexpr int kCapacity = 201;

    std::array<THistoryRecord, kCapacity> Records{};
    int HistoryPos = 0;
    int HistoryTop = 0;
    QStringList MoveLog;

    /// Empties the history and the log (a new game).
    void Reset();

    /// `ZapiszCofnij`: stores the board and score at HistoryPos with the log's last label.
    /// A full history drops its oldest record, so the push never writes outside the array.
    void Push(const GameState& state);

    /// Starts a new line of play: logs the label, pushes, and drops every redo state.
    void StartNewLine(const GameState& state, const QString& label);

    /// The move log as the memo shows it: each label followed by ",".
    QString MoveLogText() const;

    bool CanUndo() const { return HistoryPos > 0; }
    bool CanRedo() const { return HistoryPos < HistoryTop - 1; }
};
