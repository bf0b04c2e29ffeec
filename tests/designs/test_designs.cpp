#include "DesignFactory.h"
#include "QVPngButton.h"
#include "widgets/Control.h"
#include "widgets/Image.h"
#include "widgets/SpeedButton.h"

#include <QSet>
#include <QtTest>

using namespace Designs;

namespace {
/// The main window's controls, built on a bare widget as the editor's mock-up builds them.
struct BuiltMainWindow {
    QWidget window;
    QList<QWidget*> controls;
    BuiltMainWindow() { controls = buildControls(mainWindow(), &window); }
    QWidget* operator[](const char* name) const { return window.findChild<QWidget*>(QLatin1String(name)); }
};

constexpr ControlDesign kOddRows[] = {
    {.name = "Known", .className = "TLabel", .bounds = {1, 2, 3, 4}},
    {.name = "Strange", .className = "TTrackBar", .bounds = {0, 0, 9, 9}},
    {.name = "Orphan", .className = "TLabel", .bounds = {0, 0, 9, 9}, .parent = "Nowhere"},
    {.name = "Last", .className = "TBevel", .bounds = {5, 6, 7, 8}},
};
} // namespace

class TestDesigns : public QObject {
    Q_OBJECT
private slots:
    /// Every row builds, under its own name and class, in the table's order.
    void everyRowBuildsInOrder() {
        const BuiltMainWindow built;
        const std::span<const ControlDesign> rows = mainWindow().controls;
        QCOMPARE(built.controls.size(), qsizetype(rows.size()));
        QSet<QString> names;
        for (size_t i = 0; i < rows.size(); ++i) {
            const ControlDesign& row = rows[i];
            const QString name = QString::fromLatin1(row.name);
            QVERIFY2(isKnownClass(row.className), row.name);
            QVERIFY2(!names.contains(name.toLower()), row.name); // skins compare names without case
            names.insert(name.toLower());
            QWidget* w = built.controls[qsizetype(i)];
            QCOMPARE(w->objectName(), name);
            QCOMPARE(w->metaObject()->className(), row.className);
        }
        // The table's order is the stacking order among siblings.
        int last = -1;
        for (QWidget* w : built.controls) {
            if (w->parentWidget() != &built.window) continue;
            const int at = int(built.window.children().indexOf(w));
            QVERIFY2(at > last, qPrintable(w->objectName()));
            last = at;
        }
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");

        const auto row = [](const char* name, const char* cls, const char* parent, QRect bounds, bool visible,
                            bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls)
                                << QString::fromLatin1(parent) << bounds << visible << enabled;
        };
        row("ImageBgn", "TImage", "", {0, 0, 1024, 768}, true, false);
        row("Board", "TBevel", "", {225, 105, 787, 532}, false, true);
        row("Punkty", "TJvLabel", "", {64, 165, 93, 29}, true, true);
        row("KulkaAnim", "TAnimatedImage", "", {208, 64, 10, 0}, false, true);
        row("LGameName", "TLabel", "", {455, 70, 92, 15}, false, false);
        row("BtnBack", "TQVPngButton", "", {692, 65, 161, 38}, true, false);
        row("BtnListOnline", "TQVPngButton", "", {10, 260, 61, 21}, true, true);
        row("ImageScore", "TImage", "", {13, 300, 190, 230}, true, true);
        row("DXDraw", "TDXDraw", "", {8, 88, 25, 25}, false, true);
        row("Lista", "TStringGrid", "", {19, 299, 190, 230}, false, true);
        row("BtnEdit", "TQVPngButton", "", {923, 184, 57, 24}, false, true);
        row("PanelEdit", "TPanel", "", {806, 226, 177, 65}, false, true);
        row("B0", "TSpeedButton", "PanelEdit", {8, 8, 17, 17}, true, true);
        row("B9", "TSpeedButton", "PanelEdit", {152, 8, 17, 17}, true, true);
        row("QVButton1", "TQVPngButton", "PanelEdit", {16, 32, 145, 24}, true, true);
        row("BtnSave", "TQVPngButton", "", {853, 184, 40, 24}, false, true);
        row("EKol", "TJvSpinEdit", "", {878, 456, 49, 20}, false, true);
        row("ERow", "TJvSpinEdit", "", {878, 480, 49, 20}, false, true);
        row("Label2", "TLabel", "", {806, 525, 51, 15}, false, true);
        row("ListBoxRuch", "TListBox", "", {806, 395, 129, 49}, false, true);
        row("MemoRuch", "TMemo", "", {806, 297, 145, 73}, false, true);
        row("LKol1", "TStaticText", "", {192, 552, 20, 20}, true, true);
        row("LKol3", "TStaticText", "", {208, 553, 20, 20}, true, true);
        row("LKol20", "TStaticText", "", {344, 553, 20, 20}, true, true);
        row("LRow12", "TStaticText", "", {440, 553, 20, 20}, true, true);
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);

        const BuiltMainWindow built;
        QWidget* w = built[qPrintable(name)];
        QVERIFY(w);
        QCOMPARE(w->metaObject()->className(), className);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), bounds);
        QCOMPARE(!w->isHidden(), visible);
        QCOMPARE(w->isEnabled() || !w->parentWidget()->isEnabled(), enabled);
    }

    /// Only a layout that puts the caption on the picture does so; our pictures and skins'
    /// pictures carry their own text, which must not get a second caption.
    void captionPositions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TQVPngButton::TTextPos>("position");
        for (const char* n : {"BtnRestart", "BtnHide2", "BtnBack", "BtnNext", "BtnUserChange", "BtnSetting",
                              "BtnListALL", "BtnListOnline"})
            QTest::newRow(n) << QString::fromLatin1(n) << TQVPngButton::tpNone;
        QTest::newRow("BtnListOne") << "BtnListOne" << TQVPngButton::tpOnGlyph;
        for (const char* n : {"BtnEdit", "QVButton1", "BtnLoad", "BtnSave"})
            QTest::newRow(n) << QString::fromLatin1(n) << TQVPngButton::tpAbove;
    }

    void captionPositions() {
        QFETCH(QString, name);
        QFETCH(TQVPngButton::TTextPos, position);
        const BuiltMainWindow built;
        const auto* b = qobject_cast<TQVPngButton*>(built[qPrintable(name)]);
        QVERIFY(b);
        QVERIFY(!b->Caption().isEmpty());
        QCOMPARE(b->TextPosition(), position);
    }

    /// Every captioned button is one whose caption position is stated above.
    void everyCaptionedButtonIsListed() {
        const QStringList listed = {"BtnRestart",    "BtnHide2",   "BtnBack",    "BtnNext",
                                    "BtnUserChange", "BtnSetting", "BtnListALL", "BtnListOnline",
                                    "BtnListOne",    "BtnEdit",    "QVButton1",  "BtnLoad",
                                    "BtnSave"};
        const BuiltMainWindow built;
        for (const TQVPngButton* b : built.window.findChildren<TQVPngButton*>())
            if (!b->Caption().isEmpty())
                QVERIFY2(listed.contains(b->objectName()), qPrintable(b->objectName()));
    }

    /// The pictures the rows name come with the designs, and no others.
    void picturesAreTheNamedOnes() {
        const BuiltMainWindow built;
        for (const ControlDesign& row : mainWindow().controls) {
            if (auto* b = qobject_cast<TQVPngButton*>(built[row.name])) {
                QCOMPARE(!b->GlyphUp()->isEmpty(), bool(row.glyphs & GlyphUp));
                QCOMPARE(!b->GlyphDown()->isEmpty(), bool(row.glyphs & GlyphDown));
                QCOMPARE(!b->GlyphOver()->isEmpty(), bool(row.glyphs & GlyphOver));
                QCOMPARE(!b->GlyphDisable()->isEmpty(), bool(row.glyphs & GlyphDisable));
            } else if (auto* i = qobject_cast<TImage*>(built[row.name])) {
                QCOMPARE(!i->picture().isEmpty(), row.picture != nullptr);
            }
        }
    }

    void statesAndStyles() {
        const BuiltMainWindow built;
        const auto button = [&](const char* n) { return qobject_cast<TQVPngButton*>(built[n]); };
        QVERIFY(button("BtnLevel2")->Down());
        QVERIFY(!button("BtnLevel1")->Down());
        QVERIFY(button("BtnListOne")->Down());
        QCOMPARE(button("BtnListOne")->Tag(), 3);
        QCOMPARE(button("BtnRestart")->ButtonStyle(), TQVPngButton::btNormal);
        QCOMPARE(button("BtnEdit")->ButtonStyle(), TQVPngButton::btSpeed);
        QVERIFY(button("BtnEdit")->Border());
        QVERIFY(!button("BtnClose")->Border());
        QVERIFY(!button("BtnClose")->Transparent());
        QCOMPARE(button("BtnClose")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(qobject_cast<TSpeedButton*>(built["B0"])->Down());
        QVERIFY(!qobject_cast<TSpeedButton*>(built["B9"])->Down());
        QCOMPARE(qobject_cast<TControl*>(built["LRow7"])->Tag(), 7);
        QCOMPARE(qobject_cast<TControl*>(built["LRow12"])->Tag(), 0);
    }

    /// The window's own look: its font and colours reach the controls that keep the parent's font.
    void windowLook() {
        QWidget window;
        applyWindowLook(mainWindow(), &window);
        buildControls(mainWindow(), &window);
        QCOMPARE(window.size(), QSize(1024, 768));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(192, 192, 192));
        const QFont setting = window.findChild<QWidget*>("BtnSetting")->font();
        QCOMPARE(setting.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(setting.pixelSize(), 13);
        QVERIFY(setting.bold());
    }

    /// Controls built onto a window already on screen show at once, as the editor builds
    /// its mock-ups into a shown work area.
    void buildsOntoAShownParent() {
        QWidget window;
        window.resize(1024, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        buildControls(mainWindow(), &window);
        QVERIFY(window.findChild<QWidget*>("BtnRestart")->isVisible());
        QVERIFY(!window.findChild<QWidget*>("Board")->isVisible());
    }

    /// A row of a class the factory does not know, or in a control that is not there, is
    /// left out with a warning; the rest of the window still builds.
    void oddRowsAreLeftOut() {
        const WindowDesign odd{.name = "Odd", .size = {10, 10}, .caption = "", .controls = kOddRows};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown class.*TTrackBar"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No control.*Nowhere"));
        QWidget window;
        const QList<QWidget*> built = buildControls(odd, &window);
        QCOMPARE(built.size(), 2);
        QCOMPARE(built[0]->objectName(), QStringLiteral("Known"));
        QCOMPARE(built[1]->geometry(), QRect(5, 6, 7, 8));
    }
};

QTEST_MAIN(TestDesigns)
#include "test_designs.moc"
