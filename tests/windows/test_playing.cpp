/*
 * Runs the real game windows offscreen and checks board, sprites, save file, editor and sound
 * after simulated clicks or direct handler calls. One StartGame() serves the whole class, so the
 * tests share the GameState, the Session and the global BallTiles, and Qt Test runs them in the
 * order they are declared. A test that alters the column count, data folder or player therefore
 * puts it back at its end. The pixel helpers at the top serve the sprite test, which compares
 * finished sprites with the tiles they were cut from.
 */
#include "game/core/PlayerSession.h"
#include "game/BallTiles.h"
#include "platform/core/FileError.h"
#include "game/Forms.h"
#include "controls/QVPngButton.h"
#include "tests/common/RecordingDialogs.h"
#include "game/Startup.h"
#include "game/mainwindow/Unit1.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/dx/DXImageList.h"
#include "platform/gui/dx/DXWaveList.h"
#include "platform/gui/dx/WaveCollectionItem.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/SpeedButton.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sums the three channels and ignores alpha, giving 0 to 765; for example qRgb(10, 200, 30) gives
// 240.
int Brightness(QRgb p) {
    return qRed(p) + qGreen(p) + qBlue(p);
}

/// The tile's darkest colour that is drawn (neither its key colour nor pure black).
int DarkestDrawn(const PngImage& tile) {
    // Starts at 765, the brightness of white, so a tile with nothing drawn returns 765.
    int darkest = 3 * 255;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            // The mask drops the alpha byte, because the key colour is held without one (0xc0c0c0
            // for the built-in strip). The tile must have a transparent colour, as it is
            // dereferenced below.
            const QRgb colour = tile.image().pixel(x, y) & 0xffffff;
            if (colour != *tile.transparentColor() && colour != 0)
                darkest = qMin(darkest, Brightness(colour));
        }
    return darkest;
}

/// Opaque pixels on a sprite's rim (beside a see-through pixel or the border) that are darker
/// than anything in its ball's picture: scaling blended them with black.
int DarkRimPixels(const QImage& sprite, int darkest) {
    // One known 32-bit format with straight alpha lets the colours be compared whatever format the
    // sprite came in.
    const QImage img = sprite.convertToFormat(QImage::Format_ARGB32);
    // Outside the picture counts as see-through, so a ball touching the border has its rim there.
    // The bounds test comes first to keep pixel() from being asked for a position outside the
    // image.
    const auto clear = [&img](int x, int y) {
        return !img.rect().contains(x, y) || qAlpha(img.pixel(x, y)) == 0;
    };
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Each of the three channels may be off by one. With a darkest colour of 120, a pixel
            // of 117 passes and one of 116 goes on to the rim test.
            if (qAlpha(p) < 255 || Brightness(p) >= darkest - 3) continue; // 3: rounding
            if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)) ++count;
        }
    return count;
}

} // namespace

