// The image button's painting, checked on the pixels it leaves.
#include "tests/controls/ControlsTestSupport.h"
#include "controls/QVPngButton.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QtTest>

using namespace ControlsTest;

namespace {
// Each picture state has a colour of its own, so the colour found in a rendered image tells which
// picture was drawn and where. The reds of kUp and kCaption are near each other but must stay
// different, or a caption drawn on its picture could not be measured apart from it.
const QColor kUp(200, 0, 0);
const QColor kDown(0, 200, 0);
const QColor kOver(0, 0, 250);
const QColor kDisabled(200, 200, 0);
const QColor kCaption(250, 0, 0);
const QColor kShadow(0x80, 0x80, 0x80);

/// A button with four told-apart pictures and the test palette.
std::unique_ptr<TQVPngButton> makeButton(int w, int h, QSize glyph = QSize(10, 8)) {
    // The four pictures are locals that end with this function while the tests paint later, so the
    // helper relies on the setters not keeping the pointers passed to them. Border and
    // transparency are left as a new button has them, and tests that need another setting change
    // it themselves.
    auto button = std::make_unique<TQVPngButton>();
    button->resize(w, h);
    useTestPalette(button.get());
    button->setFont(crispFont());
    button->setFontColor(kCaption);
    const PngImage up = solidPng(glyph.width(), glyph.height(), kUp);
    const PngImage down = solidPng(glyph.width(), glyph.height(), kDown);
    const PngImage over = solidPng(glyph.width(), glyph.height(), kOver);
    const PngImage disabled = solidPng(glyph.width(), glyph.height(), kDisabled);
    button->setGlyphUp(&up);
    button->setGlyphDown(&down);
    button->setGlyphOver(&over);
    button->setGlyphDisable(&disabled);
    return button;
}

// Raises the hover state without moving the real pointer, so the widget need not be shown.
// sendEvent delivers at once, which means the button has handled the enter event before the
// caller's next line.
void hover(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(widget, &enter);
}
} // namespace

// QtTest runs each private slot as a test, and a slot with the suffix _data first fills the table
// whose rows the slot of the same name then runs through. Each test makes its own button with
// makeButton, sets properties, renders it to an image and looks for the test colours, so no state
// passes from one row to the next.
class TestQVPngButtonPaint : public QObject {
    Q_OBJECT

private slots:
    void picturePosition_data();
    void picturePosition();
    void pressedOffsets_data();
    void pressedOffsets();
    void frames_data();
    void frames();
    void opaqueFill_data();
    void opaqueFill();
    void emptyStatePictureFallsBackToUp();
    void paintingRecomputesGlyphState_data();
    void paintingRecomputesGlyphState();
    void disabledCaptionIsEmbossed();
    void shadowLiesBelowRight();
    void longCaptionIsCutOnlyWhileEnabled();
    void captionNeedsALine_data();
    void captionNeedsALine();
    void captionShowsFirstLineOnly();
    void dropDownArrow_data();
    void dropDownArrow();
};

// The text position names the caption's side, so the picture goes to the opposite one. Centred, it
// starts at (60 - 10) / 2 = 25 and (50 - 8) / 2 = 21. With tpLeft it ends at the right edge, 60 -
// 10 = 50, and with tpAbove at the bottom, 50 - 8 = 42. A margin of -1 adds nothing.
void TestQVPngButtonPaint::picturePosition_data() {
    QTest::addColumn<int>("textPosition");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QPoint>("expected");
    // A 60 by 50 button with a 10 by 8 picture.
    QTest::newRow("tpNone") << int(TQVPngButton::tpNone) << -1 << QPoint(25, 21);
    QTest::newRow("tpOnGlyph") << int(TQVPngButton::tpOnGlyph) << -1 << QPoint(25, 21);
    QTest::newRow("tpLeft") << int(TQVPngButton::tpLeft) << -1 << QPoint(50, 21);
    QTest::newRow("tpRight") << int(TQVPngButton::tpRight) << -1 << QPoint(0, 21);
    QTest::newRow("tpAbove") << int(TQVPngButton::tpAbove) << -1 << QPoint(25, 42);
    QTest::newRow("tpBelow") << int(TQVPngButton::tpBelow) << -1 << QPoint(25, 0);
    // The margin is added to the picture's x when the caption is at its right: 0 + 7.
    QTest::newRow("tpRight margin 7") << int(TQVPngButton::tpRight) << 7 << QPoint(7, 21);
    // A centred picture takes no notice of the margin, even of 0.
    QTest::newRow("tpNone margin 0") << int(TQVPngButton::tpNone) << 0 << QPoint(25, 21);
    // With the picture on the right the margin still pushes rightwards, 50 + 3 = 53, so part of
    // the picture leaves the button.
    QTest::newRow("tpLeft margin 3") << int(TQVPngButton::tpLeft) << 3 << QPoint(53, 21);
}

