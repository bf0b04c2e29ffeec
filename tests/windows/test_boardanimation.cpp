// Presses and moves go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/core/PlayerSession.h"
#include "tests/common/FirstStart.h"
#include "game/Forms.h"
#include "game/core/Frame.h"
#include "game/core/SavedGame.h"
#include "controls/QVPngButton.h"
#include "game/Startup.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"

#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

/// The board of the real main window (offscreen) while it moves: what the surface shows
/// when frames are skipped or the game is inactive, and the player's input in every phase
/// of a move.
class TestBoardAnimation : public QObject {
    Q_OBJECT

    bool m_active = true; ///< what the frame timer takes for the application's active state

    static GameState& S() { return Form1->State(); }

    void SetActive(bool active) {
        m_active = active;
        Form1->DXTimer->activeStateChanged();
    }

    static QPoint CellCentre(int column, int row) {
        const int cs = S().CellSize;
        return {Frame::CellX(column, cs) + cs / 2, Frame::CellY(row, cs) + cs / 2};
    }

    /// A frame drawn now, whatever the last one showed.
    static QImage DrawnFrame() {
        Form1->DXTimerTimer(nullptr, 0);
        return Form1->DXDraw->Surface().convertToFormat(QImage::Format_RGB32);
    }

    static QImage Shown() { return Form1->DXDraw->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// A full board of two colours in a chequer pattern, so that no two neighbours match,
    /// with rows 7 to 12 of column 1 one group of six.
    static void LayGroupOfSix() {
        for (int r = 1; r <= kMaxRows; ++r)
            for (int c = 1; c <= kMaxColumns; ++c)
                S().Cell(c, r).Kind = c > S().BoardColumns ? 0 : (c == 1 && r >= 7) ? 1 : 2 + (c + r) % 2;
    }

    static QList<int> Kinds() {
        QList<int> kinds;
        for (int k = 1; k <= kCellCount; ++k)
            kinds << S().BoardBalls[k].Kind;
        return kinds;
    }

    /// The move and everything it set off are over.
    static bool Settled() { return S().AnimState == 0 && !Form1->TimerZnikaj->isActive(); }

    static MovePhase Phase() { return Form1->Engine().Phase(); }

    /// `kinds` with column `c` dropped by `rows` rows.
    static QList<int> Dropped(QList<int> kinds, int c, int rows) {
        const QList<int> was = kinds;
        for (int r = kMaxRows; r >= 1; --r)
            kinds[KtorySpeed(c, r) - 1] = r > rows ? was[KtorySpeed(c, r - rows) - 1] : 0;
        return kinds;
    }

private slots:
    void initTestCase() {
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTRY_VERIFY(Form1->DXDraw->isVisible());
        FormUser->hide(); // the player window of a first start would hold the clicks
        Form1->DXTimer->setActiveSource([this] { return m_active; });
        // Floating messages are drawn only at 10 frames a second or more.
        QTRY_VERIFY_WITH_TIMEOUT(Form1->DXTimer->FrameRate() >= 10, 10000);
    }

    void cleanupTestCase() { DestroyGameWindows(); }

    void init() {
        SetActive(true);
        QTRY_VERIFY(Settled());
    }

    /// Timer frames over a still board are skipped; the picture they leave must be the one
    /// a drawn frame gives.
    void skippedFramesShowTheBoardAsItIs_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("growing message of a new game") << "restart";
        QTest::newRow("shaking group left by the pointer") << "preview";
    }

    void skippedFramesShowTheBoardAsItIs() {
        QFETCH(QString, change);
        if (change == "restart") {
            QTest::mouseClick(Form1->BtnRestart, Qt::LeftButton);
            QCOMPARE(S().FloatingMessage.Text, QStringLiteral("New Game"));
        } else {
            LayGroupOfSix();
            S().FloatingMessage.Life = 0;
            QTest::mouseClick(Form1->DXDraw, Qt::RightButton, {}, CellCentre(1, 10));
            QVERIFY(S().Cell(1, 12).Preview);
            QTRY_COMPARE(S().FloatingMessage.Life, 0); // the points have gone; the group still shakes
            QTest::qWait(60);
            QTest::mouseMove(Form1->DXDraw, CellCentre(2, 10));
            QVERIFY(!S().Cell(1, 12).Preview);
        }
        QTRY_VERIFY(Frame::IsStill(S()));
        QTest::qWait(100); // timer frames over the still board
        const QImage shown = Shown();
        QCOMPARE(shown, DrawnFrame());
    }

    /// The frame timer stays idle while the game is inactive, but a surface that is shown
    /// never stays blank: it gets a first frame.
    void inactiveGameShowsItsBoard() {
        int timerFrames = 0;
        const auto frame = Form1->DXTimer->OnTimer;
        Form1->DXTimer->OnTimer = [&](QObject* sender, int lag) {
            ++timerFrames;
            frame(sender, lag);
        };
        const auto restore = qScopeGuard([&] { Form1->DXTimer->OnTimer = frame; });
        SetActive(false);
        Form1->WybGrafChange(QStringLiteral("WBUDOWANE")); // a new surface
        const QImage blank = Form1->DXDraw->Surface().convertToFormat(QImage::Format_RGB32);
        QTRY_VERIFY(Shown() != blank);
        QTest::qWait(100);
        QCOMPARE(timerFrames, 0);
        QVERIFY(Frame::IsStill(S()));
        QCOMPARE(Shown(), DrawnFrame());
    }

