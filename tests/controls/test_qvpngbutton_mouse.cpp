// The image button under the mouse: hover, press, drag, release, latching, the
// double-click and the drop-down menu. Mouse input goes through the window system,
// as real input does, so Qt's own grab and enter/leave rules apply.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/controls/ControlsTestSupport.h"
#include "controls/QVPngButton.h"

#include <QEnterEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using namespace ControlsTest;

namespace {
// Each picture is one flat colour, so a single pixel at the middle of the button tells which of
// the three is on show.
const QColor kUp(200, 0, 0);
const QColor kDown(0, 200, 0);
const QColor kOver(0, 0, 250);
const QPoint kCentre(20, 20);
// In button coordinates. With the button at (50, 50) this is (200, 200) in the 300 by 240 form, so
// the mouse is off the button but still over the window.
const QPoint kFarOutside(150, 150);

/// A shown window with one 40 by 40 button at (50, 50) that logs its events.
struct Window {
    // Builds the window, hooks the handlers to the log, shows it and parks the mouse off the
    // button, so a test starts with an empty log and no hover. The handlers capture this, so the
    // object has to stay where it was built.
    explicit Window(TQVPngButton::TButtonStyle style, bool overPicture = true) {
        form.resize(300, 240);
        // Qt moves a popup that would cross a screen edge. The window stands away from the top
        // left corner because the menu tests compare exact positions, some of them to the left of
        // the button.
        form.move(200, 150);
        button = new TQVPngButton(&form);
        button->setObjectName(QStringLiteral("BtnTest"));
        button->setGeometry(50, 50, 40, 40);
        button->setButtonStyle(style);
        useTestPalette(button);
        const PngImage up = solidPng(10, 10, kUp);
        const PngImage down = solidPng(10, 10, kDown);
        const PngImage over = solidPng(10, 10, kOver);
        button->setGlyphUp(&up);
        button->setGlyphDown(&down);
        if (overPicture) button->setGlyphOver(&over);
        const auto name = [](Qt::MouseButton b) { return b == Qt::LeftButton ? "L" : "R"; };
        // QCOMPARE returns from this handler only, not from the test. With a wrong sender the
        // failure is recorded and the "down" entry is missing from the log as well.
        button->OnMouseDown = [this, name](QObject* sender, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                           int) {
            QCOMPARE(sender, button);
            log << QStringLiteral("down %1").arg(name(b));
        };
        button->OnMouseUp = [this, name](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
            log << QStringLiteral("up %1").arg(name(b));
        };
        // Down() is read at the moment of the event, so the digit shows whether a latching button
        // toggled before or after it called the handler.
        button->OnClick = [this](QObject* sender) {
            QCOMPARE(sender, button);
            log << QStringLiteral("click %1").arg(int(button->Down()));
        };
        button->OnDblClick = [this](QObject*) { log << QStringLiteral("dbl %1").arg(int(button->Down())); };
        button->OnMouseEnter = [this](QObject*) { log << QStringLiteral("enter"); };
        button->OnMouseLeave = [this](QObject*) { log << QStringLiteral("leave"); };
        form.show();
        // QVERIFY would just leave the constructor and let the test go on with an unexposed
        // window, so the whole run is ended instead.
        if (!QTest::qWaitForWindowExposed(&form)) qFatal("window not exposed");
        // The first move onto the button must be a real entering, so the mouse is put outside
        // beforehand. The log is cleared after that, which drops whatever the showing and this
        // move raised.
        QTest::mouseMove(button, kFarOutside);
        log.clear();
    }

    // Keeps the log's order, so a comparison checks the sequence too. From "enter", "down L", "up
    // L", "click 0" the prefixes "down" and "click" leave "down L", "click 0". An entry that
    // matched two prefixes would appear twice, so the prefixes passed must not overlap.
    QStringList only(const QStringList& prefixes) const {
        QStringList out;
        for (const QString& entry : log)
            for (const QString& prefix : prefixes)
                if (entry.startsWith(prefix)) out << entry;
        return out;
    }

    /// The colour of the picture as the button paints it now.
    QColor look() { return pixel(render(button), 20, 20); }

