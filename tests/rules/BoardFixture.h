#pragma once

#include "game/core/Game.h"
#include "game/core/GameState.h"
#include "tests/rules/QuietView.h"
#include "game/core/Random.h"

#include <QStringList>
#include <deque>
#include <functional>

/// Lays a picture of the bottom rows onto the board: '.' empty, '1'..'8' a ball or bomb,
/// 'S' a stone, 'a'..'h' a bonus ball of kind 1..8. The last line is row 12; columns
/// start at 1.
inline void LayBoard(GameState& s, const QStringList& lines) {
    for (TBall& b : s.BoardBalls)
        b = TBall{};
    const int top = kMaxRows - int(lines.size()) + 1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        for (int c = 0; c < line.size(); ++c) {
            const QChar ch = line[c];
            int kind = 0;
            if (ch >= QLatin1Char('1') && ch <= QLatin1Char('8'))
                kind = ch.unicode() - '0';
            else if (ch == QLatin1Char('S'))
                kind = KindStone;
            else if (ch >= QLatin1Char('a') && ch <= QLatin1Char('h'))
                kind = (ch.unicode() - 'a' + 1) | KindBonusFlag;
            s.Cell(c + 1, top + i).Kind = kind;
        }
    }
}

/// The board's kinds as a picture of the bottom `rows` rows, in LayBoard's notation.
inline QStringList BoardPicture(const GameState& s, int rows, int columns) {
    QStringList out;
    for (int r = kMaxRows - rows + 1; r <= kMaxRows; ++r) {
        QString line;
        for (int c = 1; c <= columns; ++c) {
            const int k = s.Cell(c, r).Kind;
            if (k == 0)
                line += QLatin1Char('.');
            else if (k == KindStone)
                line += QLatin1Char('S');
            else if (k & KindBonusFlag)
                line += QChar('a' + (k & KindColourMask) - 1);
            else
                line += QChar('0' + k);
        }
        out << line;
    }
    return out;
}

/// Random values from a script, then from a counter.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> Values;
    int Next = 0;
    int Random(int n) override {
        if (n <= 0) return 0;
        if (!Values.empty()) {
            const int v = Values.front();
            Values.pop_front();
            return v % n;
        }
        return Next++ % n;
    }
};

/// A view that records what the rules asked of it.
class RecordingView : public QuietView {
public:
    QStringList Sounds;
    int32_t ShownScore = -1;
    int ShownGroups = -1;
    int Recorded = 0;
    int32_t RecordedScore = -1;
    int Vanishes = 0;
    int ScoreRefreshes = 0;
    int Waits = 0;               ///< waits of the compaction that were let pass
    std::function<void()> OnWait; ///< runs in each wait, before the compaction goes on
    bool PhaseTimerRunning = false;

    void PlaySound(const QString& name) override { Sounds << name; }
    void ShowScore(int32_t score) override { ShownScore = score; }
    void ShowGroupCount(int count) override { ShownGroups = count; }
    void RecordFinishedGame(int32_t score) override {
        ++Recorded;
        RecordedScore = score;
    }
    void RefreshScorePanel() override { ++ScoreRefreshes; }
    void StartVanishTimer() override { ++Vanishes; }
    void StartPhaseTimer(int) override {
        PhaseTimerRunning = true;
    }
    void StopMoveTimers() override { PhaseTimerRunning = false; }
};

/// A game on a board of 43-pixel cells, with a recording view and scripted random values.
struct GameFixture {
    RecordingView view;
    ScriptedRandom* random = new ScriptedRandom; // owned by the game
    Game game{view, std::unique_ptr<RandomSource>(random)};
    GameFixture() { game.State.CellSize = 43; }
    /// A left click on a cell.
    void Click(int column, int row) {
        game.State.ClickColumn = column;
        game.State.ClickRow = row;
        game.SpeedButtonClick();
    }
    /// Lets the compaction's waits pass one by one, as the phase timer does, until it is over.
    void RunPhases() {
        while (view.PhaseTimerRunning) {
            view.PhaseTimerRunning = false;
            ++view.Waits;
            if (view.OnWait) view.OnWait();
            game.NextPhase();
        }
    }
};
