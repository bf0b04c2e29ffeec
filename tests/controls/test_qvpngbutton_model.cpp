// The image button's model: published properties, their defaults and writers.
#include "tests/controls/ControlsTestSupport.h"
#include "controls/QVPngButton.h"

#include <QMenu>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QTemporaryDir>
#include <QtTest>

using namespace ControlsTest;

namespace {
/// Counts the paintings a widget receives.
class PaintCounter : public QObject {
public:
    // The filter sees events before the widget does. The counter does not own the widget; tests
    // declare it after the form, so it goes first.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    // Tests set this back to 0 before the step they measure, so that earlier paintings do not
    // count.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
};
} // namespace

// Most slots reach the button through property names as well as through its methods, so renaming a
// published property breaks tests here that still compile.
class TestQVPngButtonModel : public QObject {
    Q_OBJECT

private slots:
    void defaultsByName_data();
    void defaultsByName();
    void enumeratorNames_data();
    void enumeratorNames();
    void boundsAndOwnFlagsByName();
    void writersRepaintOnlyOnChange_data();
    void writersRepaintOnlyOnChange();
    void downWriter_data();
    void downWriter();
    void styleChangeKeepsLatchedButtonDown();
    void marginBelowMinusOneIsIgnored();
    void pictureWritersCopyAndAlwaysRepaint();
    void onlyGlyphUpRepaintsOnDirectChange();
    void skinLoadsFileIntoPictureObject();
    void destroyedMenuIsForgotten();
    void menuWriterRepaintsOnlyWithMark();
    void storedLayoutInPublishedOrderLoadsLatched();
    void transparentWriterMakesOpaque();
};

void TestQVPngButtonModel::defaultsByName_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    // The names are plain strings looked up at run time, so a misspelt one shows only as an
    // invalid value in defaultsByName().
    QTest::newRow("Left") << "Left" << QVariant(0);
    QTest::newRow("Top") << "Top" << QVariant(0);
    QTest::newRow("Width") << "Width" << QVariant(40);
    QTest::newRow("Height") << "Height" << QVariant(40);
    QTest::newRow("Tag") << "Tag" << QVariant(0);
    QTest::newRow("Caption") << "Caption" << QVariant(QString());
    QTest::newRow("Hint") << "Hint" << QVariant(QString());
    QTest::newRow("Enabled") << "Enabled" << QVariant(true);
    QTest::newRow("Visible") << "Visible" << QVariant(true);
    // Enumerators are stored as int, which is why defaultsByName() compares such rows as numbers.
    QTest::newRow("TextPosition") << "TextPosition" << QVariant(int(TQVPngButton::tpNone));
    QTest::newRow("Transparent") << "Transparent" << QVariant(true);
    QTest::newRow("GlyphTransparent") << "GlyphTransparent" << QVariant(true);
    QTest::newRow("GlyphState") << "GlyphState" << QVariant(int(TQVPngButton::gsUp));
    QTest::newRow("ButtonStyle") << "ButtonStyle" << QVariant(int(TQVPngButton::btSpeed));
    QTest::newRow("Down") << "Down" << QVariant(false);
    QTest::newRow("Border") << "Border" << QVariant(true);
    QTest::newRow("Shadow") << "Shadow" << QVariant(false);
    // -1 is also the lowest margin the writer takes; marginBelowMinusOneIsIgnored() covers what
    // lies below it.
    QTest::newRow("Margin") << "Margin" << QVariant(-1);
    QTest::newRow("ModalResult") << "ModalResult" << QVariant(0);
    QTest::newRow("MarkDropDown") << "MarkDropDown" << QVariant(true);
    QTest::newRow("MenuPosition") << "MenuPosition" << QVariant(int(TQVPngButton::dmpBottom));
}

void TestQVPngButtonModel::defaultsByName() {
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    // Skins and the property grid reach the button only through these names.
    TQVPngButton button;
    const QVariant value = button.property(property.toLatin1().constData());
    // property() gives an invalid QVariant for a name the button does not have. Without this
    // check, a missing property whose default is 0 would pass, since an invalid value also
    // converts to 0.
    QVERIFY2(value.isValid(), qPrintable(property));
    // A property of an enum type holds that type and not int, so both sides are turned into int
    // before they are compared.
    if (expected.typeId() == QMetaType::Int)
        QCOMPARE(value.toInt(), expected.toInt());
    else
        QCOMPARE(value, expected);
}

