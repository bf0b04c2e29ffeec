// The click region: invisible at run time, outlined in design mode, and its events.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/controls/ControlsTestSupport.h"
#include "controls/QVProMouseRegion.h"

#include <QEnterEvent>
#include <QMetaProperty>
#include <QtTest>

using namespace ControlsTest;

// The painting tests render a region that has no parent, while the event tests put one on a shown
// form and record its callbacks in a string list, so the order of the events is checked as well as
// their number. The mouse handling macro has to be defined before QtTest is included, because it
// selects how QTest's mouse calls are delivered.
class TestQVProMouseRegion : public QObject {
    Q_OBJECT

private slots:
    void newRegionIsInvisible();
    void designModeShowsDashedOutline();
    void publishedOrder();
    void storedProperties_data();
    void storedProperties();
    void enterAndLeaveAreNotChecked_data();
    void enterAndLeaveAreNotChecked();
    void clicks_data();
    void clicks();
    void doubleClick();
};

void TestQVProMouseRegion::newRegionIsInvisible() {
    TQVProMouseRegion region;
    QCOMPARE(region.geometry(), QRect(0, 0, 105, 105));
    QCOMPARE(region.property("Width").toInt(), 105);
    QVERIFY(region.property("Visible").toBool());
    const QImage image = render(&region);
    // The bounding box only proves that the background colour reaches all four sides. A mark in
    // the middle would not change it, so each pixel is compared too.
    QCOMPARE(boundsOf(image, kBackground), QRect(0, 0, 105, 105));
    // Not one pixel of anything else.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(pixel(image, x, y), kBackground);
}

// Sorts the pixels of the outermost ring into ink and gaps and lets no ink inside it. A solid
// outline would leave the gaps at 0 and a missing one the ink, so both counts must be above zero.
void TestQVProMouseRegion::designModeShowsDashedOutline() {
    TQVProMouseRegion region;
    region.resize(60, 40);
    region.setDesigning(true);
    const QImage image = render(&region);
    int inked = 0;
    int gaps = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool edge = x == 0 || y == 0 || x == 59 || y == 39;
            const bool ink = pixel(image, x, y) != kBackground;
            if (!edge) {
                QVERIFY2(!ink, qPrintable(QStringLiteral("inside at %1,%2").arg(x).arg(y)));
                continue;
            }
            ink ? ++inked : ++gaps;
        }
    }
    // Dashes: ink along every side, with gaps between.
    QVERIFY(inked > 0 && gaps > 0);
    QVERIFY(pixel(image, 0, 0) != kBackground);
    for (int side = 0; side < 4; ++side) {
        bool any = false;
        // Starts at 1 and ends at 38 to leave the corners out, since a corner pixel belongs to two
        // sides and could make an empty side pass.
        for (int i = 0; i < 38; ++i) {
            const QPoint p = side == 0   ? QPoint(1 + i, 0)
                             : side == 1 ? QPoint(1 + i, 39)
                             : side == 2 ? QPoint(0, 1 + i)
                                         : QPoint(59, 1 + i);
            any = any || pixel(image, p.x(), p.y()) != kBackground;
        }
        QVERIFY(any);
    }
}

// Starting at propertyOffset skips the properties of the base classes, so the list holds only what
// this class declares, in the order of declaration. Reordering or adding a declaration therefore
// changes the expected list.
void TestQVProMouseRegion::publishedOrder() {
    // Layouts are read back, and the property grid lists them, in this order.
    const QMetaObject* meta = &TQVProMouseRegion::staticMetaObject;
    QStringList own;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        own << QString::fromLatin1(meta->property(i).name());
    QCOMPARE(own, (QStringList{"Align", "DragCursor", "DragMode", "Enabled", "ParentShowHint", "PopupMenu",
                               "ShowHint", "Visible"}));
}

void TestQVProMouseRegion::storedProperties_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("changed");
    QTest::newRow("Align") << "Align" << int(TControl::alNone) << int(TControl::alClient);
    QTest::newRow("DragCursor") << "DragCursor" << int(Qt::DragMoveCursor) << int(Qt::PointingHandCursor);
    QTest::newRow("DragMode") << "DragMode" << int(TControl::dmManual) << int(TControl::dmAutomatic);
    QTest::newRow("ParentShowHint") << "ParentShowHint" << 1 << 0;
}

