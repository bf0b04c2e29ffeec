// Reading an online list reply of the largest length taken (1 MB): the work done on the
// user-interface thread when the answer arrives.
#include "game/core/OnlineList.h"
#include "game/core/ScoreRequests.h"

#include <benchmark/benchmark.h>

namespace {

/// 1 MB of player lines, points falling by one, then a count line.
QByteArray ManyPlayers() {
    QByteArray body;
    for (int k = 1; body.size() < ScoreRequests::OnlineListMaxBytes - 16; ++k)
        body += QByteArray::number(k) + ',' + QByteArray::number(100000 - k) + ",Gracz,1990,PL,X\r\n";
    return body + "7";
}

/// 25 players and a count line that fills the rest of the 1 MB.
QByteArray LongCountLine() {
    QByteArray body;
    for (int k = 0; k < 25; ++k)
        body += QByteArray::number(k + 1) + ',' + QByteArray::number(2500 - 100 * k) + ",p,1990,PL,X\r\n";
    return body + QByteArray(ScoreRequests::OnlineListMaxBytes - body.size(), '7');
}

void Read(benchmark::State& st, const QByteArray& body, qint32 score) {
    for (auto _ : st) {
        TScoreList rows = DefaultScoreList();
        const QStringList lines = OnlineList::ReplyLines(body);
        benchmark::DoNotOptimize(OnlineList::FillWindow(rows, lines, score));
        benchmark::DoNotOptimize(OnlineList::CountText(lines));
    }
    st.SetBytesProcessed(st.iterations() * body.size());
}

/// The score is below every player: the search reads every line.
void BM_ReadLongestList(benchmark::State& st) {
    static const QByteArray body = ManyPlayers();
    Read(st, body, 0);
}
BENCHMARK(BM_ReadLongestList)->Unit(benchmark::kMillisecond);

void BM_ReadLongestCountLine(benchmark::State& st) {
    static const QByteArray body = LongCountLine();
    Read(st, body, 1250);
}
BENCHMARK(BM_ReadLongestCountLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
