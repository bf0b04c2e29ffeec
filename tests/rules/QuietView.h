#pragma once

#include "game/core/GameView.h"

#include <QSize>

/// A view that shows nothing and starts no timer; tests record on top of it, benchmarks use it as is.
class QuietView : public GameView {
public:
    QSize Surface{776, 518};

    void PlaySound(const QString&) override {}
    QSize SurfaceSize() const override { return Surface; }
    void ShowScore(int32_t) override {}
    void ShowGroupCount(int) override {}
    void HistoryChanged() override {}
    void RecordFinishedGame(int32_t) override {}
    void RefreshScorePanel() override {}
    void ResetScorePanel(bool) override {}
    void StartVanishTimer() override {}
    void ResetEditorTools() override {}
    void StartPhaseTimer(int) override {}
    void StopMoveTimers() override {}
};