void TestQVPngButtonPaint::picturePosition() {
    QFETCH(int, textPosition);
    QFETCH(int, margin);
    QFETCH(QPoint, expected);
    auto button = makeButton(60, 50);
    button->setBorder(false);
    button->setTextPosition(TQVPngButton::TTextPos(textPosition));
    button->setMargin(margin);
    const QRect box = boundsOf(render(button.get()), kUp);
    QCOMPARE(box.topLeft(), expected);
    // Only the part inside the button can be found. At x = 53 that is min(10, 60 - 53) = 7
    // columns, while at the other places all 10 are there.
    QCOMPARE(box.size(), QSize(std::min(10, 60 - expected.x()), 8));
}

// Two separate pixels add up here. The border moves picture and caption by (1, 1), whether the
// button is enabled or not, and being pressed while enabled moves the caption alone by another (1,
// 1). With both, the caption moves by (2, 2) and the picture by (1, 1).
void TestQVPngButtonPaint::pressedOffsets_data() {
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("glyphShift");
    QTest::addColumn<QPoint>("captionShift");
    // A latched button, painted as pressed, against the same button released.
    QTest::newRow("border") << true << true << QPoint(1, 1) << QPoint(2, 2);
    QTest::newRow("no border") << false << true << QPoint(0, 0) << QPoint(1, 1);
    // Disabled: raised frame, but picture and caption still move by the border's pixel.
    QTest::newRow("disabled border") << true << false << QPoint(1, 1) << QPoint(1, 1);
    QTest::newRow("disabled no border") << false << false << QPoint(0, 0) << QPoint(0, 0);
}

// Measures movement by rendering the same button released and latched and subtracting the top left
// corners of the coloured areas. The caption lies on the picture, but the picture's bounding box
// stays right as long as the caption leaves some of each picture edge uncovered.
void TestQVPngButtonPaint::pressedOffsets() {
    QFETCH(bool, border);
    QFETCH(bool, enabled);
    QFETCH(QPoint, glyphShift);
    QFETCH(QPoint, captionShift);
    auto button = makeButton(80, 60, QSize(40, 30));
    button->setBorder(border);
    button->setTextPosition(TQVPngButton::tpOnGlyph);
    button->setCaption(QStringLiteral("Ok"));
    button->setEnabled(enabled);
    // While disabled the caption is drawn in the shadow colour over the highlight.
    const QColor glyphColor = enabled ? kUp : kDisabled;
    const QColor captionColor = enabled ? kCaption : kDark;

    // Inside the frame only: the frame's own edge colours are those of the disabled caption.
    const QRect inside = button->rect().adjusted(1, 1, -1, -1);
    // Both images are cut by the same rectangle, so the cut drops out when their corners are
    // subtracted. The released image has to be taken before setDown changes the button.
    const QImage released = render(button.get()).copy(inside);
    button->setDown(true);
    const QImage pressed = render(button.get()).copy(inside);
    if (enabled) QCOMPARE(button->State(), TQVPngButton::bsDown);

    // The picture changes with the state, so each image is searched for its own colour: kUp then
    // kDown when enabled, kDisabled both times when not.
    const QColor pressedGlyph = enabled ? kDown : kDisabled;
    QCOMPARE(boundsOf(pressed, pressedGlyph).topLeft() - boundsOf(released, glyphColor).topLeft(),
             glyphShift);
    const QRect captionBefore = boundsOf(released, captionColor);
    // Without this check a caption that was never drawn could pass the row that expects no shift,
    // since two null rectangles may well have equal corners.
    QVERIFY(!captionBefore.isNull());
    QCOMPARE(boundsOf(pressed, captionColor).topLeft() - captionBefore.topLeft(), captionShift);
}

