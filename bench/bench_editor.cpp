// What dragging a mock-up control costs in the skin editor: one motion event with the left
// button held, delivered through the window and painted, for the board frame and a button.
// Run offscreen over the shipped skins, with a HOME of its own.
#define QTEST_QPA_MOUSE_HANDLING

#include "editor/FormEdytor.h"
#include "platform/core/Paths.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/GuardedApplication.h"
#include "platform/gui/widgets/ListBox.h"
#include "platform/gui/widgets/Panel.h"

#include <benchmark/benchmark.h>

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

/// A message box would wait forever offscreen: it is printed and answered at once.
class PrintedDialogs final : public Dialogs::Provider {
public:
    int messageBox(QWidget*, const QString& text, const QString& caption, int, int) override {
        std::fprintf(stderr, "message box: %s - %s\n", qPrintable(caption), qPrintable(text));
        return Dialogs::Cancel;
    }
    QString openPicture(QWidget*, const QString&) override { return {}; }
};

/// The editor's window with the shipped skin "Drubbo" chosen.
class Editor {
public:
    Editor() {
        Paths::setProgramFolderForTests(QStringLiteral(DRUBBO_SHIPPED_DIR "/"));
        CreateForm(FormEdytor);
        FormEdytor->show();
        if (!QTest::qWaitForWindowExposed(FormEdytor)) return;
        const QList<QListWidgetItem*> found =
            FormEdytor->ListSkin->findItems(QStringLiteral("Drubbo"), Qt::MatchExactly);
        if (found.isEmpty()) return;
        QListWidget* list = FormEdytor->ListSkin;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        m_ready = FormEdytor->EDPanel->isVisible();
    }
    ~Editor() {
        delete FormEdytor;
        Paths::setProgramFolderForTests({});
    }
    bool ready() const { return m_ready; }

private:
    bool m_ready = false;
};

/// Up to 60 pixels up and 20 right and back: every event moves the control to a place it did
/// not have just before, and neither control reaches the score list beside the board.
QPoint Wander(int64_t step) {
    const int t = int(step % 40);
    const int d = t <= 20 ? t : 40 - t;
    return {d, -3 * d};
}

/// One motion event with the left button held, and the painting it causes. Kept out of line so
/// that a profiler can be told to count only this (valgrind --toggle-collect='*MovePointer*').
[[gnu::noinline]] void MovePointer(QWindow* window, QPoint at) {
    QTest::mouseMove(window, at);
}

void Drag(benchmark::State& state, const char* name) {
    Editor editor;
    if (!editor.ready()) {
        state.SkipWithError("the skin Drubbo was not chosen; build drubbo_shipped_skins");
        return;
    }
    auto* control = FormEdytor->findChild<QWidget*>(QLatin1String(name));
    QWindow* window = FormEdytor->windowHandle();
    const QPoint grip(100, 20);
    const QPoint start = window->mapFromGlobal(control->mapToGlobal(grip));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    if (FormEdytor->InspectedControl() != control) {
        state.SkipWithError("the press did not reach the control");
        return;
    }
    const QPoint from = control->pos();
    int64_t step = 0;
    for (auto _ : state) {
        ++step;
        MovePointer(window, start + Wander(step));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + Wander(step));
    if (control->pos() != from + Wander(step)) state.SkipWithError("the control did not follow the pointer");
}

void BM_DragBoardFrame(benchmark::State& state) {
    Drag(state, "Board");
}
BENCHMARK(BM_DragBoardFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_DragButton(benchmark::State& state) {
    Drag(state, "BtnRestart");
}
BENCHMARK(BM_DragButton)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor may read settings; a HOME of its own keeps the user's out of reach.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    QLoggingCategory::setFilterRules(QStringLiteral("drubbo.*.debug=false"));
    GuardedApplication app(argc, argv);
    Fonts::installSubstitutions();
    PrintedDialogs dialogs;
    Dialogs::setProvider(&dialogs);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Dialogs::setProvider(nullptr);
    return 0;
}
