/*
 * Checks the player's own top-ten list, the text record sent online and the photo inside it, all
 * as plain values without windows. The list has ten rows, best first, and its points are kept as
 * padded text, so the tests turn them back into numbers to compare them. EnterScore pushes a row
 * in, and ClearColourCount takes rows out and fills up from below. The online record joins its
 * fields with bars, which is why no field may contain one.
 */
#include "game/core/OnlineRecord.h"
#include "game/core/OwnList.h"
#include "game/core/ScoreChecks.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

namespace {

/// A list with the given points (best first) and colour texts; missing colours are " ".
OwnList ListOf(const QList<int>& points, const QStringList& colours = {}) {
    // QList::value gives 0 or the given default past the end, so short lists still fill all ten
    // rows.
    OwnList list;
    for (int r = 0; r < 10; ++r)
        list[r] = {QStringLiteral(" 01-02-2010"), PointsText(points.value(r)),
                   colours.value(r, QStringLiteral(" "))};
    return list;
}

QList<int> PointsOf(const OwnList& list) {
    QList<int> points;
    for (const OwnRow& row : list)
        points << PointsValue(row.Points);
    return points;
}

/// The number of colour components in a JPEG's start-of-frame header; -1 when it has no baseline one.
int BaselineComponents(const QByteArray& jpeg) {
    // The first FF C0 marks the baseline frame header. Two bytes of length, one of precision and
    // two each for height and width follow it, which puts the component count at offset 9. Without
    // that marker, or with the data cut short, the result is -1.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    return sof < 0 || sof + 9 >= jpeg.size() ? -1 : int(uchar(jpeg[sof + 9]));
}

} // namespace

