/*
 * Starts the game once, inspects what that left in its windows, session and registry, then closes
 * it and reads back what was stored. Qt Test runs the slots in the order they are declared, and
 * they share the same windows, Session() and registry key. So the order matters: the flag test
 * needs a registry with no country stored, the test after it stores one, and the closing test
 * comes last because it closes the main window. A new slot has to leave this shared state as the
 * later ones expect it.
 */
#include "game/CountryFlags.h"
#include "game/core/PlayerSession.h"
#include "game/core/Countries.h"
#include "tests/common/FirstStart.h"
#include "game/Forms.h"
#include "platform/core/Registry.h"
#include "game/Startup.h"
#include "platform/core/SysInfo.h"
#include "game/mainwindow/Unit1.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QtTest>

/// The program's start-up and shut-down, with real windows on the offscreen platform.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // The locale has to be replaced before the game starts, because the player window picks its
    // default country while it is being created.
    void initTestCase() {
        // A Japanese system: its country is neither Poland nor the fallback, whatever the host's locale.
        SysInfo::setSystemLocaleForTests([] { return QLocale(QLocale::Japanese, QLocale::Japan); });
        StartGameAsFirstStart();
    }

    void cleanupTestCase() { DestroyGameWindows(); }

    void mainWindowIsSetUp() {
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Vexa BRUNTEL V3.0"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Vexa BRUNTEL V3.0"));
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->size(), QSize(1024, 768));

        // The board frame fits 18 columns of 43 pixels, moved one pixel up and left.
        const GameState& s = Form1->State();
        QCOMPARE(s.CellSize, 43);
        // The result is 778 by 520 pixels: 43 * 18 = 774 and 43 * 12 = 516, with 4 added in each
        // direction.
        QCOMPARE(Form1->Board->geometry(), QRect(224, 104, 43 * 18 + 4, 43 * 12 + 4));

        // The first player's load dealt a board of the level shown pressed: 5 colours.
        for (int c = 1; c <= kMaxColumns; ++c)
            for (int r = 1; r <= kMaxRows; ++r)
                QVERIFY(c <= 18 ? s.Cell(c, r).Kind >= 1 && s.Cell(c, r).Kind <= 5 : s.Cell(c, r).Kind == 0);
        QCOMPARE(Form1->Punkty->Caption(), QStringLiteral("0"));

        // Grid rows count from 0 but ScoreList counts from 1: row 0 shows place 1, and the current
        // row 9 shows place 10.
        for (int r = 0; r < 10; ++r)
            QCOMPARE(Form1->Lista->Cell(0, r), QStringLiteral(" %1.").arg(r + 1));
        QCOMPARE(Form1->Lista->Row(), 9);
        // Points are text, padded on the left to seven characters, so the four spaces count in the
        // comparison.
        QCOMPARE(Session().ScoreList[1].Points, QStringLiteral("    450"));
        QCOMPARE(Session().ScoreList[10].Name, QStringLiteral("------"));
        QCOMPARE(Session().CurrentPlayer, 1);
        QCOMPARE(Session().DefaultSkin, 0);
        for (const PngImage& tile : BallTiles) {
            QCOMPARE(tile.size(), QSize(45, 45));
            QCOMPARE(tile.colorType(), PngImage::RGB);
            // qRgb sets the alpha byte, giving 0xffc0c0c0; the mask cuts that to 0xc0c0c0, since
            // the tile's transparent colour carries no alpha.
            QCOMPARE(*tile.transparentColor(), qRgb(192, 192, 192) & 0xffffff);
        }
    }

    // FormCreate chooses the folder anew when called, so calling it again on the living window
    // tries both cases without a restart. The last step makes the user's folder again, which also
    // gives the later tests the DataFolder they would have had.
    void dataFolderIsTheProgramFolderUnlessTheUserHasOne() {
        const QString own =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drubbo/";
        QCOMPARE(Session().DataFolder, own); // the test's own, made by the first start
        QVERIFY(QDir(own).removeRecursively());
        Form1->FormCreate();
        QCOMPARE(Session().DataFolder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QVERIFY(QDir().mkpath(own + QStringLiteral("Users")));
        Form1->FormCreate();
        QCOMPARE(Session().DataFolder, own);
    }

    void startUpTimerStartsTheFrameLoop() {
        // The timer needs a running event loop. QTRY_VERIFY keeps one turning until ZmienGraf is
        // inactive, or fails after five seconds; the plain checks below rely on that wait.
        QTRY_VERIFY(!Form1->ZmienGraf->isActive());
        QVERIFY(Form1->DXDraw->Initialized());
        QVERIFY(Form1->DXTimer->Enabled());
        QCOMPARE(Form1->DXDraw->geometry(), Form1->Board->geometry());
    }

    void restartButtonTakesTheBoardSizeBoxes() {
        // The handler is called directly, not through a mouse click, so its effects can be read as
        // soon as it returns.
        Form1->BtnRestartClick();
        QCOMPARE(Form1->State().BoardColumns, 18);
        QCOMPARE(Form1->State().BoardRows, 12);
        QCOMPARE(Form1->State().FloatingMessage.Text, QStringLiteral("New Game"));
    }

    void countryBoxHoldsEveryRowWithItsFlag() {
        TComboBoxEx* box = FormUser->ECountry;
        // Rows and flags share one index, 0 to 245, so both counts must stay equal; a row added to
        // one list alone would put wrong flags beside the names after it.
        QCOMPARE(box->count(), 246);
        QCOMPARE(box->itemText(82), QStringLiteral("Gibraltar"));
        QCOMPARE(box->itemText(27), QStringLiteral("Saint Barthélemy"));
        QVERIFY(!box->itemIcon(178).isNull());
        QCOMPARE(ImageFlag.size(), 246);
        QCOMPARE(ImageFlag[178].size(), QSize(18, 12));
        // Each flag lies on white, so Nepal's clear corner shows white; the box's icons draw
        // as plain icons of these flags, in every mode and at any size.
        const int nepal = CountryFlagIndex(QStringLiteral("np"));
        // Pixel (17, 0) is the top right corner, as x runs from 0 to 17 in a flag 18 wide.
        QCOMPARE(ImageFlag[nepal].toImage().pixel(17, 0), qRgb(255, 255, 255));
        // The first and last rows catch an index that is off by one. With three modes and three
        // sizes, the four rows make 36 pairs of pictures.
        for (const int row : {0, 178, nepal, 245}) {
            const QIcon plain(ImageFlag[row]);
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
                for (const QSize size : {box->iconSize(), QSize(18, 12), QSize(40, 40)})
                    QCOMPARE(box->itemIcon(row).pixmap(size, mode).toImage(),
                             plain.pixmap(size, mode).toImage());
            // An icon is not enlarged: asked for 40 by 40, it still answers 18 by 12.
            QCOMPARE(box->itemIcon(row).actualSize(QSize(40, 40)), QSize(18, 12));
        }
        // Nothing stored yet: the system language's letters choose.
        QCOMPARE(box->Text(), QStringLiteral("Japan"));
    }

    // What counts is whether GrafikError exists, not its value: without it a stored Poland is
    // passed over for the system's Japan, while both false and true let Poland through.
    void storedCountryCountsOnlyWithTheGraphicsToggle_data() {
        QTest::addColumn<bool>("toggleStored");
        QTest::addColumn<bool>("toggleDown");
        QTest::addColumn<QString>("storedCountry");
        QTest::addColumn<QString>("country");
        QTest::newRow("no toggle: country ignored") << false << false << "Poland"
                                                    << "Japan";
        QTest::newRow("toggle up") << true << false << "Poland"
                                   << "Poland";
        QTest::newRow("toggle down") << true << true << "Poland"
                                     << "Poland";
        QTest::newRow("unknown country keeps the default") << true << false << "Atlantis"
                                                           << "Japan";
    }
    void storedCountryCountsOnlyWithTheGraphicsToggle() {
        QFETCH(bool, toggleStored);
        QFETCH(bool, toggleDown);
        QFETCH(QString, storedCountry);
        QFETCH(QString, country);
        Registry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\Drubbo\\"), true));
        // A row without the toggle writes nothing over this value, so one left by an earlier run
        // of the test would otherwise decide the result.
        reg.DeleteValue(QStringLiteral("GrafikError"));
        if (toggleStored) reg.WriteBool(QStringLiteral("GrafikError"), toggleDown);
        reg.WriteString(QStringLiteral("ECountry"), storedCountry);
        reg.CloseKey();

        delete FormUser; // the player window reads them at its creation
        CreateForm(FormUser);
        QCOMPARE(FormUser->ECountry->Text(), country);
        QCOMPARE(FrmSet->GrafikError(), toggleDown);
        // The settings window is not rebuilt between rows, so its toggle is put back up here; the
        // closing test also expects false to be stored.
        FrmSet->RestoreGrafikError(false);
    }

    void closingWritesTheSettingsItRead() {
        // The slots were read at the selection; a rename since then is stored at the close.
        QVERIFY(Session().SlotsRead);
        // The new name exists in memory alone until the close. Slot 2 becomes User2Name, and the
        // Polish letter shows that the text survives the registry.
        Session().PlayerSlots[2].Name = QStringLiteral("Żaneta");
        FormUser->ECountry->setItemIndex(178);
        FrmSet->close(); // other windows only hide
        QVERIFY(Form1->isVisible());
        Form1->close();
        QVERIFY(!Form1->DXTimer->Enabled());
        Registry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\Drubbo\\"), false));
        QCOMPARE(reg.ReadString(QStringLiteral("User1Name")), QStringLiteral("Player1"));
        QCOMPARE(reg.ReadString(QStringLiteral("User2Name")), QStringLiteral("Żaneta"));
        QCOMPARE(reg.ReadString(QStringLiteral("User4Year")), QStringLiteral("1980"));
        // Slot 4 is the last one stored, so no value may appear for a fifth.
        QVERIFY(!reg.ValueExists(QStringLiteral("User5Name")));
        QCOMPARE(reg.ReadBool(QStringLiteral("GrafikError")), false);
        // Row 178, chosen above, is stored by its country name and not by its number.
        QCOMPARE(reg.ReadString(QStringLiteral("ECountry")), QStringLiteral("Poland"));
    }
};

// The Q_OBJECT class is declared in a .cpp, so its moc output must be included here, or the
// program would not link.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
