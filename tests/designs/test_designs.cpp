/*
 * Checks the design tables of the four windows against the widgets and picture files that belong
 * to them. A test picks a WindowDesign, lets buildControls turn its rows into child widgets of a
 * plain QWidget, and compares names, classes, bounds, states, fonts and pictures with values
 * written out here. The general rules run for each window through shared data rows, while the
 * particular values are listed window by window. The tables are only read, and each test builds
 * its own widgets, so the tests do not depend on their order. A change to a table usually needs
 * the matching expectation changed here.
 */
#include "game/designs/DesignFactory.h"
#include "controls/QVPngButton.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Control.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/SpeedButton.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QtTest>

using namespace Designs;

namespace {
/// A window's controls, built on a bare widget as the editor's mock-up builds them.
struct BuiltWindow {
    // Kept as a reference, so the design passed in must outlive this object. The window's own
    // tables are returned by reference and can be used this way.
    const WindowDesign& design;
    QWidget window;
    // In row order, as buildControls returns them. The widgets belong to the window, which deletes
    // them with itself, so this list owns nothing.
    QList<QWidget*> controls;
    explicit BuiltWindow(const WindowDesign& d = mainWindow()) : design(d) {
        controls = buildControls(d, &window);
    }
    // Searches at any depth, so a control inside a panel is found by its name alone. The result is
    // null when no control has that name.
    QWidget* operator[](const char* name) const { return window.findChild<QWidget*>(QLatin1String(name)); }
};
struct BuiltMainWindow : BuiltWindow {
    BuiltMainWindow() : BuiltWindow(mainWindow()) {}
};
struct BuiltPlayerWindow : BuiltWindow {
    BuiltPlayerWindow() : BuiltWindow(playerWindow()) {}
    // Null both for a missing name and for a control of another class, so one check on the result
    // covers both.
    TQVPngButton* button(const char* name) const { return qobject_cast<TQVPngButton*>((*this)[name]); }
};

// The names compared are those stored in the designs themselves. An unknown one ends the program
// through qFatal, so there is no path on which the function would have to return without a design.
const WindowDesign& designNamed(const QString& name) {
    for (const WindowDesign* d : {&mainWindow(), &playerWindow(), &settingsWindow(), &aboutBox()})
        if (name == QLatin1String(d->name)) return *d;
    qFatal("No design %s", qPrintable(name));
}

// Gives a test one row for each window. The strings must match the designs' own names, because
// designNamed aborts the whole run on any other.
void addWindowRows() {
    QTest::addColumn<QString>("window");
    for (const char* w : {"Form1", "FormUser", "FrmSet", "FormInfo"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

// Two good rows around two bad ones, one with a class that is not known and one with a parent that
// does not exist. The good row at the end shows that building goes on after a row is left out.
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
    void picturesFitTheirControls_data() { addWindowRows(); }

    /// The art is drawn to the designs' places: every picture of a shown control has the
    /// control's size, and an opaque button picture carries the window picture under its place,
    /// so a control moved in a table without new art shows as a failure here.
    void picturesFitTheirControls() {
        QFETCH(QString, window);
        const WindowDesign& design = designNamed(window);
        // The first row of each table has to be the window's background picture, since the button
        // pictures below are compared with it.
        const QImage background(QString::fromLatin1(design.controls.front().picture));
        QVERIFY(!background.isNull());
        // Drawn smaller on purpose: the about box's close button centres its picture.
        const QSet<QString> smaller = {QStringLiteral("FormInfo.BtnClose")};
        int checked = 0;
        for (const ControlDesign& row : design.controls) {
            // Hidden controls may have any size, and a stretched picture is scaled to its control,
            // so for both the sizes need not agree.
            if (!row.picture || row.has(Hidden) || row.has(Stretch)) continue;
            // Qualified by the window because a control name such as BtnClose occurs in more than
            // one of them, and the exception above is meant for one only.
            const QString name = window + u'.' + QLatin1String(row.name);
            QStringList files;
            // Without glyph flags the row's picture is a complete file path. With them it is only
            // the beginning of one, and each flag that is set adds a file with its own suffix.
            if (!row.glyphs) files << QString::fromLatin1(row.picture);
            for (const auto& [glyph, suffix] : {std::pair{GlyphUp, "_GlyphUp.png"},
                                                {GlyphDown, "_GlyphDown.png"},
                                                {GlyphOver, "_GlyphOver.png"},
                                                {GlyphDisable, "_GlyphDisable.png"}})
                if (row.glyphs & glyph) files << QString::fromLatin1(row.picture) + QLatin1String(suffix);
            for (const QString& file : files) {
                const QImage picture(file);
                QVERIFY2(!picture.isNull(), qPrintable(file));
                ++checked;
                // A picture that is smaller on purpose must still fit its control. Its corners are
                // not compared, as they do not lie on the control's corners.
                if (smaller.contains(name)) {
                    QVERIFY2(picture.width() <= row.bounds.width() && picture.height() <= row.bounds.height(),
                             qPrintable(file));
                    continue;
                }
                // A button that draws its picture in from its left edge gets it that much narrower.
                const QSize size = row.bounds.size() - QSize(qMax(row.margin, 0), 0);
                // A control 97 by 20 with a margin of 7 needs a picture of 90 by 20. The default
                // margin of -1 counts as 0, so the picture then has the full size.
                QVERIFY2(picture.size() == size, qPrintable(file));
                // The top left pixel decides for the whole picture. If it is not fully opaque the
                // window shows through, and there is nothing to match.
                if (!row.glyphs || qAlpha(picture.pixel(0, 0)) != 255) continue;
                const QRect r(QPoint(0, 0), picture.size());
                // The picture's corner is moved by the control's place to find its window pixel.
                // For a 260 by 48 picture at (282, 280) the bottom right corner (259, 47) is
                // compared with (541, 327).
                for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                    QVERIFY2(picture.pixel(corner) == background.pixel(row.bounds.topLeft() + corner),
                             qPrintable(file));
            }
        }
        // If each row were skipped the loop would prove nothing, so at least one file must have
        // been looked at.
        QVERIFY(checked > 0);
    }

    void everyRowBuildsInOrder_data() { addWindowRows(); }

    /// Every row builds, under its own name and class, in the table's order.
    void everyRowBuildsInOrder() {
        QFETCH(QString, window);
        const BuiltWindow built(designNamed(window));
        const std::span<const ControlDesign> rows = built.design.controls;
        // Equal counts mean that no row was left out, and only then does index i mean the same
        // control in the table and in the list.
        QCOMPARE(built.controls.size(), qsizetype(rows.size()));
        QSet<QString> names;
        for (size_t i = 0; i < rows.size(); ++i) {
            const ControlDesign& row = rows[i];
            const QString name = QString::fromLatin1(row.name);
            QVERIFY2(isKnownClass(row.className), row.name);
            // Compared in lower case, so two names that differ only in case count as a clash.
            QVERIFY2(!names.contains(name.toLower()), row.name); // skins compare names without case
            names.insert(name.toLower());
            QWidget* w = built.controls[qsizetype(i)];
            QCOMPARE(w->objectName(), name);
            QCOMPARE(w->metaObject()->className(), row.className);
        }
        // The table's order is the stacking order among siblings.
        int last = -1;
        // Qt keeps a widget's children from bottom to top, so rising positions mean that later
        // rows lie over earlier ones. Controls within a panel have siblings of their own and are
        // skipped.
        for (QWidget* w : built.controls) {
            if (w->parentWidget() != &built.window) continue;
            const int at = int(built.window.children().indexOf(w));
            QVERIFY2(at > last, qPrintable(w->objectName()));
            last = at;
        }
    }

    void layout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");

        // The window's name goes into the row's title because two windows may hold controls of the
        // same name. An empty parent stands for the window itself, which has no object name.
        const auto row = [](const char* window, const char* name, const char* cls, const char* parent,
                            QRect bounds, bool visible, bool enabled) {
            QTest::addRow("%s/%s", window, name)
                << QString::fromLatin1(window) << QString::fromLatin1(name) << QString::fromLatin1(cls)
                << QString::fromLatin1(parent) << bounds << visible << enabled;
        };
        row("Form1", "ImageBgn", "TImage", "", {0, 0, 1024, 768}, true, false);
        // Visible and enabled are separate columns: this one is hidden but enabled, LGameName is
        // both hidden and disabled, and BtnBack is shown but disabled.
        row("Form1", "Board", "TBevel", "", {225, 105, 787, 532}, false, true);
        row("Form1", "Punkty", "TJvLabel", "", {64, 165, 93, 29}, true, true);
        row("Form1", "KulkaAnim", "TAnimatedImage", "", {208, 64, 10, 0}, false, true);
        row("Form1", "LGameName", "TLabel", "", {455, 70, 92, 15}, false, false);
        row("Form1", "BtnBack", "TQVPngButton", "", {692, 65, 161, 38}, true, false);
        row("Form1", "BtnListOnline", "TQVPngButton", "", {10, 236, 97, 21}, true, true);
        row("Form1", "ImageScore", "TImage", "", {13, 300, 190, 230}, true, true);
        row("Form1", "DXDraw", "TDXDraw", "", {8, 88, 25, 25}, false, true);
        row("Form1", "Lista", "TStringGrid", "", {19, 299, 190, 230}, false, true);
        row("Form1", "BtnEdit", "TQVPngButton", "", {923, 184, 57, 24}, false, true);
        row("Form1", "PanelEdit", "TPanel", "", {806, 226, 177, 65}, false, true);
        // Bounds inside a panel count from the panel's corner, so this button lies at (806 + 8,
        // 226 + 8) = (814, 234) in the window. It is listed as visible although PanelEdit is
        // hidden, because the column describes the control's own flag.
        row("Form1", "B0", "TSpeedButton", "PanelEdit", {8, 8, 17, 17}, true, true);
        row("Form1", "B9", "TSpeedButton", "PanelEdit", {152, 8, 17, 17}, true, true);
        row("Form1", "QVButton1", "TQVPngButton", "PanelEdit", {16, 32, 145, 24}, true, true);
        row("Form1", "BtnSave", "TQVPngButton", "", {853, 184, 40, 24}, false, true);
        row("Form1", "EKol", "TJvSpinEdit", "", {878, 456, 49, 20}, false, true);
        row("Form1", "ERow", "TJvSpinEdit", "", {878, 480, 49, 20}, false, true);
        row("Form1", "Label2", "TLabel", "", {806, 525, 51, 15}, false, true);
        row("Form1", "ListBoxRuch", "TListBox", "", {806, 395, 129, 49}, false, true);
        row("Form1", "MemoRuch", "TMemo", "", {806, 297, 145, 73}, false, true);
        // The one pixel between y = 552 here and 553 in the next rows belongs to the expected
        // layout and is not to be evened out.
        row("Form1", "LKol1", "TStaticText", "", {192, 552, 20, 20}, true, true);
        row("Form1", "LKol3", "TStaticText", "", {208, 553, 20, 20}, true, true);
        row("Form1", "LKol20", "TStaticText", "", {344, 553, 20, 20}, true, true);
        row("Form1", "LRow12", "TStaticText", "", {440, 553, 20, 20}, true, true);

        row("FrmSet", "ImageSBgn", "TImage", "", {0, 0, 1024, 768}, true, true);
        row("FrmSet", "BtnSSound", "TQVPngButton", "", {33, 560, 118, 130}, true, true);
        row("FrmSet", "BtnSClose", "TQVPngButton", "", {969, 16, 33, 35}, true, true);
        row("FrmSet", "BtnSInfo", "TQVPngButton", "", {595, 440, 264, 32}, true, true);
        row("FrmSet", "BtnSClearScore3", "TQVPngButton", "", {40, 360, 181, 26}, true, true);
        row("FrmSet", "BtnSClearScoreALL", "TQVPngButton", "", {40, 390, 181, 25}, true, true);
        row("FrmSet", "BtnSGrafikError", "TQVPngButton", "", {33, 690, 274, 63}, true, true);
        row("FrmSet", "SkinScreenShot", "TImage", "", {272, 453, 205, 155}, true, true);
        row("FrmSet", "BtnSendScore", "TQVPngButton", "", {12, 430, 230, 48}, true, true);
        row("FrmSet", "BallsList", "TJvImageComboBox", "", {272, 295, 205, 25}, true, true);
        row("FrmSet", "SkinList", "TJvComboBox", "", {344, 409, 149, 23}, true, true);

        row("FormInfo", "ImageBgn", "TImage", "", {0, 0, 430, 250}, true, true);
        row("FormInfo", "QVProMouseRegion1", "TQVProMouseRegion", "", {8, 192, 313, 50}, true, true);
        row("FormInfo", "LVersion", "TLabel", "", {96, 92, 39, 21}, true, true);
        row("FormInfo", "BtnClose", "TQVPngButton", "", {383, 8, 33, 35}, true, true);
        // A second window picture, hidden at first. Its bounds say nothing about the picture's own
        // size, which aboutBoxStates checks.
        row("FormInfo", "ImageEn", "TImage", "", {296, 72, 89, 57}, false, true);
    }

    void layout() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);

        const BuiltWindow built(designNamed(window));
        QWidget* w = built[qPrintable(name)];
        QVERIFY(w);
        QCOMPARE(w->metaObject()->className(), className);
        // The window built for the test has no object name, so controls placed directly on it give
        // the empty string used in the rows.
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), bounds);
        // The window is never shown, so isVisible would be false for each control. isHidden tells
        // whether the control itself was hidden.
        QCOMPARE(!w->isHidden(), visible);
        // isEnabled is also false when only the parent is disabled, and the control's own setting
        // cannot be read from it then. Such a control is counted as enabled.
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
        const BuiltWindow built;
        const auto* b = qobject_cast<TQVPngButton*>(built[qPrintable(name)]);
        QVERIFY(b);
        // A button without a caption would have nothing to place, and its position would prove
        // nothing.
        QVERIFY(!b->Caption().isEmpty());
        QCOMPARE(b->TextPosition(), position);
    }

    /// Every captioned button is one whose caption position is stated above.
    void everyCaptionedButtonIsListed() {
        // Repeats the names from captionPositions_data. A main window button that gains a caption
        // must be entered in both places, with its position stated in the data rows.
        const QStringList listed = {"BtnRestart",    "BtnHide2",   "BtnBack",    "BtnNext",
                                    "BtnUserChange", "BtnSetting", "BtnListALL", "BtnListOnline",
                                    "BtnListOne",    "BtnEdit",    "QVButton1",  "BtnLoad",
                                    "BtnSave"};
        const BuiltWindow built;
        for (const TQVPngButton* b : built.window.findChildren<TQVPngButton*>())
            if (!b->Caption().isEmpty())
                QVERIFY2(listed.contains(b->objectName()), qPrintable(b->objectName()));
    }

    void picturesAreTheNamedOnes_data() { addWindowRows(); }

    /// The pictures the rows name come with the designs, and no others; each, decoded when
    /// first drawn, is the picture its file holds.
    void picturesAreTheNamedOnes() {
        QFETCH(QString, window);
        const BuiltWindow built(designNamed(window));
        // A failed check inside this lambda leaves only the lambda. The failure is still recorded,
        // and the loop goes on to the remaining pictures.
        const auto sameAsFile = [](const PngImage& png, const QString& path) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            PngImage read;
            QVERIFY2(read.loadFromData(file.readAll()), qPrintable(path));
            // The expected picture is decoded here from the same file. Size and colour type are
            // compared before the pixels, so a failure names the simpler difference first.
            QCOMPARE(png.size(), read.size());
            QCOMPARE(png.colorType(), read.colorType());
            QCOMPARE(png.image(), read.image());
        };
        for (const ControlDesign& row : built.design.controls) {
            if (auto* b = qobject_cast<TQVPngButton*>(built[row.name])) {
                const struct {
                    Glyph glyph;
                    PngImage* png;
                    const char* suffix;
                } glyphs[] = {{GlyphUp, b->GlyphUp(), "_GlyphUp.png"},
                              {GlyphDown, b->GlyphDown(), "_GlyphDown.png"},
                              {GlyphOver, b->GlyphOver(), "_GlyphOver.png"},
                              {GlyphDisable, b->GlyphDisable(), "_GlyphDisable.png"}};
                for (const auto& g : glyphs) {
                    // Works in both directions: a flag that is set needs a picture, and a flag
                    // that is not set needs an empty one, so a picture the table does not name
                    // fails as well.
                    QCOMPARE(!g.png->isEmpty(), bool(row.glyphs & g.glyph));
                    if (row.glyphs & g.glyph) sameAsFile(*g.png, QLatin1String(row.picture) + g.suffix);
                }
            } else if (auto* i = qobject_cast<TImage*>(built[row.name])) {
                QCOMPARE(!i->picture().isEmpty(), row.picture != nullptr);
                // Only PNG pictures can be compared in this way. A picture in another format is
                // checked just for being there.
                if (i->picture().isPng()) sameAsFile(i->picture().png(), QLatin1String(row.picture));
            }
        }
    }

    /// The program takes its own pictures by their header only, to start fast; so each of them
    /// must be a whole PNG file.
    void compiledInPicturesAreWholePngFiles() {
        int checked = 0;
        // Walks the compiled-in resources from their root, so a PNG that no design row names is
        // checked too.
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            // The whole file is read for this, because a header alone would not show that its end
            // is missing.
            QVERIFY2(PngImage::chunksAreWhole(file.readAll()), qPrintable(path));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    void statesAndStyles() {
        const BuiltWindow built;
        // Gives null for a name that is missing or belongs to another class, and the lines below
        // use the result unchecked. A control renamed in the table must be renamed here as well.
        const auto button = [&](const char* n) { return qobject_cast<TQVPngButton*>(built[n]); };
        QVERIFY(button("BtnLevel2")->Down());
        QVERIFY(!button("BtnLevel1")->Down());
        QVERIFY(button("BtnListOne")->Down());
        // Tags carry numbers along with the controls, so their values are part of what is checked.
        QCOMPARE(button("BtnListOne")->Tag(), 3);
        QCOMPARE(button("BtnRestart")->ButtonStyle(), TQVPngButton::btNormal);
        QCOMPARE(button("BtnEdit")->ButtonStyle(), TQVPngButton::btSpeed);
        QVERIFY(button("BtnEdit")->Border());
        QVERIFY(!button("BtnClose")->Border());
        QVERIFY(!button("BtnClose")->Transparent());
        QCOMPARE(button("BtnClose")->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(qobject_cast<TSpeedButton*>(built["B0"])->Down());
        QVERIFY(!qobject_cast<TSpeedButton*>(built["B9"])->Down());
        // The two labels differ on purpose: LRow7 has its row number as its tag, while LRow12
        // keeps 0.
        QCOMPARE(qobject_cast<TControl*>(built["LRow7"])->Tag(), 7);
        QCOMPARE(qobject_cast<TControl*>(built["LRow12"])->Tag(), 0);
    }

    /// The settings window's switches start as the game expects them, and the words of its
    /// captioned buttons stay on their pictures.
    void settingsStatesAndStyles() {
        const BuiltWindow built(settingsWindow());
        const auto button = [&](const char* n) { return qobject_cast<TQVPngButton*>(built[n]); };
        // The sound switch latches and starts down (sound on); the graphics toggle latches, up.
        QCOMPARE(button("BtnSSound")->ButtonStyle(), TQVPngButton::btSpeed);
        QVERIFY(button("BtnSSound")->Down());
        QCOMPARE(button("BtnSGrafikError")->ButtonStyle(), TQVPngButton::btSpeed);
        QVERIFY(!button("BtnSGrafikError")->Down());
        // These act once for each press and do not stay down, unlike the two btSpeed switches
        // above.
        for (const char* n :
             {"BtnSClose", "BtnSHide", "BtnSSave", "BtnSInfo", "BtnSClearScore7", "BtnSendScore"})
            QVERIFY2(button(n)->ButtonStyle() == TQVPngButton::btNormal, n);
        // Both hold a caption, yet tpNone has to be set, or the words would be drawn over those
        // already in the picture.
        for (const char* n : {"BtnSGrafikError", "BtnSendScore"}) {
            QVERIFY2(!button(n)->Caption().isEmpty(), n);
            QVERIFY2(button(n)->TextPosition() == TQVPngButton::tpNone, n);
        }
        // Opaque buttons carry the window picture; the clear buttons let it show through.
        QVERIFY(!button("BtnSHide")->Transparent());
        QVERIFY(!button("BtnSendScore")->Transparent());
        QVERIFY(button("BtnSClearScoreALL")->Transparent());
        // Goes over all image buttons of the window, not just the ones named above, so a new
        // button with a border fails too.
        for (const TQVPngButton* b : built.window.findChildren<TQVPngButton*>())
            QVERIFY2(!b->Border(), qPrintable(b->objectName()));
        // The one button here expected to keep the arrow; the others checked below have the
        // pointing hand.
        QCOMPARE(button("BtnSendScore")->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(button("BtnSClearScore5")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(built["SkinList"]->cursor().shape(), Qt::PointingHandCursor);
        // family() returns the name that was asked for, so this holds on a machine where the font
        // is not installed.
        QCOMPARE(built["BallsList"]->font().family(), QStringLiteral("Comic Sans MS"));
        // Skins pick a control's keys by its class: the ball-set list is no kind of the skin list.
        QVERIFY(!built["BallsList"]->inherits("TJvComboBox"));
    }

    void aboutBoxStates() {
        const BuiltWindow built(aboutBox());
        const auto* version = qobject_cast<TLabel*>(built["LVersion"]);
        QCOMPARE(version->Caption(), QStringLiteral("ALFA"));
        QVERIFY(version->Transparent());
        QVERIFY(version->font().bold());
        // pixelSize is -1 for a font sized in points, so this also proves that the size was given
        // in pixels.
        QCOMPARE(version->font().pixelSize(), 15);
        auto* close = qobject_cast<TQVPngButton*>(built["BtnClose"]);
        QCOMPARE(close->ButtonStyle(), TQVPngButton::btNormal);
        QVERIFY(!close->Border());
        // The close button's pictures are its own, smaller than the main window's of that name.
        QCOMPARE(close->GlyphUp()->width(), 30);
        QCOMPARE(built["QVProMouseRegion1"]->cursor().shape(), Qt::PointingHandCursor);
        // Both window pictures fill the box.
        QCOMPARE(qobject_cast<TImage*>(built["ImageBgn"])->picture().png().width(), 430);
        // The control is only 89 by 57, but its picture keeps the full width of the box.
        QCOMPARE(qobject_cast<TImage*>(built["ImageEn"])->picture().png().width(), 430);
    }

    void windowSizes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("family");
        QTest::newRow("FrmSet") << "FrmSet" << QSize(1024, 768) << "Tahoma";
        QTest::newRow("FormInfo") << "FormInfo" << QSize(430, 250) << "MS Sans Serif";
    }

    /// The window pictures are as big as their windows, so the shape cut from them fits.
    void windowSizes() {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(QString, family);
        const WindowDesign& design = designNamed(window);
        QWidget w;
        // Gives the window its size, font and colours, while buildControls adds the controls, so
        // the size compared below owes nothing to the pictures.
        applyWindowLook(design, &w);
        buildControls(design, &w);
        QCOMPARE(w.size(), size);
        QCOMPARE(w.font().family(), family);
        // The expected colour is the application's button face, read at run time, so the check
        // holds under any system palette.
        QCOMPARE(w.palette().color(QPalette::Window), QGuiApplication::palette().color(QPalette::Button));
        // The first image found is the background, because its row comes first in the table and
        // children keep the order in which they were made.
        const auto* picture = qobject_cast<TImage*>(w.findChildren<TImage*>().constFirst());
        QCOMPARE(picture->picture().png().size(), size);
        // The shape is cut by the picture's alpha, so a picture of the right size but without an
        // alpha channel would not do.
        QVERIFY(picture->picture().png().hasAlphaChannel());
    }

    /// The window's own look: its font and colours reach the controls that keep the parent's font.
    void windowLook() {
        QWidget window;
        applyWindowLook(mainWindow(), &window);
        buildControls(mainWindow(), &window);
        QCOMPARE(window.size(), QSize(1024, 768));
        // The main window names a fixed colour, unlike the windows in windowSizes, whose colour
        // follows the palette.
        QCOMPARE(window.palette().color(QPalette::Window), QColor(192, 192, 192));
        // Read from a control and not from the window, to show that the font was passed down to a
        // child that sets none.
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
        // Qt does not show a child added to a parent that is already visible, so buildControls
        // itself has to show the new controls.
        buildControls(mainWindow(), &window);
        QVERIFY(window.findChild<QWidget*>("BtnRestart")->isVisible());
        // The row's own hidden state must survive that step.
        QVERIFY(!window.findChild<QWidget*>("Board")->isVisible());
    }

    void playerLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<bool>("visible");
        // Visible is the default because ImagePhoto is the only control in these rows that starts
        // hidden.
        const auto row = [](const char* name, const char* cls, QRect bounds, bool visible = true) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls) << bounds << visible;
        };
        row("ImageUBgn", "TImage", {0, 0, 1024, 768});
        row("BtnUser1", "TQVPngButton", {282, 280, 260, 48});
        row("BtnUser3", "TQVPngButton", {284, 393, 258, 41});
        row("BtnUser5", "TQVPngButton", {282, 501, 260, 43});
        row("UserPhoto", "TImage", {826, 128, 81, 81});
        row("ImagePhoto", "TImage", {935, 72, 81, 81}, false);
        row("EUserName", "TEdit", {710, 232, 169, 18});
        row("EUserYear", "TEdit", {711, 297, 97, 18});
        row("ECountry", "TComboBoxEx", {708, 358, 170, 26});
        row("BtnULevel1", "TQVPngButton", {737, 489, 97, 20});
        row("BtnULevel3", "TQVPngButton", {737, 533, 97, 20});
        row("BtnUPlay", "TQVPngButton", {824, 544, 110, 118});
        row("BtnUSetting", "TQVPngButton", {79, 544, 109, 117});
        row("BtnUClose", "TQVPngButton", {969, 16, 33, 35});
    }

    void playerLayout() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, bounds);
        QFETCH(bool, visible);
        const BuiltPlayerWindow built;
        QWidget* w = built[qPrintable(name)];
        QVERIFY(w);
        QCOMPARE(w->metaObject()->className(), className);
        QCOMPARE(w->geometry(), bounds);
        QCOMPARE(!w->isHidden(), visible);
        // Holds for each listed control of the player window, so the rows need no column for it.
        QVERIFY(w->isEnabled());
        // Skins reach every control through the same published bounds.
        QCOMPARE(w->property("Left").toInt(), bounds.left());
        QCOMPARE(w->property("Width").toInt(), bounds.width());
    }

    /// The slots: latching, the caption on the picture in white, the slot in the tag, the
    /// first one chosen; the guest's caption is larger and bold.
    void playerSlots() {
        const BuiltPlayerWindow built;
        // The last name has letters outside ASCII, so the strings are read as UTF-8. Slot numbers
        // start at 1 and the array at 0, hence n - 1 below.
        const char* captions[] = {"Player1", "Player2", "Player3", "Player4", "Gość"};
        for (int n = 1; n <= 5; ++n) {
            const QByteArray name = "BtnUser" + QByteArray::number(n);
            TQVPngButton* b = built.button(name.constData());
            QVERIFY2(b, name.constData());
            QCOMPARE(b->Tag(), n);
            QCOMPARE(b->Caption(), QString::fromUtf8(captions[n - 1]));
            QCOMPARE(b->TextPosition(), TQVPngButton::tpOnGlyph);
            QCOMPARE(b->ButtonStyle(), TQVPngButton::btSpeed);
            // Just one slot may be down at the start, so the other four are checked for being up
            // as well.
            QCOMPARE(b->Down(), n == 1);
            QVERIFY(!b->Transparent());
            QVERIFY(!b->Border());
            QCOMPARE(b->FontColor(), QColor(Qt::white));
            // The fifth slot, the guest's, is set at 19 pixels and bold, the four named players at
            // 16 and regular.
            QCOMPARE(b->font().pixelSize(), n == 5 ? 19 : 16);
            QCOMPARE(b->font().bold(), n == 5);
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    /// The level buttons show only their pressed picture, in from the left, with the level
    /// in the tag; the middle level is chosen.
    void playerLevels() {
        const BuiltPlayerWindow built;
        for (int n = 1; n <= 3; ++n) {
            const QByteArray name = "BtnULevel" + QByteArray::number(n);
            TQVPngButton* b = built.button(name.constData());
            QVERIFY2(b, name.constData());
            QCOMPARE(b->Tag(), n);
            QCOMPARE(b->Down(), n == 2);
            // With tpRight the picture starts at the left edge, and the margin moves it in by 7.
            // That leaves 97 - 7 = 90 columns, the width checked for the pressed picture below.
            QCOMPARE(b->Margin(), 7);
            QCOMPARE(b->TextPosition(), TQVPngButton::tpRight);
            QCOMPARE(b->ButtonStyle(), TQVPngButton::btSpeed);
            QVERIFY(!b->Border());
            // With no up picture to fall back on, a released level button draws no picture, and
            // the window's own art shows in its place.
            QVERIFY(b->GlyphUp()->isEmpty());
            QCOMPARE(b->GlyphDown()->width(), 90);
            QVERIFY(!b->Hint().isEmpty());
        }
        QCOMPARE(built.button("BtnULevel2")->Hint(), QStringLiteral("Poziom Średni (5 kolorów kulek)"));
        // Only the level buttons move their picture; the others keep the class's place.
        QCOMPARE(built.button("BtnUPlay")->Margin(), -1);
        QCOMPARE(built.button("BtnUPlay")->ButtonStyle(), TQVPngButton::btNormal);
        QCOMPARE(built.button("BtnUPlay")->Hint(), QStringLiteral("Włączaj! już chce grać!"));
        QCOMPARE(built.button("BtnUClose")->ButtonStyle(), TQVPngButton::btNormal);
    }

    /// The name and year boxes: borderless, Comic Sans 13 pixels, at most 30 and 4
    /// characters; the country box is a white list that takes no typing.
    void playerBoxes() {
        const BuiltPlayerWindow built;
        auto* name = qobject_cast<TEdit*>(built["EUserName"]);
        auto* year = qobject_cast<TEdit*>(built["EUserYear"]);
        // Checked before the first use, since either cast gives null for a missing box or one of
        // another class.
        QVERIFY(name && year);
        QCOMPARE(name->maxLength(), 30);
        QCOMPARE(year->maxLength(), 4);
        QVERIFY(!name->hasFrame());
        QCOMPARE(name->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(year->font().pixelSize(), 13);
        // Types five digits into a box that takes four. The last one must be refused, which shows
        // that the limit works on real key presses and is not just a stored number.
        QTest::keyClicks(year, "19801");
        QCOMPARE(year->text(), QStringLiteral("1980"));

        auto* country = qobject_cast<TComboBoxEx*>(built["ECountry"]);
        QVERIFY(country);
        QVERIFY(!country->isEditable());
        QCOMPARE(country->property("Color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(country->font().pixelSize(), 12);
        // Changes the property after building and looks at the palette's Base role, the one that
        // fills the list's field, to show that Color reaches what is painted.
        country->setProperty("Color", QColor(Qt::yellow));
        QCOMPARE(country->palette().color(QPalette::Base), QColor(Qt::yellow));
    }

    /// The photo box shows the default photo stretched to it; the hidden copy holds it as
    /// a JPEG picture, the window's picture shapes the window with its alpha.
    void playerPictures() {
        const BuiltPlayerWindow built;
        const auto* photo = qobject_cast<TImage*>(built["UserPhoto"]);
        const auto* stored = qobject_cast<TImage*>(built["ImagePhoto"]);
        QVERIFY(photo && stored);
        QVERIFY(photo->Stretch());
        QCOMPARE(photo->cursor().shape(), Qt::PointingHandCursor);
        // The format is checked as well as the size, because a PNG of the same 81 by 81 pixels
        // would pass the size check alone.
        QCOMPARE(stored->picture().format(), Picture::Format::Jpeg);
        QCOMPARE(stored->picture().image().size(), QSize(81, 81));
        const auto* bgn = qobject_cast<TImage*>(built["ImageUBgn"]);
        QVERIFY(bgn->picture().isPng());
        const QImage shape = bgn->picture().image();
        QCOMPARE(shape.size(), QSize(1024, 768));
        QVERIFY(shape.hasAlphaChannel());
        // One sample near the bottom left corner has to be fully transparent and one well inside
        // fully opaque, so an alpha channel that is there but unused would fail.
        QCOMPARE(qAlpha(shape.pixel(2, 760)), 0);     // outside the window
        QCOMPARE(qAlpha(shape.pixel(400, 400)), 255); // inside
    }

    /// A window look without a font or colours keeps the widget's own.
    void windowLookKeepsWhatItDoesNotName() {
        QWidget window;
        // Both values are taken before the look is applied, so the comparison does not depend on
        // the machine's default font or colours.
        const QFont before = window.font();
        const QColor background = window.palette().color(QPalette::Window);
        applyWindowLook(playerWindow(), &window);
        // The size is set even when font and colours are not, which shows that the look was
        // applied at all.
        QCOMPARE(window.size(), QSize(1024, 768));
        QCOMPARE(window.font(), before);
        QCOMPARE(window.palette().color(QPalette::Window), background);
        QCOMPARE(QString::fromUtf8(playerWindow().caption), QStringLiteral("Wybierz Gracza"));
    }

    /// A row of a class the factory does not know, or in a control that is not there, is
    /// left out with a warning; the rest of the window still builds.
    void oddRowsAreLeftOut() {
        const WindowDesign odd{.name = "Odd", .size = {10, 10}, .caption = "", .controls = kOddRows};
        // An announced message that does not come fails the test, so these two lines require the
        // warnings as well as keeping them out of the output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown class.*TTrackBar"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No control.*Nowhere"));
        QWidget window;
        const QList<QWidget*> built = buildControls(odd, &window);
        // Rows left out take no place in the list, not even a null one. The last row of the table,
        // number 3 counted from 0, is therefore built[1].
        QCOMPARE(built.size(), 2);
        QCOMPARE(built[0]->objectName(), QStringLiteral("Known"));
        QCOMPARE(built[1]->geometry(), QRect(5, 6, 7, 8));
    }
};

// Creates the QApplication that widgets, fonts and palettes need before it runs the slots. The moc
// file is included after it because the class with Q_OBJECT is declared in this source and not in
// a header.
QTEST_MAIN(TestDesigns)
#include "test_designs.moc"