    /// An empty board shows the window picture beneath it, at the picture's own size, opaque:
    /// black where the picture is clear.
    void emptyBoardShowsTheWindowPictureBeneath() {
        const auto kinds = Kinds();
        const auto restore = qScopeGuard([&] {
            for (int k = 1; k <= kCellCount; ++k)
                S().BoardBalls[k].Kind = kinds[k - 1];
        });
        for (int k = 1; k <= kCellCount; ++k)
            S().BoardBalls[k].Kind = 0;
        S().FloatingMessage.Life = 0;

        const QImage& picture = Form1->ImageBgn->picture().image();
        const QPoint origin(Form1->Board->Left(), Form1->Board->Top() - Form1->ImageBgn->Top());
        const QImage frame = DrawnFrame();
        for (int y = 0; y < frame.height(); y += 7)
            for (int x = 0; x < frame.width(); x += 7) {
                const QRgb under = picture.pixel(origin + QPoint(x, y));
                const QRgb expected = qPremultiply(under) | 0xff000000u;
                if (frame.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 instead of %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(frame.pixel(x, y), 0, 16)
                                         .arg(expected, 0, 16)));
            }
    }

    /// A click on the undo or redo button while the balls of a move vanish or fall does
    /// nothing: the board and its history stay those of the move.
    void undoAndRedoWaitForTheBalls_data() {
        QTest::addColumn<int>("atWait"); // 0: while the balls vanish, else that wait of the compaction
        QTest::addColumn<bool>("redoToo");
        QTest::newRow("undo while vanishing") << 0 << false;
        QTest::newRow("undo at the first fall step") << 1 << false;
        QTest::newRow("undo at the third fall step") << 3 << false;
        QTest::newRow("undo at the last fall step") << 6 << false;
        QTest::newRow("undo in the closing wait") << 7 << false;
        QTest::newRow("undo and redo at the second fall step") << 2 << true;
        QTest::newRow("undo and redo while vanishing") << 0 << true;
    }

    void undoAndRedoWaitForTheBalls() {
        QFETCH(int, atWait);
        QFETCH(bool, redoToo);
        const auto press = [&] {
            QTest::mouseClick(Form1->BtnBack, Qt::LeftButton);
            if (redoToo) QTest::mouseClick(Form1->BtnNext, Qt::LeftButton);
        };
        int waits = 0;
        Form1->SetPhaseWait([&](qint64) {
            if (++waits == atWait) press();
        });
        const auto restore = qScopeGuard([] { Form1->SetPhaseWait({}); });

        Form1->Restart();
        LayGroupOfSix();
        S().FloatingMessage.Life = 0;
        const QList<int> before = Kinds();
        if (atWait == 0) SetActive(false); // the vanish waits for the next frame
        QTest::mouseClick(Form1->DXDraw, Qt::LeftButton, {}, CellCentre(1, 12));
        QVERIFY(Form1->BtnBack->isEnabled());
        if (atWait == 0) {
            QTRY_COMPARE(S().AnimState, 1);
            press();
            SetActive(true);
        }
        QTRY_VERIFY(Settled());

        QList<int> after = before;
        for (int r = 12; r >= 1; --r) // column 1 drops by six rows
            after[KtorySpeed(1, r) - 1] = r > 6 ? before[KtorySpeed(1, r - 6) - 1] : 0;
        QCOMPARE(Kinds(), after);
        const History& h = Form1->Engine().Moves;
        QCOMPARE(h.HistoryPos, 1);
        QCOMPARE(h.HistoryTop, 1);
        QVERIFY(!Form1->BtnNext->isEnabled());
        QCOMPARE(waits, 7); // six fall steps and the closing of columns 19 and 20

        // Once the balls rest, the history holds exactly these two boards.
        QTest::mouseClick(Form1->BtnBack, Qt::LeftButton);
        QCOMPARE(Kinds(), before);
        QTest::mouseClick(Form1->BtnNext, Qt::LeftButton);
        QCOMPARE(Kinds(), after);
    }

    /// The player's input in each phase of a move: a click on another group, undo, a level
    /// button and closing the window. Only the move's own balls are refused while it runs;
    /// a new game drops the rest of the move; closing ends it at once and saves it settled.
    void inputInEveryPhase_data() {
        QTest::addColumn<int>("phase"); // -2 vanish timer, -1 vanishing, 0 settled, else that wait
        QTest::addColumn<QString>("input");
        QList<QPair<QString, int>> phases = {{"vanish timer", -2}, {"vanishing", -1}, {"settled", 0}};
        for (int wait = 1; wait <= 6; ++wait)
            phases.append({QStringLiteral("fall step %1").arg(wait), wait});
        phases.append({"closing of columns", 7});
        for (const auto& [name, phase] : phases)
            for (const char* input : {"click", "undo", "level", "close"})
                QTest::addRow("%s in %s", input, qPrintable(name)) << phase << QString::fromLatin1(input);
    }

    void inputInEveryPhase() {
        QFETCH(int, phase);
        QFETCH(QString, input);
        const QPoint pair = CellCentre(10, 12);
        QList<int> dealt;
        const auto act = [&] {
            if (input == "click") {
                QTest::mouseClick(Form1->DXDraw, Qt::LeftButton, {}, pair);
            } else if (input == "undo") {
                QTest::mouseClick(Form1->BtnBack, Qt::LeftButton);
            } else if (input == "level") {
                QTest::mouseClick(Form1->BtnLevel1, Qt::LeftButton);
                QCOMPARE(Phase(), MovePhase::Settled);
                dealt = Kinds();
            } else {
                Form1->close();
                QCOMPARE(Phase(), MovePhase::Settled);
            }
        };
        int waits = 0;
        Form1->SetPhaseWait([&](qint64 ms) {
            QCOMPARE(ms, 50);
            QCOMPARE(Phase(), MovePhase::Falling);
            if (++waits == phase) act();
        });
        const auto restore = qScopeGuard([&] {
            Form1->SetPhaseWait({});
            Form1->TimerZnikaj->setInterval(10);
            if (!Form1->isVisible()) { // as at start-up: the window, then its surface and frames
                Form1->show();
                Form1->ZmienGrafTimer();
            }
            SetActive(true);
        });

        Form1->Restart();
        LayGroupOfSix();
        S().Cell(10, 12).Kind = S().Cell(11, 12).Kind = 1; // a pair apart from the six
        S().FloatingMessage.Life = 0;
        const QList<int> before = Kinds();
        const QList<int> after = Dropped(before, 1, 6);

        if (phase == -2) Form1->TimerZnikaj->setInterval(60000); // held until the input is in
        if (phase == -1) SetActive(false);                       // the vanish waits for a frame
        QTest::mouseClick(Form1->DXDraw, Qt::LeftButton, {}, CellCentre(1, 12));
        if (phase == -2) {
            QCOMPARE(Phase(), MovePhase::VanishTimer);
            act();
            Form1->TimerZnikaj->setInterval(10);
            if (Form1->TimerZnikaj->isActive()) Form1->TimerZnikaj->start();
        } else if (phase == -1) {
            QTRY_COMPARE(Phase(), MovePhase::Vanishing);
            act();
            SetActive(true);
        }
        QTRY_VERIFY(Settled());
        QVERIFY(!Form1->TimerZnikaj->isActive());
        if (phase == 0) {
            act();
            QTRY_VERIFY(Settled());
        }
        QCOMPARE(Phase(), MovePhase::Settled);
        // Only a click once the move rests is a move.
        const bool secondMove = input == "click" && phase == 0;
        // Six fall steps and the closing of columns 19 and 20; the pair's move adds a step in
        // each of its columns and a closing. A new game or the close ends the waits where it came.
        const bool ended = (input == "level" || input == "close") && phase != 0;
        QCOMPARE(waits, ended ? qMax(phase, 0) : secondMove ? 10 : 7);
        const History& h = Form1->Engine().Moves;

        if (input == "level") {
            // A new game, which nothing of the old move touches any more.
            QTest::qWait(100);
            QCOMPARE(Kinds(), dealt);
            QCOMPARE(S().ColourCount, 7);
            QCOMPARE(h.HistoryPos, 0);
            QVERIFY(!Form1->BtnBack->isEnabled());
            QTest::mouseClick(Form1->BtnLevel2, Qt::LeftButton);
            return;
        }
        const bool undone = input == "undo" && phase == 0;
        QList<int> expected = undone ? before : after;
        if (secondMove) expected = Dropped(Dropped(expected, 10, 1), 11, 1);
        QCOMPARE(Kinds(), expected);
        QCOMPARE(h.HistoryPos, undone ? 0 : secondMove ? 2 : 1);
        QCOMPARE(Form1->BtnNext->isEnabled(), undone);
        QCOMPARE(S().Score, undone ? 0 : secondMove ? 36 + 4 : 36);

        if (input == "close") {
            // Saved as it rests, with no ball half-way down.
            const SavedGameLoad saved = LoadSavedGameFile(SavedGamePath(Session().DataFolder, Session().CurrentPlayer));
            QCOMPARE(saved.State, SavedGameLoad::Loaded);
            const THistoryRecord& record = saved.Data.Records[saved.Data.HistoryPos];
            for (int k = 1; k <= kCellCount; ++k)
                QCOMPARE(int(record.Cells[k - 1]), expected[k - 1]);
            QCOMPARE(record.Score, S().Score);
        }
    }
};

QTEST_MAIN(TestBoardAnimation)
#include "test_boardanimation.moc"