// btSpeed and btNormal take their frame from the border setting, and hovering adds none. The flat
// styles go without one when idle even if the border is set, but show it when hovered or latched
// even if the border is off. Sunken needs a button that is both down and enabled.
void TestQVPngButtonPaint::frames_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("frame"); // "raised", "sunken" or "none"
    QTest::newRow("btSpeed border") << int(TQVPngButton::btSpeed) << true << false << false << true
                                    << "raised";
    QTest::newRow("btSpeed border down")
        << int(TQVPngButton::btSpeed) << true << false << true << true << "sunken";
    QTest::newRow("btSpeed no border down")
        << int(TQVPngButton::btSpeed) << false << false << true << true << "none";
    QTest::newRow("btNormal border") << int(TQVPngButton::btNormal) << true << false << false << true
                                     << "raised";
    QTest::newRow("btNormal no border hovered")
        << int(TQVPngButton::btNormal) << false << true << false << true << "none";
    QTest::newRow("btFlat border idle")
        << int(TQVPngButton::btFlat) << true << false << false << true << "none";
    QTest::newRow("btFlat no border hovered")
        << int(TQVPngButton::btFlat) << false << true << false << true << "raised";
    QTest::newRow("btSpeedFlat no border down")
        << int(TQVPngButton::btSpeedFlat) << false << false << true << true << "sunken";
    // Disabling takes the frame from a flat button altogether, while the bordered btSpeed button
    // of the next row keeps a raised one although it is latched.
    QTest::newRow("btSpeedFlat disabled down")
        << int(TQVPngButton::btSpeedFlat) << false << false << true << false << "none";
    QTest::newRow("btSpeed disabled down")
        << int(TQVPngButton::btSpeed) << true << false << true << false << "raised";
}

// Samples single pixels of the outermost ring. The 10 by 8 picture covers x 15 to 24 and y 11 to
// 18 in this 40 by 30 button, or one pixel further when pressed, so it reaches none of the sampled
// points.
void TestQVPngButtonPaint::frames() {
    QFETCH(int, style);
    QFETCH(bool, border);
    QFETCH(bool, hovered);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    QFETCH(QString, frame);
    auto button = makeButton(40, 30);
    button->setButtonStyle(TQVPngButton::TButtonStyle(style));
    button->setBorder(border);
    button->setDown(down);
    if (hovered) hover(button.get());
    button->setEnabled(enabled);
    const QImage image = render(button.get());
    const QColor topLeft = pixel(image, 0, 0);
    const QColor bottomRight = pixel(image, 39, 29);
    if (frame == QLatin1String("raised")) {
        // The light comes from the top left: the top and left edges are light, the bottom and
        // right ones dark. The middles of the edges are sampled as well as the corners, so a frame
        // with only its corners right would fail.
        QCOMPARE(topLeft, kLight);
        QCOMPARE(pixel(image, 20, 0), kLight);
        QCOMPARE(pixel(image, 0, 15), kLight);
        QCOMPARE(bottomRight, kDark);
        QCOMPARE(pixel(image, 20, 29), kDark);
        QCOMPARE(pixel(image, 39, 15), kDark);
    } else if (frame == QLatin1String("sunken")) {
        // A sunken frame swaps the two colours, which the two corners are enough to tell.
        QCOMPARE(topLeft, kDark);
        QCOMPARE(bottomRight, kLight);
    } else {
        QCOMPARE(topLeft, kBackground);
        QCOMPARE(bottomRight, kBackground);
    }
    QCOMPARE(pixel(image, 1, 1), kBackground); // transparent: the frame is one pixel wide
}