/// Levels, ball sets, sprites and sounds on the real main window (offscreen).
class TestPlaying : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        StartGame();
        // Keeps the event loop turning until the drawing surface reports that it is ready; the
        // tests after this rely on it.
        QTRY_VERIFY(Form1->DXDraw->Initialized());
    }
    void cleanupTestCase() { DestroyGameWindows(); }

    // The level number doubles as the index into the button arrays of levels(), so rows must keep
    // the order of the buttons.
    void levels_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("colours");
        QTest::newRow("normal") << 0 << 7;
        QTest::newRow("middle") << 1 << 5;
        QTest::newRow("children") << 2 << 3;
    }

    void levels() {
        QFETCH(int, level);
        QFETCH(int, colours);
        TQVPngButton* main[] = {Form1->BtnLevel1, Form1->BtnLevel2, Form1->BtnLevel3};
        TQVPngButton* user[] = {FormUser->BtnULevel1, FormUser->BtnULevel2, FormUser->BtnULevel3};
        // A click deals a new board of the level's colours.
        for (int i = 0; i < 20; ++i) {
            // One deal need not contain the highest colour, so the click is repeated up to 20
            // times until it turns up. A kind above the level's colour count fails at once,
            // whichever deal it appears in.
            main[level]->Click();
            int highest = 0;
            for (const TBall& b : Form1->State().BoardBalls)
                highest = std::max(highest, b.Kind);
            QVERIFY(highest <= colours);
            if (highest == colours) break;
        }
        QCOMPARE(Form1->State().ColourCount, colours);
        QCOMPARE(Form1->State().GameLevel, level);
        // The main window and the player window each have their own set of level buttons, and both
        // must show the same single choice.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(main[i]->Down(), i == level);
            QCOMPARE(user[i]->Down(), i == level);
        }
    }

    void nullSenderSetsTheLevelOnly() {
        // Moves away from the first level beforehand, so that the second call has a colour count
        // and two buttons to change.
        Form1->BtnLevel2Click(nullptr);
        const auto before = Form1->State().BoardBalls;
        Form1->BtnLevel1Click(nullptr);
        QCOMPARE(Form1->State().ColourCount, 7);
        for (int k = 1; k <= kCellCount; ++k)
            QCOMPARE(Form1->State().BoardBalls[k].Kind, before[k].Kind);
        QVERIFY(Form1->BtnLevel1->Down());
        QVERIFY(FormUser->BtnULevel1->Down());
    }

    void tilesFromFullAndShortStrips() {
        PngImage strip;
        QVERIFY(strip.loadFromFile(QStringLiteral(":/images/ImageStart.png")));
        TBallTiles tiles = CutBallTiles(strip);
        // Tile n begins at x = n * 45 in the strip, so the centre of tile 3 is read at x = 157.
        QCOMPARE(tiles[3].image().pixel(22, 22), strip.image().pixel(3 * 45 + 22, 22));
        QCOMPARE(*tiles[0].transparentColor(), 0xc0c0c0u);

        // A short strip: tiles past its end are black, and black is their transparent colour.
        PngImage shortStrip(100, 30, PngImage::RGB);
        // At 100 by 30 the strip spans tile 1 (x 45 to 89) in width but fills only its top 30 of
        // 45 rows. Tile 5 would begin at x = 225, beyond the strip.
        QImage img(100, 30, QImage::Format_RGB32);
        img.fill(QColor(10, 200, 30));
        shortStrip.setImage(img, PngImage::RGB);
        tiles = CutBallTiles(shortStrip);
        // Strip x 50 is x 5 within tile 1, and row 10 lies inside the strip, so the fill colour
        // shows. Row 40 in the next check lies below it.
        QCOMPARE(tiles[1].image().pixel(50 - 45, 10), qRgb(10, 200, 30));
        QCOMPARE(tiles[1].image().pixel(5, 40), qRgb(0, 0, 0));
        QCOMPARE(tiles[5].image().pixel(20, 20), qRgb(0, 0, 0));
        QCOMPARE(tiles[5].size(), QSize(45, 45));
    }

    void ballSetChangeRebuildsSpritesAtTheCellSize() {
        QTemporaryDir dir;
        const QString marbles = QStringLiteral(DRUBBO_RESOURCES "/balls/Marbles.png");
        GameState& s = Form1->State();
        s.BoardColumns = 10; // a new size shows at the next ball-set change
        const auto kinds = s.BoardBalls;
        Form1->WybGrafChange(marbles);
        // Integer division: pixels left over from the board width belong to no cell.
        QCOMPARE(s.CellSize, Form1->Board->width() / 10);
        QCOMPARE(Form1->DXImageList1->Count(), 9);
        // Items 1 to 8 are the ball sprites, each 2 pixels wider than a cell; a 43-pixel cell
        // gives a 45-pixel sprite.
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(Form1->DXImageList1->Items(n).Width(), s.CellSize + 2);
        for (int k = 1; k <= kCellCount; ++k)
            QCOMPARE(s.BoardBalls[k].Kind, kinds[k].Kind);
        // Proves that the marble picture was really loaded; a change that silently kept the
        // built-in balls would pass the size checks above.
        QVERIFY(BallTiles[1].image() != CutBallTiles(Form1->ImageStart->picture().png())[1].image());

        // This word in place of a path selects the strip held by ImageStart, as the next
        // comparison shows.
        Form1->WybGrafChange(QStringLiteral("WBUDOWANE"));
        QCOMPARE(BallTiles[1].image(), CutBallTiles(Form1->ImageStart->picture().png())[1].image());

        // A missing file changes nothing.
        Form1->WybGrafChange(dir.filePath(QStringLiteral("missing.png")));
        QCOMPARE(Form1->DXImageList1->Count(), 9);
        // The column count takes effect only through a ball-set change, so both lines are needed
        // to restore the board for later tests.
        s.BoardColumns = 18;
        Form1->WybGrafChange(QStringLiteral("WBUDOWANE"));
    }

    /// Scaling must not leave a dark ring round a ball, which the black key cannot remove.
    void spritesHaveNoDarkRim_data() {
        QTest::addColumn<int>("columns");
        QTest::newRow("10 columns") << 10;
        QTest::newRow("18 columns, the tiles' own size") << 18;
        QTest::newRow("20 columns") << 20;
    }
    void spritesHaveNoDarkRim() {
        QFETCH(int, columns);
        GameState& s = Form1->State();
        s.BoardColumns = columns;
        Form1->WybGrafChange(QStringLiteral("WBUDOWANE"));
        QCOMPARE(s.CellSize, Form1->Board->width() / columns);
        for (int n = 1; n <= 8; ++n) {
            const QImage sprite = Form1->DXImageList1->Items(n).drawable();
            QCOMPARE(sprite.width(), s.CellSize + 2);
            // The limit is taken from the same ball's tile, so a ball with a dark picture is not
            // blamed for its own colours.
            const int dark = DarkRimPixels(sprite, DarkestDrawn(BallTiles[n]));
            QVERIFY2(dark == 0, qPrintable(QStringLiteral("sprite %1: %2 dark rim pixels").arg(n).arg(dark)));
            if (sprite.width() == kTileSize) {
                // Unscaled, a sprite is its tile with the tile's key colour and pure black left out.
                const QImage tile = BallTiles[n].image();
                const QRgb key = *BallTiles[n].transparentColor();
                for (int y = 0; y < kTileSize; ++y)
                    for (int x = 0; x < kTileSize; ++x) {
                        const QRgb colour = tile.pixel(x, y) & 0xffffff;
                        // Left-out pixels must be fully transparent zeros. The others are expected
                        // premultiplied, which leaves an opaque colour as it is.
                        const QRgb want = colour == key || colour == 0 ? 0 : qPremultiply(tile.pixel(x, y));
                        QCOMPARE(sprite.pixel(x, y), want);
                    }
            }
        }
        s.BoardColumns = 18;
        Form1->WybGrafChange(QStringLiteral("WBUDOWANE"));
    }

    void savedGameRoundTripThroughTheWindow() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Users")));
        const QString oldFolder = Session().DataFolder;
        // The folder needs its closing slash because file names are appended directly to it.
        // Player 2 makes the save file Users/Save2.drb.
        Session().DataFolder = dir.path() + QLatin1Char('/');
        Session().CurrentPlayer = 2;

        Form1->BtnLevel3Click(Form1->BtnLevel3);
        GameState& s = Form1->State();
        // Make sure there is a move: a pair in the bottom-left corner.
        s.Cell(1, 12).Kind = s.Cell(2, 12).Kind = 1;
        s.ClickColumn = 1;
        s.ClickRow = 12;
        Form1->SpeedButtonClick();
        // Runs the timer's handler directly to start on the removal, then waits for the animation
        // to end. Copying the board or score sooner would catch a state that is still changing.
        Form1->TimerZnikajTimer();
        QTRY_COMPARE(s.AnimState, 0);
        const auto kinds = s.BoardBalls;
        const int32_t score = s.Score;
        QCOMPARE(Form1->Engine().Moves.HistoryPos, 1);
        Form1->BtnSaveClick(nullptr);

        // Moves the level, board and score away from the saved ones, so the checks below can hold
        // only if loading restores them.
        Form1->BtnLevel1Click(Form1->BtnLevel1); // another game meanwhile
        Form1->BtnLoadClick(nullptr);
        QCOMPARE(s.GameLevel, 2);
        QVERIFY(Form1->BtnLevel3->Down());
        QVERIFY(FormUser->BtnULevel3->Down());
        QCOMPARE(s.Score, score);
        QCOMPARE(Form1->Punkty->Caption(), QString::number(score));
        for (int k = 1; k <= kCellCount; ++k)
            QCOMPARE(s.BoardBalls[k].Kind, kinds[k].Kind);
        QCOMPARE(Form1->Engine().Moves.HistoryPos, 1);
        // The one move can be taken back, but nothing lies after it, so history position 1 means
        // back is enabled and next is not.
        QVERIFY(Form1->BtnBack->isEnabled());
        QVERIFY(!Form1->BtnNext->isEnabled());

        // A damaged file is kept aside, told, and the player gets a new game of five colours.
        QFile damaged(Session().DataFolder + QStringLiteral("Users/Save2.drb"));
        // WriteOnly truncates, so these five bytes replace the whole save made above.
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("\x07\x00\x00\x12\x0c", 5));
        damaged.close();
        RecordingDialogs dialogs;
        Form1->BtnLoadClick(nullptr);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(s.ColourCount, 5);
        QCOMPARE(s.Score, 0);
        QVERIFY(!QFile::exists(damaged.fileName()));
        QCOMPARE(QDir(Session().DataFolder + QStringLiteral("Users"))
                     .entryList({QStringLiteral("Save2.drb.damaged-*")})
                     .size(),
                 1);

        // Without a Users folder the save reports the file error.
        Session().DataFolder = dir.path() + QStringLiteral("/missing/");
        QVERIFY_THROWS_EXCEPTION(EFileError, Form1->BtnSaveClick(nullptr));
        // The session outlives this test, and the temporary folder is removed when it returns.
        Session().DataFolder = oldFolder;
        Session().CurrentPlayer = 1;
    }

    void hiddenEditorPaintsInsteadOfPlaying() {
        GameState& s = Form1->State();
        s.AnimState = 0;
        Form1->BtnEdit->setDown(true); // what a press and release on the latching button does
        Form1->BtnEdit->Click();
        QVERIFY(Form1->PanelEdit->isVisibleTo(Form1));
        Form1->B[8]->click();
        const int historyBefore = Form1->Engine().Moves.HistoryPos;
        // Ten pixels into the cell: with 43-pixel cells x is 225 and 225 / 43 = 5, which is column
        // 6 counted from 1.
        const int x = 5 * s.CellSize + 10, y = 11 * s.CellSize + 10; // column 6, row 12
        Form1->DXDrawMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, x, y);
        QCOMPARE(s.Cell(6, 12).Kind, KindBomb);
        Form1->B[9]->click();
        Form1->DXDrawMouseUp(nullptr, Qt::RightButton, Qt::NoModifier, x, y);
        // The right button adds the bonus flag to what the cell holds instead of replacing the
        // bomb. Painting is not a move, so the history must stay where it was.
        QCOMPARE(s.Cell(6, 12).Kind, KindBomb | KindBonusFlag);
        QCOMPARE(Form1->Engine().Moves.HistoryPos, historyBefore);

        Form1->BtnEdit->setDown(false);
        Form1->BtnEdit->Click(); // the board plays again
        QVERIFY(!Form1->PanelEdit->isVisibleTo(Form1));
        Form1->DXDrawMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, x, y);
        QCOMPARE(s.Cell(6, 12).Hit, uint8_t(1)); // the bomb blasts its block
    }

    void soundSwitch() {
        TWaveCollectionItem* click = Form1->DXWaveList->Find(QStringLiteral("SoundClick"));
        QVERIFY(click);
        // Pretends that an audio output exists, so effects are counted on machines without one.
        // The guard takes the substitute away even when a check returns early.
        TWaveCollectionItem::setAudioOutputSourceForTests([] { return true; });
        const auto restore = qScopeGuard([] { TWaveCollectionItem::setAudioOutputSourceForTests(nullptr); });
        FrmSet->SetSoundOn(false);
        Form1->KPlaySound(QStringLiteral("SoundClick"));
        // The count belongs to the shared sound item, so zero also requires that no earlier test
        // made an effect for this sound.
        QCOMPARE(click->effectCount(), 0);
        FrmSet->SetSoundOn(true);
        Form1->KPlaySound(QStringLiteral("SoundClick"));
        QCOMPARE(click->effectCount(), 1);
    }
};

QTEST_MAIN(TestPlaying)
#include "test_playing.moc"
