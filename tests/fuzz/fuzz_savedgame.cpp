// Feeds arbitrary bytes to the saved-game reader. Whatever it accepts must keep the limits of a
// valid file, come back unchanged from the writer, and load into a game whose next save is valid.
#include "game/core/SavedGame.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Damaged inputs are the normal case here; their log lines would only slow the run.
    QLoggingCategory::setFilterRules(QStringLiteral("drubbo.savedgame=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<SavedGameData> read = ReadSavedGame(bytes);
    if (!read) return 0;
    if (!SavedGame::CheckLimits(*read).isEmpty()) std::abort();

    const std::optional<SavedGameData> again = ReadSavedGame(WriteSavedGame(*read));
    if (!again || !again->FullScores || !(*again == *read)) std::abort();

    auto state = std::make_unique<GameState>();
    auto history = std::make_unique<History>();
    if (!ApplySavedGame(*read, *state, *history) || history->MoveLog.size() != read->HistoryPos ||
        state->Score != read->Records[read->HistoryPos].Score)
        std::abort();
    if (!SavedGame::CheckLimits(CaptureSavedGame(*history, *state)).isEmpty()) std::abort();
    return 0;
}