void TestQVPngButtonPaint::opaqueFill_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("inside");
    // The framed button's edge fills its interior with the button face, over the window colour.
    QTest::newRow("framed") << int(TQVPngButton::btSpeed) << kFace;
    QTest::newRow("flat, not hovered") << int(TQVPngButton::btFlat) << kWindow;
}

// Switches off the transparency a new button has. The point (2, 2) lies within the one pixel frame
// and outside the picture, so it shows the fill alone, and (20, 15) lies within the picture.
void TestQVPngButtonPaint::opaqueFill() {
    QFETCH(int, style);
    QFETCH(QColor, inside);
    auto button = makeButton(40, 30);
    button->setButtonStyle(TQVPngButton::TButtonStyle(style));
    button->setTransparent(false);
    const QImage image = render(button.get());
    QCOMPARE(pixel(image, 2, 2), inside);
    QCOMPARE(pixel(image, 20, 15), kUp); // the picture on top
}

void TestQVPngButtonPaint::emptyStatePictureFallsBackToUp() {
    auto button = makeButton(40, 30);
    button->setGlyphDown(nullptr);
    button->setDown(true);
    const QImage image = render(button.get());
    QVERIFY(boundsOf(image, kDown).isNull());
    QCOMPARE(boundsOf(image, kUp).topLeft(), QPoint(15 + 1, 11 + 1)); // at the pressed place

    // With no GlyphUp either, nothing is drawn at all.
    button->setGlyphUp(nullptr);
    const QImage bare = render(button.get());
    QCOMPARE(pixel(bare, 20, 15), kBackground);
}

// Painting settles the glyph state by rank. gsNone stays whatever else is set, then a disabled
// button becomes gsDisabled, then gsOver survives a latched button, and gsUp gives way to gsDown.
// An invalid colour in the last column means that no picture may appear.
void TestQVPngButtonPaint::paintingRecomputesGlyphState_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("after");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("latched shows down")
        << int(TQVPngButton::gsUp) << true << true << int(TQVPngButton::gsDown) << kDown;
    QTest::newRow("over kept while latched")
        << int(TQVPngButton::gsOver) << true << true << int(TQVPngButton::gsOver) << kOver;
    QTest::newRow("none kept") << int(TQVPngButton::gsNone) << true << true << int(TQVPngButton::gsNone)
                               << QColor();
    QTest::newRow("disabled") << int(TQVPngButton::gsOver) << false << false << int(TQVPngButton::gsDisabled)
                              << kDisabled;
    QTest::newRow("none kept while disabled")
        << int(TQVPngButton::gsNone) << false << false << int(TQVPngButton::gsNone) << QColor();
}

void TestQVPngButtonPaint::paintingRecomputesGlyphState() {
    QFETCH(int, before);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    QFETCH(int, after);
    QFETCH(QColor, shown);
    auto button = makeButton(40, 30);
    button->setDown(down);
    // Set after setDown, so that a state setDown may leave behind does not replace the one the row
    // names.
    button->setGlyphState(TQVPngButton::TGlyphState(before));
    button->setEnabled(enabled);
    // The state is read only after this, because the value under test is the one that painting
    // leaves.
    const QImage image = render(button.get());
    QCOMPARE(int(button->GlyphState()), after);
    if (shown.isValid())
        QVERIFY(!boundsOf(image, shown).isNull());
    else
        QCOMPARE(pixel(image, 20, 15), kBackground);

    if (!enabled) {
        // Enabled again: the latched state comes back from painting.
        button->setEnabled(true);
        // The render is part of the check, as State() is brought up to date by painting. Both
        // disabled rows are unlatched, so the state expected here is bsUp.
        render(button.get());
        QCOMPARE(button->State(), down ? TQVPngButton::bsDown : TQVPngButton::bsUp);
    }
}