void TestQVPngButtonModel::enumeratorNames_data() {
    QTest::addColumn<QString>("enumName");
    QTest::addColumn<QStringList>("keys");
    // The keys stand in declaration order, as their place in the list is also the value
    // enumeratorNames() expects: tpNone is 0 and tpOnGlyph is 5.
    QTest::newRow("TTextPos") << "TTextPos" << QStringList{"tpNone",  "tpLeft",  "tpRight",
                                                           "tpAbove", "tpBelow", "tpOnGlyph"};
    QTest::newRow("TGlyphState") << "TGlyphState"
                                 << QStringList{"gsDisabled", "gsDown", "gsUp", "gsOver", "gsNone"};
    QTest::newRow("TButtonStyle") << "TButtonStyle"
                                  << QStringList{"btFlat", "btSpeed", "btNormal", "btSpeedFlat"};
    QTest::newRow("TDropDownMenuPos") << "TDropDownMenuPos" << QStringList{"dmpBottom", "dmpRight"};
    QTest::newRow("TButtonState") << "TButtonState"
                                  << QStringList{"bsUp", "bsDisabled", "bsDown", "bsExclusive"};
}

void TestQVPngButtonModel::enumeratorNames() {
    QFETCH(QString, enumName);
    QFETCH(QStringList, keys);
    const QMetaObject& meta = TQVPngButton::staticMetaObject;
    const int index = meta.indexOfEnumerator(enumName.toLatin1().constData());
    // The index is -1 when the enum is not registered with the meta-object system, even if it
    // exists in C++.
    QVERIFY(index >= 0);
    const QMetaEnum e = meta.enumerator(index);
    // Comparing the counts first catches an enumerator added at the end, which the loop over the
    // expected keys would never reach.
    QCOMPARE(e.keyCount(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(QString::fromLatin1(e.key(i)), keys.at(i));
        QCOMPARE(e.value(i), i); // the ordinals are the declaration order
    }
}

void TestQVPngButtonModel::boundsAndOwnFlagsByName() {
    QWidget form;
    auto* button = new TQVPngButton(&form);
    QVERIFY(button->setProperty("Left", 7));
    QVERIFY(button->setProperty("Top", 9));
    QVERIFY(button->setProperty("Width", 30));
    QVERIFY(button->setProperty("Height", 20));
    // The four writes act on the widget's real geometry, so they need no layout pass or shown
    // window to take effect.
    QCOMPARE(button->geometry(), QRect(7, 9, 30, 20));

    // Visible and Enabled are the button's own flags, whatever its window does.
    QVERIFY(button->Visible()); // the window is not shown yet
    // Disabling a window also disables its children as far as QWidget::isEnabled() tells, but the
    // published flag must still read true.
    form.setEnabled(false);
    QVERIFY(button->property("Enabled").toBool());
    form.setEnabled(true);
    // Hidden before the form is first shown: showing a parent does not show a child that was
    // hidden explicitly, so the button has to stay away until the flag is set again.
    QVERIFY(button->setProperty("Visible", false));
    QVERIFY(!button->property("Visible").toBool());
    form.show();
    QVERIFY(!button->isVisible());
    QVERIFY(button->setProperty("Visible", true));
    QVERIFY(button->isVisible());
    QVERIFY(TQVPngButton().Visible()); // also without a window

    // The text is stored at once but reaches the tool tip only when ShowHint is set, so the two
    // properties may be written in this order.
    button->setProperty("Hint", QStringLiteral("Nowa gra"));
    QVERIFY(button->toolTip().isEmpty()); // kept, but shown only with ShowHint
    button->setProperty("ShowHint", true);
    QCOMPARE(button->toolTip(), QStringLiteral("Nowa gra"));
}

void TestQVPngButtonModel::writersRepaintOnlyOnChange_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("repaints");
    // The "same" rows write the value a fresh button already has, so they depend on the defaults
    // listed in defaultsByName_data(). If a default changes, its row here must change with it.
    QTest::newRow("TextPosition same") << "TextPosition" << QVariant(int(TQVPngButton::tpNone)) << false;
    QTest::newRow("TextPosition new") << "TextPosition" << QVariant(int(TQVPngButton::tpBelow)) << true;
    QTest::newRow("Border same") << "Border" << QVariant(true) << false;
    QTest::newRow("Border new") << "Border" << QVariant(false) << true;
    QTest::newRow("Shadow new") << "Shadow" << QVariant(true) << true;
    QTest::newRow("GlyphState new") << "GlyphState" << QVariant(int(TQVPngButton::gsNone)) << true;
    QTest::newRow("ButtonStyle same") << "ButtonStyle" << QVariant(int(TQVPngButton::btSpeed)) << false;
    QTest::newRow("ButtonStyle new") << "ButtonStyle" << QVariant(int(TQVPngButton::btFlat)) << true;
    QTest::newRow("GlyphTransparent new") << "GlyphTransparent" << QVariant(false) << true;
    QTest::newRow("Transparent same") << "Transparent" << QVariant(true) << false;
    QTest::newRow("Margin same") << "Margin" << QVariant(-1) << false;
    QTest::newRow("Margin new") << "Margin" << QVariant(3) << true;
    // Differs from the current -1 and still causes no painting, because the writer drops the value
    // before it stores anything.
    QTest::newRow("Margin -2 ignored") << "Margin" << QVariant(-2) << false;
    QTest::newRow("Caption same") << "Caption" << QVariant(QString()) << false;
    QTest::newRow("Caption new") << "Caption" << QVariant(QStringLiteral("Graj")) << true;
    QTest::newRow("Down same") << "Down" << QVariant(false) << false;
    // A real change, from 0 to 2, but nothing the button draws depends on it.
    QTest::newRow("ModalResult stored only") << "ModalResult" << QVariant(2) << false;
    QTest::newRow("MenuPosition stored only")
        << "MenuPosition" << QVariant(int(TQVPngButton::dmpRight)) << false;
}

