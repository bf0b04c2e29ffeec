// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/WindowDrag.h"
#include "tests/common/ClickOn.h"
#include "tests/common/FirstStart.h"
#include "game/Forms.h"
#include "controls/PngToFrm.h"
#include "controls/QVPngButton.h"
#include "platform/core/Registry.h"
#include "game/Startup.h"
#include "game/core/Game.h"
#include "game/mainwindow/Unit1.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {
/// A window picture of the design's size with a clear square in its top-right corner, over
/// the close button, and everything else opaque.
PngImage PictureWithClearCorner(bool withAlpha) {
    QImage img(1024, 768, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    img.fill(QColor(40, 60, 160));
    if (withAlpha) {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(944, 0, 80, 80), QColor(0, 0, 0, 120)); // below the threshold of 200
    }
    PngImage png;
    png.setImage(img, withAlpha ? PngImage::RGBAlpha : PngImage::RGB);
    return png;
}

QPoint Centre(const QWidget* w) {
    return w->geometry().center();
}
} // namespace

/// The main window's design, shape and dragging, with the real windows on the offscreen
/// platform (which keeps masks without drawing them).
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase() { DestroyGameWindows(); }

    void init() {
        MainWindowDragging = false;
        FormUser->hide();
        FrmSet->hide();
    }

    void designLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("down"); // -1: not a button
        QTest::addColumn<QString>("pictures");

        const auto row = [](const char* name, QRect r, const char* caption, const char* hint, bool visible,
                            bool enabled, int down, const char* pictures) {
            QTest::newRow(name) << QString::fromLatin1(name) << r << QString::fromUtf8(caption)
                                << QString::fromUtf8(hint) << visible << enabled << down
                                << QString::fromLatin1(pictures);
        };
        row("ImageBgn", {0, 0, 1024, 768}, "", "", true, false, -1, "");
        row("Board", {225, 105, 787, 532}, "", "", false, true, -1, "");
        row("PunktyPanel", {6, 64, 147, 33}, "", "", true, true, 0, "U");
        row("Punkty", {64, 165, 93, 29}, "216", "", true, true, -1, "");
        row("KulkaAnim", {208, 64, 10, 0}, "", "", false, true, -1, "");
        row("LGameName", {455, 70, 92, 15}, "Vexa BRUNTEL", "", false, false, -1, "");
        row("BtnRestart", {524, 655, 173, 100}, "Restart", "Gram od nowa !", true, true, 0, "UDO");
        row("BtnHide2", {762, 622, 234, 118}, "Schowaj", "Schowaj się bo idzie szef !", true, true, 0, "UDO");
        row("BtnBack", {692, 65, 161, 38}, "<<<", "Cofnij Ruch!", true, false, 0, "UDOX");
        row("SpeedButton1", {6, 416, 147, 33}, "", "", true, false, 0, "");
        row("LRuchVal", {307, 70, 49, 25}, "???", "", true, true, -1, "");
        row("BtnNext", {860, 65, 107, 37}, ">>>", "Ponów Ruch!", true, false, 0, "UDOX");
        row("BtnClose", {969, 16, 33, 35}, "", "Wyłącz gre :-(", true, true, 0, "UDO");
        row("BtnFullscreen", {923, 16, 36, 35}, "", "Obraz na całym ekranie", true, true, 0, "UDO");
        row("BtnHide", {881, 16, 34, 35}, "", "Schowaj się bo idzie szef !", true, true, 0, "UDO");
        row("BtnLevel1", {123, 700, 31, 30}, "", "Poziom Normalny (7 kolorów kulek)", true, true, 0, "UD");
        row("BtnLevel2", {83, 700, 34, 31}, "", "Poziom Średni (5 kolorów kulek)", true, true, 1, "UD");
        row("BtnLevel3", {46, 700, 31, 30}, "", "Poziom dla Dzieci (3 kolory Kulek)", true, true, 0, "UD");
        row("BtnUserChange", {279, 660, 148, 94}, "Zmień Gracza", "Teraz Ty zagraj", true, true, 0, "UDO");
        row("BtnListOne", {10, 260, 198, 21}, "One",
            "Po naciśnięciu tego klawisza na liście wyników bedziesz widział tylko swoje wyniki.", true, true,
            1, "UDO");
        row("BtnListALL", {111, 236, 97, 21}, "ALL",
            "Po naciśnięciu tego klawisza na liście wyników bedziesz widział wyniki wszystkich graczy z "
            "Twojego "
            "komputera.",
            true, true, 0, "UDO");
        row("BtnListOnline", {10, 236, 97, 21}, "Online",
            "Zobacz liste wyników wszystkich graczy na świecie!", true, true, 0, "UDO");
        row("ImageStart", {326, 648, 405, 45}, "", "", false, true, -1, "");
        row("ImageQuad", {304, 648, 58, 59}, "", "", false, true, -1, "");
        row("LOnline", {16, 535, 187, 19}, "Liczba osób Online: 1", "", false, true, -1, "");
        row("ImageScore", {13, 300, 190, 230}, "", "Kliknij aby zobaczyć miedzynarodową listę wyników", true,
            true, -1, "");
        row("BtnSetting", {20, 571, 168, 51}, "Ustawienia", "Zmień ustawienia gry", true, true, 0, "UDO");
        row("DXDraw", {8, 88, 25, 25}, "", "", false, true, -1, "");
        row("Lista", {19, 299, 190, 230}, "", "", false, true, -1, "");
    }

    /// The design as made, before start-up lays out the board and fills the labels.
    void designLayout() {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QFETCH(int, down);
        QFETCH(QString, pictures);

        const TForm1 design;
        const auto* w = design.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(w);
        QCOMPARE(w->geometry(), bounds);
        QCOMPARE(w->property("Caption").toString(), caption);
        QCOMPARE(w->property("Hint").isValid() ? w->property("Hint").toString() : w->toolTip(), hint);
        QCOMPARE(!w->isHidden(), visible);
        QCOMPARE(w->isEnabled(), enabled);
        if (const auto* b = qobject_cast<const TQVPngButton*>(w)) {
            QCOMPARE(int(b->Down()), down);
            // Only the "One" mode draws its caption on the picture; the other pictures carry their text.
            QCOMPARE(b->TextPosition(),
                     name == "BtnListOne" ? TQVPngButton::tpOnGlyph : TQVPngButton::tpNone);
            auto* mb = const_cast<TQVPngButton*>(b);
            QCOMPARE(!mb->GlyphUp()->isEmpty(), pictures.contains('U'));
            QCOMPARE(!mb->GlyphDown()->isEmpty(), pictures.contains('D'));
            QCOMPARE(!mb->GlyphOver()->isEmpty(), pictures.contains('O'));
            QCOMPARE(!mb->GlyphDisable()->isEmpty(), pictures.contains('X'));
            for (const PngImage* g : {mb->GlyphUp(), mb->GlyphDown(), mb->GlyphOver(), mb->GlyphDisable()})
                if (!g->isEmpty()) QCOMPARE(g->size(), bounds.size());
        } else {
            QCOMPARE(down, -1);
        }
    }

    void designStylesAndStacking() {
        const TForm1 design;
        const auto button = [&](const char* n) { return design.findChild<TQVPngButton*>(QLatin1String(n)); };
        QCOMPARE(design.size(), QSize(1024, 768));
        QVERIFY(design.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(design.windowTitle(), QStringLiteral("Vexa BRUNTEL V3.0"));
        QCOMPARE(design.font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(design.font().pixelSize(), 13);
        QVERIFY(design.font().bold());

        // Latching buttons are the full-screen switch, the levels and the list modes.
        for (const char* n : {"BtnFullscreen", "BtnLevel1", "BtnLevel2", "BtnLevel3", "BtnListOne",
                              "BtnListALL", "BtnListOnline"})
            QCOMPARE(button(n)->ButtonStyle(), TQVPngButton::btSpeed);
        for (const char* n : {"BtnRestart", "BtnHide2", "BtnBack", "BtnNext", "BtnClose", "BtnHide",
                              "BtnUserChange", "BtnSetting", "PunktyPanel", "SpeedButton1"}) {
            QCOMPARE(button(n)->ButtonStyle(), TQVPngButton::btNormal);
            QVERIFY(!button(n)->Border());
        }
        QCOMPARE(button("BtnListOne")->Tag(), 3);
        QCOMPARE(button("BtnListALL")->Tag(), 2);
        QCOMPARE(button("BtnListOnline")->Tag(), 1);
        QVERIFY(button("BtnListOnline")->Transparent());
        QVERIFY(!button("BtnListALL")->Transparent());
        QVERIFY(button("BtnRestart")->Transparent());
        QCOMPARE(button("BtnClose")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button("BtnRestart")->cursor().shape(), Qt::ArrowCursor);

        // Fonts in pixels, as designed.
        const QFont big = button("BtnRestart")->font();
        QCOMPARE(big.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(big.pixelSize(), 16);
        QVERIFY(big.bold() && big.italic());
        QCOMPARE(button("BtnBack")->FontColor(), QColor(Qt::blue));
        QCOMPARE(button("BtnUserChange")->FontColor(), QColor(Qt::black));
        const auto* score = design.findChild<TLabel*>(QStringLiteral("Punkty"));
        QCOMPARE(score->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(score->font().pixelSize(), 19);
        const auto* groups = design.findChild<TLabel*>(QStringLiteral("LRuchVal"));
        QCOMPARE(groups->font().pixelSize(), 21);
        QCOMPARE(groups->FontColor(), QColor(Qt::black));

        // The design's order is the stacking order; the surface and the grid lie above it all.
        const QStringList order = {"ImageBgn",   "PunktyPanel", "Punkty",    "BtnRestart",    "BtnBack",
                                   "LRuchVal",   "BtnClose",    "BtnLevel3", "BtnUserChange", "BtnListOnline",
                                   "ImageScore", "BtnSetting",  "DXDraw",    "Lista"};
        const QObjectList children = design.children();
        int last = -1;
        for (const QString& n : order) {
            const int at = int(children.indexOf(design.findChild<QObject*>(n)));
            QVERIFY2(at > last, qPrintable(n));
            last = at;
        }
    }

    void shapeIsCutFromThePicture() {
        const QRegion mask = Form1->mask();
        QVERIFY(!mask.isEmpty());
        QCOMPARE(mask, *PngToRegion(&Form1->ImageBgn->picture(), 200));
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(!mask.contains(QPoint(1023, 767)));
        QVERIFY(mask.contains(QPoint(512, 384)));
        QCOMPARE(Form1->childAt(Centre(Form1->BtnClose)), Form1->BtnClose);
    }

    void shapeFollowsThePictureAtEveryShowing() {
        TImage* bgn = Form1->ImageBgn;
        bgn->picture().setPng(PictureWithClearCorner(true));
        QVERIFY(Form1->mask().contains(Centre(Form1->BtnClose))); // not before the next showing
        Form1->hide();
        Form1->show();
        QVERIFY(!Form1->mask().contains(Centre(Form1->BtnClose)));
        QVERIFY(!Form1->childAt(Centre(Form1->BtnClose))); // the cut-away corner takes no clicks
        QCOMPARE(Form1->childAt(Centre(Form1->BtnHide)), Form1->BtnHide);

        // No alpha channel, or no PNG at all: the window is a plain rectangle again.
        bgn->picture().setPng(PictureWithClearCorner(false));
        Form1->hide();
        Form1->show();
        QVERIFY(Form1->mask().isEmpty());
        QCOMPARE(Form1->childAt(Centre(Form1->BtnClose)), Form1->BtnClose);
        Form1->FormShow();
        bgn->picture().setPng(PictureWithClearCorner(true));
        Form1->FormShow();
        bgn->picture().setBitmap(PictureWithClearCorner(true).image());
        Form1->FormShow();
        QVERIFY(Form1->mask().isEmpty());

        QVERIFY(bgn->picture().loadFromFile(QStringLiteral(":/images/ImageBgn.png")));
        Form1->FormShow();
        QVERIFY(!Form1->mask().isEmpty());
    }

    void transparentPictureLeavesNoWindow() {
        TImage* bgn = Form1->ImageBgn;
        QImage clear(1024, 768, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        PngImage png;
        png.setImage(clear, PngImage::RGBAlpha);
        bgn->picture().setPng(png);
        Form1->FormShow();
        // A mask that leaves no pixel, not "no mask": the window shows nothing and its
        // controls take no clicks.
        QVERIFY(!Form1->mask().isEmpty());
        QVERIFY(Form1->mask().intersected(Form1->rect()).isEmpty());
        QVERIFY(!Form1->childAt(Centre(Form1->BtnRestart)));
        QVERIFY(!Form1->childAt(Centre(Form1->BtnClose)));

        QVERIFY(bgn->picture().loadFromFile(QStringLiteral(":/images/ImageBgn.png")));
        Form1->FormShow();
        QCOMPARE(Form1->childAt(Centre(Form1->BtnRestart)), Form1->BtnRestart);
    }

    void dragRules_data() {
        QTest::addColumn<int>("pressButton");
        QTest::addColumn<int>("moveButtons");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("moves");

        QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::LeftButton) << 0 << true;
        QTest::newRow("right press starts none")
            << int(Qt::RightButton) << int(Qt::RightButton) << 0 << false;
        QTest::newRow("middle press starts none")
            << int(Qt::MiddleButton) << int(Qt::LeftButton) << 0 << false;
        QTest::newRow("shift held") << int(Qt::LeftButton) << int(Qt::LeftButton) << int(Qt::ShiftModifier)
                                    << false;
        QTest::newRow("ctrl held") << int(Qt::LeftButton) << int(Qt::LeftButton) << int(Qt::ControlModifier)
                                   << false;
        QTest::newRow("alt held") << int(Qt::LeftButton) << int(Qt::LeftButton) << int(Qt::AltModifier)
                                  << false;
        QTest::newRow("second button")
            << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton) << 0 << false;
        QTest::newRow("released") << int(Qt::LeftButton) << int(Qt::NoButton) << 0 << false;
    }

    /// The drag handlers driven directly, in window coordinates.
    void dragRules() {
        QFETCH(int, pressButton);
        QFETCH(int, moveButtons);
        QFETCH(int, modifiers);
        QFETCH(bool, moves);

        Form1->move(100, 80);
        const QPoint start = Form1->pos();
        Form1->ImageBgnMouseDown(Form1, Qt::MouseButton(pressButton), {}, 300, 30);
        QCOMPARE(MainWindowDragging, pressButton == Qt::LeftButton);
        Form1->ImageBgnMouseMove(Form1, Qt::MouseButtons(moveButtons), Qt::KeyboardModifiers(modifiers), 330,
                                 50);
        QCOMPARE(MainWindowDragging, moves);
        QCOMPARE(Form1->pos(), moves ? start + QPoint(30, 20) : start);

        // A move that did not drag ended the drag: the left button alone no longer moves it.
        const QPoint now = Form1->pos();
        Form1->ImageBgnMouseMove(Form1, Qt::LeftButton, {}, 340, 60);
        QCOMPARE(Form1->pos(), moves ? now + QPoint(40, 30) : now);
        QCOMPARE(MainWindowDragOrigin, QPoint(300, 30)); // never updated while dragging
    }

    void draggingMovesTheThreeBigWindowsTogether() {
        Form1->move(50, 40);
        FormUser->move(0, 0);
        FrmSet->move(7, 7);
        Form1->ImageBgnMouseDown(Form1, Qt::LeftButton, {}, 500, 20);
        Form1->ImageBgnMouseMove(Form1, Qt::LeftButton, {}, 520, 35);
        QCOMPARE(Form1->pos(), QPoint(70, 55));
        QCOMPARE(FormUser->pos(), Form1->pos());
        QCOMPARE(FrmSet->pos(), Form1->pos());

        // The settings window opened afterwards lies exactly over the main window.
        FrmSet->move(0, 0);
        Form1->BtnSettingClick(Form1->BtnSetting);
        QVERIFY(FrmSet->isVisible());
        QCOMPARE(FrmSet->pos(), Form1->pos());
    }

    /// Real presses reach the background only where no enabled control takes them.
    void pressesOnTheBackground_data() {
        QTest::addColumn<QString>("on");
        QTest::addColumn<bool>("drags");
        QTest::newRow("window picture") << QString() << true;
        QTest::newRow("disabled undo button") << "BtnBack" << true;
        QTest::newRow("score label") << "Punkty" << false;
        QTest::newRow("restart button") << "BtnRestart" << false;
    }

    void pressesOnTheBackground() {
        QFETCH(QString, on);
        QFETCH(bool, drags);
        const QPoint at = on.isEmpty() ? QPoint(250, 30) : Centre(Form1->findChild<QWidget*>(on));
        QTest::mousePress(Form1, Qt::LeftButton, {}, at);
        QCOMPARE(MainWindowDragging, drags);
        if (drags) QCOMPARE(MainWindowDragOrigin, at);
        QTest::mouseRelease(Form1, Qt::LeftButton, {}, at);
        if (on == "BtnRestart") // that press was a click: a new game, nothing more
            QCOMPARE(Form1->State().FloatingMessage.Text, QStringLiteral("New Game"));
    }

    void activationBringsThePlayerWindowBack() {
        FormUser->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormUser));
        Form1->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(FormUser));

        // Without the player window the main window keeps the focus.
        FormUser->hide();
        Form1->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
    }

    void changeOfPlayerShowsThePlayerWindowInFront() {
        QVERIFY(!FormUser->isVisible());
        Form1->BtnUserChangeClick(Form1->BtnUserChange);
        QVERIFY(FormUser->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(FormUser));
    }

    /// Leaving the board onto the window ends the hovered ball: the hint shows no more, and the
    /// preview it showed ends as a move off the board ends it.
    void hintEndsWhenThePointerLeavesTheBoard() {
        Form1->showNormal();
        QTRY_VERIFY(Form1->DXDraw->isVisible());
        GameState& s = Form1->State();
        s.Cell(1, 1).Kind = s.Cell(2, 1).Kind = 1;
        const auto previewed = [&s] {
            int cells = 0;
            for (const TBall& b : s.BoardBalls)
                cells += b.Preview;
            return cells;
        };
        // The hint's 1.5 s, shortened: the test waits for a few of them.
        Form1->TimerPodpowiedz->setInterval(20);
        const auto restore = qScopeGuard([] { Form1->TimerPodpowiedz->setInterval(1500); });
        const int middle = kBoardOrigin + s.CellSize / 2;
        QTest::mouseMove(Form1->DXDraw, QPoint(middle, middle));
        QTRY_VERIFY(previewed() >= 2);

        const QRect board = Form1->DXDraw->geometry();
        QTest::mouseMove(Form1, QPoint(board.right() + 6, board.top() + middle));
        QCOMPARE(previewed(), 0);
        QTest::qWait(100);
        QCOMPARE(previewed(), 0);
        QCOMPARE(Form1->Engine().HoverColumn, -1);
    }

    /// The full-screen button turns the surface's full-screen option, and the window's state with
    /// it, on and off again, making the surface anew each time.
    void fullScreenButtonTurnsFullScreenOnAndOff() {
        // The test's screen is set wider than the window, so the button stays on it at full screen.
        QVERIFY(Form1->screen()->geometry().contains(Form1->BtnFullscreen->geometry()));
        Form1->showNormal();
        const QRect normal = Form1->geometry();
        for (bool on : {true, false}) {
            ClickOn(Form1->BtnFullscreen);
            QCOMPARE(bool(Form1->DXDraw->Options() & doFullScreen), on);
            QCOMPARE(Form1->isFullScreen(), on);
            QVERIFY(Form1->DXDraw->CanDraw());
        }
        QCOMPARE(Form1->geometry(), normal);
    }

    /// The display mode stays as it is, so at full screen the game shows at its own size in the
    /// middle of the black screen: its controls where they were on it, the settings window over
    /// it, and in its window again, shaped as before, once full screen ends.
    void fullScreenShowsTheGameCentredOnBlack() {
        Form1->showNormal();
        const QRect normal = Form1->geometry();
        const QRegion shape = Form1->mask();
        const QRect button = Form1->BtnClose->geometry();
        ClickOn(Form1->BtnFullscreen);
        QVERIFY(Form1->isFullScreen());
        const QRect screen = Form1->screen()->geometry();
        QTRY_COMPARE(Form1->geometry(), screen);

        const QRect game(screen.topLeft() + QPoint((screen.width() - normal.width()) / 2,
                                                   (screen.height() - normal.height()) / 2),
                         normal.size());
        QCOMPARE(QRect(Form1->ImageBgn->mapToGlobal(QPoint(0, 0)), Form1->ImageBgn->size()), game);
        QCOMPARE(Form1->BtnClose->geometry(), button);
        QVERIFY(Form1->mask().isEmpty());
        const QImage shown = Form1->grab().toImage();
        for (const QPoint corner : {QPoint(2, 2), QPoint(shown.width() - 3, shown.height() - 3)})
            QCOMPARE(QColor(shown.pixel(corner)), QColor(Qt::black));
        QVERIFY(QColor(shown.pixel(Form1->mapFromGlobal(game.center()))) != QColor(Qt::black));

        ClickOn(Form1->BtnSetting);
        QCOMPARE(FrmSet->pos(), game.topLeft());
        FrmSet->hide();
        Form1->activateWindow();

        ClickOn(Form1->BtnFullscreen);
        QVERIFY(!Form1->isFullScreen());
        QTRY_COMPARE(Form1->geometry(), normal);
        QCOMPARE(Form1->ImageBgn->mapToGlobal(QPoint(0, 0)), normal.topLeft());
        QCOMPARE(Form1->BtnClose->geometry(), button);
        QCOMPARE(Form1->mask(), shape);
    }

    /// The hide button leaves full screen before it hides the game, so the game comes back in
    /// its window.
    void hideButtonLeavesFullScreen() {
        Form1->showNormal();
        ClickOn(Form1->BtnFullscreen);
        QVERIFY(Form1->isFullScreen());
        ClickOn(Form1->BtnHide2);
        QVERIFY(!(Form1->DXDraw->Options() & doFullScreen));
        QVERIFY(!Form1->isFullScreen());
        QVERIFY(Form1->isMinimized());
        QVERIFY(Form1->DXDraw->CanDraw());
        Form1->showNormal();
        QVERIFY(!Form1->isFullScreen());
    }

    /// Last: the close button ends the game, which saves the settings first.
    void closeButtonClosesTheGame() {
        QTest::mouseClick(Form1, Qt::LeftButton, {}, Centre(Form1->BtnClose));
        QVERIFY(!Form1->isVisible());
        Registry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\Drubbo\\"), false));
        QVERIFY(reg.ValueExists(QStringLiteral("GrafikError")));
        QVERIFY(reg.ValueExists(QStringLiteral("ECountry")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