// An embossed caption is the text drawn twice, first in the highlight colour and then in the
// shadow colour. With tpBelow it stands under the picture and not on it, so both colours can be
// measured freely.
void TestQVPngButtonPaint::disabledCaptionIsEmbossed() {
    auto button = makeButton(120, 40);
    button->setTextPosition(TQVPngButton::tpBelow);
    button->setCaption(QStringLiteral("Wyjście"));
    button->setBorder(false); // the frame would bring its own highlight and shadow pixels
    button->setShadow(true);  // not consulted while disabled
    button->setEnabled(false);
    const QImage image = render(button.get());
    const QRect light = boundsOf(image, kLight);
    const QRect dark = boundsOf(image, kDark);
    QVERIFY(!light.isNull());
    QVERIFY(!dark.isNull());
    // Highlight one pixel right and down, the shadow colour on top of it.
    QCOMPARE(light.bottomRight(), dark.bottomRight() + QPoint(1, 1));
    // Neither the button's own caption colour nor the drop shadow's may show, which proves that
    // setShadow(true) had no effect on the disabled caption.
    QVERIFY(boundsOf(image, kCaption).isNull());
    QVERIFY(boundsOf(image, kShadow).isNull());
}

// Renders without the shadow first, so the pixels found afterwards must come from setShadow. The
// text lies over its shadow, so again only the bottom right corners are sure to be uncovered.
void TestQVPngButtonPaint::shadowLiesBelowRight() {
    auto button = makeButton(120, 40);
    button->setTextPosition(TQVPngButton::tpBelow);
    button->setCaption(QStringLiteral("Graj"));
    QVERIFY(boundsOf(render(button.get()), kShadow).isNull());
    button->setShadow(true);
    const QImage image = render(button.get());
    const QRect text = boundsOf(image, kCaption);
    const QRect shadow = boundsOf(image, kShadow);
    QVERIFY(!shadow.isNull());
    QCOMPARE(shadow.bottomRight(), text.bottomRight() + QPoint(1, 1));
    // The caption line is centred in what the picture leaves below it.
    const int th = QFontMetrics(crispFont()).height();
    QVERIFY(text.top() >= 8 + (40 - 8 - th) / 2);
}

// An enabled button draws at most 255 characters of its caption, a disabled one all 300. The
// button is made wider than the whole text, so its edges cut nothing off and the measured width
// depends on the number of characters alone.
void TestQVPngButtonPaint::longCaptionIsCutOnlyWhileEnabled() {
    const QFont font = crispFont(8);
    const QFontMetrics metrics(font);
    const QString caption(300, QLatin1Char('W'));
    auto button = makeButton(metrics.horizontalAdvance(caption) + 40, 30, QSize(0, 0));
    button->setFont(font);
    // The frame's dark edges would otherwise count as caption ink in the disabled image and
    // stretch the measured width to the whole button.
    button->setBorder(false);
    button->setTextPosition(TQVPngButton::tpOnGlyph);
    button->setCaption(caption);
    const int enabledWidth = boundsOf(render(button.get()), kCaption).width();
    button->setEnabled(false);
    const int disabledWidth = boundsOf(render(button.get()), kDark).width();
    const int step = metrics.horizontalAdvance(QLatin1Char('W'));
    const int cut = metrics.horizontalAdvance(caption.left(255));
    const int whole = metrics.horizontalAdvance(caption);
    // Ink width and advance width differ a little by the space around the letters, so an exact
    // match cannot be asked for. A tolerance below one W still tells 255 characters from 300.
    QVERIFY2(qAbs(enabledWidth - cut) < step, qPrintable(QString::number(enabledWidth)));
    QVERIFY2(qAbs(disabledWidth - whole) < step, qPrintable(QString::number(disabledWidth)));
}

// The caption is left out when the room for it is lower than one text line. On the picture that
// room is the whole height; above the picture it is what the picture leaves: th + 10 - 10 is just
// enough, th + 9 - 10 is one pixel short.
void TestQVPngButtonPaint::captionNeedsALine_data() {
    QTest::addColumn<int>("textPosition");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("glyphHeight");
    QTest::addColumn<bool>("visible");
    const int th = QFontMetrics(crispFont()).height();
    QTest::newRow("tpOnGlyph, a line high") << int(TQVPngButton::tpOnGlyph) << th << 4 << true;
    QTest::newRow("tpOnGlyph, lower than a line") << int(TQVPngButton::tpOnGlyph) << th - 1 << 4 << false;
    QTest::newRow("tpAbove, a line left") << int(TQVPngButton::tpAbove) << th + 10 << 10 << true;
    QTest::newRow("tpAbove, less than a line left") << int(TQVPngButton::tpAbove) << th + 9 << 10 << false;
}