    QWidget form;
    // Owned by form as its child. The pointer is not reset when the button is deleted early, so a
    // test that does this has to watch it through a QPointer.
    TQVPngButton* button = nullptr;
    QStringList log;
};

// Moves before pressing, as a real mouse does, so the widget has been entered by the time the
// press arrives. The point is in the widget's own coordinates.
void pressAt(QWidget* widget, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseMove(widget, p);
    QTest::mousePress(widget, b, {}, p);
}

// Looks for a triangle pointing down whose top row starts at (x, y - 1). For (30, 20) the pixels
// 30 to 36 of row 19 must have the text colour, the tip must be at (33, 22) and (33, 23) must be
// free of it. The free pixel makes an arrow shifted down by one fail.
bool arrowAt(const QImage& image, int x, int y) {
    for (int i = 0; i < 7; ++i)
        if (pixel(image, x + i, y - 1) != kButtonText) return false;
    return pixel(image, x + 3, y + 2) == kButtonText && pixel(image, x + 3, y + 3) != kButtonText;
}
} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
// row. A run builds its own Window, so no button state or log entry passes from one row to the
// next.
class TestQVPngButtonMouse : public QObject {
    Q_OBJECT

private slots:
    void releaseInsideOrOutside_data();
    void releaseInsideOrOutside();
    void dragOutAndBack_data();
    void dragOutAndBack();
    void rightButton();
    void latchingTogglesBeforeClickAndSetsModalResult();
    void doubleClick_data();
    void doubleClick();
    void hover_data();
    void hover();
    void enterWhileAnotherControlHoldsMouse();
    void releaseOverButtonAfterPressElsewhere_data();
    void releaseOverButtonAfterPressElsewhere();
    void disabledButtonIgnoresHover();
    void dropDownMenu_data();
    void dropDownMenu();
    void dropDownPoint_data();
    void dropDownPoint();
    void buttonDestroyedWhileMenuOpen();
};

// The button covers 0 to 39 both ways, yet the rows expect different limits: y = 40 still clicks,
// while x = 40 does not.
void TestQVPngButtonMouse::releaseInsideOrOutside_data() {
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("clicks");
    QTest::addColumn<bool>("leaveAfter");
    QTest::newRow("centre") << kCentre << true << false;
    // The row below is inside for the release, but the mouse has left the widget:
    // the leave follows the click.
    QTest::newRow("row below counts as inside") << QPoint(20, 40) << true << true;
    QTest::newRow("bottom-left corner of the row below") << QPoint(0, 40) << true << true;
    // Outside: no click, the hover flag is cleared and no OnMouseLeave is raised.
    QTest::newRow("column right is outside") << QPoint(40, 20) << false << false;
    // Together with the rows at y = 40 this fixes the lower limit: 40 is the last row that clicks
    // and 41 the first that does not.
    QTest::newRow("two rows below") << QPoint(20, 41) << false << false;
    QTest::newRow("far outside") << kFarOutside << false << false;
}

void TestQVPngButtonMouse::releaseInsideOrOutside() {
    QFETCH(QPoint, release);
    QFETCH(bool, clicks);
    QFETCH(bool, leaveAfter);
    Window w(TQVPngButton::btNormal);
    pressAt(w.button, kCentre);
    QVERIFY(w.button->Dragging());
    QCOMPARE(w.look(), kDown);
    // The held button keeps the mouse grabbed, so the move and the release reach the widget even
    // when the point lies outside it.
    QTest::mouseMove(w.button, release);
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, release);
    QCoreApplication::processEvents();
    QVERIFY(!w.button->Dragging());
    QCOMPARE(w.button->State(), TQVPngButton::bsUp);
    // The hover picture is set in this window, so the up colour after a release at the centre also
    // shows that a click does not bring the hover look back.
    QCOMPARE(w.look(), kUp);
    QStringList expected{"down L", "up L"};
    if (clicks) expected << "click 0";
    if (leaveAfter) expected << "leave";
    QCOMPARE(w.only({"down", "up", "click", "leave"}), expected);
    // Of the rows only the centre one keeps the flag. At (20, 40) the click comes but the leave
    // clears it, and the outside rows never click.
    QCOMPARE(w.button->MouseInControl(), clicks && !leaveAfter);
}