/// A player's own top-ten list and its online record, without windows.
class TestOwnList : public QObject {
    Q_OBJECT
private slots:
    // Points are padded on the left to seven characters, and a longer number is kept whole.
    // PointsValue must read the padded text back to the same number.
    void pointsText_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("three digits") << 450 << "    450";
        QTest::newRow("zero shows") << 0 << "      0";
        QTest::newRow("longer is not cut") << 12345678 << "12345678";
    }
    void pointsText() {
        QFETCH(int, points);
        QFETCH(QString, text);
        QCOMPARE(PointsText(points), text);
        QCOMPARE(PointsValue(text), points);
    }

    // The expected row counts from 0, and -1 means that the score did not make the list.
    void enterScore_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("after");
        const QList<int> defaults = {450, 400, 350, 300, 250, 200, 150, 100, 50, 0};
        // An equal score goes below the ones already there: 500 and two rows of 450 stay ahead, so
        // the new one gets row 3. The old last row, 10, drops off.
        QTest::newRow("below equal points")
            << QList<int>{500, 450, 450, 400, 300, 200, 100, 50, 20, 10} << 450 << 3
            << QList<int>{500, 450, 450, 450, 400, 300, 200, 100, 50, 20};
        QTest::newRow("first place") << defaults << 1000 << 0
                                     << QList<int>{1000, 450, 400, 350, 300, 250, 200, 150, 100, 50};
        // One point is enough here, because the last default row holds 0.
        QTest::newRow("last place") << defaults << 1 << 9
                                    << QList<int>{450, 400, 350, 300, 250, 200, 150, 100, 50, 1};
        // A tie with the last row would belong below it, which is off the list.
        QTest::newRow("equal to the last row")
            << QList<int>{900, 850, 800, 750, 700, 650, 600, 550, 500, 450} << 450 << -1
            << QList<int>{900, 850, 800, 750, 700, 650, 600, 550, 500, 450};
        QTest::newRow("zero") << defaults << 0 << -1 << defaults;
    }
    void enterScore() {
        QFETCH(QList<int>, before);
        QFETCH(int, score);
        QFETCH(int, row);
        QFETCH(QList<int>, after);
        OwnList list = ListOf(before);
        const OwnList old = list;
        QCOMPARE(EnterScore(list, score, 7, QDate(2011, 3, 5)), row);
        QCOMPARE(PointsOf(list), after);
        if (row < 0) {
            // A refused score must leave the rows untouched, dates and colour texts included.
            QCOMPARE(list, old);
            return;
        }
        // The date is written day first with a leading space, and the colour count is stored as
        // text.
        QCOMPARE(list[row], (OwnRow{" 05-03-2011", PointsText(score), "7"}));
        // The rows below moved down whole.
        for (int r = row + 1; r < 10; ++r)
            QCOMPARE(list[r], old[r - 1]);
    }

    void clearColourCount_data() {
        QTest::addColumn<int>("colours");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<QStringList>("colourTexts");
        // The 800 and 600 games were played with 5 colours. The rows below move up, and two
        // blanked rows with 0 points fill the end.
        QTest::newRow("fives") << 5 << QList<int>{900, 700, 500, 200, 150, 100, 50, 0, 0, 0}
                               << QStringList{"7", "7", "3", " ", " ", " ", " ", " ", " ", " "};
        QTest::newRow("sevens") << 7 << QList<int>{800, 600, 500, 200, 150, 100, 50, 0, 0, 0}
                                << QStringList{"5", "5", "3", " ", " ", " ", " ", " ", " ", " "};
        // No row matches, so the list stays as it was.
        QTest::newRow("a count no row has") << 1 << QList<int>{900, 800, 700, 600, 500, 200, 150, 100, 50, 0}
                                            << QStringList{"7", "5", "7", "5", "3", " ", " ", " ", " ", " "};
    }
    void clearColourCount() {
        QFETCH(int, colours);
        QFETCH(QList<int>, points);
        QFETCH(QStringList, colourTexts);
        // Five games above the default rows 6 to 10.
        OwnList list = DefaultOwnList();
        const QList<int> games = {900, 800, 700, 600, 500};
        const QStringList gameColours = {"7", "5", "7", "5", "3"};
        for (int r = 0; r < 5; ++r)
            list[r] = {QStringLiteral(" 0%1-01-2011").arg(r + 1), PointsText(games[r]), gameColours[r]};
        const OwnList before = list;

        ClearColourCount(list, colours);
        QCOMPARE(PointsOf(list), points);
        QStringList texts;
        for (const OwnRow& row : list)
            texts << row.Colours;
        QCOMPARE(texts, colourTexts);
        // The rows kept carry their own dates; the blanked ones none.
        for (int r = 0; r < 10; ++r) {
            // Blanked rows are new and cannot be found in the old list. The others are compared
            // whole, so a date that ended up beside another row's points would be caught.
            if (list[r] == BlankedRow()) continue;
            QVERIFY2(std::find(before.begin(), before.end(), list[r]) != before.end(),
                     qPrintable(list[r].Date));
        }
        QCOMPARE(list[9].Date, kEmptyRowDate);
    }

    void defaultList() {
        const OwnList list = DefaultOwnList();
        QCOMPARE(PointsOf(list), (QList<int>{450, 400, 350, 300, 250, 200, 150, 100, 50, 0}));
        for (const OwnRow& row : list) {
            QCOMPARE(row.Date, QStringLiteral("------"));
            QCOMPARE(row.Colours, QStringLiteral(" "));
        }
        QCOMPARE(list[9].Points, QStringLiteral("      0"));
    }

    // The best score is the number before the first bar. Without a bar, or when that text is no
    // number, the result is 0 rather than an error.
    void storedBest_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("best");
        QTest::newRow("none") << "" << 0;
        QTest::newRow("a record") << "730|0|3.0|Poland|pl|Ann|1990|1|2||FFD8" << 730;
        QTest::newRow("no bar") << "730" << 0;
        QTest::newRow("not a number") << "abc|0|3.0" << 0;
    }
    void storedBest() {
        QFETCH(QString, record);
        QFETCH(int, best);
        QCOMPARE(StoredBest(record), best);
    }

    void onlineRecordFields() {
        OnlineRecordFields f;
        f.Score = 450;
        f.Level = 2;
        f.Version = "3.0";
        f.CountryName = "Poland";
        f.CountryCode = "PL";
        // A bar left inside a name would shift the fields after it when the record is split, so it
        // is replaced by a slash. The same goes for the year and the country name.
        f.PlayerName = "Ann|Bob";
        f.PlayerYear = "19|0";
        f.Photo = "FFD8FFD9";
        // The record has eleven fields, the tenth of them empty. The country code comes out in
        // lower case and the photo's hex text is last.
        const QStringList fields = OnlineRecord(f).split('|');
        QCOMPARE(fields, (QStringList{"450", "2", "3.0", "Poland", "pl", "Ann/Bob", "19/0", "-1726512181",
                                      "1066784615", "", "FFD8FFD9"}));
        QCOMPARE(StoredBest(OnlineRecord(f)), 450);

        f.CountryName = "Land|of|bars";
        QCOMPARE(OnlineRecord(f).split('|').value(3), QStringLiteral("Land/of/bars"));
    }

    // The score server checks these numbers: they must never change.
    void scoreChecks_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("0") << 0 << -1165256471 << 1969985383;
        QTest::newRow("123456") << 123456 << -2054271447 << -445409433;
        // The largest int shows how the checks behave at the top of the range. Results may be
        // negative, so they are compared as signed values.
        QTest::newRow("largest") << 2147483647 << -1521260994 << -2135901484;
    }
    void scoreChecks() {
        QFETCH(int, score);
        QFETCH(int, first);
        QFETCH(int, second);
        QCOMPARE(ScoreCheck1(score), first);
        QCOMPARE(ScoreCheck2(score), second);
    }

    void photoTextOfNoPhoto() {
        // Even without a picture the text is a complete JPEG: FFD8 opens such a file and FFD9
        // closes it.
        const QString text = PhotoText(QImage());
        QVERIFY(text.startsWith("FFD8"));
        QVERIFY(text.endsWith("FFD9"));
        QCOMPARE(text, text.toUpper());
        const QByteArray jpeg = QByteArray::fromHex(text.toLatin1());
        // A grey JPEG would have 1 component here instead of 3.
        QCOMPARE(BaselineComponents(jpeg), 3); // colour, even when all white
        const QImage image = QImage::fromData(jpeg, "JPEG");
        QCOMPARE(image.size(), QSize(80, 80));
        // JPEG is lossy, so white is accepted from 251 upwards instead of exactly 255.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                QVERIFY(qRed(image.pixel(x, y)) > 250 && qGreen(image.pixel(x, y)) > 250 &&
                        qBlue(image.pixel(x, y)) > 250);
    }

    // A picture of 2 by 1 has to fill the whole 80 by 80 square. If its shape were kept, it would
    // cover a band only 40 high and could not reach both y = 5 and y = 75.
    void photoTextStretchesThePhoto() {
        QImage photo(2, 1, QImage::Format_RGB32); // left red, right blue
        photo.setPixel(0, 0, qRgb(255, 0, 0));
        photo.setPixel(1, 0, qRgb(0, 0, 255));
        const QImage image = QImage::fromData(QByteArray::fromHex(PhotoText(photo).toLatin1()), "JPEG");
        QCOMPARE(image.size(), QSize(80, 80));
        // The colours meet at x = 40, so the points keep 10 pixels or more away from the border,
        // where they mix.
        for (const QPoint p : {QPoint(5, 5), QPoint(30, 75)})
            QVERIFY(qRed(image.pixel(p)) > 200 && qBlue(image.pixel(p)) < 60);
        for (const QPoint p : {QPoint(74, 5), QPoint(50, 75)})
            QVERIFY(qBlue(image.pixel(p)) > 200 && qRed(image.pixel(p)) < 60);
    }
};

QTEST_GUILESS_MAIN(TestOwnList)
#include "test_ownlist.moc"
