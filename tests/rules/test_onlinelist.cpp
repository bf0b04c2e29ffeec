/*
 * Feeds made-up server replies to the online list code and checks the rows it fills and the
 * requests it builds. A reply is first split into lines, each player line is then cut at its
 * commas, and FillWindow picks the ten lines around a score. The last line is no player but a
 * count, which CountText returns. FillWindow either fills the list or, on a line it cannot read,
 * leaves its points as they were.
 */
#include "platform/core/AnsiCodec.h"
#include "game/core/OnlineList.h"
#include "tests/rules/OnlineWindow.h"
#include "game/core/ScoreRequests.h"

#include <QtTest>

namespace {
/// 25 player lines, 2500 down to 100 points, then the count line "7".
QStringList TwentyFivePlayers() {
    // The first arg fills each %1, the second %2: k = 0 gives "1,2500,p1,1990,PL,ID1" and k = 24
    // ends at 100 points.
    QStringList lines;
    for (int k = 0; k < 25; ++k)
        lines << QStringLiteral("%1,%2,p%1,1990,PL,ID%1").arg(k + 1).arg(2500 - 100 * k);
    return lines << QStringLiteral("7");
}

// Rows of a TScoreList are used from 1 to 10, not from 0.
QStringList Points(const TScoreList& list) {
    QStringList out;
    for (int r = 1; r <= 10; ++r)
        out << list[r].Points;
    return out;
}
} // namespace