void TestQVPngButtonMouse::dragOutAndBack_data() {
    QTest::addColumn<bool>("latched");
    QTest::addColumn<QColor>("outsideLook");
    QTest::addColumn<int>("outsideState");
    // Dragged out, a push shows the up picture again, while a latched button goes on showing the
    // down picture because it is still down.
    QTest::newRow("push") << false << kUp << int(TQVPngButton::bsUp);
    QTest::newRow("latched") << true << kDown << int(TQVPngButton::bsExclusive);
}

void TestQVPngButtonMouse::dragOutAndBack() {
    QFETCH(bool, latched);
    QFETCH(QColor, outsideLook);
    QFETCH(int, outsideState);
    Window w(TQVPngButton::btSpeed);
    w.button->setDown(latched);
    pressAt(w.button, kCentre);
    QCOMPARE(w.look(), kDown);

    QTest::mouseMove(w.button, kFarOutside);
    if (!latched) // a latched one is turned back to bsDown by the painting that follows
        QCOMPARE(int(w.button->State()), outsideState);
    QCOMPARE(w.look(), outsideLook);
    // Column 39 is the last one inside and row 40 the extra one below, so this is the far corner
    // of the area that counts as the button.
    QTest::mouseMove(w.button, QPoint(39, 40)); // the last inside point, in the row below
    QCOMPARE(w.look(), kDown);
    if (!latched) QCOMPARE(w.button->State(), TQVPngButton::bsDown);

    QTest::mouseMove(w.button, kFarOutside);
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, kFarOutside);
    QCoreApplication::processEvents();
    QCOMPARE(w.button->Down(), latched); // no click, no toggle
    QVERIFY(!w.log.contains("click 0") && !w.log.contains("click 1"));
    QVERIFY(!w.log.contains("leave"));
    QVERIFY(!w.button->MouseInControl());
    // Letting go outside gives the same look as dragging outside did: up for the push, down for
    // the latched one.
    QCOMPARE(w.look(), outsideLook);
}

// Uses a latching style, so a right press wrongly taken for a click would also show up in Down().
void TestQVPngButtonMouse::rightButton() {
    Window w(TQVPngButton::btSpeed);
    pressAt(w.button, kCentre, Qt::RightButton);
    QVERIFY(w.button->MouseInControl());
    QCOMPARE(w.button->State(), TQVPngButton::bsUp);
    QCOMPARE(w.look(), kUp); // no press look
    QTest::mouseRelease(w.button, Qt::RightButton, {}, kCentre);
    QCOMPARE(w.only({"down", "up", "click"}), (QStringList{"down R", "up R"}));
    QVERIFY(!w.button->Down());

    // A right press while the left button is held raises no OnMouseDown.
    w.log.clear();
    // The mouse is still over the button from the first half, so no move is needed. The four
    // events must add up to one left press and one click, and the click reports 1 because the
    // button was up before.
    QTest::mousePress(w.button, Qt::LeftButton, {}, kCentre);
    QTest::mousePress(w.button, Qt::RightButton, {}, kCentre);
    QTest::mouseRelease(w.button, Qt::RightButton, {}, kCentre);
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, kCentre);
    QCOMPARE(w.only({"down", "click"}), (QStringList{"down L", "click 1"}));
}

// The button hands its modal result to the window as the dynamic property "ModalResult", which is
// read back here from the form.
void TestQVPngButtonMouse::latchingTogglesBeforeClickAndSetsModalResult() {
    Window w(TQVPngButton::btSpeedFlat);
    w.button->setModalResult(3);
    QTest::mouseClick(w.button, Qt::LeftButton, {}, kCentre);
    QCOMPARE(w.only({"click"}), QStringList{"click 1"}); // OnClick already sees the new value
    QCOMPARE(w.form.property("ModalResult").toInt(), 3);
    QCOMPARE(w.look(), kDown);

    w.button->setModalResult(0);
    // The log is not cleared between the clicks, so the next comparison holds both: the first
    // latched the button to 1, the second released it to 0.
    QTest::mouseClick(w.button, Qt::LeftButton, {}, kCentre);
    QCOMPARE(w.only({"click"}), (QStringList{"click 1", "click 0"}));
    // A property that was never written would read as 0 too. The 3 seen after the first click is
    // what makes this 0 proof of a second write.
    QCOMPARE(w.form.property("ModalResult").toInt(), 0); // 0 is copied too
}

