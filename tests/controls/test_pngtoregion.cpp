// The window shape cut from a picture's alpha, and the window that takes it.
#define QTEST_QPA_MOUSE_HANDLING
#include "platform/core/Picture.h"
#include "platform/core/PngImage.h"
#include "controls/PngToFrm.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {
/// A picture with alpha from rows of alpha values (one string per row, one char per pixel:
/// '#' = 255, '.' = 0, digits give 199 for '9' and 200 for '2').
PngImage alphaPicture(const QStringList& rows, PngImage::ColorType type = PngImage::RGBAlpha) {
    // The width comes from the first row, so each later row must be at least as long, because the
    // loop reads up to that width in all of them. An empty list gives a 0 by 0 image without
    // calling first() on nothing.
    QImage image(rows.isEmpty() ? 0 : int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows.at(y).at(x);
            const int alpha = c == '#' ? 255 : c == '9' ? 199 : c == '2' ? 200 : 0;
            // The colour is the same at each alpha, so only alpha can decide which pixels belong
            // to the shape.
            image.setPixel(x, y, qRgba(10, 20, 30, alpha));
        }
    }
    PngImage png;
    // The image in memory has an alpha channel whatever the type; the type passed here is what
    // noRegion() varies.
    png.setImage(image, type);
    return png;
}

// Adds the rectangles up into one region. Overlaps merge, the order does not matter, and an empty
// list gives an empty region.
QRegion fromRects(const QList<QRect>& rects) {
    QRegion region;
    for (const QRect& r : rects)
        region += r;
    return region;
}

bool sameShape(const QRegion& a, const QRegion& b) {
    // The xor keeps the pixels that lie in just one of the two regions, so it is empty when both
    // cover the same pixels, however each is cut into rectangles. Two empty regions also match.
    return a.xored(b).isEmpty();
}

/// A control that counts the presses reaching it.
class PressCounter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        // An accepted press stops here instead of going on to the parent window.
        event->accept();
    }
};
} // namespace

// Qt Test calls each slot once for each row of the _data slot named after it, so a new case mostly
// needs only a new row.
class TestPngToRegion : public QObject {
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void fullyOpaqueRowIsOneRectangle();
    void exactlyTwoThousandRuns_data();
    void exactlyTwoThousandRuns();
    void noRegion_data();
    void noRegion();
    void pictureFiles_data();
    void pictureFiles();
    void windowTakesTheShape_data();
    void windowTakesTheShape();
};

void TestPngToRegion::shapes_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QList<QRect>>("expected");
    // The threshold itself counts as inside. The alphas are 199, 200, 199, 255, 199, so only
    // columns 1 and 3 pass, and the 199 between them keeps them two separate runs.
    QTest::newRow("threshold 200: 200 in, 199 out")
        << QStringList{"929#9"} << 200 << QList<QRect>{QRect(1, 0, 1, 1), QRect(3, 0, 1, 1)};
    // One step lower, the same first four pixels all pass and join into one run of width 4, which
    // the 0 in column 4 ends.
    QTest::newRow("threshold 199 takes 199")
        << QStringList{"929#."} << 199 << QList<QRect>{QRect(0, 0, 4, 1)};
    QTest::newRow("threshold 0 takes everything")
        << QStringList{"..", ".."} << 0 << QList<QRect>{QRect(0, 0, 2, 2)};
    // A run that reaches the last column has no transparent pixel after it to end it, so the end
    // of the row must close it. Here that is column 4 in both rows.
    QTest::newRow("runs touching both edges")
        << QStringList{"##..#", "#...#"} << 200
        << QList<QRect>{QRect(0, 0, 2, 1), QRect(4, 0, 1, 1), QRect(0, 1, 1, 1), QRect(4, 1, 1, 1)};
    QTest::newRow("one pixel high") << QStringList{"#.##."} << 200
                                    << QList<QRect>{QRect(0, 0, 1, 1), QRect(2, 0, 2, 1)};
    // Transparent everywhere: an empty region, which the window takes as "show nothing".
    QTest::newRow("all transparent") << QStringList{"...", "999"} << 200 << QList<QRect>{};
}