void TestQVPngButtonModel::writersRepaintOnlyOnChange() {
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(bool, repaints);
    QWidget form;
    form.resize(100, 100);
    auto* button = new TQVPngButton(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Lets the paintings caused by showing the form happen before the counter is attached;
    // otherwise they would be taken for the writer's.
    QCoreApplication::processEvents();
    PaintCounter paints(button);
    // This is true whenever the property exists and the value converts, even if the writer then
    // ignores it, as with a margin of -2.
    QVERIFY(button->setProperty(property.toLatin1().constData(), value));
    // A writer may only ask for a repaint, which Qt delivers from the event loop, so the count is
    // read after the loop has turned.
    QCoreApplication::processEvents();
    // Only whether it painted matters here, not how often, as Qt may merge several requests into
    // one painting.
    QCOMPARE(paints.count > 0, repaints);
}

void TestQVPngButtonModel::downWriter_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("latches");
    // The two speed styles can stay down; flat and normal buttons act as push buttons and refuse.
    QTest::newRow("btFlat") << int(TQVPngButton::btFlat) << false;
    QTest::newRow("btNormal") << int(TQVPngButton::btNormal) << false;
    QTest::newRow("btSpeed") << int(TQVPngButton::btSpeed) << true;
    QTest::newRow("btSpeedFlat") << int(TQVPngButton::btSpeedFlat) << true;
}

void TestQVPngButtonModel::downWriter() {
    QFETCH(int, style);
    QFETCH(bool, latches);
    QWidget form;
    auto* button = new TQVPngButton(&form);
    // The style is set first because it decides whether setDown(true) is taken at all.
    button->setButtonStyle(TQVPngButton::TButtonStyle(style));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();

    PaintCounter paints(button);
    button->setDown(true);
    QCoreApplication::processEvents();
    QCOMPARE(button->Down(), latches);
    QCOMPARE(paints.count > 0, latches); // a push button refuses and repaints nothing
    // The rest checks the release, and a button that refused to go down has nothing to release.
    if (!latches) return;
    // Released at once, whatever painting made of the state meanwhile.
    paints.count = 0;
    button->setDown(false);
    // No event loop turns between the writer and this check, so the painting must come from inside
    // setDown(false) itself, and exactly once.
    QCOMPARE(paints.count, 1);
    QCOMPARE(button->State(), TQVPngButton::bsUp);
    QVERIFY(!button->Down());
}

