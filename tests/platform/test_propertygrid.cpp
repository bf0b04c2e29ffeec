// The property grid: which rows it makes, what they show, and editing through its editors.
#include "controls/QVPngButton.h"
#include "tests/common/RecordingDialogs.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/PropertyGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// The grid shows objects as a type name in brackets. flagPictureRows matches these texts exactly,
// so they must change together with the grid.
const QString kPngText = QStringLiteral("(TPngImage)");
const QString kPictureText = QStringLiteral("(TPicture)");

/// A shown grid beside the two controls it may inspect.
struct Fixture {
    // The grid is declared first and so destroyed last, after the controls it inspects. The
    // controls are not its children.
    TJvInspector grid;
    TQVPngButton button;
    TImage image;

    Fixture() {
        button.setObjectName(QStringLiteral("BtnTest"));
        // Tall enough to bring many rows into view; clickValue sends real mouse clicks, which need
        // the row inside the viewport.
        grid.resize(220, 700);
        grid.show();
        grid.activateWindow();
        // Kept in a field because a QVERIFY here would only leave the constructor. Each test
        // checks it first.
        exposed = QTest::qWaitForWindowExposed(&grid);
    }
    bool exposed = false;
    // Turns the control name from a data row into the object. Every name other than "image" gives
    // the button.
    QObject* control(const QString& which) {
        if (which == QLatin1String("image")) return &image;
        return &button;
    }

    QTreeWidget* tree() { return grid.findChild<QTreeWidget*>(); }
    QTreeWidgetItem* item(const QString& name) {
        // Rows are children of a category item, so the search must be recursive. It matches the
        // name in column 0 and gives nullptr when there is no such row.
        const auto found = tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    /// Clicks a row's value cell and gives the editor that opened there.
    QWidget* clickValue(const QString& name) {
        QTreeWidgetItem* row = item(name);
        if (!row) return nullptr;
        const QRect rect = tree()->visualItemRect(row);
        // Column 1 holds the values; ten pixels in from its left edge lands in the cell and away
        // from the column border.
        const QPoint point(tree()->columnViewportPosition(1) + 10, rect.center().y());
        // An item view receives its mouse events on the viewport, so the click must go there and
        // not to the tree itself.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, point);
        // Gives nullptr when the click opened no editor. field() and dots() accept that, so the
        // calls can be chained and checked once at the end.
        return tree()->itemWidget(row, 1);
    }
    /// The editor's typing field (a spin box, a list or a line edit).
    static QWidget* field(QWidget* editor) { return editor ? editor->focusProxy() : nullptr; }
    // Gives nullptr for an editor without a button, which is how the tests check that a row has
    // none.
    static QToolButton* dots(QWidget* editor) { return editor ? editor->findChild<QToolButton*>() : nullptr; }
};

/// The editor's rule for object rows.
void flagPictureRows(TJvInspector::Row& row) {
    // Chooses by the displayed text, not by the property's type. "(TFont)" is not listed, so font
    // rows keep the grid's own handling.
    if (row.displayedValue == QLatin1String("(TBitmap)") || row.displayedValue == kPngText ||
        row.displayedValue == kPictureText)
        row.flags = TJvInspector::iifEditButton | TJvInspector::iifEditFixed;
}

} // namespace

// Every test makes its own Fixture, so no rows, hooks or property values pass from one test to the
// next.
class TestInspector : public QObject {
    Q_OBJECT

private slots:
    void rowsOfOwnPublishedPropertiesPassTheHook();
    void categoryStartsCollapsedWhenAsked();
    void displayedValues_data();
    void displayedValues();
    void typedValueIsWrittenAndReadBack_data();
    void typedValueIsWrittenAndReadBack();
    void pickingFromListWrites_data();
    void pickingFromListWrites();
    void flaggedObjectRowsOnlyRaiseOnItemEdit_data();
    void flaggedObjectRowsOnlyRaiseOnItemEdit();
    void colourAndFontButtonsUseTheirDialogs();
    void clearEmptiesAndRefreshRereads();
};

