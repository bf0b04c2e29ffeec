// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/core/PlayerSession.h"
#include "game/core/Countries.h"
#include "game/Forms.h"
#include "game/core/Frame.h"
#include "game/core/GameRegistry.h"
#include "game/core/OnlineRecord.h"
#include "game/core/OwnList.h"
#include "game/OwnListGrid.h"
#include "controls/QVPngButton.h"
#include "tests/common/RecordingDialogs.h"
#include "platform/core/Registry.h"
#include "game/Startup.h"
#include "tests/common/TempRegistry.h"
#include "game/mainwindow/Unit1.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/dx/DXWaveList.h"
#include "platform/gui/dx/WaveCollectionItem.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

using namespace GameRegistry;

/// Points 900, 800, 700, 600, 500 scored with 7, 5, 7, 5 and 3 colours above the default rows 6 to 10.
OwnList FiveGames() {
    OwnList list = DefaultOwnList();
    const QStringList colours = {"7", "5", "7", "5", "3"};
    // Row r gets 900 - 100 * r points, so row 0 has 900 and row 4 has 500. Rows 5 to 9 keep the
    // default 200, 150, 100, 50 and 0.
    for (int r = 0; r < 5; ++r)
        list[r] = {QStringLiteral(" 0%1-01-2011").arg(r + 1), PointsText(900 - 100 * r), colours[r]};
    return list;
}

// Passes true so that the key opens even after init() has deleted it. The key is returned open,
// and callers that write close it before the game reads it.
Registry PlayerOne() {
    Registry reg;
    reg.OpenKey(PlayerKey(1), true);
    return reg;
}

// Reads the registry anew on every call, so a comparison sees what was really written and not a
// list held in memory.
OwnList StoredList() {
    return ReadOwnList(PlayerOne());
}

// Rebuilds the list from the grid's cells; tests compare it with StoredList() to show that screen
// and registry agree.
OwnList GridList() {
    return OwnListFromGrid(*Form1->Lista);
}

