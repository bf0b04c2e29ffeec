// The drawing surface of the main window: its initialisation, the frame, the ball
// sprites, the timer of the falling balls' waits, full screen and the boss key.

#include "game/mainwindow/Unit1.h"

#include "platform/gui/Application.h"
#include "game/mainwindow/BoardPainter.h"
#include "game/core/BoardRules.h"
#include "game/core/Random.h"
#include "game/core/PlayerSession.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXImageList.h"
#include "platform/gui/dx/DXSurface.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/dx/DXWaveList.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/SpeedButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>

void TForm1::CreateSurface() {
    DXDraw->setColor(Qt::white);
    DXDraw->setOptions(doAllowReboot | doWaitVBlank | doCenter | do3D | doDirectX7Mode | doHardware |
                       doSelectDriver);

    DXTimer = new TDXTimer(this);
    DXTimer->setInterval(20);

    DXImageList1 = new TDXImageList;
    QImage design(16, 16, QImage::Format_RGB32);
    design.fill(QColor(128, 0, 128));
    DXImageList1->Add(design, true, qRgb(128, 0, 128));

    DXImageList2 = new TDXImageList;
    DXImageList2->Add(QImage(QStringLiteral(":/images/linia.bmp")), true, qRgb(0, 0, 0));

    BoardBackground = std::make_unique<TDirectDrawSurface>(DXDraw);
    m_painter = std::make_unique<BoardPainter>(*DXDraw, *DXImageList1, *DXImageList2, *BoardBackground);

    DXWaveList = new TDXWaveList(this);
    for (const char* name : {"SoundClick", "SoundZnik", "SoundClap", "Sounderror"})
        DXWaveList->Add(QLatin1String(name), QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
}

void TForm1::DXDrawInitialize(QObject*) {
    // The part of the window picture under the board, at the picture's own size.
    // Only the board's rectangle is painted: black under the picture control, the picture
    // over it, and nothing (transparent) where the board reaches past the control.
    // Where the picture covers the board opaquely that is the picture itself, shared
    // rather than copied (1.6 MB at the shipped size).
    const QImage& picture = ImageBgn->picture().image();
    const QRect board(Board->Left(), Board->Top() - ImageBgn->Top(), Board->Width(), Board->Height());
    const bool pictureCoversBoard =
        QRect(QPoint(0, 0), ImageBgn->size()).contains(board) && BoardBackground->sharePart(picture, board);
    if (!pictureCoversBoard) {
        QImage under(board.size(), QImage::Format_ARGB32_Premultiplied);
        under.fill(Qt::transparent);
        {
            QPainter p(&under);
            p.translate(-board.topLeft());
            p.setClipRect(QRect(QPoint(0, 0), ImageBgn->size()));
            p.fillRect(QRect(QPoint(0, 0), ImageBgn->size()), Qt::black);
            p.drawImage(0, 0, picture);
        }
        BoardBackground->loadFromImage(std::move(under));
    }

    DXDraw->setGeometry(Board->geometry());
    DXDraw->setSurfaceWidth(Board->Width());
    DXDraw->setSurfaceHeight(Board->Height());
    BuildBallSprites();
    m_lastFrame.Forget();
}

void TForm1::BuildBallSprites() {
    const int s = State().CellSize + 2;
    if (DXImageList1->Count() > 2)
        for (int i = 8; i >= 1; --i)
            DXImageList1->Delete(i);
    for (int n = 1; n <= 8; ++n) {
        // Scaled with the keyed tile's alpha: a ball's rim blends into the board instead of
        // into the black the key removes, which would leave a dark ring. Whatever is fully
        // transparent is exactly black, so the key still leaves it out.
        QImage sprite(s, s, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        {
            QPainter p(&sprite);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(0, 0, s, s), BallTiles[n].drawable());
        }
        DXImageList1->Add(sprite, true, qRgb(0, 0, 0));
    }
    RandomSource& random = m_game.Random();
    const int w = DXDraw->SurfaceWidth() - 16;
    const int h = DXDraw->SurfaceHeight() - 16;
    for (int k = 1; k <= kCellCount; ++k) {
        TBall& b = State().BoardBalls[k];
        b.X = random.Random(w);
        b.Y = random.Random(h);
        b.DX = 1 + random.Random(3);
        b.DY = -(1 + random.Random(3));
    }
}

void TForm1::DXTimerTimer(QObject* sender, int) {
    if (!DXDraw->CanDraw()) return;
    // While balls fall and columns close only the compaction's waits draw, one frame each, so
    // the floating balls and the message move as far per step as they always have.
    if (sender && m_game.Phase() == MovePhase::Falling) return;
    // A timer frame that would only repeat the picture on the surface is skipped, so that an
    // idle game leaves the processor alone.
    const int shownRate = ShowFps ? DXTimer->FrameRate() : -1;
    if (sender == DXTimer && m_lastFrame.Matches(State(), shownRate)) return;
    m_lastFrame.Remember(State(), shownRate);
    const bool vanishOver =
        Frame::DrawBoard(State(), m_game.Random(), *m_painter, DXTimer->FrameRate(), ShowFps);
    DXDraw->Flip();
    if (vanishOver) m_game.VanishEnded();
}

void TForm1::StartPhaseTimer(int n) {
    m_phaseDelay = n / 10;
    m_phaseTimer->start(m_phaseWait ? 0 : int(m_phaseDelay));
}

void TForm1::StopMoveTimers() {
    TimerZnikaj->stop();
    m_phaseTimer->stop();
}

void TForm1::PhaseTimerTimer() {
    if (m_phaseWait) {
        m_phaseWait(m_phaseDelay);
        // What the test did may have ended the move, or begun another wait of its own.
        if (m_game.Phase() != MovePhase::Falling || m_phaseTimer->isActive()) return;
    }
    DXTimerTimer(nullptr, 0);
    m_game.NextPhase();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->text().toUpper() == QLatin1String("F")) ShowFps = !ShowFps;
    TForm::keyPressEvent(event);
}