/// Reading the online list and building the requests, without the network.
class TestOnlineList : public QObject {
    Q_OBJECT
private slots:
    // Fields are numbered from 1. A missing field and an empty one both give an empty text, so a
    // caller cannot tell them apart.
    void csvField_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");
        QTest::newRow("first") << "1,2500,Ala,1990,PL,X" << 1 << "1";
        QTest::newRow("last runs to the end") << "1,2500,Ala,1990,PL,X Y" << 6 << "X Y";
        QTest::newRow("beyond the last") << "1,2500,Ala" << 4 << "";
        QTest::newRow("empty field") << "1,,Ala" << 2 << "";
        QTest::newRow("comma in a name shifts the later fields")
            << "1,2500,Kowalski, Jan,1990,PL,X" << 5 << "1990";
    }
    void csvField() {
        QFETCH(QString, line);
        QFETCH(int, n);
        QFETCH(QString, field);
        QCOMPARE(CsvField(line, n), field);
    }

    void window_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QStringList>("points");
        const QStringList list = TwentyFivePlayers();
        QTest::newRow("ten above the first line below") << list << 1250 << true << PointsFrom(2200);
        QTest::newRow("below the eleventh line: the first ten") << list << 2150 << true << PointsFrom(2500);
        QTest::newRow("above the best: the first ten") << list << 2600 << true << PointsFrom(2500);
        QTest::newRow("no line below the score") << list << 50 << false << QStringList();
        // The lines kept are 900 down to 100 and the count. Ten rows would take in the count line,
        // which has no points field.
        QTest::newRow("only nine players: the window reaches the count")
            << list.mid(16) << 500 << false << QStringList();
        QStringList bad = list;
        bad[2] = QStringLiteral("3,23x0,p3,1990,PL,ID3");
        QTest::newRow("bad points met in the search") << bad << 1250 << false << QStringList();
        QStringList badAfter = list;
        badAfter[8] = QStringLiteral("9,abc,p9,1990,PL,ID9");
        QTest::newRow("bad points in the window after the line below")
            << badAfter << 2450 << false << QStringList();
        QTest::newRow("empty") << QStringList() << 0 << false << QStringList();
    }
    void window() {
        QFETCH(QStringList, lines);
        QFETCH(int, score);
        QFETCH(bool, readable);
        QFETCH(QStringList, points);
        TScoreList list = DefaultScoreList();
        // No field of the reply fills Colours, so the value set here must survive a successful
        // fill.
        list[3].Colours = QStringLiteral("kept");
        const TScoreList before = list;
        QCOMPARE(OnlineList::FillWindow(list, lines, score), readable);
        if (!readable) {
            QCOMPARE(Points(list), Points(before));
            return;
        }
        QCOMPARE(Points(list), points);
        QCOMPARE(list[3].Colours, QStringLiteral("kept"));
    }

    void rowTakesTheSixFields() {
        QStringList lines = TwentyFivePlayers();
        lines[0] = QStringLiteral("1.,2500,Kowalski, Jan,1990,PL,X");
        TScoreList list = DefaultScoreList();
        QVERIFY(OnlineList::FillWindow(list, lines, 2450));
        QCOMPARE(list[1].Place, QStringLiteral("1."));
        QCOMPARE(list[1].Points, QStringLiteral("2500"));
        QCOMPARE(list[1].Name, QStringLiteral("Kowalski"));
        // The comma inside the name moves each later field one place on: the year lands in
        // Country, the country in Online6, and the last field is dropped. Row 2 shows the normal
        // order.
        QCOMPARE(list[1].Online4, QStringLiteral(" Jan"));
        QCOMPARE(list[1].Country, QStringLiteral("1990"));
        QCOMPARE(list[1].Online6, QStringLiteral("PL"));
        QCOMPARE(list[2].Country, QStringLiteral("PL"));
    }

    void replyLines_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("lines");
        // CR LF counts as one break, not two.
        QTest::newRow("CR LF, LF and CR") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("a break at the end") << QByteArray("a\r\n7\r\n") << QStringList{"a", "7"};
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("ANSI") << QByteArray("\xa3\xf3\xb3") << QStringList{QStringLiteral("Łół")};
        QTest::newRow("UTF-8 mark") << QByteArray("\xef\xbb\xbf\xc5\x81\n7")
                                    << QStringList{QStringLiteral("Ł"), "7"};
        // The size is passed because the data holds zero bytes, where a plain C string would end.
        // The half pair 0xDA7E must come through unchanged and not swallow the line break after
        // it.
        QTest::newRow("UTF-16 with a lone surrogate")
            << QByteArray("\xff\xfe\x7e\xda\x0d\x00\x37\x00", 8) << QStringList{QString(QChar(0xDA7E)), "7"};
        QTest::newRow("UTF-16 mark") << QByteArray("\xff\xfe\x41\x01\n\0", 6)
                                     << QStringList{QStringLiteral("Ł")};
    }
    void replyLines() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, lines);
        QCOMPARE(OnlineList::ReplyLines(body), lines);
    }

    /// The count line is kept as written; only one over the bound is cut, never inside a pair.
    void countText_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits in groups") << QStringList{"1,900,a,b,PL,c", "1 024"} << QStringLiteral("1 024");
        QTest::newRow("as long as the bound") << QStringList{"12345"} << QStringLiteral("12345");
        QTest::newRow("one over") << QStringList{"123456"} << QStringLiteral("12345");
        // The emoji takes two UTF-16 units, so a cut at 5 would split it; the whole pair goes and
        // four characters stay.
        QTest::newRow("a pair at the cut") << QStringList{QStringLiteral("1234\U0001F600")} << QStringLiteral("1234");
        QTest::newRow("a pair within") << QStringList{QStringLiteral("123\U0001F600")}
                                       << QStringLiteral("123\U0001F600");
        QTest::newRow("no lines") << QStringList() << QString();
    }
    void countText() {
        QFETCH(QStringList, lines);
        QFETCH(QString, shown);
        QCOMPARE(OnlineList::CountText(lines, 5), shown);
    }

    void valuesArePercentEncodedInTheCodePage() {
        using namespace ScoreRequests;
        // An unencoded & or = in the value would be read as a new parameter. The Polish letter
        // becomes one code page byte, %B3, not the two bytes of UTF-8.
        QCOMPARE(OnlineListUrl(QStringLiteral("http://h:1"), 2, QStringLiteral("A&m=B+%ł")).toEncoded(),
                 QByteArray("http://h:1/Score/getScoreDrubbo.php?level=2&m=A%26m%3DB%2B%25%B3"));
        QCOMPARE(TopListUrl(QStringLiteral("http://h:1"), QStringLiteral("PL"), 0),
                 QStringLiteral("http://h:1/Score/toplistDrubbo.php?country=pl&level=0"));
        // The entries keep the order they are given in, 7 before 3, and mac comes last.
        QCOMPARE(
            UploadBody({{7, QStringLiteral("1|a&b")}, {3, QStringLiteral("2|c=d")}}, QStringLiteral("ID")),
            QByteArray("WWWScore7=1%7Ca%26b&WWWScore3=2%7Cc%3Dd&mac=ID"));
        QCOMPARE(UploadBody({{5, QStringLiteral("9")}}, QStringLiteral("ID")),
                 QByteArray("WWWScore5=9&mac=ID"));
    }
};

QTEST_GUILESS_MAIN(TestOnlineList)
#include "test_onlinelist.moc"