// The leading blank is part of the stored date text, as in the rows of FiveGames().
QString Today() {
    return QLatin1Char(' ') + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace

/// Recording finished games into the own list and clearing it, on the real windows (offscreen).
class TestRecording : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The order matters: the temporary registry must be in place before anything is written,
        // and the list must be stored and its key closed before StartGame() reads it.
        m_registry = std::make_unique<TempRegistry>();
        // A list stored by an earlier run.
        Registry reg = PlayerOne();
        WriteOwnList(reg, FiveGames());
        reg.CloseKey();
        StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase() {
        // The windows go first, so none of them is left to use the registry once the temporary one
        // is dropped.
        DestroyGameWindows();
        m_registry.reset();
    }

    // Runs before every test and every data row. Deleting the key means that any value found later
    // was written by that test, while the grid and the session keep what they had unless set here.
    void init() {
        Registry().DeleteKey(PlayerKey(1));
        Session().CurrentPlayer = 1;
        Session().CurrentPlayerName = QStringLiteral("Ann");
        Session().CurrentPlayerYear = QStringLiteral("1990");
        FormUser->ECountry->setItemIndex(CountryRowByName(QStringLiteral("Poland")));
        Form1->BtnLevel1Click(nullptr); // 7 colours
    }

    void theStoredListShowsAtStart() {
        // Shown before any test changed the grid: recording a game must not write over it unseen.
        QCOMPARE(GridList(), FiveGames());
    }

    void recordingStoresTheWholeList_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("row");
        // A score enters above the first row with fewer points, so -1 stands for no place. An
        // equal score goes below: 600 meets 600 in row 3 and lands in row 4. Zero does not beat
        // the 0 in the last row.
        QTest::newRow("nothing enters") << 0 << -1;
        QTest::newRow("first place") << 1000 << 0;
        QTest::newRow("below equal points") << 600 << 4;
        QTest::newRow("last place") << 1 << 9;
    }
    void recordingStoresTheWholeList() {
        QFETCH(int, score);
        QFETCH(int, row);
        Session().SetOwnList(FiveGames());
        // Set by hand so that the check at the end shows it being cleared, even when the score
        // finds no place.
        Form1->State().NewRecord = true;
        Session().ScoreToSave = score;
        FormUser->Zapisz_Wynik();

        OwnList expected = FiveGames();
        if (row >= 0) {
            // Shifts the rows from the new place down by one and drops the last. Copying from the
            // back keeps overlapping rows intact: for row 4, rows 4 to 8 move to 5 to 9 and the
            // 0-point row is lost.
            std::copy_backward(expected.begin() + row, expected.end() - 1, expected.end());
            expected[row] = {Today(), PointsText(score), QStringLiteral("7")};
        }
        QCOMPARE(GridList(), expected);
        // Holds for "nothing enters" too: the key was deleted by init(), so the whole list is
        // written even when it did not change.
        QCOMPARE(StoredList(), expected);
        QVERIFY(!Form1->State().NewRecord);
        QCOMPARE(Session().ScoreToSave, 0);
    }

    void onlineRecord_data() {
        // A record is written when the score takes first place in the own list and no higher one
        // is stored. Thus 950 replaces 949 and 950 but not 951, and 850 comes second to 900. Text
        // without a readable score, or a value of number type, does not block writing.
        QTest::addColumn<QVariant>("stored"); // invalid: none stored
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("written");
        QTest::newRow("none stored") << QVariant() << 950 << true;
        QTest::newRow("equal stored") << QVariant("950|0|old") << 950 << true;
        QTest::newRow("lower stored") << QVariant("949|0|old") << 950 << true;
        QTest::newRow("higher stored") << QVariant("951|0|old") << 950 << false;
        QTest::newRow("unreadable stored") << QVariant("garbage") << 950 << true;
        QTest::newRow("stored as a number") << QVariant(7000) << 950 << true;
        QTest::newRow("second row") << QVariant() << 850 << false;
    }
    void onlineRecord() {
        QFETCH(QVariant, stored);
        QFETCH(int, score);
        QFETCH(bool, written);
        Registry reg = PlayerOne();
        // The variant's type decides how the value is stored; an invalid one writes nothing,
        // leaving the value absent.
        if (stored.typeId() == QMetaType::QString) reg.WriteString("WWWScore7", stored.toString());
        if (stored.typeId() == QMetaType::Int) reg.WriteInteger("WWWScore7", stored.toInt());
        reg.CloseKey();

        Session().SetOwnList(FiveGames());
        Session().ScoreToSave = score;
        FormUser->Zapisz_Wynik();

        reg = PlayerOne();
        // The value name ends in the colour count, so a seven-colour game must leave the other two
        // names alone.
        QVERIFY(!reg.ValueExists("WWWScore5") && !reg.ValueExists("WWWScore3"));
        if (!written) {
            // A refused record must leave everything as it was: the old text unchanged, or still
            // no value at all.
            QCOMPARE(reg.ValueExists("WWWScore7"), stored.isValid());
            if (stored.isValid()) QCOMPARE(reg.ReadString("WWWScore7"), stored.toString());
            return;
        }
        const QStringList fields = reg.ReadString("WWWScore7").split('|');
        // Fields are split at '|'. The second is the level number, 0 for seven colours and 2 for
        // three; the country's name is followed by its code, and the photo text comes last.
        QCOMPARE(fields.size(), 11);
        QCOMPARE(fields.mid(0, 7),
                 (QStringList{QString::number(score), "0", "3.0", "Poland", "pl", "Ann", "1990"}));
        QCOMPARE(fields[10], PhotoText(FormUser->UserPhoto->picture().image()));
    }

    void onlineRecordWithoutCountry() {
        FormUser->ECountry->setItemIndex(-1);
        // A '|' inside the name would add a twelfth field, so it is stored as '/'. With no country
        // selected, its two fields stay as empty places and the count is still 11.
        Session().CurrentPlayerName = QStringLiteral("A|B");
        Form1->BtnLevel3Click(nullptr); // 3 colours
        Session().SetOwnList(DefaultOwnList());
        // Just above the 450 points that head the default list, so the score takes first place and
        // a record is due.
        Session().ScoreToSave = 460;
        FormUser->Zapisz_Wynik();
        const QStringList fields = PlayerOne().ReadString("WWWScore3").split('|');
        QCOMPARE(fields.size(), 11);
        QCOMPARE(fields.mid(0, 7), (QStringList{"460", "2", "3.0", "", "", "A/B", "1990"}));
    }

    void clears_data() {
        QTest::addColumn<int>("colours"); // 0: the whole list
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<QString>("question");
        const QList<int> unchanged = {900, 800, 700, 600, 500, 200, 150, 100, 50, 0};
        const QString fives = "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: 5";
        const QString all = "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!";
        QTest::newRow("whole list") << 0 << int(Dialogs::Ok)
                                    << QList<int>{450, 400, 350, 300, 250, 200, 150, 100, 50, 0} << all;
        QTest::newRow("whole list, No") << 0 << int(Dialogs::No) << unchanged << all;
        // Removing the two five-colour games, 800 and 600, moves the rest up, and two rows of 0
        // points fill the end.
        QTest::newRow("fives") << 5 << int(Dialogs::Ok)
                               << QList<int>{900, 700, 500, 200, 150, 100, 50, 0, 0, 0} << fives;
        QTest::newRow("fives, No") << 5 << int(Dialogs::No) << unchanged << fives;
        QTest::newRow("fives, closed") << 5 << int(Dialogs::Cancel) << unchanged << fives;
    }
    void clears() {
        QFETCH(int, colours);
        QFETCH(int, answer);
        QFETCH(QList<int>, points);
        QFETCH(QString, question);
        Registry reg = PlayerOne();
        // Clearing concerns the own list only; this record must survive every answer, as checked
        // below.
        reg.WriteString("WWWScore7", "900|0|x");
        WriteOwnList(reg, FiveGames());
        reg.CloseKey();
        Session().SetOwnList(FiveGames());

        RecordingDialogs dialogs;
        dialogs.answer = answer;
        if (colours == 0)
            FrmSet->KasujWszystkieWyniki1Click(nullptr);
        else
            FrmSet->WyborMenuKasuj(colours);
        QCOMPARE(dialogs.messages, QStringList{question});
        QCOMPARE(dialogs.icons, QList<int>{Dialogs::Information});

        QList<int> shown;
        for (const OwnRow& row : GridList())
            shown << PointsValue(row.Points);
        QCOMPARE(shown, points);
        // Grid and registry must agree after a refusal as well as after a clearing.
        QCOMPARE(StoredList(), GridList());
        QCOMPARE(PlayerOne().ReadString("WWWScore7"), QStringLiteral("900|0|x"));
        if (colours == 0 && answer == Dialogs::Ok) {
            // Compares dates and colours too, which the list of points above does not cover.
            QCOMPARE(GridList(), DefaultOwnList());
            FrmSet->KasujWszystkieWyniki1Click(nullptr); // a second time changes nothing
            QCOMPARE(GridList(), DefaultOwnList());
            QCOMPARE(StoredList(), DefaultOwnList());
        }
    }

    void finishedGameIsRecordedAtRestart() {
        TWaveCollectionItem::setAudioOutputSourceForTests([] { return true; });
        const auto restore = qScopeGuard([] { TWaveCollectionItem::setAudioOutputSourceForTests(nullptr); });
        FrmSet->SetSoundOn(true);
        TWaveCollectionItem* clap = Form1->DXWaveList->Find(QStringLiteral("SoundClap"));
        QVERIFY(clap);
        // Earlier tests may already have played this sound, so only the increase is checked.
        const int claps = clap->effectCount();

        FormUser->hide(); // the click goes to the board, not to the player window over it
        QTRY_VERIFY(Form1->DXDraw->isVisible()); // shown from a timer after start-up
        Session().SetOwnList(FiveGames());
        // A move on a pair of the first colour, among two alternating colours, brings the
        // score above 700.
        GameState& s = Form1->State();
        // Two kinds alternate like a chessboard, so no neighbours match except the pair of kind 1
        // at columns 1 and 2 of row 12. For example, (3, 12) gets 3 and (3, 11) gets 2. Columns
        // beyond the board are emptied.
        for (int r = 1; r <= kMaxRows; ++r)
            for (int c = 1; c <= kMaxColumns; ++c)
                s.Cell(c, r).Kind = c > s.BoardColumns ? 0 : (r == 12 && c <= 2) ? 1 : 2 + (c + r) % 2;
        // Between 700 and 800, so the finished game belongs in row 2, provided the move does not
        // lift it past 800.
        s.Score = 745;
        s.NewRecord = false;
        s.FloatingMessage.Life = 0;
        const int cs = s.CellSize;
        QTest::mouseClick(Form1->DXDraw, Qt::LeftButton, {},
                          {Frame::CellX(1, cs) + cs / 2, Frame::CellY(12, cs) + cs / 2});
        // Waits for both the animation state and its timer, so that the score read next is final.
        QTRY_VERIFY(s.AnimState == 0 && !Form1->TimerZnikaj->isActive());
        const int32_t score = s.Score;
        QVERIFY(score > 745);
        QVERIFY(s.NewRecord); // the score panel found its place in the list

        // The press is sent to the form at the button's centre, and the window passes it on to the
        // button. Restarting is what records the game.
        QTest::mouseClick(Form1, Qt::LeftButton, {}, Form1->BtnRestart->geometry().center());

        QCOMPARE(clap->effectCount(), claps + 1);
        const OwnRow entered{Today(), PointsText(score), QStringLiteral("7")};
        QCOMPARE(GridList()[2], entered);
        QCOMPARE(StoredList()[2], entered);
        // The new entry pushed the old last row, 0 points, off the list, so 50 is now last.
        QCOMPARE(PointsValue(StoredList()[9].Points), 50);
        QCOMPARE(Form1->State().Score, 0);
    }

private:
    // Held by pointer so that it can be created before the windows start and dropped after they
    // are destroyed.
    std::unique_ptr<TempRegistry> m_registry;
};

QTEST_MAIN(TestRecording)
#include "test_recording.moc"
