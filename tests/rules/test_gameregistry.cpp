#include "game/core/GameRegistry.h"
#include "platform/core/RegistryStore.h"
#include "tests/common/TempRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace GameRegistry;

/// The game's keys and values as they land in the registry file, and the reading rules its callers
/// rely on: a missing text is empty, a missing number or a value of the other type is an error.
class TestGameRegistry : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempRegistry> m_registry;
    QString file() const { return m_registry->File(); }

    void writeFile(const QByteArray& bytes) {
        QVERIFY(m_registry->Write("Windows Registry Editor Version 5.00\n\n" + bytes));
        RegistryStore::instance().reload();
    }
    QStringList fileLines() const { return QString::fromUtf8(m_registry->Read()).split(u'\n'); }

private slots:
    void init() {
        m_registry = std::make_unique<TempRegistry>();
        QVERIFY(m_registry->IsValid());
    }
    void cleanup() { m_registry.reset(); }

    void keysAndNames() {
        QCOMPARE(MainKey(), QStringLiteral("\\Software\\Drubbo\\"));
        QCOMPARE(PlayerKey(1), QStringLiteral("\\Software\\Drubbo\\1"));
        QCOMPARE(PlayerKey(5), QStringLiteral("\\Software\\Drubbo\\5"));
        QCOMPARE(UserName(4).name, QStringLiteral("User4Name"));
        QCOMPARE(UserYear(1).name, QStringLiteral("User1Year"));
        QCOMPARE(ListDate(0).name, QStringLiteral("N0"));
        QCOMPARE(ListPoints(9).name, QStringLiteral("P9"));
        QCOMPARE(ListColours(9).name, QStringLiteral("NP9"));
        QCOMPARE(WWWScore(3).name, QStringLiteral("WWWScore3"));

        // A slot, row or colour count outside the layout is a caller's mistake, never a new value name.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PlayerKey(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PlayerKey(6));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, UserName(5));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, UserYear(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ListDate(10));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ListPoints(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, WWWScore(4));
    }

    /// Every value written through the layout comes back with its own type, and the file holds
    /// exactly the names and types an exported registry of the game would.
    void roundTrip() {
        Registry reg;
        QVERIFY(reg.OpenKey(MainKey(), true));
        for (int slot = 1; slot <= NamedSlotCount; ++slot) {
            Write(reg, UserName(slot), QStringLiteral("Gracz %1 ąę").arg(slot));
            Write(reg, UserYear(slot), QString::number(1979 + slot));
        }
        Write(reg, LastUser(), 4);
        Write(reg, GrafikError(), true);
        Write(reg, ECountry(), QStringLiteral("Saint Barthélemy"));
        reg.CloseKey();

        QVERIFY(reg.OpenKey(PlayerKey(5), true));
        for (int row = 0; row < ListRowCount; ++row) {
            Write(reg, ListDate(row), row == 0 ? QStringLiteral(" 24-12-2009") : QStringLiteral("------"));
            Write(reg, ListPoints(row), (9 - row) * 50);
            Write(reg, ListColours(row), row == 0 ? QStringLiteral("7") : QStringLiteral(" "));
        }
        Write(reg, WWWScore(7), QStringLiteral("a|b|c"));
        Write(reg, UserBalls(), 2);
        Write(reg, UserSkin(), 0);
        Write(reg, Punkty(), -1);
        reg.CloseKey();

        const QStringList lines = fileLines();
        for (const char* line :
             {"[HKEY_CURRENT_USER\\Software\\Drubbo]", "\"User4Name\"=\"Gracz 4 ąę\"",
              "\"User1Year\"=\"1980\"", "\"LastUser\"=dword:00000004", "\"GrafikError\"=dword:00000001",
              "\"ECountry\"=\"Saint Barthélemy\"", "[HKEY_CURRENT_USER\\Software\\Drubbo\\5]",
              "\"N0\"=\" 24-12-2009\"", "\"P0\"=dword:000001c2", "\"NP9\"=\" \"", "\"WWWScore7\"=\"a|b|c\"",
              "\"UserBalls\"=dword:00000002", "\"UserSkin\"=dword:00000000", "\"Punkty\"=dword:ffffffff"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);

        RegistryStore::instance().reload();
        QVERIFY(reg.OpenKey(MainKey(), false));
        QVERIFY(HasSlotNames(reg));
        QCOMPARE(Read(reg, UserName(3)), QStringLiteral("Gracz 3 ąę"));
        QCOMPARE(Read(reg, UserYear(4)), QStringLiteral("1983"));
        QCOMPARE(Read(reg, LastUser()), 4);
        QCOMPARE(Read(reg, GrafikError()), true);
        QCOMPARE(Read(reg, ECountry()), QStringLiteral("Saint Barthélemy"));
        QVERIFY(!Exists(reg, SkinDefault()));

        QVERIFY(reg.OpenKey(PlayerKey(5), false));
        QVERIFY(HasList(reg));
        QCOMPARE(Read(reg, ListDate(0)), QStringLiteral(" 24-12-2009"));
        QCOMPARE(Read(reg, ListPoints(0)), 450);
        QCOMPARE(Read(reg, ListPoints(9)), 0);
        QCOMPARE(Read(reg, ListColours(9)), QStringLiteral(" "));
        QCOMPARE(Read(reg, WWWScore(7)), QStringLiteral("a|b|c"));
        QCOMPARE(Read(reg, WWWScore(5)), QString());
        QCOMPARE(Read(reg, UserBalls()), 2);
        QCOMPARE(Read(reg, UserSkin()), 0);
        QCOMPARE(Read(reg, Punkty()), -1);
        QVERIFY(!reg.KeyExists(PlayerKey(1)));
    }

    /// A file written by hand or by another version: values of the wrong type and missing values.
    void readingRules() {
        writeFile("[HKEY_CURRENT_USER\\Software\\Drubbo]\n"
                  "\"User2Name\"=\"Ala\"\n"
                  "\"LastUser\"=\"2\"\n"
                  "\"GrafikError\"=dword:00000007\n"
                  "\"ECountry\"=dword:00000001\n"
                  "\n[HKEY_CURRENT_USER\\Software\\Drubbo\\2]\n"
                  "\"N0\"=\"------\"\n"
                  "\"P0\"=\"450\"\n"
                  "\"UserBalls\"=dword:00000003\n"
                  "\"UserSkin\"=\"1\"\n");

        Registry reg;
        QVERIFY(reg.OpenKey(MainKey(), false));
        // The names count only with the first slot's name.
        QVERIFY(!HasSlotNames(reg));
        QCOMPARE(Read(reg, UserName(1)), QString());
        QCOMPARE(Read(reg, UserName(2)), QStringLiteral("Ala"));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, Read(reg, LastUser()));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, Read(reg, ECountry()));
        QCOMPARE(Read(reg, GrafikError()), true);
        QVERIFY(!Exists(reg, SkinDefault()));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, Read(reg, SkinDefault()));

        QVERIFY(reg.OpenKey(PlayerKey(2), false));
        // "N0" alone is no stored list: the test is on "N1".
        QVERIFY(!HasList(reg));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, Read(reg, ListPoints(0)));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, Read(reg, ListPoints(1)));
        QCOMPARE(Read(reg, ListColours(0)), QString());
        QCOMPARE(Read(reg, UserBalls()), 3);
        QVERIFY(Exists(reg, UserSkin()));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, Read(reg, UserSkin()));
    }

    /// The first start: no key at all. Opening without create fails and every value is absent.
    void noKeys() {
        Registry reg;
        QVERIFY(!reg.KeyExists(MainKey()));
        QVERIFY(!reg.OpenKey(MainKey(), false));
        QVERIFY(!HasSlotNames(reg));
        QVERIFY(!Exists(reg, GrafikError()));
        QCOMPARE(Read(reg, ECountry()), QString());
        QVERIFY_THROWS_EXCEPTION(ERegistryException, Read(reg, LastUser()));
        QVERIFY(!reg.OpenKey(PlayerKey(1), false));
        QVERIFY(!HasList(reg));
        QVERIFY(!QFile::exists(file()));

        // A player's first write creates the main key with it.
        QVERIFY(reg.OpenKey(PlayerKey(1), true));
        Write(reg, ListPoints(0), 450);
        QVERIFY(reg.KeyExists(MainKey()));
    }
};

QTEST_GUILESS_MAIN(TestGameRegistry)
#include "test_gameregistry.moc"