void TestInspector::rowsOfOwnPublishedPropertiesPassTheHook() {
    Fixture f;
    QVERIFY(f.exposed);
    // The button declares no such property, so Qt stores it as a dynamic one. It must be set
    // before AddComponent, which makes the rows.
    f.button.setProperty("Extra", QStringLiteral("x"));
    QStringList offered;
    // Called with each property name before its row is made; setting create to false keeps the row
    // out. Like the other creation hook, it must be installed before AddComponent.
    f.grid.BeforeItemCreate = [&](const QString& name, bool& create) {
        offered << name;
        if (name == QLatin1String("ButtonStyle") || name == QLatin1String("Down")) create = false;
    };
    f.grid.AddComponent(&f.button, QStringLiteral("Properties"), true);

    const QStringList rows = f.grid.rowNames();
    // The refused name must have been offered first, which shows that the hook, and not some other
    // filter, kept the row out.
    QVERIFY(offered.contains(QLatin1String("ButtonStyle")));
    for (const char* shown : {"Caption", "Hint", "Left", "GlyphUp", "Font", "Extra"})
        QVERIFY2(rows.contains(QLatin1String(shown)), shown);
    // Refused rows, and Qt's own properties, which no skin knows.
    for (const char* hidden : {"ButtonStyle", "Down", "objectName", "minimumWidth", "geometry"})
        QVERIFY2(!rows.contains(QLatin1String(hidden)), hidden);
    QCOMPARE(rows.count(QStringLiteral("Enabled")), 1); // published by the button and its base
    QStringList sorted = rows;
    // Sorts a copy without regard to case and expects the grid to have used that order already.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(rows, sorted);

    QCOMPARE(f.tree()->topLevelItemCount(), 1);
    QTreeWidgetItem* category = f.tree()->topLevelItem(0);
    QCOMPARE(category->text(0), QStringLiteral("Properties"));
    QVERIFY(category->isExpanded());
    // The category holds one child for each row name, with nothing extra and nothing left out.
    QCOMPARE(category->childCount(), rows.size());
}

void TestInspector::categoryStartsCollapsedWhenAsked() {
    Fixture f;
    QVERIFY(f.exposed);
    f.grid.AddComponent(&f.image, QStringLiteral("Properties"), false);
    QVERIFY(!f.tree()->topLevelItem(0)->isExpanded());
    // Collapsing only hides the rows: they exist and can be listed before the category is opened.
    QVERIFY(!f.grid.rowNames().isEmpty());
}

void TestInspector::displayedValues_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* tag, const QString& control, const QString& name,
                        const QString& expected) { QTest::newRow(tag) << control << name << expected; };
    // These values are set on the controls in displayedValues, except Border, which is shown as
    // the button starts with it.
    row("number", "button", "Left", "3");
    row("boolean", "button", "Border", "True");
    row("enumeration", "button", "TextPosition", "tpAbove");
    // The colour set is (0, 0, 128), and 128 is 80 in hexadecimal, hence #000080.
    row("colour", "button", "FontColor", "#000080");
    row("font", "button", "Font", "(TFont)");
    // The line break must appear as a backslash and the letter n, so that the caption stays on one
    // line in its cell.
    row("two-line caption", "button", "Caption", "One\\nTwo");
    row("png picture", "button", "GlyphOver", kPngText);
    row("picture", "image", "Picture", kPictureText);
    row("dynamic", "image", "Extra", "x");
}

void TestInspector::displayedValues() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Fixture f;
    QVERIFY(f.exposed);
    f.button.setLeft(3);
    f.button.setTextPosition(TQVPngButton::tpAbove);
    f.button.setFontColor(QColor(0, 0, 128));
    f.button.setCaption(QStringLiteral("One\nTwo"));
    f.image.setProperty("Extra", QStringLiteral("x"));
    QString seen;
    // Catches the text the grid hands to the hook, which is then compared as well as the cell,
    // since a caller may decide by it as flagPictureRows does.
    f.grid.AfterItemCreate = [&](TJvInspector::Row& row) {
        if (row.name == name) seen = row.displayedValue;
    };
    f.grid.AddComponent(f.control(control), QStringLiteral("Properties"), true);

    QCOMPARE(seen, expected);
    QVERIFY(f.item(name));
    QCOMPARE(f.item(name)->text(1), expected);
}

void TestInspector::typedValueIsWrittenAndReadBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveRow"); // commit by clicking another row instead of Enter
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* tag, const QString& name, const QString& typed, bool leaveRow,
                        const QVariant& expected, const QString& shown) {
        // The lambda's parameter turns plain numbers and strings into QVariant. Qt Test requires
        // the streamed type to be that of the column.
        QTest::newRow(tag) << name << typed << leaveRow << expected << shown;
    };
    row("number", "Left", "42", false, 42, "42");
    row("number, left", "Top", "17", true, 17, "17");
    // Goes both ways: the typed backslash and n become a real line break in the property and are
    // shown as two characters again.
    row("two lines", "Caption", "One\\nTwo", false, "One\nTwo", "One\\nTwo");
    row("text, left", "Hint", "tip", true, "tip", "tip");
    row("colour", "FontColor", "#102030", false, QColor(0x10, 0x20, 0x30), "#102030");
    // Text that names no colour must leave the property black, the value the button also starts
    // with, and the cell must show a valid colour, not the typed word.
    row("not a colour", "FontColor", "nonsense", false, QColor(Qt::black), "#000000");
}

