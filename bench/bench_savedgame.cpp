// Writing and reading a saved game with a full history (201 records), in memory and on disk.
#include "game/core/SavedGame.h"

#include <benchmark/benchmark.h>

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <memory>

namespace {

/// A game whose history holds all 201 records, with scores above a byte.
struct FullGame {
    GameState State;
    History Moves;

    FullGame() {
        for (int move = 0; move < History::kCapacity; ++move) {
            for (int k = 1; k <= kCellCount; ++k)
                State.BoardBalls[k].Kind = (k * 7 + move) % 27;
            Moves.StartNewLine(State, QStringLiteral("ja: "));
            State.Score += 1000;
        }
    }
};

const FullGame& Game() {
    static const auto game = std::make_unique<FullGame>();
    return *game;
}

SavedGameData Data() {
    FullGame copy = Game();
    KeepCurrentState(copy.Moves, copy.State);
    return CaptureSavedGame(copy.Moves, copy.State);
}

void BM_CaptureAndWrite(benchmark::State& st) {
    auto game = std::make_unique<FullGame>(Game());
    for (auto _ : st) {
        KeepCurrentState(game->Moves, game->State);
        const QByteArray bytes = WriteSavedGame(CaptureSavedGame(game->Moves, game->State));
        benchmark::DoNotOptimize(bytes.constData());
    }
    st.SetBytesProcessed(st.iterations() * WriteSavedGame(Data()).size());
}
BENCHMARK(BM_CaptureAndWrite);

void BM_WriteSavedGame(benchmark::State& st) {
    const SavedGameData data = Data();
    for (auto _ : st) {
        const QByteArray bytes = WriteSavedGame(data);
        benchmark::DoNotOptimize(bytes.constData());
    }
    st.SetBytesProcessed(st.iterations() * WriteSavedGame(data).size());
}
BENCHMARK(BM_WriteSavedGame);

void BM_ReadSavedGame(benchmark::State& st) {
    const QByteArray bytes = WriteSavedGame(Data());
    for (auto _ : st) {
        const std::optional<SavedGameData> data = ReadSavedGame(bytes);
        benchmark::DoNotOptimize(data->Records.data());
    }
    st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_ReadSavedGame);

void BM_ReadAndApply(benchmark::State& st) {
    const QByteArray bytes = WriteSavedGame(Data());
    auto game = std::make_unique<FullGame>();
    for (auto _ : st) {
        const std::optional<SavedGameData> data = ReadSavedGame(bytes);
        ApplySavedGame(*data, game->State, game->Moves);
        benchmark::DoNotOptimize(game->State.Score);
    }
}
BENCHMARK(BM_ReadAndApply);

/// The file on disk: a temporary file in the same folder, then a rename.
void BM_SaveGameFile(benchmark::State& st) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Save1.drb"));
    const QByteArray bytes = WriteSavedGame(Data());
    for (auto _ : st) {
        if (!SaveGameFile(path, bytes)) st.SkipWithError("cannot write the file");
    }
}
BENCHMARK(BM_SaveGameFile)->Unit(benchmark::kMicrosecond);

void BM_LoadSavedGameFile(benchmark::State& st) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Save1.drb"));
    SaveGameFile(path, WriteSavedGame(Data()));
    for (auto _ : st) {
        const SavedGameLoad load = LoadSavedGameFile(path);
        if (load.State != SavedGameLoad::Loaded) st.SkipWithError("cannot load the file");
    }
}
BENCHMARK(BM_LoadSavedGameFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