void TestQVPngButtonMouse::doubleClick_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("events");
    const QStringList push{"click 0", "click 0"};
    // The first release latches the button, so the double-click, raised before the second release,
    // still sees 1. That release then clicks again and reports 0. The push styles raise no
    // double-click, just two clicks.
    const QStringList latching{"click 1", "dbl 1", "click 0"};
    QTest::newRow("btNormal") << int(TQVPngButton::btNormal) << push;
    QTest::newRow("btFlat") << int(TQVPngButton::btFlat) << push;
    QTest::newRow("btSpeed") << int(TQVPngButton::btSpeed) << latching;
    QTest::newRow("btSpeedFlat") << int(TQVPngButton::btSpeedFlat) << latching;
}

void TestQVPngButtonMouse::doubleClick() {
    QFETCH(int, style);
    QFETCH(QStringList, events);
    Window w{TQVPngButton::TButtonStyle(style)};
    QTest::mouseMove(w.button, kCentre);
    QTest::mouseDClick(w.button, Qt::LeftButton, {}, kCentre);
    QCOMPARE(w.only({"click", "dbl"}), events);
    QCOMPARE(w.only({"down"}).size(), 2); // the second press is a press too
}

void TestQVPngButtonMouse::hover_data() {
    QTest::addColumn<bool>("overPicture");
    QTest::addColumn<int>("style");
    QTest::newRow("with hover picture") << true << int(TQVPngButton::btNormal);
    QTest::newRow("without hover picture") << false << int(TQVPngButton::btNormal);
    QTest::newRow("flat with hover picture") << true << int(TQVPngButton::btFlat);
}

void TestQVPngButtonMouse::hover() {
    QFETCH(bool, overPicture);
    QFETCH(int, style);
    const bool flat = style == TQVPngButton::btFlat;
    Window w(TQVPngButton::TButtonStyle(style), overPicture);
    // With the border off, the corner pixel (0, 0) shows the background unless a flat style draws
    // its hover frame there, so that one pixel tells whether the frame is present.
    w.button->setBorder(false);
    // Without a hover picture the button falls back to the up picture, so in that row the hover is
    // visible only through the flag and the log.
    const QColor hoverLook = overPicture ? kOver : kUp;

    QTest::mouseMove(w.button, kCentre);
    QVERIFY(w.button->MouseInControl());
    QCOMPARE(w.log, QStringList{"enter"});
    QCOMPARE(w.look(), hoverLook);
    QCOMPARE(pixel(render(w.button), 0, 0), flat ? kLight : kBackground); // flat styles frame on hover

    // After a click the released picture shows, though the mouse is still over the button.
    QTest::mouseClick(w.button, Qt::LeftButton, {}, kCentre);
    QCOMPARE(w.look(), kUp);

    QTest::mouseMove(w.button, kFarOutside);
    QVERIFY(!w.button->MouseInControl());
    // The click in between must not add a second "enter" or an early "leave".
    QCOMPARE(w.only({"enter", "leave"}), (QStringList{"enter", "leave"}));
    QCOMPARE(pixel(render(w.button), 0, 0), kBackground);
    QTest::mouseMove(w.button, kCentre);
    QCOMPARE(w.look(), hoverLook); // back only after leaving and entering again
}

void TestQVPngButtonMouse::enterWhileAnotherControlHoldsMouse() {
    Window w(TQVPngButton::btNormal);
    auto* other = new QWidget(&w.form);
    other->setGeometry(150, 10, 30, 30);
    other->show();
    QCoreApplication::processEvents();

    // The event is sent straight to the button, because a real move would go to the widget that
    // holds the grab. The point (5, 5) in the button is (55, 55) in the form.
    const auto enter = [&] {
        QEnterEvent event(QPointF(5, 5), QPointF(55, 55), w.button->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w.button, &event);
    };
    other->grabMouse();
    enter();
    QVERIFY(!w.button->MouseInControl());
    QCOMPARE(w.button->GlyphState(), TQVPngButton::gsUp);
    QVERIFY(w.log.isEmpty());

    // The same event is now accepted, which shows that the grab alone made the button ignore the
    // first one.
    other->releaseMouse();
    enter();
    QVERIFY(w.button->MouseInControl());
    QCOMPARE(w.button->GlyphState(), TQVPngButton::gsOver);
    QCOMPARE(w.log, QStringList{"enter"});
}

