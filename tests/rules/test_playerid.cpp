/*
 * Checks that PlayerIdFromAdapters builds the id as upper-case hex from up to four bytes of the
 * first address, starting at its second byte. Each row feeds one adapter list to a single
 * comparison.
 */
#include "game/core/PlayerId.h"

#include <QtTest>

/// The player id taken from the first network adapter's address.
class TestPlayerId : public QObject {
    Q_OBJECT
private slots:
    void playerId_data() {
        QTest::addColumn<bool>("queryFails");
        QTest::addColumn<QList<QByteArray>>("adapters");
        QTest::addColumn<QString>("id");
        QTest::newRow("ethernet address")
            << false << QList<QByteArray>{QByteArray::fromHex("001A2B3C4D5E")} << "1A2B3C4D";
        // With only bytes 2 to 4 present the id is six digits long, not padded.
        QTest::newRow("four-byte address")
            << false << QList<QByteArray>{QByteArray::fromHex("01020304")} << "020304";
        QTest::newRow("only the first adapter counts")
            << false
            << QList<QByteArray>{QByteArray::fromHex("AABBCCDDEEFF"), QByteArray::fromHex("001122334455")}
            << "BBCCDDEE";
        QTest::newRow("eight-byte address keeps bytes 2 to 5")
            << false << QList<QByteArray>{QByteArray::fromHex("0102030405060708")} << "02030405";
        QTest::newRow("no adapter") << false << QList<QByteArray>{} << "";
        QTest::newRow("query fails") << true << QList<QByteArray>{} << "";
    }

    void playerId() {
        QFETCH(bool, queryFails);
        QFETCH(QList<QByteArray>, adapters);
        QFETCH(QString, id);
        // A failed query is an absent list, which is distinct from a list with no adapters; both
        // give an empty id.
        const std::optional<QList<QByteArray>> list = queryFails ? std::nullopt : std::optional(adapters);
        QCOMPARE(PlayerIdFromAdapters(list), id);
    }
};

QTEST_GUILESS_MAIN(TestPlayerId)
#include "test_playerid.moc"
