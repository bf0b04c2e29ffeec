// Writes a saved game that is one move from its end, for the end-to-end walk:
//
//   e2e_endgame_save <file> <score>
//
// A full 18 x 12 board of five colours in which no two neighbours share a colour, except one
// pair in the top row. Taking the pair drops nothing (nothing lies above it) and closes no
// column, so the game is over after that move. Prints the pair's cells as "column row" lines.

#include "game/core/SavedGame.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace {
constexpr int kColumns = 18;
constexpr int kRows = 12;
constexpr int kColours = 5;
constexpr int kLevel = 1; // 5 colours
constexpr int kPairColumn = 9;
constexpr int kPairRow = 1;
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_endgame_save <file> <score>\n");
        return 2;
    }
    bool ok = false;
    const int score = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok || score < 0) {
        std::fprintf(stderr, "not a score: %s\n", argv[2]);
        return 2;
    }

    THistoryRecord record;
    record.Score = score;
    // A fixed generator: the same board at every run, irregular enough to look like a game.
    quint32 seed = 20240611;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 16;
    };
    auto kind = [&record](int c, int r) -> uint8_t& { return record.Cells[KtorySpeed(c, r) - 1]; };
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (r == kPairRow && c == kPairColumn + 1) {
                kind(c, r) = kind(c - 1, r);
                continue;
            }
            const int left = c > 1 ? kind(c - 1, r) : 0;
            const int above = r > 1 ? kind(c, r - 1) : 0;
            int colour = 0;
            do
                colour = 1 + int(next() % kColours);
            while (colour == left || colour == above);
            kind(c, r) = uint8_t(colour);
        }
    }

    SavedGameData data;
    data.Level = kLevel;
    data.Columns = kColumns;
    data.Rows = kRows;
    data.Records = {record};
    const QByteArray bytes = WriteSavedGame(data);
    QString why;
    if (bytes.isEmpty() || !SaveGameFile(QString::fromLocal8Bit(argv[1]), bytes, &why)) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(why));
        return 1;
    }
    std::printf("%d %d\n%d %d\n", kPairColumn, kPairRow, kPairColumn + 1, kPairRow);
    return 0;
}