void TestQVPngButtonMouse::releaseOverButtonAfterPressElsewhere_data() {
    QTest::addColumn<bool>("onControl");
    QTest::addColumn<bool>("releaseOver");
    QTest::newRow("press on another control, released over") << true << true;
    QTest::newRow("press on the window, released over") << false << true;
    // The very next move after a release elsewhere is an ordinary entering.
    QTest::newRow("released beside, then moved over") << true << false;
}

void TestQVPngButtonMouse::releaseOverButtonAfterPressElsewhere() {
    QFETCH(bool, onControl);
    QFETCH(bool, releaseOver);
    Window w(TQVPngButton::btFlat);
    QWidget* start = &w.form;
    if (onControl) {
        start = new QWidget(&w.form);
        start->setGeometry(150, 10, 30, 30);
        start->show();
        QCoreApplication::processEvents();
    }
    // Both points start from a place in the form and are converted to the pressed widget. For the
    // small control at (150, 10), the form point (160, 20) becomes (10, 10) and the button's
    // centre, (70, 70) in the form, becomes (-80, 60). When the form itself is pressed they stay
    // as they are.
    const QPoint from = start->mapFromGlobal(w.form.mapToGlobal(QPoint(160, 20)));
    const QPoint over = start->mapFromGlobal(w.button->mapToGlobal(kCentre));
    pressAt(start, from);
    // Qt hands the moves of the held button to the pressed widget, and reports the
    // entering of the button only when it is let go.
    QTest::mouseMove(start, over);
    QTest::mouseRelease(start, Qt::LeftButton, {}, releaseOver ? over : from);
    QCoreApplication::processEvents();
    if (!releaseOver) QTest::mouseMove(w.button, kCentre);
    // A small move within the button. In the rows released over it, this must not start the hover
    // late; in the other row the button has been entered already.
    QTest::mouseMove(w.button, kCentre + QPoint(2, 2));

    const QColor hoverLook = releaseOver ? kUp : kOver;
    QCOMPARE(w.button->MouseInControl(), !releaseOver);
    QCOMPARE(w.look(), hoverLook);
    QCOMPARE(pixel(render(w.button), 0, 0), releaseOver ? kBackground : kLight); // a flat frame on hover
    // The press belonged to another widget, so neither "down" nor "click" may appear here,
    // whichever way the mouse was let go.
    QCOMPARE(w.only({"enter", "leave", "down", "click"}), releaseOver ? QStringList{} : QStringList{"enter"});
    if (!releaseOver) return;

    // Hover comes only after leaving and entering again.
    QTest::mouseMove(w.button, kFarOutside);
    QTest::mouseMove(w.button, kCentre);
    QVERIFY(w.button->MouseInControl());
    QCOMPARE(w.look(), kOver);
    // One "enter" and no "leave": moving off a button that never took up the hover raises nothing.
    QCOMPARE(w.only({"enter", "leave"}), QStringList{"enter"});
}

void TestQVPngButtonMouse::disabledButtonIgnoresHover() {
    Window w(TQVPngButton::btFlat);
    w.button->setEnabled(false);
    // Sent directly, so the check does not depend on how Qt routes mouse moves around a disabled
    // widget.
    QEnterEvent event(QPointF(5, 5), QPointF(55, 55), w.button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w.button, &event);
    QVERIFY(!w.button->MouseInControl());
    QVERIFY(w.log.isEmpty());
}

