#include "game/core/History.h"

#include "platform/core/AnsiCodec.h"

#include <algorithm>

void History::Reset() {
    HistoryPos = 0;
    HistoryTop = 0;
    MoveLog.clear();
}

void History::Push(const GameState& state) {
    if (HistoryPos >= kCapacity) {
        // Only a hand-edited board can get here: keep the newest states.
        std::move(Records.begin() + 1, Records.end(), Records.begin());
        HistoryPos = kCapacity - 1;
        HistoryTop = std::min(HistoryTop, kCapacity) - 1;
        if (!MoveLog.isEmpty()) MoveLog.removeFirst();
    }
    THistoryRecord& rec = Records[HistoryPos];
    for (int k = 1; k <= kCellCount; ++k)
        rec.Cells[k - 1] = static_cast<uint8_t>(state.BoardBalls[k].Kind & 0xff);
    rec.Score = state.Score;
    if (!MoveLog.isEmpty()) {
        const QByteArray label = Ansi::fromUnicode(MoveLog.last()).left(4);
        rec.LabelLength = static_cast<uint8_t>(label.size());
        std::copy(label.begin(), label.end(), rec.Label.begin());
    } else {
        rec.LabelLength = 0; // the character positions keep what they held
    }
    ++HistoryPos;
    if (HistoryPos >= HistoryTop) HistoryTop = HistoryPos;
}

void History::StartNewLine(const GameState& state, const QString& label) {
    MoveLog.append(label);
    Push(state);
    HistoryTop = HistoryPos;
}

QString History::MoveLogText() const {
    QString text;
    for (int i = 0; i < HistoryPos && i < MoveLog.size(); ++i)
        text += MoveLog.at(i) + QLatin1Char(',');
    return text;
}

bool RestoreRecord(const THistoryRecord& record, GameState& state) {
    bool stone = false;
    for (int k = 1; k <= kCellCount; ++k) {
        TBall& b = state.BoardBalls[k];
        b.Kind = record.Cells[k - 1];
        b.Hit = 0;
        b.Falling = 0;
        b.Vanish = 0;
        stone |= b.Kind == KindStone;
    }
    state.Score = record.Score;
    return stone;
}