void TestInspector::typedValueIsWrittenAndReadBack() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, leaveRow);
    QFETCH(QVariant, expected);
    QFETCH(QString, shown);
    Fixture f;
    QVERIFY(f.exposed);
    // Being exposed is not enough here: key focus belongs to the active window, and without it
    // focusWidget() would not be the editor.
    QVERIFY(QTest::qWaitForWindowActive(&f.grid));
    f.grid.AddComponent(&f.button, QStringLiteral("Properties"), true);

    QWidget* field = Fixture::field(f.clickValue(name));
    QVERIFY(field);
    // A spin box may keep the focus in the line edit inside it, so a child of the field is
    // accepted too.
    QCOMPARE(QApplication::focusWidget() == field || field->isAncestorOf(QApplication::focusWidget()), true);
    // Nothing is cleared first. The editor must open so that typing replaces the old text, or
    // "#102030" would be mixed with the "#000000" already there.
    QTest::keyClicks(field, typed);
    // Clicking another row's value takes the focus away, which must commit the text just as Enter
    // does.
    if (leaveRow)
        f.clickValue(QStringLiteral("Width"));
    else
        QTest::keyClick(field, Qt::Key_Return);

    // The value is checked in three places: the control's property, the cell in the tree and the
    // grid's own row record.
    QCOMPARE(f.button.property(name.toLatin1()), expected);
    QCOMPARE(f.item(name)->text(1), shown);
    QCOMPARE(f.grid.row(name)->displayedValue, shown);
    // Left is not a separate number but the widget's position, so writing it must really move the
    // button.
    if (name == QLatin1String("Left")) QCOMPARE(f.button.x(), 42);
}

void TestInspector::pickingFromListWrites_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("shown");
    // Border starts as True and False stands above it in the list, so one press of Up turns it
    // off.
    QTest::newRow("boolean off") << "Border" << int(Qt::Key_Up) << 1 << QVariant(false) << "False";
    // Four presses lead from the button's starting value to tpBelow; the number depends on the
    // order of the enumeration.
    QTest::newRow("enumeration") << "TextPosition" << int(Qt::Key_Down) << 4
                                 << QVariant::fromValue(TQVPngButton::tpBelow) << "tpBelow";
}

void TestInspector::pickingFromListWrites() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QVariant, expected);
    QFETCH(QString, shown);
    Fixture f;
    QVERIFY(f.exposed);
    f.grid.AddComponent(&f.button, QStringLiteral("Properties"), true);

    auto* list = qobject_cast<QComboBox*>(Fixture::field(f.clickValue(name)));
    QVERIFY(list);
    // No Enter follows, so a choice must be written as soon as the list's current entry changes.
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(list, Qt::Key(key));

    QCOMPARE(f.button.property(name.toLatin1()), expected);
    QCOMPARE(f.item(name)->text(1), shown);
}

void TestInspector::flaggedObjectRowsOnlyRaiseOnItemEdit_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* tag, const QString& control, const QString& name, const QString& shown) {
        QTest::newRow(tag) << control << name << shown;
    };
    row("button picture", "button", "GlyphUp", kPngText);
    row("picture control", "image", "Picture", kPictureText);
    // An ordinary text property, flagged by the hook below, shows that the flags and not the
    // property's type make a row fixed.
    row("text", "button", "Caption", "Hello");
}

void TestInspector::flaggedObjectRowsOnlyRaiseOnItemEdit() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    Fixture f;
    QVERIFY(f.exposed);
    f.button.setCaption(QStringLiteral("Hello"));
    // The hook gets the row by reference and its flags take effect on the editor opened later.
    f.grid.AfterItemCreate = [](TJvInspector::Row& row) {
        flagPictureRows(row);
        if (row.name == QLatin1String("Caption"))
            row.flags = TJvInspector::iifEditButton | TJvInspector::iifEditFixed;
    };
    QStringList edits;
    f.grid.OnItemEdit = [&](const QString& property, const QString& value) {
        edits << property + '=' + value;
    };
    f.grid.AddComponent(f.control(control), QStringLiteral("Properties"), true);

    QCOMPARE(f.grid.row(name)->flags, TJvInspector::iifEditButton | TJvInspector::iifEditFixed);
    QWidget* editor = f.clickValue(name);
    auto* line = qobject_cast<QLineEdit*>(Fixture::field(editor));
    QVERIFY(line);
    // Typing and Enter must neither change the text nor raise OnItemEdit; only the button may do
    // that.
    QTest::keyClicks(line, QStringLiteral("abc"));
    QTest::keyClick(line, Qt::Key_Return);
    QCOMPARE(line->text(), shown);
    QCOMPARE(f.item(name)->text(1), shown);
    QVERIFY(edits.isEmpty());

    QVERIFY(Fixture::dots(editor));
    QTest::mouseClick(Fixture::dots(editor), Qt::LeftButton);
    // One click raises exactly one event, with the property name and the displayed text, for
    // example "GlyphUp=(TPngImage)".
    QCOMPARE(edits, QStringList{name + '=' + shown});

    // A row nobody flagged has no button.
    QVERIFY(!Fixture::dots(f.clickValue(QStringLiteral("Height"))));
}

