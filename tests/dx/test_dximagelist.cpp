#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXImageList.h"

#include <QtTest>

namespace {
const QRgb kBackground = qRgb(0, 0, 200);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kNearBlack = qRgb(1, 1, 1);

/// A 3 x 3 red sprite with a black centre and one almost-black corner.
QImage Sprite() {
    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(kRed);
    img.setPixel(1, 1, kBlack);
    img.setPixel(2, 2, kNearBlack);
    return img;
}
} // namespace

class TestDXImageList : public QObject {
    Q_OBJECT

private:
    TDXDraw m_draw;

    void Clear() { m_draw.Surface().fill(kBackground); }
    QRgb At(int x, int y) { return m_draw.Surface().pixel(x, y); }

private slots:
    void initTestCase() {
        m_draw.resize(20, 20);
        m_draw.Initialize();
    }

    void transparentColour_data() {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QRgb>("key");
        QTest::addColumn<QRgb>("centre");
        QTest::newRow("black keyed out") << true << kBlack << kBackground;
        QTest::newRow("not transparent") << false << kBlack << kBlack;
        QTest::newRow("another colour keyed") << true << qRgb(0, 255, 0) << kBlack;
    }

    void transparentColour() {
        QFETCH(bool, transparent);
        QFETCH(QRgb, key);
        QFETCH(QRgb, centre);
        TDXImageList list;
        list.Add(Sprite(), transparent, key);
        Clear();
        list.Items(0).Draw(m_draw, 4, 5);
        QCOMPARE(At(4, 5), kRed);
        QCOMPARE(At(5, 6), centre);
        QCOMPARE(At(6, 7), kNearBlack); // only the exact colour is keyed
        QCOMPARE(At(3, 5), kBackground);
        QCOMPARE(At(7, 5), kBackground);
    }

    void stretchedDraw() {
        QImage quad(2, 2, QImage::Format_RGB32);
        quad.setPixel(0, 0, kRed);
        quad.setPixel(1, 0, qRgb(0, 255, 0));
        quad.setPixel(0, 1, kBlack);
        quad.setPixel(1, 1, qRgb(255, 255, 0));
        TDXImageList list;
        TPictureCollectionItem& item = list.Add(quad, true, kBlack);
        Clear();
        item.StretchDraw(m_draw, QRect(2, 3, 8, 6));
        QCOMPARE(At(2, 3), kRed);
        QCOMPARE(At(5, 5), kRed);
        QCOMPARE(At(9, 3), qRgb(0, 255, 0));
        QCOMPARE(At(2, 8), kBackground); // the black quarter is keyed out when stretched too
        QCOMPARE(At(9, 8), qRgb(255, 255, 0));
        QCOMPARE(At(10, 3), kBackground);
        QCOMPARE(At(2, 9), kBackground);

        // A shrunk square of no size (a ball at the end of its vanish) draws nothing.
        Clear();
        item.StretchDraw(m_draw, QRect(5, 5, 0, 0));
        item.StretchDraw(m_draw, QRect(QPoint(9, 9), QPoint(4, 4)));
        QCOMPARE(m_draw.Surface().pixel(5, 5), kBackground);
        QCOMPARE(m_draw.Surface().pixel(7, 7), kBackground);
    }

    // The drawn picture is kept between frames; every kind of change must reach it.
    void changesReachTheNextDraw() {
        TDXImageList list;
        TPictureCollectionItem& item = list.Add(Sprite(), false);
        Clear();
        item.Draw(m_draw, 0, 0);
        QCOMPARE(At(1, 1), kBlack);

        item.setTransparent(true);
        Clear();
        item.Draw(m_draw, 0, 0);
        QCOMPARE(At(1, 1), kBackground);

        item.setTransparentColor(kRed);
        Clear();
        item.Draw(m_draw, 0, 0);
        QCOMPARE(At(0, 0), kBackground);
        QCOMPARE(At(1, 1), kBlack);

        QImage green(3, 3, QImage::Format_RGB32);
        green.fill(qRgb(0, 255, 0));
        item.setPicture(green);
        Clear();
        item.Draw(m_draw, 0, 0);
        QCOMPARE(At(1, 1), qRgb(0, 255, 0));
    }

    void listOperations() {
        TDXImageList list;
        for (int size : {16, 45, 60})
            list.Add(QImage(size, size / 2, QImage::Format_RGB32));
        QCOMPARE(list.Count(), 3);
        QCOMPARE(list.Items(2).Width(), 60);
        QCOMPARE(list.Items(2).Height(), 30);

        // The game's rebuild: delete from the end down to item 1, keep item 0.
        list.Delete(2);
        list.Delete(1);
        QCOMPARE(list.Count(), 1);
        QCOMPARE(list.Items(0).Width(), 16);
        list.Add(QImage(20, 20, QImage::Format_RGB32));
        list.Delete(0);
        QCOMPARE(list.Items(0).Width(), 20);

        // A bad index loses a sprite, not the frame.
        list.Delete(5);
        list.Delete(-1);
        QCOMPARE(list.Count(), 1);
        Clear();
        list.Items(9).setPicture(Sprite());
        list.Items(9).Draw(m_draw, 0, 0);
        QCOMPARE(list.Items(9).Width(), 0);
        QCOMPARE(At(0, 0), kBackground);

        // Nothing is drawn while the surface cannot draw.
        TDXDraw closed;
        list.Items(0).Draw(closed, 0, 0);
        list.Items(0).StretchDraw(closed, QRect(0, 0, 5, 5));
    }
};

QTEST_MAIN(TestDXImageList)
#include "test_dximagelist.moc"
