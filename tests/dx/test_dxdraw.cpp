#include "platform/gui/Application.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXSurface.h"

#include <QtTest>

#include <memory>

class TestDXDraw : public QObject {
    Q_OBJECT

private:
    static QImage Filled(QSize size, QColor color) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        return img;
    }

private slots:
    void initializeAndFinalize() {
        TDXDraw draw;
        draw.resize(50, 40);
        QVERIFY(!draw.CanDraw());
        QCOMPARE(draw.SurfaceWidth(), 50); // unset: the widget's size

        int inits = 0;
        int finals = 0;
        QObject* sender = nullptr;
        QSize sizeAtInit;
        draw.OnInitialize = [&](QObject* s) {
            ++inits;
            sender = s;
            sizeAtInit = draw.Surface().size();
            // The game sets the surface size inside its own initialise handler.
            draw.setSurfaceWidth(30);
            draw.setSurfaceHeight(20);
        };
        draw.OnFinalize = [&](QObject*) { ++finals; };

        draw.Initialize();
        QCOMPARE(inits, 1);
        QCOMPARE(sender, &draw);
        QCOMPARE(sizeAtInit, QSize(50, 40)); // no surface size yet: the widget's
        QVERIFY(draw.CanDraw());
        QCOMPARE(draw.Surface().size(), QSize(30, 20));
        QCOMPARE(draw.Surface().format(), QImage::Format_ARGB32_Premultiplied);

        // Surfaces made on the drawing surface go with it; others stay.
        TDirectDrawSurface owned(&draw);
        TDirectDrawSurface loose;
        owned.loadFromImage(Filled({4, 4}, Qt::red));
        loose.loadFromImage(Filled({4, 4}, Qt::red));

        draw.Finalize();
        QCOMPARE(finals, 1);
        QVERIFY(!draw.CanDraw());
        QVERIFY(owned.isEmpty());
        QVERIFY(!loose.isEmpty());
        draw.Finalize();
        QCOMPARE(finals, 1);

        draw.Initialize();
        QCOMPARE(draw.Surface().size(), QSize(30, 20)); // the sizes stay set
        draw.Initialize();                              // again while initialised: finalised first
        QCOMPARE(finals, 2);
        QCOMPARE(inits, 3);
        QVERIFY(draw.CanDraw());

        // Drawing while the surface cannot draw does nothing.
        draw.Finalize();
        draw.Draw(0, 0, loose, loose.Image().rect(), false);
        draw.Canvas().TextOut(0, 0, QStringLiteral("X"));
        draw.Flip();
        QVERIFY(!draw.CanDraw());
    }

    /// Setting a surface size that the buffer already has still gives a fresh buffer.
    void newSizeOfTheSameExtentClearsTheBuffer() {
        TDXDraw draw;
        draw.resize(30, 20);
        draw.setColor(Qt::blue);
        draw.Initialize();
        draw.Surface().fill(Qt::red);
        draw.setSurfaceWidth(30); // was the widget's width: the same extent
        QCOMPARE(draw.Surface().size(), QSize(30, 20));
        QCOMPARE(draw.Surface().pixel(29, 19), qRgb(0, 0, 255));
        draw.Surface().fill(Qt::red);
        draw.setSurfaceHeight(25);
        QCOMPARE(draw.Surface().size(), QSize(30, 25));
        QCOMPARE(draw.Surface().pixel(29, 24), qRgb(0, 0, 255));
    }

    void initializesWhenItsWindowIsFirstShown_data() {
        QTest::addColumn<bool>("addedLater");
        QTest::addColumn<bool>("initializedBefore");
        QTest::newRow("made in the window") << false << false;
        QTest::newRow("put into the window later") << true << false;
        QTest::newRow("already initialised") << false << true;
    }

    void initializesWhenItsWindowIsFirstShown() {
        QFETCH(bool, addedLater);
        QFETCH(bool, initializedBefore);
        QWidget window;
        window.resize(100, 100);
        auto* draw = addedLater ? new TDXDraw : new TDXDraw(&window);
        if (addedLater) draw->setParent(&window);
        draw->setGeometry(10, 10, 40, 30);
        draw->hide(); // the surface itself stays hidden until rendering starts
        if (initializedBefore) draw->Initialize();
        int inits = 0;
        draw->OnInitialize = [&](QObject*) { ++inits; };

        window.show();
        QVERIFY(draw->Initialized());
        QCOMPARE(inits, initializedBefore ? 0 : 1);

        // Only the first showing counts.
        draw->Finalize();
        window.hide();
        window.show();
        QVERIFY(!draw->Initialized());
    }

    void drawsSurfacesAndShowsTheBuffer() {
        TDXDraw draw;
        draw.resize(20, 10);
        draw.setSurfaceWidth(20);
        draw.setSurfaceHeight(10);
        draw.Initialize();
        draw.Surface().fill(Qt::white);

        // A picture with alpha and a blue corner: surfaces are opaque.
        QImage pic(8, 8, QImage::Format_ARGB32);
        pic.fill(qRgba(255, 0, 0, 128));
        pic.setPixel(7, 7, qRgb(0, 0, 255));
        TDirectDrawSurface src(&draw);
        src.loadFromImage(pic);

        // No transparent colour: a transparent draw is a plain copy.
        draw.Draw(0, 0, src, QRect(0, 0, 8, 8), true);
        QCOMPARE(draw.Surface().pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(draw.Surface().pixel(7, 7), qRgb(0, 0, 255));

        // With one, its pixels leave what was there; an opaque draw copies them anyway.
        src.setTransparentColor(qRgb(0, 0, 255));
        draw.Draw(10, 0, src, QRect(4, 4, 4, 4), true);
        QCOMPARE(draw.Surface().pixel(10, 0), qRgb(255, 0, 0));
        QCOMPARE(draw.Surface().pixel(13, 3), qRgb(255, 255, 255));
        draw.Draw(14, 0, src, QRect(4, 4, 4, 4), false);
        QCOMPARE(draw.Surface().pixel(17, 3), qRgb(0, 0, 255));
        // A source rectangle beyond the source is cut to it, the target to the buffer.
        draw.Draw(18, 8, src, QRect(6, 6, 10, 10), false);
        QCOMPARE(draw.Surface().pixel(18, 8), qRgb(255, 0, 0));
        QCOMPARE(draw.Surface().pixel(19, 9), qRgb(0, 0, 255));
        QCOMPARE(draw.Surface().pixel(17, 8), qRgb(255, 255, 255));

        draw.Flip();
        const QImage shown = draw.grab().toImage();
        QCOMPARE(shown.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(13, 3), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(17, 3), qRgb(0, 0, 255));
    }

    void sharedPartReadsAsACopy_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<bool>("shared");
        QTest::newRow("RGB32, alpha ignored") << QImage::Format_RGB32 << QRect(0, 0, 16, 12) << true;
        QTest::newRow("ARGB32") << QImage::Format_ARGB32 << QRect(3, 2, 10, 6) << true;
        QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied << QRect(2, 2, 14, 10) << true;
        QTest::newRow("a transparent pixel") << QImage::Format_ARGB32 << QRect(0, 0, 8, 6) << false;
        QTest::newRow("past the picture") << QImage::Format_RGB32 << QRect(10, 2, 8, 4) << false;
        QTest::newRow("another depth") << QImage::Format_RGB888 << QRect(3, 2, 10, 6) << false;
    }

    /// A part shared with its picture draws exactly as a copy of it would; a part that a copy
    /// would change is refused and leaves the surface as it was.
    void sharedPartReadsAsACopy() {
        QFETCH(QImage::Format, format);
        QFETCH(QRect, part);
        QFETCH(bool, shared);
        QImage picture(16, 12, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 15, y * 20, 200));
        picture.setPixel(1, 1, qRgba(0, 0, 0, 0));
        picture = picture.convertToFormat(format);

        TDirectDrawSurface copied;
        copied.loadFromImage(picture.copy(part));
        TDirectDrawSurface surface;
        surface.loadFromImage(Filled({2, 2}, Qt::red));
        QCOMPARE(surface.sharePart(picture, part), shared);
        if (!shared) {
            QCOMPARE(surface.Image(), Filled({2, 2}, Qt::red).convertToFormat(QImage::Format_ARGB32_Premultiplied));
            return;
        }
        QCOMPARE(surface.Image().format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(surface.Image(), copied.Image());
        QCOMPARE(surface.Image().constBits(), picture.constScanLine(part.top()) + part.left() * 4);

        // The picture changed or dropped by its owner afterwards leaves the part as it was.
        const QImage before = copied.Image();
        picture.fill(Qt::black);
        picture = QImage();
        QCOMPARE(surface.Image(), before);

        TDXDraw draw;
        draw.resize(part.size());
        draw.Initialize();
        draw.Draw(0, 0, surface, surface.Image().rect(), true);
        QCOMPARE(draw.Surface(), before);
    }

    /// A buffer that no frame reached yet asks for one when painted, from the main loop only,
    /// and shows it; a new buffer asks again.
    void paintedWithoutAFrameAsksForOne() {
        TDXDraw draw;
        draw.resize(20, 10);
        draw.Initialize();
        int asked = 0;
        bool askedInsideWait = false;
        draw.OnFrameNeeded = [&](QObject* sender) {
            QCOMPARE(sender, &draw);
            ++asked;
            askedInsideWait |= Application::instance().insideModalWait();
            draw.Surface().fill(Qt::red);
            draw.Flip();
        };

        QCOMPARE(draw.grab().toImage().pixel(5, 5), qRgb(255, 255, 255)); // blank while it asks
        QCOMPARE(asked, 0);
        draw.grab(); // a second painting meanwhile asks no second time
        Application::instance().runModal([] { QCoreApplication::processEvents(); });
        QCOMPARE(asked, 0); // not under a modal box
        draw.grab();
        QTRY_COMPARE(asked, 1);
        QVERIFY(!askedInsideWait);
        QCOMPARE(draw.grab().toImage().pixel(5, 5), qRgb(255, 0, 0));
        QCoreApplication::processEvents();
        QCOMPARE(asked, 1); // the frame is there: later paintings show it

        draw.setSurfaceWidth(30); // a new, blank buffer
        draw.grab();
        QTRY_COMPARE(asked, 2);
    }

    void canvasText() {
        TDXDraw draw;
        draw.resize(300, 120);
        draw.Initialize();
        draw.Surface().fill(Qt::white);
        TDXCanvas& canvas = draw.Canvas();
        canvas.setFontName(QStringLiteral("DejaVu Sans"));
        canvas.setFontBold(true);

        canvas.setFontSize(12);
        QCOMPARE(canvas.FontHeight(), -16);
        QCOMPARE(canvas.FontSize(), 12);
        // A positive height is the whole cell, a negative one the character alone.
        canvas.setFontHeight(30);
        QVERIFY(qAbs(canvas.TextHeight(QStringLiteral("X")) - 30) <= 1);
        canvas.setFontHeight(-30);
        QVERIFY(canvas.TextHeight(QStringLiteral("X")) > 31);

        canvas.setFontSize(12);
        canvas.setFontColor(Qt::black);
        canvas.setBrushClear(true);
        const int w = canvas.TextWidth(QStringLiteral("FPS: 50"));
        const int h = canvas.TextHeight(QStringLiteral("FPS: 50"));
        QVERIFY(w > 20 && h > 10);
        canvas.TextOut(10, 20, QStringLiteral("FPS: 50"));
        canvas.Release();
        const QRect cell(10, 20, w, h);
        const QImage& img = draw.Surface();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ++(cell.adjusted(-1, -1, 1, 1).contains(x, y) ? inside : outside);
        QVERIFY(inside > 20);
        QCOMPARE(outside, 0);

        // A solid brush fills the text's cell first.
        canvas.setBrushClear(false);
        canvas.setBrushColor(Qt::green);
        canvas.TextOut(10, 70, QStringLiteral("X"));
        QCOMPARE(draw.Surface().pixel(10, 70), qRgb(0, 255, 0));

        // The game's floating message grows without bound; huge sizes must still draw.
        canvas.setBrushClear(true);
        canvas.setFontSize(1118720);
        const int hugeWidth = canvas.TextWidth(QStringLiteral("GAME OVER"));
        QVERIFY(hugeWidth > draw.Surface().width());
        canvas.TextOut(150 - hugeWidth / 2, 60 - canvas.TextHeight(QStringLiteral("GAME OVER")) / 2,
                       QStringLiteral("GAME OVER"));
        canvas.Release();
    }

    void mouseReachesTheCallbacks() {
        QWidget window;
        window.resize(100, 100);
        auto* draw = new TDXDraw(&window);
        draw->setGeometry(20, 30, 50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList seen;
        draw->OnMouseDown = [&](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            seen << QStringLiteral("down %1 %2 %3 %4").arg(s == draw).arg(int(b)).arg(x).arg(y);
        };
        draw->OnMouseMove = [&](QObject* s, Qt::KeyboardModifiers, int x, int y) {
            seen << QStringLiteral("move %1 %2 %3").arg(s == draw).arg(x).arg(y);
        };
        draw->OnMouseUp = [&](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            seen << QStringLiteral("up %1 %2 %3 %4").arg(s == draw).arg(int(b)).arg(x).arg(y);
        };
        QTest::mouseMove(draw, QPoint(5, 6)); // no button held: the hover preview needs these
        QTest::mousePress(draw, Qt::RightButton, {}, QPoint(7, 9));
        QTest::mouseRelease(draw, Qt::RightButton, {}, QPoint(7, 9));
        QTRY_VERIFY(seen.size() >= 3);
        QVERIFY2(seen.contains(QStringLiteral("move 1 5 6")), qPrintable(seen.join('|')));
        QVERIFY(seen.contains(QStringLiteral("down 1 2 7 9")));
        QCOMPARE(seen.last(), QStringLiteral("up 1 2 7 9"));
    }

    void fullScreenFollowsTheOption() {
        QWidget window;
        window.resize(100, 100);
        auto* draw = new TDXDraw(&window);
        window.show();

        draw->Finalize();
        draw->setOptions(draw->Options() | doFullScreen | doWaitVBlank);
        QVERIFY(!window.isFullScreen()); // only at the next initialisation
        draw->Initialize();
        QVERIFY(window.isFullScreen());

        draw->Finalize();
        draw->setOptions(draw->Options() & ~TDXDrawOptions(doFullScreen));
        draw->Initialize();
        QVERIFY(!window.isFullScreen());
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TestDXDraw)
#include "test_dxdraw.moc"
