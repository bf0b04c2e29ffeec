/*
 * Drives the one shared Session() through selecting, renaming, scoring, clearing and storing, then
 * reads the registry back to compare what was kept with what the session holds. Each test starts
 * from a new TempRegistry, a reset session and a five-colour game at level 1. Most tests first
 * seed four named slots and then read the names or select a player, because the session stores
 * only what it has loaded.
 */
#include "game/core/Countries.h"
#include "game/core/GameRegistry.h"
#include "game/core/OnlineRecord.h"
#include "game/core/OwnList.h"
#include "game/core/PlayerSession.h"
#include "platform/core/Registry.h"
#include "tests/common/TempRegistry.h"

#include <QtTest>

using namespace GameRegistry;

namespace {

OwnList StoredList(int slot) {
    Registry reg;
    reg.OpenKey(PlayerKey(slot), false);
    return ReadOwnList(reg);
}

/// A computer where Ann and Ben played: their names, and Ben's list with a 700 on top.
void SeedTwoPlayers() {
    // Only slot 2 gets a player key of its own. Slots 1, 3 and 4 have just a name and a year (1990
    // + n, so Ben's is 1992), which lets the tests meet a player without a stored list.
    Registry reg;
    reg.OpenKey(MainKey(), true);
    for (int n = 1; n <= NamedSlotCount; ++n) {
        Write(reg, UserName(n), QStringList{"Ann", "Ben", "Cy", "Di"}[n - 1]);
        Write(reg, UserYear(n), QString::number(1990 + n));
    }
    reg.CloseKey();
    OwnList ben = DefaultOwnList();
    // 700 beats the default best of 450, so it lands in row 0, entered for 5 colours.
    EnterScore(ben, 700, 5, QDate(2024, 2, 1));
    reg.OpenKey(PlayerKey(2), true);
    WriteOwnList(reg, ben);
    reg.CloseKey();
}

} // namespace