// Reads and writes by name through the meta-object, with the enum, cursor and bool values compared
// as int. setProperty returns true only for a declared property that accepted the value, so a
// misspelt name fails here.
void TestQVProMouseRegion::storedProperties() {
    QFETCH(QString, name);
    QFETCH(int, initial);
    QFETCH(int, changed);
    TQVProMouseRegion region;
    const QByteArray key = name.toLatin1();
    QCOMPARE(region.property(key).toInt(), initial);
    QVERIFY(region.setProperty(key, changed));
    QCOMPARE(region.property(key).toInt(), changed);
    QCOMPARE(region.geometry(), QRect(0, 0, 105, 105)); // stored only
}

void TestQVProMouseRegion::enterAndLeaveAreNotChecked_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("grabbed");
    QTest::newRow("plain") << true << false;
    QTest::newRow("disabled") << false << false;
    QTest::newRow("mouse held elsewhere") << true << true;
}

// Sends the enter and leave events straight to the region, so no pointer movement decides whether
// they arrive. The other widget stands at (150, 150), clear of the 105 by 105 region.
void TestQVProMouseRegion::enterAndLeaveAreNotChecked() {
    QFETCH(bool, enabled);
    QFETCH(bool, grabbed);
    QWidget form;
    form.resize(200, 200);
    auto* region = new TQVProMouseRegion(&form);
    auto* other = new QWidget(&form);
    other->setGeometry(150, 150, 20, 20);
    QStringList log;
    region->OnMouseEnter = [&](QObject* sender) {
        QCOMPARE(sender, region);
        log << "enter";
    };
    region->OnMouseLeave = [&](QObject*) { log << "leave"; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    region->setEnabled(enabled);
    QCoreApplication::processEvents();
    log.clear(); // the pointer may already have been over the region when it was shown
    if (grabbed) other->grabMouse();
    // Twice in a row: the region keeps no hover flag, each report raises the event.
    for (int i = 0; i < 2; ++i) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), region->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(region, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(region, &leave);
    }
    // Released before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave the mouse grabbed.
    if (grabbed) other->releaseMouse();
    QCOMPARE(log, (QStringList{"enter", "leave", "enter", "leave"}));
}

// A region 105 high has its last row at y = 104, so a release at 105 is the nearest one that no
// longer clicks. The right button never clicks, even inside.
void TestQVProMouseRegion::clicks_data() {
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("left inside") << QPoint(50, 50) << Qt::LeftButton << true;
    QTest::newRow("left, bottom row") << QPoint(50, 104) << Qt::LeftButton << true;
    QTest::newRow("left, row below") << QPoint(50, 105) << Qt::LeftButton << false;
    QTest::newRow("left outside") << QPoint(150, 150) << Qt::LeftButton << false;
    QTest::newRow("right inside") << QPoint(50, 50) << Qt::RightButton << false;
}

// Presses at (10, 20), moves and releases at the row's point. Down and up are expected in each
// row, also when the release lies outside, because Qt keeps sending the mouse to the widget that
// was pressed. Only the click depends on place and button.
void TestQVProMouseRegion::clicks() {
    QFETCH(QPoint, release);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, clicks);
    QWidget form;
    form.resize(200, 200);
    auto* region = new TQVProMouseRegion(&form);
    QStringList log;
    region->OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        log << QStringLiteral("down %1,%2").arg(x).arg(y);
    };
    region->OnMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { log << "up"; };
    region->OnClick = [&](QObject* sender) {
        QCOMPARE(sender, region);
        log << "click";
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(region, QPoint(10, 20));
    QTest::mousePress(region, button, {}, QPoint(10, 20));
    QTest::mouseMove(region, release);
    QTest::mouseRelease(region, button, {}, release);
    // The click comes before OnMouseUp.
    const QStringList expected =
        clicks ? QStringList{"down 10,20", "click", "up"} : QStringList{"down 10,20", "up"};
    QCOMPARE(log, expected);
}

// The first press and release give "down" and "click". The second press raises OnDblClick before
// OnMouseDown, and its release adds no second click. OnMouseUp is not recorded here.
void TestQVProMouseRegion::doubleClick() {
    QWidget form;
    form.resize(200, 200);
    auto* region = new TQVProMouseRegion(&form);
    QStringList log;
    region->OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { log << "down"; };
    region->OnClick = [&](QObject*) { log << "click"; };
    region->OnDblClick = [&](QObject*) { log << "dbl"; };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(region, QPoint(30, 30));
    QTest::mouseDClick(region, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(log, (QStringList{"down", "click", "dbl", "down"}));
}

QTEST_MAIN(TestQVProMouseRegion)
#include "test_qvpromouseregion.moc"
