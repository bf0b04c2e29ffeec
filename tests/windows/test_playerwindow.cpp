// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/QVPngButton.h"
#include "game/Forms.h"
#include "game/OwnListGrid.h"
#include "game/Startup.h"
#include "game/WindowDrag.h"
#include "game/core/GameRegistry.h"
#include "game/core/OwnList.h"
#include "game/core/PlayerSession.h"
#include "game/core/ScoreRow.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/core/Paths.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "platform/gui/widgets/JvImageComboBox.h"
#include "platform/gui/widgets/StringGrid.h"
#include "tests/common/ClickOn.h"
#include "tests/common/CopyFolder.h"
#include "tests/common/FirstStart.h"
#include "tests/common/GuardedTestMain.h"
#include "tests/common/MoveOnPair.h"
#include "tests/common/RecordingDialogs.h"
#include "tests/common/TempRegistry.h"
#include "tests/common/TypeText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <tuple>
#include <utility>

namespace {
// StartWith puts this header in front of its text, so a test passes only the sections. A test that
// writes the registry itself must add the header, as missingUsersFolderIsToldOnce does.
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n";
// The game's main key with no values under it. Lines appended straight after it, such as
// "LastUser", become values of this key until the next section begins.
const QByteArray kMain = "[HKEY_CURRENT_USER\\Software\\Drubbo]\n";
/// Where the gold rim round the board begins in the own look's window picture.
constexpr int kOwnBoardRimLeft = 212;

// The leading newline separates the section from the values before it. Rows appended to the result
// belong to this slot's key, so a test joins PlayerSection(n) and StoredRows() in that order.
QByteArray PlayerSection(int slot) {
    return QStringLiteral("\n[HKEY_CURRENT_USER\\Software\\Drubbo\\%1]\n").arg(slot).toUtf8();
}

/// Ten stored rows of 1000 down to 550 points, dated the rows' numbers, of `colours` colours.
QByteArray StoredRows(const char* colours = "5") {
    // Row r holds 1000 - 50 * r points, written as eight hex digits: row 3 is 850, dword:00000352,
    // and row 6 is 700, dword:000002bc. storedListIsReadRowByRow_data searches for these exact
    // texts, so a change of format or points must be made there too.
    QByteArray text;
    for (int r = 0; r < 10; ++r)
        text += QStringLiteral("\"N%1\"=\" 0%1-02-2026\"\n\"P%1\"=dword:%2\n\"NP%1\"=\"%3\"\n")
                    .arg(r)
                    .arg(1000 - r * 50, 8, 16, QLatin1Char('0'))
                    .arg(QLatin1String(colours))
                    .toUtf8();
    return text;
}

// The row the grid should show for row r of StoredRows. Date, points and colours must stay in step
// with that function, as the tests compare the two; only the points pass through PointsText, as
// the grid shows them as text.
OwnRow StoredRow(int r, const char* colours = "5") {
    return {QStringLiteral(" 0%1-02-2026").arg(r), PointsText(1000 - r * 50), QLatin1String(colours)};
}

/// Starts on an empty home whose registry holds `text`.
void StartWith(TempRegistry& registry, const QByteArray& text) {
    // QVERIFY leaves the enclosing function with a plain return, so this helper has to be void.
    // The registry is written before the start because the game reads its players while starting.
    QVERIFY(registry.Write(kHeader + text));
    StartGameAsFirstStart();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

/// Selects a slot through the player window, showing it first as the main window's button does.
void SelectSlot(int slot) {
    // The play and close buttons hide the player window, so a test may call this again after
    // leaving it. The press goes through the window, which therefore has to be exposed first.
    if (!FormUser->isVisible()) FormUser->show();
    QVERIFY(QTest::qWaitForWindowExposed(FormUser));
    ClickOn(FormUser->BtnUser[slot]);
}

// Opens the key afresh at each call, so two calls around an action show the stored value before
// and after it.
QString MainValue(const GameRegistry::TextValue& value) {
    Registry reg;
    reg.OpenKey(GameRegistry::MainKey(), false);
    return GameRegistry::Read(reg, value);
}

// False both when the slot's key does not open and when the key lacks the value, so a guest
// without a key counts as having nothing stored.
bool PlayerHas(int slot, const QString& name) {
    Registry reg;
    return reg.OpenKey(GameRegistry::PlayerKey(slot), false) && reg.ValueExists(name);
}

// Gives the one slot whose button is down, 0 when none is and -1 when two or more are. A
// comparison with a slot number thus also proves that the other buttons are up.
int DownSlot() {
    int down = 0;
    for (int n = 1; n <= 5; ++n)
        if (FormUser->BtnUser[n]->Down()) down = down ? -1 : n;
    return down;
}

// Like DownSlot, but level 0 is a real answer, so -1 stands for no button down and 99 for more
// than one. Comparing with a level checks all three buttons at once.
int LevelShown(const std::array<TQVPngButton*, 3>& buttons) {
    int shown = -1;
    for (int level = 0; level < 3; ++level)
        if (buttons[level]->Down()) shown = shown < 0 ? level : 99;
    return shown;
}
} // namespace

/// The player window and loading and saving a player, through the real windows.
class TestPlayerWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also when a check failed, so
    // the next one starts without windows left over. The test's own locals, its TempRegistry among
    // them, are already destroyed by then.
    void cleanup() { DestroyGameWindows(); }