void TestPngToRegion::shapes() {
    QFETCH(QStringList, rows);
    QFETCH(int, threshold);
    QFETCH(QList<QRect>, expected);
    const PngImage png = alphaPicture(rows);
    const auto region = PngToRegion(&png, uchar(threshold));
    // An empty region is still a value: the all transparent row must get one, since no value at
    // all stands for a picture without usable alpha.
    QVERIFY(region.has_value());
    QVERIFY2(sameShape(*region, fromRects(expected)), qPrintable(QDebug::toString(*region)));
    QCOMPARE(region->isEmpty(), expected.isEmpty());
}

void TestPngToRegion::fullyOpaqueRowIsOneRectangle() {
    const PngImage png = alphaPicture({"..#..", "#####", ".#.#."});
    const auto region = PngToRegion(&png, 200);
    QVERIFY(region.has_value());
    int inRow = 0;
    for (const QRect& r : *region) {
        // Looks for rectangles that cover row 1, including one that also reaches into a
        // neighbouring row.
        if (r.top() <= 1 && r.bottom() >= 1) {
            ++inRow;
            QCOMPARE(r.left(), 0);
            // QRect::right() is left plus width minus one, so 4 is the last column of the five.
            QCOMPARE(r.right(), 4);
        }
    }
    QCOMPARE(inRow, 1);
}

void TestPngToRegion::exactlyTwoThousandRuns_data() {
    QTest::addColumn<int>("runs");
    // The counts lie just below, at and just above 2000, and at twice that, so that a batch is
    // left unfilled, filled exactly, overrun by one run, and filled twice.
    QTest::newRow("1999") << 1999;
    QTest::newRow("2000") << 2000;
    QTest::newRow("2001") << 2001;
    QTest::newRow("4000") << 4000;
}

void TestPngToRegion::exactlyTwoThousandRuns() {
    QFETCH(int, runs);
    // 50 runs a row (every other pixel of 100), the last row cut short to give the count.
    QStringList rows;
    QList<QRect> rects;
    // For 1999 runs this makes 40 rows, the last with 49 runs; for 2001 it makes 41 rows, the last
    // with a single run.
    for (int n = 0; n < runs; n += 50) {
        const int y = int(rows.size());
        QString row(100, QLatin1Char('.'));
        for (int i = 0; i < 50 && n + i < runs; ++i) {
            // Only even columns are opaque, so a transparent pixel always parts two runs and none
            // can join its neighbour.
            row[2 * i] = QLatin1Char('#');
            rects << QRect(2 * i, y, 1, 1);
        }
        rows << row;
    }
    const PngImage png = alphaPicture(rows);
    const auto region = PngToRegion(&png, 200);
    QVERIFY(region.has_value());
    // Checks the test's own picture first: the comparisons below mean nothing unless it holds
    // exactly the wanted number of runs.
    QCOMPARE(rects.size(), runs);
    QVERIFY(sameShape(*region, fromRects(rects)));
    // Flushing in the middle of a row keeps the runs of that row apart.
    QCOMPARE(int(region->rectCount()), runs);
}

void TestPngToRegion::noRegion_data() {
    QTest::addColumn<int>("colorType");
    QTest::addColumn<bool>("region");
    // The rows differ only in colour type. The pixels are the same each time, so a region may
    // appear only for the two types that carry alpha.
    QTest::newRow("RGB") << int(PngImage::RGB) << false;
    QTest::newRow("grey") << int(PngImage::Grayscale) << false;
    QTest::newRow("palette") << int(PngImage::Palette) << false;
    QTest::newRow("grey with alpha") << int(PngImage::GrayscaleAlpha) << true;
    QTest::newRow("RGBA") << int(PngImage::RGBAlpha) << true;
}

void TestPngToRegion::noRegion() {
    QFETCH(int, colorType);
    QFETCH(bool, region);
    const PngImage png = alphaPicture({"#.", ".."}, PngImage::ColorType(colorType));
    QCOMPARE(PngToRegion(&png, 200).has_value(), region);

    const PngImage empty;
    QVERIFY(!PngToRegion(&empty, 200).has_value());
    // The casts choose between the PngImage and the Picture overload, as a bare nullptr would fit
    // both.
    QVERIFY(!PngToRegion(static_cast<const PngImage*>(nullptr), 200).has_value());
    QVERIFY(!PngToRegion(static_cast<const Picture*>(nullptr), 200).has_value());
}