void TestQVPngButtonMouse::dropDownMenu_data() {
    QTest::addColumn<bool>("autoPopup");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("downAfter");
    QTest::addColumn<QStringList>("clicks");
    // Opening the menu leaves a latching button down without raising a click; a push button ends
    // up released, also without one.
    QTest::newRow("latching, auto popup") << true << int(TQVPngButton::btSpeed) << true << QStringList{};
    QTest::newRow("push, auto popup") << true << int(TQVPngButton::btNormal) << false << QStringList{};
    // Without AutoPopup the button behaves as if it had no menu.
    QTest::newRow("latching, no auto popup")
        << false << int(TQVPngButton::btSpeed) << true << QStringList{"click 1"};
}

void TestQVPngButtonMouse::dropDownMenu() {
    QFETCH(bool, autoPopup);
    QFETCH(int, style);
    QFETCH(bool, downAfter);
    QFETCH(QStringList, clicks);
    Window w{TQVPngButton::TButtonStyle(style)};
    w.button->setGlyphState(TQVPngButton::gsNone); // the arrow alone, near the right edge
    QMenu menu;
    menu.addAction(QStringLiteral("Pierwsza"));
    menu.addAction(QStringLiteral("Druga"));
    menu.setProperty("AutoPopup", autoPopup);
    w.button->setDropDownMenu(&menu);

    bool shown = false;
    bool tracking = false;
    bool arrowPressed = false;
    bool noReplayAtClose = false;
    QPoint menuAt;
    QObject* popupComponent = nullptr;
    // The attribute keeps Qt from passing the press that closes a popup on to the widget beneath
    // it. It is sampled while the menu is hiding, because the last check of this test expects it
    // to be cleared again afterwards.
    connect(&menu, &QMenu::aboutToHide, &menu,
            [&] { noReplayAtClose = menu.testAttribute(Qt::WA_NoMouseReplay); });
    // Has to be set up before the press: the menu runs its own event loop inside the press, so
    // pressAt returns only once the menu is closed. The timer fires in that loop and looks at the
    // open state.
    QTimer::singleShot(50, &menu, [&] {
        if (!menu.isVisible()) return;
        shown = true;
        tracking = w.button->MenuTracking();
        menuAt = menu.pos();
        popupComponent = menu.property("PopupComponent").value<QObject*>();
        // While the menu is open the arrow is drawn one pixel right and down, at (31, 21) instead
        // of (30, 20).
        arrowPressed = arrowAt(render(w.button), 40 - 10 + 1, 20 + 1);
        // Close it with a left press on the button, outside the menu.
        const QPoint over = menu.mapFromGlobal(w.button->mapToGlobal(QPoint(10, 10)));
        // An open popup receives the mouse input, so the press goes to the menu. With the menu at
        // (-1, 40) from the button, the button's point (10, 10) is (11, -30) in the menu, which is
        // outside it and closes it.
        QTest::mousePress(&menu, Qt::LeftButton, {}, over);
    });

    // This point is well away from the arrow, which starts at x = 30, so a press on the body of
    // the button opens the menu too.
    pressAt(w.button, QPoint(10, 10));
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::processEvents();

    QCOMPARE(shown, autoPopup);
    QCOMPARE(w.button->Down(), downAfter);
    QCOMPARE(w.only({"click"}), clicks);
    QCOMPARE(w.only({"down"}), QStringList{"down L"}); // the closing press does not press again
    QVERIFY(!w.button->MenuTracking());
    QVERIFY(!w.button->Dragging());
    // The arrow is back at its resting place in each row, including those where the button stays
    // latched down.
    QVERIFY(arrowAt(render(w.button), 40 - 10, 20));
    // The values below are filled in by the timer while the menu is visible, so without a popup
    // there is nothing to compare.
    if (!autoPopup) return;
    QVERIFY(tracking);
    QVERIFY(arrowPressed);
    QCOMPARE(popupComponent, w.button);
    // One pixel left of the button's left edge and directly under its last row, 39.
    QCOMPARE(menuAt, w.button->mapToGlobal(QPoint(-1, 40)));
    QVERIFY(noReplayAtClose);
    QVERIFY(!menu.testAttribute(Qt::WA_NoMouseReplay)); // the menu is left as it was
}

