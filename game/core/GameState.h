#pragma once

#include <QString>

#include <array>
#include <cstdint>

/// The board of 20 by 12 cells and everything the rules, the animation and the
/// drawing share about it. Plain data: the windows hold one and the rules act on it.

constexpr int kMaxColumns = 20;
constexpr int kMaxRows = 12;
constexpr int kCellCount = kMaxColumns * kMaxRows; // 240

/// Cell kinds. The colour is the low four bits; 16 marks a bonus ball.
enum CellKind : int {
    KindEmpty = 0,
    KindBomb = 8,
    KindStone = 10,
    KindColourMask = 15,
    KindBonusFlag = 16,
};

/// Pixel offset of column 1 and row 1 on the drawing surface. Drawing, mouse input and
/// the floating points all use this one origin, so a click lands on the ball under it.
constexpr int kBoardOrigin = 1;

/// Column (or row) under a pixel position of the drawing surface, counted from 1. The
/// division truncates toward zero, so the few pixels before the origin still give 1.
constexpr int CellAt(int position, int cellSize) {
    return (position - kBoardOrigin) / cellSize + 1;
}

/// One board cell or one floating ball.
struct TBall {
    int32_t X = 0; ///< pixel x of the sprite on the drawing surface
    int32_t Y = 0;
    int32_t DX = 0; ///< speed of a floating copy, pixels per frame
    int32_t DY = 0;
    int32_t Delay = 0;   ///< unused, kept for the record layout
    int32_t TargetY = 0; ///< unused, kept for the record layout
    int32_t Kind = 0;
    uint8_t Hit = 0;     ///< removed by the move just made
    uint8_t Falling = 0; ///< unused; cleared by a restore from the history
    int32_t Vanish = 0;  ///< board: size of the last shrinking frame; floating: life out of 10000
    uint8_t Preview = 0; ///< part of the previewed group (drawn shaking)
};

/// The one message that floats over the board.
struct TKom {
    QString Text;
    int Life = 0; ///< frames left
    int Size = 0; ///< font size, grown by a tenth each frame
    int X = 0;    ///< centre on the drawing surface
    int Y = 0;
};

/// The flood fill's work list: the current wave and a snapshot of the wave being read.
/// An entry is free while its column is 0.
struct TWorkList {
    struct Entry {
        uint8_t Column = 0;
        uint8_t Row = 0;
    };
    std::array<Entry, kCellCount> Entries{};
    std::array<Entry, kCellCount> Snapshot{};

    bool AnyInUse() const;
    void Clear();
    /// Appends at the first free entry (`Kulka_Trafiona`); a full list drops the pair.
    void Append(int column, int row);
};

/// Colours of the three levels: 0 normal (7), 1 middle (5), 2 for children (3).
constexpr int ColourCountOfLevel(int level) {
    return 7 - 2 * level;
}

/// Cell index of column c (1..20) and row r (1..12), counted from 1.
constexpr int KtorySpeed(int column, int row) {
    return (row - 1) * kMaxColumns + column;
}

struct GameState {
    /// Index 1..240 as the rules count; slot 0 is never used.
    std::array<TBall, kCellCount + 1> BoardBalls{};
    std::array<TBall, kCellCount + 1> FlyingBalls{};

    int BoardColumns = 18; ///< 3..20
    int BoardRows = 12;    ///< 3..12
    int CellSize = 0;
    int AnimState = 0; ///< 0 idle, 1 vanishing, 2 falling and closing
    int GameLevel = 1;
    int ColourCount = 5;
    /// The level the board in play was dealt (or saved) at: a finished game is recorded with
    /// it, even when a level button already chose the next game's.
    int PlayedLevel = 1;

    int ClickColumn = 0, ClickRow = 0;
    int PointsColumn = 0, PointsRow = 0;
    int GroupCount = 0;
    TWorkList WorkList;

    TKom FloatingMessage;
    int32_t Score = 0;
    bool NewRecord = false;

    TBall& Cell(int column, int row) { return BoardBalls[KtorySpeed(column, row)]; }
    const TBall& Cell(int column, int row) const { return BoardBalls[KtorySpeed(column, row)]; }
};
