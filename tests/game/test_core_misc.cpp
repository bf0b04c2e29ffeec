#include "BoardFixture.h"
#include "BoardRules.h"
#include "History.h"
#include "PlayerId.h"
#include "ScoreRow.h"

#include <QtTest>

/// The player id, the default score rows, the move test's group count and the history's bounds.
class TestCoreMisc : public QObject {
    Q_OBJECT
private slots:
    void playerId_data() {
        QTest::addColumn<bool>("queryFails");
        QTest::addColumn<QList<QByteArray>>("adapters");
        QTest::addColumn<QString>("id");
        QTest::newRow("ethernet address")
            << false << QList<QByteArray>{QByteArray::fromHex("001A2B3C4D5E")} << "1A2B3C4D";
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
        const std::optional<QList<QByteArray>> list = queryFails ? std::nullopt : std::optional(adapters);
        QCOMPARE(PlayerIdFromAdapters(list), id);
    }

    void defaultScoreRows() {
        const TScoreList rows = DefaultScoreList();
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(rows[i].Place, QString::number(i));
            QCOMPARE(rows[i].Name, QStringLiteral("------"));
            QCOMPARE(rows[i].Points.size(), 7);
            QCOMPARE(rows[i].Points.trimmed().toInt(), (10 - i) * 50);
            QCOMPARE(rows[i].Colours, QStringLiteral("-"));
        }
        QCOMPARE(rows[10].Points, QStringLiteral("      0"));
    }

    void groupCount_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("groups");
        QTest::newRow("no two neighbours alike") << QStringList{"121", "212"} << 0;
        QTest::newRow("one pair") << QStringList{"123", "145"} << 1;
        QTest::newRow("two groups of one colour") << QStringList{"11211"} << 2;
        QTest::newRow("bonus flag ignored") << QStringList{"1a"} << 1;
        QTest::newRow("stone does not join") << QStringList{"1S1"} << 0;
        QTest::newRow("two stones are no group") << QStringList{"SS"} << 0;
        QTest::newRow("two bombs are a group") << QStringList{"88"} << 1;
        QTest::newRow("lone bomb beside balls") << QStringList{"181"} << 0;
    }

    void groupCount() {
        QFETCH(QStringList, board);
        QFETCH(int, groups);
        GameState s;
        LayBoard(s, board);
        QCOMPARE(BoardRules::CountGroups(s), groups);
    }

    void fullHistoryDropsTheOldestRecord() {
        GameState s;
        History h;
        for (int i = 0; i < History::kCapacity + 5; ++i) {
            s.Score = i;
            h.StartNewLine(s, QStringLiteral("m%1").arg(i));
            QVERIFY(h.HistoryPos <= History::kCapacity);
            QVERIFY(h.HistoryTop <= History::kCapacity);
            QCOMPARE(h.HistoryPos, h.HistoryTop);
            QCOMPARE(int(h.MoveLog.size()), h.HistoryPos);
        }
        QCOMPARE(h.Records[History::kCapacity - 1].Score, History::kCapacity + 4);
        QCOMPARE(h.Records[0].Score, 5);
    }
};

QTEST_GUILESS_MAIN(TestCoreMisc)
#include "test_core_misc.moc"