void TestQVPngButtonMouse::dropDownPoint_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPoint>("anchor"); // client point of the 40 by 40 button
    QTest::newRow("bottom, left") << int(TQVPngButton::dmpBottom) << int(TQVPngButton::paLeft)
                                  << QPoint(-1, 40);
    QTest::newRow("bottom, right") << int(TQVPngButton::dmpBottom) << int(TQVPngButton::paRight)
                                   << QPoint(41, 40);
    QTest::newRow("bottom, centre") << int(TQVPngButton::dmpBottom) << int(TQVPngButton::paCenter)
                                    << QPoint(20, 40);
    QTest::newRow("right, left") << int(TQVPngButton::dmpRight) << int(TQVPngButton::paLeft)
                                 << QPoint(40, -1);
    // The menu's right edge is the one at the anchor here, so the menu lies to the left of the
    // button although the position is dmpRight.
    QTest::newRow("right, right") << int(TQVPngButton::dmpRight) << int(TQVPngButton::paRight)
                                  << QPoint(-1, -1);
    // Centring gives the same anchor as under dmpBottom: the middle of the button, 40 / 2 = 20,
    // just below it.
    QTest::newRow("right, centre") << int(TQVPngButton::dmpRight) << int(TQVPngButton::paCenter)
                                   << QPoint(20, 40);
}

void TestQVPngButtonMouse::dropDownPoint() {
    QFETCH(int, position);
    QFETCH(int, alignment);
    QFETCH(QPoint, anchor);
    Window w(TQVPngButton::btNormal);
    // AutoPopup is not set on this menu, yet it is expected to open, so a menu without the
    // property counts as one that pops up.
    QMenu menu;
    menu.addAction(QStringLiteral("Pozycja"));
    menu.setProperty("Alignment", alignment);
    w.button->setMenuPosition(TQVPngButton::TDropDownMenuPos(position));
    w.button->setDropDownMenu(&menu);
    QRect geometry;
    QTimer::singleShot(50, &menu, [&] {
        // The geometry is taken while the menu is on screen. Closing it then ends the menu's loop
        // and lets pressAt return.
        geometry = menu.geometry();
        menu.close();
    });
    pressAt(w.button, kCentre);
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, kCentre);
    // A default QRect is invalid, so this fails if the menu never opened and the timer had no
    // chance to run.
    QVERIFY(geometry.isValid());

    // The alignment says which edge of the menu lies at the anchor.
    const QPoint at = w.button->mapToGlobal(anchor);
    // The anchor is turned into the menu's left edge. With a menu 100 wide, right alignment under
    // the button gives 41 - 100 = -59 and centring gives 20 - 50 = -30, both counted from the
    // button's left edge. The vertical place does not depend on the alignment.
    const int shift = alignment == TQVPngButton::paRight    ? geometry.width()
                      : alignment == TQVPngButton::paCenter ? geometry.width() / 2
                                                            : 0;
    QCOMPARE(geometry.topLeft(), QPoint(at.x() - shift, at.y()));
}

void TestQVPngButtonMouse::buttonDestroyedWhileMenuOpen() {
    // A menu command may close the window and take the button with it while the menu's
    // own loop runs; the press must end quietly when the menu returns.
    Window w(TQVPngButton::btSpeed);
    QMenu menu;
    menu.addAction(QStringLiteral("Zamknij"));
    w.button->setDropDownMenu(&menu);
    // Becomes null when the button is destroyed, which w.button does not, so it is the one to test
    // after the press.
    QPointer<TQVPngButton> button(w.button);
    QTimer::singleShot(50, &menu, [&] {
        button->deleteLater();
        // The delay lets the menu's loop carry out the deferred delete first, so the button is
        // already gone when the menu closes and the press handler resumes.
        QTimer::singleShot(20, &menu, [&] { menu.close(); });
    });
    pressAt(w.button, kCentre);
    QVERIFY(button.isNull());
    // The button no longer exists, so the release goes to the form, at the place where the
    // button's centre was: 50 + 20 = 70.
    QTest::mouseRelease(&w.form, Qt::LeftButton, {}, QPoint(70, 70));
    QCOMPARE(w.only({"click"}), QStringList{});
}

// The test class is declared in a .cpp file, so its moc output has to be included after it for the
// slots to be found.
QTEST_MAIN(TestQVPngButtonMouse)
#include "test_qvpngbutton_mouse.moc"