void TestQVPngButtonPaint::captionNeedsALine() {
    QFETCH(int, textPosition);
    QFETCH(int, height);
    QFETCH(int, glyphHeight);
    QFETCH(bool, visible);
    auto button = makeButton(100, height, QSize(4, glyphHeight));
    button->setTextPosition(TQVPngButton::TTextPos(textPosition));
    button->setCaption(QStringLiteral("HW"));
    QCOMPARE(!boundsOf(render(button.get()), kCaption).isNull(), visible);
}

// Compares the whole bounding box with that of the first line alone. If the second line were
// drawn, measured for the width or counted in the centring, the box would grow or move.
void TestQVPngButtonPaint::captionShowsFirstLineOnly() {
    auto button = makeButton(100, 80, QSize(0, 0));
    button->setTextPosition(TQVPngButton::tpOnGlyph);
    button->setCaption(QStringLiteral("Nowa\r\ngra"));
    const QRect oneLine = boundsOf(render(button.get()), kCaption);
    button->setCaption(QStringLiteral("Nowa"));
    QCOMPARE(boundsOf(render(button.get()), kCaption), oneLine);
}

// Beside the picture the arrow starts at the picture's right edge, 25 + 10 = 35. With gsNone there
// is no picture to stand beside, so it starts 10 pixels from the button's right edge, 60 - 10 =
// 50, and needs no mark. Y is half the height, 40 / 2 = 20.
void TestQVPngButtonPaint::dropDownArrow_data() {
    QTest::addColumn<int>("glyphState");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<QPoint>("at"); // (X, Y) of the arrow, or (-1, -1) for none
    // A 60 by 40 button with its 10 by 8 picture at (25, 16).
    QTest::newRow("beside the picture") << int(TQVPngButton::gsUp) << true << QPoint(35, 20);
    QTest::newRow("not marked") << int(TQVPngButton::gsUp) << false << QPoint(-1, -1);
    QTest::newRow("gsNone near the right edge") << int(TQVPngButton::gsNone) << true << QPoint(50, 20);
    QTest::newRow("gsNone even unmarked") << int(TQVPngButton::gsNone) << false << QPoint(50, 20);
}

void TestQVPngButtonPaint::dropDownArrow() {
    QFETCH(int, glyphState);
    QFETCH(bool, mark);
    QFETCH(QPoint, at);
    auto button = makeButton(60, 40);
    button->setBorder(false);
    button->setGlyphState(TQVPngButton::TGlyphState(glyphState));
    button->setMarkDropDown(mark);
    QMenu menu;
    button->setDropDownMenu(&menu);
    const QImage image = render(button.get());
    QVector<QPoint> arrow;
    // The arrow points down in four centred rows, each indented one pixel more than the row above.
    // For (35, 20) the top row covers x 35 to 41 at y 19 and the tip is the single pixel (38, 22).
    const int widths[] = {7, 5, 3, 1};
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < widths[row]; ++i)
            arrow << QPoint(at.x() + row + i, at.y() - 1 + row);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += pixel(image, x, y) == kButtonText;
    if (at.x() < 0) {
        QCOMPARE(painted, 0);
        return;
    }
    // 7 + 5 + 3 + 1 = 16. Counting over the whole image and then checking the 16 expected points
    // leaves no place for a stray pixel in the arrow's colour.
    QCOMPARE(painted, 16);
    for (const QPoint& p : arrow)
        QCOMPARE(pixel(image, p.x(), p.y()), kButtonText);
}

QTEST_MAIN(TestQVPngButtonPaint)
#include "test_qvpngbutton_paint.moc"