    void firstStartSelectsSlotOne() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain);

        QCOMPARE(Session().CurrentPlayer, 1);
        QCOMPARE(DownSlot(), 1);
        QCOMPARE(FormUser->EUserName->text(), QStringLiteral("Player1"));
        QCOMPARE(FormUser->EUserYear->text(), QStringLiteral("1980"));
        QCOMPARE(Form1->BtnListOne->Caption(), QStringLiteral("Player1"));
        QVERIFY(FormUser->isVisible());

        // The photo file is the default photo, and it is what the window shows.
        QImage photo(Session().PhotoPath(1));
        QVERIFY(!photo.isNull());
        // Only the sizes are compared, here and for the picture shown, not the pixels.
        QCOMPARE(photo.size(), FormUser->ImagePhoto->picture().image().size());
        QCOMPARE(FormUser->UserPhoto->picture().image().size(), photo.size());

        // Slots 1 to 4 are the named players. Slot 5 is the guest, whose year box shows "-", and
        // is left out here.
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(MainValue(GameRegistry::UserName(n)), QStringLiteral("Player%1").arg(n));
            QCOMPARE(MainValue(GameRegistry::UserYear(n)), QStringLiteral("1980"));
        }
        // The new player's list is the default one, stored under its key.
        OwnList defaults;
        for (int r = 0; r < 10; ++r)
            defaults[r] = DefaultRow(r);
        QCOMPARE(OwnListFromGrid(*Form1->Lista), defaults);
        // N9 belongs to the last of the ten rows, so its presence shows that the list was written
        // to its end.
        QVERIFY(PlayerHas(1, QStringLiteral("N9")));
        QCOMPARE(Form1->State().ColourCount, 5);
        QCOMPARE(Form1->State().Score, 0);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void gameIsSavedAtCloseAndResumedAtTheNextStart() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain);
        ClickOn(FormUser->BtnUPlay);
        QVERIFY(!FormUser->isVisible());
        // Level button 3 is GameLevel 2 with three colours, while a new player starts on five. A
        // restart that lost the level would therefore show.
        ClickOn(Form1->BtnLevel3); // three colours, so the level must come back too

        GameState& s = Form1->State();
        // Colours 1 to 3 are the ones a three-colour game has. Each move must finish its
        // animation, AnimState 0, before the next is made.
        for (int colour = 1; colour <= 3; ++colour) {
            MoveOnPair(colour);
            QTRY_COMPARE(s.AnimState, 0);
        }
        const History& moves = Form1->Engine().Moves;
        QCOMPARE(moves.HistoryPos, 3);
        // Board, score and log are copied, not referred to, because the windows are destroyed
        // before the resumed game is compared with them.
        const auto board = s.BoardBalls;
        const int32_t score = s.Score;
        // With a score of 0 the later checks would prove little: a fresh game also has 0 points,
        // and taking a move back could not lower it.
        QVERIFY(score > 0);
        const QStringList log = moves.MoveLog;

        ClickOn(Form1->BtnClose);
        QVERIFY(!Form1->isVisible());
        QVERIFY(QFile::exists(Session().DataFolder + QStringLiteral("Users/Save1.drb")));
        {
            // The block ends the Registry object's life before the game starts again.
            Registry reg;
            QVERIFY(reg.OpenKey(GameRegistry::MainKey(), false));
            QCOMPARE(GameRegistry::Read(reg, GameRegistry::LastUser()), 1);
            QVERIFY(reg.OpenKey(GameRegistry::PlayerKey(1), false));
            QCOMPARE(GameRegistry::Read(reg, GameRegistry::Punkty()), score);
            // The skin and the ball set were not touched in this test, yet closing stores both.
            QVERIFY(reg.ValueExists(GameRegistry::UserSkin().name));
            QVERIFY(reg.ValueExists(GameRegistry::UserBalls().name));
        }

        DestroyGameWindows();
        // StartGame and not StartGameAsFirstStart: the home must keep the saved game, which the
        // other call would replace with an empty one.
        StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // The state is fetched again from the new Form1; the reference `s` belongs to the window
        // destroyed above.
        GameState& again = Form1->State();
        QCOMPARE(Session().CurrentPlayer, 1);
        QCOMPARE(again.GameLevel, 2);
        QCOMPARE(again.ColourCount, 3);
        QVERIFY(Form1->BtnLevel3->Down());
        QVERIFY(FormUser->BtnULevel3->Down());
        QCOMPARE(again.Score, score);
        // Cells count from 1 to kCellCount. Only the kind of each ball is compared, not the rest
        // of its record.
        for (int k = 1; k <= kCellCount; ++k)
            QCOMPARE(again.BoardBalls[k].Kind, board[k].Kind);
        QCOMPARE(Form1->Engine().Moves.HistoryPos, 3);
        QCOMPARE(Form1->Engine().Moves.MoveLog, log);
        QVERIFY(Form1->BtnBack->isEnabled());

        FormUser->hide();
        ClickOn(Form1->BtnBack);
        // One press takes back one move, from 3 to 2, and its points with it, so the resumed
        // history can be used and is not only displayed.
        QCOMPARE(Form1->Engine().Moves.HistoryPos, 2);
        QVERIFY(again.Score < score);
        QVERIFY(dialogs.messages.isEmpty());
    }

    /// A name is drawn as written: its "&" shows on the slot's button and on the own-list tab,
    /// where a mnemonic would have hidden it and underlined the space after it.
    void nameWithAmpersandIsDrawnAsWritten() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain);
        // Types the name for slot 1 and pictures the slot's button, then leaves through the play
        // button and pictures the own-list tab. The slot comes first because leaving hides its
        // window, and the tab takes the name only on leaving.
        const auto shownAfterPlaying = [](const QString& name) {
            SelectSlot(1);
            FormUser->EUserName->selectAll();
            QTest::keyClicks(FormUser->EUserName, name);
            const QImage slot = FormUser->BtnUser[1]->grab().toImage();
            ClickOn(FormUser->findChild<QWidget*>(QStringLiteral("BtnUPlay")));
            return std::pair{slot, Form1->BtnListOne->grab().toImage()};
        };
        // Two spaces stand between the words on purpose. Were the "&" of "Ola & Co" taken as a
        // mnemonic, the text left to draw would be these same letters and spaces, so this picture
        // is what a hidden "&" would look like.
        const auto [slotSpaced, tabSpaced] = shownAfterPlaying(QStringLiteral("Ola  Co"));
        const auto [slotNamed, tabNamed] = shownAfterPlaying(QStringLiteral("Ola & Co"));
        QCOMPARE(Form1->BtnListOne->Caption(), QStringLiteral("Ola & Co"));

        // Centred, the drawn "&" moves the whole name; a hidden one changes only the space's underline.
        for (const auto& [spaced, named, button] : {std::tuple{slotSpaced, slotNamed, FormUser->BtnUser[1]},
                                                    std::tuple{tabSpaced, tabNamed, Form1->BtnListOne}}) {
            // Grows to the smallest rectangle holding all differing pixels. It starts null, so
            // identical pictures leave its width at 0 and the check fails.
            QRect changed;
            for (int y = 0; y < named.height(); ++y)
                for (int x = 0; x < named.width(); ++x)
                    if (named.pixel(x, y) != spaced.pixel(x, y)) changed |= QRect(x, y, 1, 1);
            const int ampersand = QFontMetrics(button->font()).horizontalAdvance(u'&');
            // A hidden "&" would leave a difference about one space wide, which stays under two
            // ampersands. A drawn one shifts letters at both ends of the centred name, so the
            // rectangle spans nearly all of it.
            QVERIFY2(changed.width() > 2 * ampersand,
                     qPrintable(button->objectName() + QStringLiteral(": %1 columns").arg(changed.width())));
        }
    }

    /// Names of 20 characters, typed in the player window, show whole on every slot and, once the
    /// player plays, on the own list's tab: in the game's own look (no skin) and in each skin
    /// shipped with the game. Only a name that would run past the button is cut.
    void namesShowWholeOnTheirButtons_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("name");
        // Four looks times two names give eight rows. The second name has 20 characters as well,
        // but its Polish letters take more bytes in UTF-8, hence fromUtf8 below.
        for (const char* skin : {"", "Drubbo", "Las", "Noc"})
            for (const char* name : {"ABCDEFGHIJKLMNOPQRST", "Zażółć gęślą jaźń ŁĄ"})
                QTest::addRow("%s, %s", *skin ? skin : "own look", name) << skin << QString::fromUtf8(name);
    }
    void namesShowWholeOnTheirButtons() {
        QFETCH(QString, skin);
        QFETCH(QString, name);
        // A program folder holding only the skin, which a first start then applies.
        QTemporaryDir program;
        // The folder is set before the start, because the start looks for skins there. The guard
        // declared after `program` runs before it is removed, so the path is reset while the
        // folder still exists, also when a check returns early.
        Paths::setProgramFolderForTests(program.path() + u'/');
        const auto restore = qScopeGuard([] { Paths::setProgramFolderForTests({}); });
        if (!skin.isEmpty())
            QVERIFY(
                CopyFolder(QStringLiteral(DRUBBO_SKINS_DIR "/") + skin, program.filePath("Skins/" + skin)));
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain);
        // Makes sure the intended look is really on screen; otherwise the widths below would be
        // measured in another skin's font and buttons.
        QCOMPARE(FrmSet->SkinList->Text(), skin);

        // Two conditions: the caption is the whole name, so nothing was cut, and its width in the
        // button's own font fits the room. The first alone would pass for text that runs over the
        // edge. The message gives both widths in pixels.
        const auto shownWhole = [&name](const TQVPngButton* button) {
            const int advance = QFontMetrics(button->font()).horizontalAdvance(button->Caption());
            QVERIFY2(button->Caption() == name && advance <= button->captionRoom(),
                     qPrintable(QStringLiteral("%1 shows \"%2\", %3 px in %4")
                                    .arg(button->objectName(), button->Caption())
                                    .arg(advance)
                                    .arg(button->captionRoom())));
        };
        // All five slots are typed into, the guest's included, since each has a button of its own
        // to fit.
        for (int slot = 1; slot <= 5; ++slot) {
            SelectSlot(slot);
            FormUser->EUserName->selectAll();
            // TypeText is used because the name may hold letters beyond ASCII. The check of the
            // box below makes sure they arrived before the buttons are judged.
            TypeText(FormUser->EUserName, name);
            QCOMPARE(FormUser->EUserName->text(), name);
            shownWhole(FormUser->BtnUser[slot]);
        }
        ClickOn(FormUser->findChild<QWidget*>(QStringLiteral("BtnUPlay")));
        QVERIFY(!FormUser->isVisible());
        // Slot 5 was selected last, so the tab carries the name typed there.
        shownWhole(Form1->BtnListOne);
        // The own look's tab ends left of the rim the window's picture draws round the board.
        if (skin.isEmpty() || skin == QLatin1String("Drubbo"))
            QVERIFY(Form1->BtnListOne->geometry().right() < kOwnBoardRimLeft);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join("; ")));
    }

    /// A name too wide for its button is cut at its end, and only as far as it must be: one
    /// character more would run past the button.
    void tooWideNameIsCutWhereItWouldOverrun() {
        TempRegistry registry;
        StartWith(registry, kMain);
        // Thirty of a wide letter overrun the button, so the cut is certain to happen.
        const QString name(30, u'W');
        FormUser->EUserName->selectAll();
        QTest::keyClicks(FormUser->EUserName, name);
        const TQVPngButton* button = FormUser->BtnUser[1];
        const QString caption = button->Caption();
        QVERIFY(caption.endsWith(QChar(0x2026)));
        // The last character is the ellipsis, so a caption of five characters keeps four of the
        // name.
        const qsizetype kept = caption.size() - 1;
        QCOMPARE(caption.left(kept), name.left(kept));
        const QFontMetrics metrics(button->font());
        // Together these two checks pin the cut from both sides: the caption fits, and the same
        // caption with one more letter before the ellipsis does not.
        QVERIFY(metrics.horizontalAdvance(caption) <= button->captionRoom());
        QVERIFY(metrics.horizontalAdvance(name.left(kept + 1) + QChar(0x2026)) > button->captionRoom());
    }

    void playAndCloseButtonsGoToTheGame_data() {
        // The buttons are passed by object name, as the test finds them with findChild.
        QTest::addColumn<QString>("button");
        QTest::newRow("play") << "BtnUPlay";
        QTest::newRow("close") << "BtnUClose";
    }

    /// Both ways out of the player window go to the game: the window closes and the main window
    /// shows the chosen player's own list, under the name just typed.
    void playAndCloseButtonsGoToTheGame() {
        QFETCH(QString, button);
        TempRegistry registry;
        RecordingDialogs dialogs;
        // Slot 2 is stored with "7" colours, which tells its rows from those stored with the usual
        // "5".
        StartWith(registry, kMain + PlayerSection(2) + StoredRows("7"));
        // Leaves the own list for the other tab, so that finding BtnListOne down at the end is the
        // work of the button under test.
        ClickOn(Form1->BtnListALL);
        QVERIFY(!Form1->BtnListOne->Down());
        SelectSlot(2);
        FormUser->EUserName->selectAll();
        QTest::keyClicks(FormUser->EUserName, QStringLiteral("Ola"));
        // Typing alone does not reach the main window's tab; the name arrives there when the
        // player window is left.
        QVERIFY(Form1->BtnListOne->Caption() != QStringLiteral("Ola"));

        auto* control = FormUser->findChild<QWidget*>(button);
        QVERIFY(control);
        ClickOn(control);
        QVERIFY(!FormUser->isVisible());
        QCOMPARE(Session().CurrentPlayer, 2);
        QVERIFY(Session().PlayerLoaded);
        QVERIFY(Form1->BtnListOne->Down());
        QCOMPARE(Form1->BtnListOne->Caption(), QStringLiteral("Ola"));
        QCOMPARE(OwnListFromGrid(*Form1->Lista)[0], StoredRow(0, "7"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    /// The online record carries the name and the year as the boxes show them.
    void onlineRecordTakesTheYearAsTyped() {
        TempRegistry registry;
        StartWith(registry, kMain + "\"User1Name\"=\"Ala\"\n\"User1Year\"=\"1980\"\n");
        FormUser->EUserYear->selectAll();
        QTest::keyClicks(FormUser->EUserYear, QStringLiteral("2012"));
        ClickOn(FormUser->BtnUPlay);
        // A score set this high makes the next scoring move beat the player's list, which raises
        // NewRecord without playing a long game.
        Form1->State().Score = 5000;
        MoveOnPair(1);
        QTRY_COMPARE(Form1->State().AnimState, 0);
        QVERIFY(Form1->State().NewRecord);
        // The restart ends the record game; after it the record is looked up in the player's key.
        ClickOn(Form1->BtnRestart);
        Registry reg;
        QVERIFY(reg.OpenKey(GameRegistry::PlayerKey(1), false));
        const QStringList fields = reg.ReadString(QStringLiteral("WWWScore5")).split(u'|');
        // Fields 5 and 6, counted from 0 between the "|" signs, are the name and the year. The
        // year must be the 2012 just typed and not the 1980 stored at the start.
        QCOMPARE(fields.mid(5, 2), (QStringList{"Ala", "2012"}));
    }

    /// Without the players' folder the game is played unsaved: the player hears of it once,
    /// and changing players and closing still work.
    void missingUsersFolderIsToldOnce() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        // Does the work of StartWith by hand, because the start needs the argument false, which
        // leaves the players' folder out.
        QVERIFY(registry.Write(kHeader + kMain));
        StartGameAsFirstStart(false);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(Session().CurrentPlayer, 1);
        QVERIFY(!FormUser->UserPhoto->picture().image().isNull()); // the default photo shows
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(QDir::toNativeSeparators(Session().DataFolder + QStringLiteral("Users"))));

        ClickOn(FormUser->BtnUPlay);
        // A move gives the change of player below a game to save. That save cannot succeed here,
        // and it must not bring a second message.
        MoveOnPair(1);
        QTRY_COMPARE(Form1->State().AnimState, 0);
        ClickOn(Form1->BtnUserChange);
        QVERIFY(FormUser->isVisible());
        SelectSlot(2);
        QCOMPARE(Session().CurrentPlayer, 2);
        QCOMPARE(FormUser->EUserName->text(), QStringLiteral("Player2"));
        ClickOn(FormUser->BtnUPlay);
        ClickOn(Form1->BtnUserChange);
        QVERIFY(FormUser->isVisible());
        ClickOn(FormUser->BtnUPlay);
        ClickOn(Form1->BtnClose);
        QVERIFY(!Form1->isVisible());

        // Still the one message from the start, after two changes of player and the close.
        QCOMPARE(dialogs.messages.size(), 1);
        Registry reg;
        QVERIFY(reg.OpenKey(GameRegistry::MainKey(), false));
        // The registry does not depend on the folder, so the last player is remembered even though
        // no game was saved.
        QCOMPARE(GameRegistry::Read(reg, GameRegistry::LastUser()), 2);
        QVERIFY(!QFileInfo::exists(Session().DataFolder + QStringLiteral("Users")));
    }

    /// The player window leads the main and settings windows when dragged by its background.
    void draggingMovesTheBigWindows() {
        TempRegistry registry;
        StartWith(registry, kMain);
        FrmSet->show();
        // With the window at 0,0 the numbers are easy to follow: pressed at (40, 300) and moved to
        // (70, 320), it must come to (30, 20).
        FormUser->move(0, 0);
        const QPoint at(40, 300);
        QTest::mousePress(FormUser, Qt::LeftButton, {}, at);
        QVERIFY(MainWindowDragging);
        // The event is built by hand to say what a drag says: no button changed, the left one
        // held. sendEvent delivers it at once, so the positions can be checked without waiting.
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(30, 20)),
                         FormUser->mapToGlobal(QPointF(at + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(FormUser, &move);
        QCOMPARE(FormUser->pos(), QPoint(30, 20));
        // Form1 was not placed beforehand, so equal positions mean that the other windows take the
        // dragged window's place and do not merely shift by the same distance.
        QCOMPARE(Form1->pos(), QPoint(30, 20));
        QCOMPARE(FrmSet->pos(), QPoint(30, 20));
        // Ends the drag, so that no press is left held for the next test.
        QTest::mouseRelease(FormUser, Qt::LeftButton, {}, at + QPoint(30, 20));
    }

    void settingsButtonOpensTheSettingsWindow() {
        TempRegistry registry;
        StartWith(registry, kMain);
        ClickOn(FormUser->BtnUSetting);
        QVERIFY(FrmSet->isVisible());
        // The settings window opens exactly over the main one, and the player window gives way to
        // it.
        QCOMPARE(FrmSet->pos(), Form1->pos());
        QVERIFY(!FormUser->isVisible());
    }

    void guestKeepsNothing() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain + PlayerSection(1) + StoredRows());
        QCOMPARE(OwnListFromGrid(*Form1->Lista)[0], StoredRow(0));
        // The main window's change of player saves slot 1's game before the player window shows.
        FormUser->hide();
        // The move gives slot 1 a game in progress for the change of player to save.
        MoveOnPair(1);
        QTRY_COMPARE(Form1->State().AnimState, 0);
        ClickOn(Form1->BtnUserChange);
        QVERIFY(QFile::exists(Session().DataFolder + QStringLiteral("Users/Save1.drb")));

        SelectSlot(5);
        QCOMPARE(Session().CurrentPlayer, 5);
        QCOMPARE(DownSlot(), 5);
        QCOMPARE(FormUser->EUserYear->text(), QStringLiteral("-"));
        // Not the previous player's rows: the guest has no key, so the default list.
        QCOMPARE(OwnListFromGrid(*Form1->Lista)[0], DefaultRow(0));

        // A click on the photo asks for no file and changes no photo.
        QTemporaryDir dir;
        QImage other(40, 30, QImage::Format_RGB32);
        other.fill(Qt::red);
        // The recorded dialog would answer with this red picture. If the guest's click did ask for
        // a file, the photo would change and the comparisons below would fail.
        dialogs.picture = dir.filePath(QStringLiteral("other.jpg"));
        QVERIFY(other.save(dialogs.picture, "JPG"));
        // The file is closed before the click and opened again after it, so it is not held open
        // meanwhile and the second reading starts at its beginning.
        QFile photoFile(Session().PhotoPath(5));
        QVERIFY(photoFile.open(QIODevice::ReadOnly));
        const QByteArray photoBefore = photoFile.readAll();
        photoFile.close();
        const QImage shownBefore = FormUser->UserPhoto->picture().image();
        ClickOn(FormUser->UserPhoto);
        QCOMPARE(FormUser->UserPhoto->picture().image(), shownBefore);
        QVERIFY(photoFile.open(QIODevice::ReadOnly));
        QCOMPARE(photoFile.readAll(), photoBefore);
        photoFile.close();

        // Closing with the guest selected saves no game and keeps the last named player.
        ClickOn(Form1->BtnClose);
        QVERIFY(!QFile::exists(Session().DataFolder + QStringLiteral("Users/Save5.drb")));
        QVERIFY(!PlayerHas(5, GameRegistry::UserSkin().name));
        Registry reg;
        QVERIFY(reg.OpenKey(GameRegistry::MainKey(), false));
        // Slot 1 is the last named player used; the guest in slot 5 never takes that place.
        QCOMPARE(GameRegistry::Read(reg, GameRegistry::LastUser()), 1);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void guestListComesFromItsKeyWhenItHasOne() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        // The guest writes no key of its own, so the test supplies one. The "7" marks the rows as
        // coming from it.
        StartWith(registry, kMain + PlayerSection(5) + StoredRows("7"));
        SelectSlot(5);
        const OwnList shown = OwnListFromGrid(*Form1->Lista);
        for (int r = 0; r < 10; ++r)
            QCOMPARE(shown[r], StoredRow(r, "7"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void lastUserSelectsTheSlot_data() {
        // Only 1 to 4 are taken as stored. A missing value, 0, the guest's 5 and the out-of-range
        // 6 all lead to slot 1.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("slot");
        QTest::newRow("none") << QByteArray() << 1;
        QTest::newRow("0") << QByteArray("\"LastUser\"=dword:00000000\n") << 1;
        QTest::newRow("3") << QByteArray("\"LastUser\"=dword:00000003\n") << 3;
        QTest::newRow("4") << QByteArray("\"LastUser\"=dword:00000004\n") << 4;
        QTest::newRow("guest") << QByteArray("\"LastUser\"=dword:00000005\n") << 1;
        QTest::newRow("6") << QByteArray("\"LastUser\"=dword:00000006\n") << 1;
    }

    void lastUserSelectsTheSlot() {
        QFETCH(QByteArray, stored);
        QFETCH(int, slot);
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain + stored);
        QCOMPARE(Session().CurrentPlayer, slot);
        QCOMPARE(DownSlot(), slot);
        QCOMPARE(FormUser->EUserName->text(), QStringLiteral("Player%1").arg(slot));
        // The start also gives the selected slot its photo file, whichever slot that is.
        QVERIFY(QFile::exists(Session().PhotoPath(slot)));
    }

    /// A selection writes the slots, changes the player, loads it, rebuilds the list and only
    /// then fills the edit boxes: a rename reaches the registry at the next selection and the
    /// new player's texts never land in the old slot.
    void selectionOrder() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain + PlayerSection(2) + StoredRows());
        FormUser->EUserName->selectAll();
        QTest::keyClicks(FormUser->EUserName, QStringLiteral("Ala"));
        FormUser->EUserYear->selectAll();
        QTest::keyClicks(FormUser->EUserYear, QStringLiteral("2001"));
        // The slot's button follows the typing at once, while the registry keeps the old name
        // until the next selection.
        QCOMPARE(FormUser->BtnUser[1]->Caption(), QStringLiteral("Ala"));
        QCOMPARE(MainValue(GameRegistry::UserName(1)), QStringLiteral("Player1"));

        SelectSlot(2);
        QCOMPARE(MainValue(GameRegistry::UserName(1)), QStringLiteral("Ala"));
        QCOMPARE(MainValue(GameRegistry::UserYear(1)), QStringLiteral("2001"));
        QCOMPARE(FormUser->EUserName->text(), QStringLiteral("Player2"));
        // Shows the order at work: had the boxes been filled before the slots were written, slot 1
        // would now hold "Player2".
        QCOMPARE(Session().PlayerSlots[1].Name, QStringLiteral("Ala"));
        QCOMPARE(Session().PlayerSlots[2].Name, QStringLiteral("Player2"));
        QCOMPARE(Form1->BtnListOne->Caption(), QStringLiteral("Player2"));
        // The list shown is the loaded player's, with the place of the new game's 0 points.
        QCOMPARE(OwnListFromGrid(*Form1->Lista)[0], StoredRow(0));
        // The stored rows run from 1000 to 550 points, so 0 points rank below them all and the
        // last row, 9 counted from 0, is marked.
        QCOMPARE(Form1->Lista->Row(), 9);
        QVERIFY(QFile::exists(Session().PhotoPath(2)));

        SelectSlot(1);
        QCOMPARE(FormUser->EUserName->text(), QStringLiteral("Ala"));
        QCOMPARE(FormUser->EUserYear->text(), QStringLiteral("2001"));
        QCOMPARE(Form1->BtnListOne->Caption(), QStringLiteral("Ala"));
    }

    void selectingTheSelectedSlotReloadsIt() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain);
        QCOMPARE(OwnListFromGrid(*Form1->Lista)[0], DefaultRow(0));
        {
            // Changes the stored row behind the window's back. Only a fresh reading of the key can
            // then bring it into the grid.
            Registry reg;
            QVERIFY(reg.OpenKey(GameRegistry::PlayerKey(1), false));
            reg.WriteString(QStringLiteral("N0"), QStringLiteral(" 05-05-2026"));
            reg.WriteInteger(QStringLiteral("P0"), 4321);
            reg.WriteString(QStringLiteral("NP0"), QStringLiteral("7"));
        }
        // The slot is already selected and its button already down; the press must still load the
        // player and leave the button down.
        SelectSlot(1);
        QCOMPARE(Session().CurrentPlayer, 1);
        QCOMPARE(DownSlot(), 1);
        QCOMPARE(OwnListFromGrid(*Form1->Lista)[0],
                 (OwnRow{QStringLiteral(" 05-05-2026"), PointsText(4321), QStringLiteral("7")}));
    }

    void storedListIsReadRowByRow_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QList<int>>("badRows");
        QTest::addColumn<bool>("defaultList");
        QTest::addColumn<QString>("colours3");
        QTest::addColumn<int>("messages");

        // Each case edits a copy made by QByteArray(rows), so the cases do not build on one
        // another. A replace whose text is not found changes nothing, so the searched texts must
        // match StoredRows exactly.
        QByteArray rows = StoredRows();
        QTest::newRow("whole") << rows << QList<int>{} << false << QString("5") << 0;
        // A missing date makes the whole list the default one, without a message, although the
        // other nine rows are intact.
        QTest::newRow("no N1") << QByteArray(rows).replace("\"N1\"=\" 01-02-2026\"\n", "") << QList<int>{}
                               << true << QString("5") << 0;
        // Missing colours cost only that field: row 3 keeps its date and points and shows a single
        // space.
        QTest::newRow("no NP3") << QByteArray(rows).replace("\"NP3\"=\"5\"\n", "") << QList<int>{} << false
                                << QString(" ") << 0;
        // Points of the wrong type put the default row in place of this row only, and the player
        // is told. The search text begins with a quote, so it cannot match inside "NP3".
        QTest::newRow("P3 not a number")
            << QByteArray(rows).replace("\"P3\"=dword:00000352", "\"P3\"=\"abc\"") << QList<int>{3} << false
            << QString("5") << 1;
        QTest::newRow("no P3") << QByteArray(rows).replace("\"P3\"=dword:00000352\n", "") << QList<int>{3}
                               << false << QString("5") << 1;
        // Two bad rows still bring one message: it is given per list and not per row.
        QTest::newRow("P3 and P6 bad") << QByteArray(rows)
                                              .replace("\"P3\"=dword:00000352", "\"P3\"=\"abc\"")
                                              .replace("\"P6\"=dword:000002bc", "\"P6\"=\"x\"")
                                       << QList<int>{3, 6} << false << QString("5") << 1;
    }

    void storedListIsReadRowByRow() {
        QFETCH(QByteArray, key);
        QFETCH(QList<int>, badRows);
        QFETCH(bool, defaultList);
        QFETCH(QString, colours3);
        QFETCH(int, messages);
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain + PlayerSection(2) + key);
        // Slot 1 shows the default list; slot 2 must not keep any of it.
        SelectSlot(2);
        QCOMPARE(Session().CurrentPlayer, 2);
        // The count takes in the start as well, which is expected to say nothing for slot 1.
        QCOMPARE(dialogs.messages.size(), messages);

        const OwnList shown = OwnListFromGrid(*Form1->Lista);
        for (int r = 0; r < 10; ++r) {
            // Default rows are sorted out first, so `colours3` matters only when row 3 itself was
            // read from the key.
            if (defaultList || badRows.contains(r))
                QCOMPARE(shown[r], DefaultRow(r));
            else if (r == 3)
                QCOMPARE(shown[r], (OwnRow{StoredRow(3).Date, StoredRow(3).Points, colours3}));
            else
                QCOMPARE(shown[r], StoredRow(r));
        }
    }

    void storedSkinWithoutBallSetIsApplied() {
        // Two skins in a program folder of this test's own, so the stored index has an item.
        QTemporaryDir program;
        Paths::setProgramFolderForTests(program.path() + u'/');
        const auto restore = qScopeGuard([] { Paths::setProgramFolderForTests({}); });
        const QStringList names{QStringLiteral("PlayerTestA"), QStringLiteral("PlayerTestB")};
        for (const QString& name : names) {
            QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("Skins/") + name)));
            QFile all(program.filePath(QStringLiteral("Skins/") + name + QStringLiteral("/skin.all")));
            // Opening the file for writing creates it empty. That is enough for the folder to be
            // offered as a skin, as the choice checked below shows.
            QVERIFY(all.open(QIODevice::WriteOnly));
        }
        TempRegistry registry;
        RecordingDialogs dialogs;
        // Player 2 has a skin, index 1, but no ball set; player 3 has 9 for both, beyond the end
        // of a list of two skins.
        StartWith(registry, kMain + PlayerSection(2) + StoredRows() + "\"UserSkin\"=dword:00000001\n" +
                                PlayerSection(3) + StoredRows() +
                                "\"UserSkin\"=dword:00000009\n\"UserBalls\"=dword:00000009\n");
        QCOMPARE(FrmSet->SkinList->Text(), names[0]);
        // Noted before the selections, so the test does not depend on which ball set the start
        // chooses.
        const int balls = FrmSet->BallsList->ItemIndex();
        SelectSlot(2);
        QCOMPARE(Session().CurrentPlayer, 2);
        // Indexes count from 0, so the stored 1 means the second skin.
        QCOMPARE(FrmSet->SkinList->Text(), names[1]);
        QCOMPARE(FrmSet->BallsList->ItemIndex(), balls);
        QCOMPARE(FormUser->EUserName->text(), QStringLiteral("Player2"));

        // Indexes the lists do not have are passed over: the choices stay as they were.
        SelectSlot(3);
        QCOMPARE(Session().CurrentPlayer, 3);
        // The second skin is the one player 2 brought: an index out of range keeps the present
        // choice and does not go back to the first.
        QCOMPARE(FrmSet->SkinList->Text(), names[1]);
        QCOMPARE(FrmSet->BallsList->ItemIndex(), balls);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void chosenPhotoIsStoredAsJpeg() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain);
        QTemporaryDir dir;
        QImage chosen(40, 30, QImage::Format_RGB32);
        chosen.fill(Qt::green);
        dialogs.picture = dir.filePath(QStringLiteral("chosen.png"));
        QVERIFY(chosen.save(dialogs.picture, "PNG"));

        ClickOn(FormUser->UserPhoto);
        // The chosen file was a PNG, so the format "jpeg" shows that it was converted and not
        // merely copied.
        QCOMPARE(QImageReader(Session().PhotoPath(1)).format(), QByteArray("jpeg"));
        QCOMPARE(QImage(Session().PhotoPath(1)).size(), chosen.size());
        // The next selection shows it back, not the default photo.
        SelectSlot(2);
        SelectSlot(1);
        QCOMPARE(FormUser->UserPhoto->picture().image().size(), chosen.size());

        // A JPEG is kept whole, byte for byte.
        dialogs.picture = dir.filePath(QStringLiteral("chosen.jpg"));
        // Quality 40 is unusual, so a picture decoded and saved again would hardly give the same
        // bytes, and the comparison can tell a copy from a new encoding.
        QVERIFY(chosen.save(dialogs.picture, "JPEG", 40));
        ClickOn(FormUser->UserPhoto);
        QFile original(dialogs.picture);
        QFile stored(Session().PhotoPath(1));
        QVERIFY(original.open(QIODevice::ReadOnly) && stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), original.readAll());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void levelButtonStartsANewGameAndBothWindowsAgree() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain);
        FormUser->hide();
        // A move is made first so that the history stands at 1; its return to 0 below then proves
        // that a new game began.
        MoveOnPair(1);
        QTRY_COMPARE(Form1->State().AnimState, 0);
        QCOMPARE(Form1->Engine().Moves.HistoryPos, 1);

        const std::array<TQVPngButton*, 3> main{Form1->BtnLevel1, Form1->BtnLevel2, Form1->BtnLevel3};
        const std::array<TQVPngButton*, 3> player{FormUser->BtnULevel1, FormUser->BtnULevel2,
                                                  FormUser->BtnULevel3};
        FormUser->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormUser));
        // The game starts on level 1, so the order 2, 0, 1 makes each press a real change of
        // level.
        for (int level : {2, 0, 1}) {
            // Removed before each press, so finding the file afterwards proves that this press
            // saved the player and not an earlier one.
            QFile::remove(Session().DataFolder + QStringLiteral("Users/Save1.drb"));
            ClickOn(player[level]);
            // The player is saved with the new game.
            QVERIFY(QFile::exists(Session().DataFolder + QStringLiteral("Users/Save1.drb")));
            QCOMPARE(Form1->State().GameLevel, level);
            QCOMPARE(Form1->State().ColourCount, ColourCountOfLevel(level));
            QCOMPARE(Form1->State().Score, 0);
            QCOMPARE(Form1->Engine().Moves.HistoryPos, 0);
            QCOMPARE(LevelShown(main), level);
            QCOMPARE(LevelShown(player), level);
        }
        // And the other way round.
        ClickOn(main[2]);
        // The player window is still open, and its buttons must follow a press made in the main
        // window.
        QCOMPARE(LevelShown(player), 2);

        // A new player starts on five colours, and both windows say so.
        SelectSlot(3);
        QCOMPARE(Form1->State().ColourCount, 5);
        QCOMPARE(LevelShown(main), 1);
        QCOMPARE(LevelShown(player), 1);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void runningRecordStaysWithThePreviousPlayer_data() {
        // The three ways a slot is loaded: slot 3 has nothing stored, slot 2 has rows of its own,
        // and slot 5 is the guest.
        QTest::addColumn<int>("slot");
        QTest::newRow("new player") << 3;
        QTest::newRow("returning player") << 2;
        QTest::newRow("guest") << 5;
    }

    void runningRecordStaysWithThePreviousPlayer() {
        QFETCH(int, slot);
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartWith(registry, kMain + PlayerSection(2) + StoredRows());
        FormUser->hide();
        Form1->State().Score = 5000;
        MoveOnPair(1);
        QTRY_COMPARE(Form1->State().AnimState, 0);
        QVERIFY(Form1->State().NewRecord); // the running game beats slot 1's list

        ClickOn(Form1->BtnUserChange);
        SelectSlot(slot);
        QCOMPARE(Session().CurrentPlayer, slot);
        const OwnRow first = OwnListFromGrid(*Form1->Lista)[0];
        // The first row must be the new player's own, stored or default. The 5000 points of the
        // running game must not appear in it.
        QCOMPARE(first, slot == 2 ? StoredRow(0) : DefaultRow(0));
        Registry reg;
        // A slot may have no key at all, as the guest here, and then there is nothing to check.
        // Where there is one, its best result must not be the previous player's.
        if (reg.OpenKey(GameRegistry::PlayerKey(slot), false))
            QVERIFY(reg.ReadInteger(QStringLiteral("P0")) < 5000);
        QVERIFY(dialogs.messages.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output has
// to be included after it.
DRUBBO_GUARDED_TEST_MAIN(TestPlayerWindow)
#include "test_playerwindow.moc"
