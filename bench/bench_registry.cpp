// Recording a top ten writes some 40 registry values in a row (ten rows of three values and the
// online records); the whole burst, from the first write to the lock's release, must stay quick.
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

const QString kMain = QStringLiteral("\\Software\\Drubbo\\");

/// A registry as a few seasons of play leave it: the main key and five players with full lists.
void FillRegistry() {
    Registry reg;
    reg.OpenKey(kMain, true);
    for (int n = 1; n <= 4; ++n) {
        reg.WriteString(QStringLiteral("User%1Name").arg(n), QStringLiteral("Gracz %1").arg(n));
        reg.WriteString(QStringLiteral("User%1Year").arg(n), QStringLiteral("1980"));
    }
    for (int n = 1; n <= 5; ++n) {
        reg.OpenKey(kMain + QString::number(n), true);
        for (int row = 0; row < 10; ++row) {
            reg.WriteString(QStringLiteral("N%1").arg(row), QStringLiteral(" 01-02-2024"));
            reg.WriteInteger(QStringLiteral("P%1").arg(row), 1000 - row);
            reg.WriteString(QStringLiteral("NP%1").arg(row), QStringLiteral("5"));
        }
    }
    QCoreApplication::processEvents();
}

void BM_FortyValueWrites(benchmark::State& state) {
    QTemporaryDir dir;
    RegistryStore::instance().setFilePath(dir.filePath(QStringLiteral("registry.reg")));
    FillRegistry();
    int round = 0;
    for (auto _ : state) {
        ++round;
        Registry reg;
        reg.OpenKey(kMain + QStringLiteral("1"), true);
        for (int row = 0; row < 10; ++row) {
            reg.WriteString(QStringLiteral("N%1").arg(row),
                            QStringLiteral(" %1-02-2024").arg(round % 28 + 1));
            reg.WriteInteger(QStringLiteral("P%1").arg(row), round * 10 + row);
            reg.WriteString(QStringLiteral("NP%1").arg(row), QString::number(round % 3 * 2 + 3));
            reg.WriteString(QStringLiteral("WWWScore%1").arg(row % 3 * 2 + 3), QString::number(round + row));
        }
        QCoreApplication::processEvents(); // the burst ends: the lock is let go
    }
    RegistryStore::instance().setFilePath(RegistryStore::defaultFilePath());
}
BENCHMARK(BM_FortyValueWrites)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