void TestQVPngButtonModel::styleChangeKeepsLatchedButtonDown() {
    TQVPngButton button;
    button.setDown(true);
    // Down() answers yes or no; the state behind it for a latched button is bsExclusive, not
    // bsDown, which is why both are looked at.
    QCOMPARE(button.State(), TQVPngButton::bsExclusive);
    button.setButtonStyle(TQVPngButton::btNormal);
    // Changing the style does not review the state, so a normal button can be down although
    // setDown(true) would now be refused.
    QVERIFY(button.Down());
    // The down writer releases it even though the style can no longer latch.
    button.setDown(false);
    QVERIFY(!button.Down());
}

void TestQVPngButtonModel::marginBelowMinusOneIsIgnored() {
    TQVPngButton button;
    button.setMargin(5);
    // The value is ignored, not raised to the nearest allowed one: the margin stays 5 and does not
    // become -1.
    button.setMargin(-2);
    QCOMPARE(button.Margin(), 5);
    button.setMargin(-1);
    QCOMPARE(button.Margin(), -1);
}

void TestQVPngButtonModel::pictureWritersCopyAndAlwaysRepaint() {
    QWidget form;
    auto* button = new TQVPngButton(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    PaintCounter paints(button);

    PngImage source = solidPng(8, 6, Qt::red);
    button->setGlyphDown(&source);
    QCOMPARE(paints.count, 1); // at once, not later
    // Empties the caller's picture after the call. If the button had kept the pointer or shared
    // the object, its glyph would now be empty too.
    source.clear();
    QCOMPARE(button->GlyphDown()->size(), QSize(8, 6)); // the caller kept its own picture

    paints.count = 0;
    // Same size and colour as before but a separate object, so a writer that compared pictures
    // would skip the repaint.
    const PngImage same = solidPng(8, 6, Qt::red);
    button->setGlyphDown(&same);
    QCOMPARE(paints.count, 1); // no comparison with the old picture

    button->setGlyphDown(nullptr);
    // A null picture empties the button's glyph; the glyph object itself stays, so GlyphDown() can
    // still be followed.
    QVERIFY(button->GlyphDown()->isEmpty());

    // The same writers through the meta-object, as the property grid uses them.
    PngImage over = solidPng(3, 3, Qt::blue);
    // The variant carries a pointer, so the picture must outlive the write. It is not const,
    // because the property's type is PngImage* and a pointer to const would be another type.
    QVERIFY(button->setProperty("GlyphOver", QVariant::fromValue(&over)));
    QCOMPARE(button->GlyphOver()->size(), QSize(3, 3));
    // Reading gives back the button's own object and not the address written, which shows that the
    // write copied the picture.
    QVERIFY(button->property("GlyphOver").value<PngImage*>() == button->GlyphOver());
}

void TestQVPngButtonModel::onlyGlyphUpRepaintsOnDirectChange() {
    QWidget form;
    auto* button = new TQVPngButton(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    PaintCounter paints(button);

    // Changes the picture objects behind the button's back, without its writers, so a repaint can
    // come only from the button listening to the picture.
    button->GlyphDown()->assign(solidPng(4, 4, Qt::green));
    button->GlyphOver()->assign(solidPng(4, 4, Qt::green));
    button->GlyphDisable()->assign(solidPng(4, 4, Qt::green));
    // Read without turning the event loop, so this counts paintings done at once, as does the
    // check for GlyphUp below.
    QCOMPARE(paints.count, 0);
    button->GlyphUp()->assign(solidPng(4, 4, Qt::green));
    QCOMPARE(paints.count, 1);
}

void TestQVPngButtonModel::skinLoadsFileIntoPictureObject() {
    // The skin readers load a file straight into the object the property returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BtnRestart_GlyphUp.png"));
    // Writes a real PNG first, so that loading goes through the file and the decoder.
    QVERIFY(solidPng(12, 9, Qt::yellow).saveToFile(path));
    TQVPngButton button;
    auto* glyph = button.property("GlyphUp").value<PngImage*>();
    QVERIFY(glyph);
    QVERIFY(glyph->loadFromFile(path));
    // No writer was called, so the new size proves that the property handed out the live glyph and
    // not a copy.
    QCOMPARE(button.GlyphUp()->size(), QSize(12, 9));
}

void TestQVPngButtonModel::destroyedMenuIsForgotten() {
    TQVPngButton button;
    auto* first = new QMenu;
    auto* second = new QMenu;
    // The test deletes both menus itself: the button only refers to a menu and does not own it.
    button.setDropDownMenu(first);
    button.setDropDownMenu(second);
    delete first; // an earlier menu going does not take the current one along
    QCOMPARE(button.DropDownMenu(), second);
    delete second;
    // Without this the button would keep a pointer to freed memory and could use it at the next
    // press or painting.
    QCOMPARE(button.DropDownMenu(), nullptr);
    QCOMPARE(button.property("DropDownMenu").value<QMenu*>(), nullptr);
}

void TestQVPngButtonModel::menuWriterRepaintsOnlyWithMark() {
    QWidget form;
    auto* button = new TQVPngButton(&form);
    // Declared after the form, so it is destroyed before the button that still refers to it; this
    // relies on the button forgetting a destroyed menu.
    QMenu menu;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    PaintCounter paints(button);

    // The mark is on by default. Switching it may repaint by itself, so the loop is turned and the
    // count cleared before the menu is set.
    button->setMarkDropDown(false);
    QCoreApplication::processEvents();
    paints.count = 0;
    button->setDropDownMenu(&menu);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    button->setMarkDropDown(true);
    QCoreApplication::processEvents();
    paints.count = 0;
    button->setDropDownMenu(&menu); // the same menu again still repaints
    QCoreApplication::processEvents();
    // One painting although the menu did not change: this writer does not compare, unlike most
    // writers tested in writersRepaintOnlyOnChange().
    QCOMPARE(paints.count, 1);
}

void TestQVPngButtonModel::storedLayoutInPublishedOrderLoadsLatched() {
    // A layout reader walks the published properties in order; Down comes after ButtonStyle.
    const QMap<QString, QVariant> stored{{"Down", true}, {"ButtonStyle", int(TQVPngButton::btSpeedFlat)}};
    TQVPngButton button;
    // Starts from a style that cannot latch. If Down were written first, the button would refuse
    // it and end up released.
    button.setButtonStyle(TQVPngButton::btNormal);
    const QMetaObject* meta = button.metaObject();
    // Starts at index 0, so inherited properties are walked too. The order is the one the
    // meta-object gives; the map is only asked whether it holds a name.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (stored.contains(p.name())) QVERIFY(p.write(&button, stored.value(p.name())));
    }
    QCOMPARE(button.ButtonStyle(), TQVPngButton::btSpeedFlat);
    QVERIFY(button.Down());
}

void TestQVPngButtonModel::transparentWriterMakesOpaque() {
    TQVPngButton button;
    useTestPalette(&button);
    // A fresh button is transparent, 40 by 40, and has no glyph or caption, so its middle shows
    // only what lies beneath it.
    QCOMPARE(pixel(render(&button), 20, 20), kBackground);
    button.setTransparent(false);
    // The attribute tells Qt that the widget fills all its pixels itself, so Qt clears nothing
    // beneath it; an opaque button must then really paint everything.
    QVERIFY(button.testAttribute(Qt::WA_OpaquePaintEvent));
    button.setBorder(false); // no frame: the whole button shows the window colour
    QCOMPARE(pixel(render(&button), 20, 20), kWindow);
    // The corner is where a frame would be drawn, so this also shows that the fill reaches the
    // edge once the border is off.
    QCOMPARE(pixel(render(&button), 0, 0), kWindow);
}

QTEST_MAIN(TestQVPngButtonModel)
#include "test_qvpngbutton_model.moc"