void TestPngToRegion::pictureFiles_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<bool>("region");
    QTest::newRow("PNG with alpha") << "bg.png" << true << true;
    QTest::newRow("PNG without alpha") << "bg.png" << false << false;
    QTest::newRow("bitmap") << "bg.bmp" << false << false;
    QTest::newRow("JPEG") << "bg.jpg" << false << false;
}

void TestPngToRegion::pictureFiles() {
    QFETCH(QString, fileName);
    QFETCH(bool, alpha);
    QFETCH(bool, region);
    // A window background as the skins give it: a file whose kind follows its name.
    QTemporaryDir dir;
    // QImage::save() picks the format from the file name's ending, so the name alone makes this a
    // PNG, a bitmap or a JPEG.
    const QString path = dir.filePath(fileName);
    QImage image(6, 4, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? qRgba(0, 0, 0, 0) : qRgb(90, 90, 90));
    // In the transparent picture this is the one opaque pixel, and so the whole expected region.
    // In the others it has the colour of the fill and changes nothing.
    image.setPixel(2, 1, qRgba(90, 90, 90, 255));
    QVERIFY(image.save(path));
    Picture picture;
    QVERIFY(picture.loadFromFile(path));
    const auto shape = PngToRegion(&picture, 200);
    QCOMPARE(shape.has_value(), region);
    if (region) QVERIFY(sameShape(*shape, QRegion(2, 1, 1, 1)));
}

void TestPngToRegion::windowTakesTheShape_data() {
    QTest::addColumn<int>("opaqueColumns"); // -1: a picture without alpha channel
    QTest::addColumn<QRegion>("shows");
    // The edge at column 20 falls between the two controls, at columns 5 to 14 and 25 to 34, so
    // each is either wholly shown or wholly cut off.
    QTest::newRow("left half") << 20 << QRegion(0, 0, 20, 20);
    QTest::newRow("transparent everywhere") << 0 << QRegion();
    QTest::newRow("no alpha channel") << -1 << QRegion(0, 0, 40, 20);
}

void TestPngToRegion::windowTakesTheShape() {
    QFETCH(int, opaqueColumns);
    QFETCH(QRegion, shows);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 40, 20);
    auto* left = new PressCounter(&window);
    left->setGeometry(5, 5, 10, 10);
    auto* right = new PressCounter(&window);
    right->setGeometry(25, 5, 10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Each showing replaces whatever shape the window had.
    setWindowRegion(&window, QRegion(30, 0, 10, 20));
    const bool alpha = opaqueColumns >= 0;
    QImage image(40, 20, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? QColor(Qt::transparent) : QColor(90, 90, 90));
    // The temporary painter ends with this statement, so the image is finished before it is copied
    // into the picture. For -1 the width becomes 0 and nothing is painted.
    QPainter(&image).fillRect(0, 0, qMax(opaqueColumns, 0), 20, QColor(90, 90, 90));
    PngImage png;
    png.setImage(image, alpha ? PngImage::RGBAlpha : PngImage::RGB);
    // The optional is handed on as it is: without a value the window is whole again, with an empty
    // region it shows nothing.
    setWindowRegion(&window, PngToRegion(&png, 200));

    // Qt shows the whole window while it has no mask.
    const QRegion mask = window.mask();
    // A transparent picture therefore cannot leave the mask empty, which would count as the full
    // window here. It needs a mask that has some area but none inside the window.
    const QRegion shown = mask.isEmpty() ? QRegion(window.rect()) : mask.intersected(window.rect());
    QVERIFY2(sameShape(shown, shows), qPrintable(QDebug::toString(shown)));
    for (PressCounter* control : {left, right}) {
        // The centres are (9, 9) and (29, 9), so with the left half showing only the first lies in
        // the region.
        const QPoint centre = control->geometry().center();
        const bool shown = shows.contains(centre);
        QCOMPARE(window.childAt(centre), shown ? control : nullptr);
        // The click goes to the window and not to the control, so Qt's own search for the receiver
        // is tested along with the mask.
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
        QCOMPARE(control->presses, shown ? 1 : 0);
    }
}

QTEST_MAIN(TestPngToRegion)
#include "test_pngtoregion.moc"