void TestInspector::colourAndFontButtonsUseTheirDialogs() {
    Fixture f;
    QVERIFY(f.exposed);
    // Takes the place of the real dialogs, which would otherwise wait for a user. It must exist
    // before a button is clicked.
    RecordingDialogs dialogs;
    bool edited = false;
    // Rows without flags handle their button themselves, so this must stay false to the end of the
    // test.
    f.grid.OnItemEdit = [&](const QString&, const QString&) { edited = true; };
    f.grid.AddComponent(&f.button, QStringLiteral("Properties"), true);

    QWidget* colourEditor = f.clickValue(QStringLiteral("FontColor"));
    QVERIFY(Fixture::dots(colourEditor));
    // No colour has been given to the dialogs yet, which counts as cancelling: the property must
    // keep its black.
    QTest::mouseClick(Fixture::dots(colourEditor), Qt::LeftButton); // cancelled
    QCOMPARE(f.button.FontColor(), QColor(Qt::black));
    dialogs.colour = QColor(0x11, 0x22, 0x33);
    // The same editor is used again, so a cancelled dialog must leave it open and working.
    QTest::mouseClick(Fixture::dots(colourEditor), Qt::LeftButton);
    QCOMPARE(f.button.FontColor(), QColor(0x11, 0x22, 0x33));
    QCOMPARE(f.item(QStringLiteral("FontColor"))->text(1), QStringLiteral("#112233"));

    // Starts from the button's present font and alters only size and weight, the two things
    // compared afterwards.
    QFont chosen = f.button.font();
    chosen.setPointSize(21);
    chosen.setBold(true);
    dialogs.font = chosen;
    QWidget* fontEditor = f.clickValue(QStringLiteral("Font"));
    // A font cannot be typed: the field only shows "(TFont)" and the button is the way to change
    // it.
    QVERIFY(qobject_cast<QLineEdit*>(Fixture::field(fontEditor))->isReadOnly());
    QVERIFY(Fixture::dots(fontEditor));
    QTest::mouseClick(Fixture::dots(fontEditor), Qt::LeftButton);
    QCOMPARE(f.button.font().pointSize(), 21);
    QVERIFY(f.button.font().bold());
    QVERIFY(!edited);
}

void TestInspector::clearEmptiesAndRefreshRereads() {
    Fixture f;
    QVERIFY(f.exposed);
    f.grid.AddComponent(&f.button, QStringLiteral("Properties"), true);
    // Leaves an editor open on purpose, so that Clear has to remove a row while it is being
    // edited.
    QVERIFY(f.clickValue(QStringLiteral("Left")));
    f.grid.Clear();
    QVERIFY(f.grid.rowNames().isEmpty());
    QCOMPARE(f.tree()->topLevelItemCount(), 0);
    // Asking for a row that is gone gives a null pointer, not an old record.
    QVERIFY(!f.grid.row(QStringLiteral("Left")));

    // The grid shows another control afresh and follows it when told.
    auto other = std::make_unique<TQVPngButton>();
    f.grid.AddComponent(other.get(), QStringLiteral("Properties"), true);
    auto* spin = qobject_cast<QSpinBox*>(Fixture::field(f.clickValue(QStringLiteral("Left"))));
    QVERIFY(spin);
    // Moves the control behind the grid's back; the rows need not follow until Refresh is called.
    other->move(55, 66);
    f.grid.Refresh();
    QCOMPARE(f.item(QStringLiteral("Left"))->text(1), QStringLiteral("55"));
    QCOMPARE(f.item(QStringLiteral("Top"))->text(1), QStringLiteral("66"));
    // The editor opened before the move is the same object and must take the new value too, or
    // committing it would write back the old position.
    QCOMPARE(spin->value(), 55);

    // A control that went away leaves its rows as they were.
    other.reset();
    // Must notice that the control is gone and not read from it. The rows keep their last values,
    // and clicking one still opens an editor.
    f.grid.Refresh();
    QVERIFY(f.clickValue(QStringLiteral("Caption")));
    QCOMPARE(f.item(QStringLiteral("Left"))->text(1), QStringLiteral("55"));
}

// Unlike a test without a GUI, this one needs a full QApplication, since it shows widgets and
// sends them mouse and key events.
QTEST_MAIN(TestInspector)
#include "test_propertygrid.moc"