void TForm1::BtnFullscreenClick(QObject*) {
    DXDraw->Finalize();
    DXDraw->setOptions(DXDraw->Options() ^ doFullScreen);
    // The window's shape follows: none at full screen, the picture's in the window.
    const auto shape = qScopeGuard([this] { FormShow(); });
    DXDraw->Initialize();
}

void TForm1::BtnHide2Click(QObject*) {
    if (DXDraw->Options() & doFullScreen) {
        DXDraw->Finalize();
        DXDraw->setOptions(DXDraw->Options() & ~TDXDrawOptions(doFullScreen));
        const auto shape = qScopeGuard([this] { FormShow(); });
        DXDraw->Initialize();
    }
    Application::instance().Minimize();
}

void TForm1::KPlaySound(const QString& name) {
    if (Session().SoundOn) DXWaveList->Play(name);
}

void TForm1::DXDrawMouseUp(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    GameState& s = State();
    if (s.CellSize <= 0) return;
    const int c = CellAt(x, s.CellSize);
    const int r = CellAt(y, s.CellSize);
    // A release outside the surface (the button was pressed on it) maps to no cell.
    if (c < 1 || r < 1 || c > kMaxColumns || r > kMaxRows) return;
    if (PanelEdit->isVisible()) {
        for (int i = 0; i < 10; ++i)
            if (B[i]->Down()) m_game.PaintCell(c, r, i);
        return;
    }
    s.ClickColumn = c;
    s.ClickRow = r;
    BoardRules::ClearFlag(s, &TBall::Preview);
    if (button == Qt::LeftButton)
        SpeedButtonClick();
    else if (button == Qt::RightButton || button == Qt::MiddleButton)
        m_game.PokazIleBedzie();
}

void TForm1::DXDrawMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
    // A button held on the board keeps sending moves from outside it.
    if (!DXDraw->rect().contains(x, y)) {
        m_game.DXDrawMouseLeave();
        return;
    }
    if (m_game.DXDrawMouseMove(x, y)) TimerPodpowiedz->start(); // restarting sets the 1500 ms anew
}

void TForm1::DXDrawMouseLeave(QObject*) {
    m_game.DXDrawMouseLeave();
}

void TForm1::SpeedButtonMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (State().AnimState == 0) KPlaySound(QStringLiteral("SoundClick"));
}