/// The session with no window at all: the player's state and what it stores.
class TestSession : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_registry = std::make_unique<TempRegistry>();
        RegistryStore::instance().reload();
        Session().Reset();
        Session().SetDefaultSlots();
        // The game state is rebuilt before the session is pointed at it; Reset() comes first so
        // that nothing from the previous test carries over.
        m_game = GameState();
        m_game.ColourCount = 5;
        m_game.GameLevel = 1;
        Session().Game = &m_game;
    }
    void cleanup() {
        // The session is reset while the temporary registry still exists.
        Session().Reset();
        m_registry.reset();
    }

    void switchingPlayersLoadsTheirListsAndKeepsTypedNames() {
        SeedTwoPlayers();
        PlayerSession& s = Session();
        s.ReadSlotNames();
        s.SelectPlayer(1);
        QCOMPARE(s.CurrentPlayerName, QStringLiteral("Ann"));
        QCOMPARE(s.Own, DefaultOwnList()); // no key yet: a new player's list
        QVERIFY(s.PlayerLoaded);

        s.SetCurrentName(QStringLiteral("Annie"));
        s.SelectPlayer(2);
        QCOMPARE(s.CurrentPlayerName, QStringLiteral("Ben"));
        QCOMPARE(s.Own[0].Points, PointsText(700));

        // The rename was stored by the next selection; the other names stayed.
        Registry reg;
        QVERIFY(reg.OpenKey(MainKey(), false));
        QCOMPARE(Read(reg, UserName(1)), QStringLiteral("Annie"));
        QCOMPARE(Read(reg, UserName(2)), QStringLiteral("Ben"));
        QCOMPARE(Read(reg, UserYear(4)), QStringLiteral("1994"));
    }

    void slotsNeverReadAreNeverWritten() {
        SeedTwoPlayers();
        // Selecting and storing must leave the seeded names alone, since the session holds no
        // names it has read and would otherwise overwrite Ann with its own default.
        Session().SelectPlayer(3); // without reading the names first
        Session().StoreSettings();
        Registry reg;
        QVERIFY(reg.OpenKey(MainKey(), false));
        QCOMPARE(Read(reg, UserName(1)), QStringLiteral("Ann"));
        QVERIFY(!Exists(reg, GameRegistry::GrafikError()));
        QVERIFY(!Exists(reg, ECountry()));
    }

    void recordingAFirstPlaceKeepsTheOnlineRecord() {
        SeedTwoPlayers();
        PlayerSession& s = Session();
        s.ReadSlotNames();
        s.CountryRow = CountryRowByName(QStringLiteral("Poland"));
        s.SelectPlayer(2);
        // Both the flag and the score are set by hand here, as a finished game would leave them;
        // the save must use them up, which the first two checks below confirm.
        m_game.NewRecord = true;
        s.ScoreToSave = 900;
        s.Zapisz_Wynik();

        QCOMPARE(s.ScoreToSave, 0);
        QVERIFY(!m_game.NewRecord);
        QCOMPARE(StoredList(2), s.Own);
        QCOMPARE(s.Own[0].Points, PointsText(900));
        QCOMPARE(s.Own[0].Colours, QStringLiteral("5"));
        Registry reg;
        QVERIFY(reg.OpenKey(PlayerKey(2), false));
        const QStringList fields = Read(reg, WWWScore(5)).split(u'|');
        // 900 is the score, 1 the game level, and the name and year come from slot 2. Only the
        // first seven fields are compared.
        QCOMPARE(fields.mid(0, 7), (QStringList{"900", "1", "3.0", "Poland", "pl", "Ben", "1992"}));
        // The game has 5 colours, so the record for 7 must not appear.
        QVERIFY(!Exists(reg, WWWScore(7)));

        // A second place leaves the record as it was.
        s.ScoreToSave = 800;
        s.Zapisz_Wynik();
        QCOMPARE(StoredBest(Read(reg, WWWScore(5))), 900);
    }

    void clearingAColourCountAndTheWholeList() {
        SeedTwoPlayers();
        PlayerSession& s = Session();
        s.ReadSlotNames();
        s.SelectPlayer(2);
        int shown = 0;
        // The handler holds a reference to shown, so owner is declared after it and is destroyed
        // first.
        QObject owner;
        s.OwnListChanged.connect(&owner, [&shown] { ++shown; });

        s.ClearOwnList(5);
        // Clearing the 5-colour scores drops the 700, and the default 450 moves up to the top.
        QCOMPARE(s.Own[0].Points, PointsText(450));
        QCOMPARE(StoredList(2), s.Own);
        s.ClearOwnList(0);
        QCOMPARE(StoredList(2), DefaultOwnList());
        QCOMPARE(shown, 2);
    }

    void storingThePlayerWritesItsChoicesOnlyOnceLoaded() {
        PlayerSession& s = Session();
        s.SkinNames = {"Drubbo", "Las"};
        s.SkinIndex = 1;
        s.BallsIndex = 0;
        // Setting the number directly skips the loading that SelectPlayer() does, so the store
        // that follows has to write nothing.
        s.CurrentPlayer = 3;
        s.StorePlayer(120); // not loaded: nothing
        QVERIFY(!Registry().KeyExists(PlayerKey(3)));

        s.SelectPlayer(3);
        s.StorePlayer(120);
        Registry reg;
        QVERIFY(reg.OpenKey(PlayerKey(3), false));
        QCOMPARE(Read(reg, UserSkin()), 1);
        QCOMPARE(Read(reg, GameRegistry::Punkty()), 120);
        reg.OpenKey(MainKey(), false);
        QCOMPARE(Read(reg, LastUser()), 3);
    }

    void eventsSkipHandlersWhoseOwnerIsGone() {
        int calls = 0;
        auto owner = std::make_unique<QObject>();
        Session().PlayerShown.connect(owner.get(), [&calls] { ++calls; });
        Session().PlayerShown();
        // Destroying the owner must silence its handler: the second raise leaves the count at 1.
        owner.reset();
        Session().PlayerShown();
        QCOMPARE(calls, 1);
    }

private:
    std::unique_ptr<TempRegistry> m_registry;
    // The session keeps a plain pointer to this object, so it lives as long as the test class and
    // is reassigned in place.
    GameState m_game;
};

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
