/*
 * Checks the country table and the lookups built on it, where one zero-based row number ties
 * together a line of text, a two-letter code, a caption and a flag picture. Country codes, names
 * and language codes are turned into rows by three lookups that answer a miss in three ways: row
 * 0, -1 and the last row. Slots ending in "_data" list cases, which QTest feeds one at a time to
 * the slot of the same name. The tests share one piece of state, the system locale override, which
 * is replaced after every test.
 */
#include "game/core/Countries.h"
#include "platform/core/SysInfo.h"

#include <QDir>
#include <QtTest>

namespace {

/// The two-letter codes in table order, as the table must give them.
const char* const kCodesInOrder =
    "AW AF AO AI AX AL AD AN AE AR AM AS AQ TF AG AU AT AZ BI BE BJ BF BD BG BH BS BA BL BY BZ BM BO BR "
    "BB BN BT BV BW CF CA CC CH CL CN CI CM CD CG CK CO KM CV CR CU CX KY CY CZ DE DJ DM DK DO DZ EC EG "
    "ER EH ES EE ET FI FJ FK FR FO FM GA GB GE GG GH GI GN GP GM GW GQ GR GD GL GT GF GU GY HK HM HN HR "
    "HT HU ID IM IN IO IE IR IQ IS IL IT JM JE JO JP KZ KE KG KH KI KN KR KW LA LB LR LY LC LI LK LS LT "
    "LU LV MO MF MA MC MD MG MV MX MH MK ML MT MM ME MN MP MZ MR MS MQ MU MW MY YT NA NC NE NF NG NI NU "
    "NL NO NP NR NZ OM PK PA PN PE PH PW PG PL PR KP PT PY PS PF QA RE RO RU RW SA SD SN SG GS SH SJ SB "
    "SL SV SM SO PM RS ST SR SK SI SE SZ SC SY TC TD TG TH TJ TK TM TL TO TT TN TR TV TW TZ UG UA UM UY "
    "US UZ VA VC VE VG VI VN VU WF WS YE ZA ZM ZW";

// One pixel with an alpha below 255 is enough, so partly transparent pixels count too. A null
// image has height 0 and gives false, the same answer as an opaque one, so callers have to test
// isNull() themselves.
bool hasSeeThroughPixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) < 255) return true;
    return false;
}

} // namespace

/// The country table, the code and language lookups, and the flag pictures delivered with it.
class TestCountries : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after every test function and data row, failed ones included. A comparison
    // that fails returns from the test at once, so the override could not be reliably undone
    // inside the test itself.
    void cleanup() { SysInfo::setSystemLocaleForTests({}); }

    // Takes every line apart as name;alpha-2;alpha-3;number and compares the pieces with
    // CountryName and CountryCode, so the accessors and the list cannot drift apart.
    void table() {
        const QStringList lines = CountryList();
        QCOMPARE(lines.size(), CountryCount);
        QCOMPARE(lines.first(), QStringLiteral("Aruba;AW;ABW;533"));
        // Indexes are zero-based: Poland is row 178 here and stays 178 in the lookups tested
        // below.
        QCOMPARE(lines.at(178), QStringLiteral("Poland;PL;POL;616"));
        QCOMPARE(lines.last(), QStringLiteral("Zimbabwe;ZW;ZWE;716"));
        QCOMPARE(lines.at(1), QStringLiteral("Afghanistan;AF;AFG;4"));

        QStringList codes;
        int longest = 0;
        // Starts empty, and any three-letter code compares greater than an empty string, so the
        // first row needs no special case.
        QString previousAlpha3;
        for (int row = 0; row < CountryCount; ++row) {
            const QStringList fields = lines.at(row).split(u';');
            QCOMPARE(fields.size(), 4);
            QCOMPARE(CountryName(row), fields[0]);
            QCOMPARE(CountryCode(row), fields[1]);
            codes.append(fields[1]);
            longest = qMax(longest, int(fields[0].size()));
            // In ascending order of the alpha-3 code, each code used once.
            QVERIFY2(fields[2].size() == 3 && fields[2] > previousAlpha3, qPrintable(lines.at(row)));
            previousAlpha3 = fields[2];
            bool isNumber = false;
            // toInt() stands on the left of && so that isNumber is set before it is read. Numbers
            // carry no padding: Afghanistan is "4", and "004" would fail.
            QVERIFY2(fields[3].toInt(&isNumber) > 0 && isNumber && !fields[3].startsWith(u'0'),
                     qPrintable(lines.at(row)));
        }
        // Comparing the joined text checks order, spelling and count together. It relies on the
        // space that ends every piece of the literal but the last.
        QCOMPARE(codes.join(u' '), QString::fromLatin1(kCodesInOrder));
        // The 44 characters are those of "South Georgia and the South Sandwich Islands". A longer
        // name fails here.
        QCOMPARE(longest, 44);
        // One step outside either end of the table gives an empty text, not a neighbouring row.
        QCOMPARE(CountryName(-1), QString());
        QCOMPARE(CountryCode(CountryCount), QString());
    }

    void unusualLines_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("5") << 5 << "Aland Islands;AX;ALA;248";
        QTest::newRow("45") << 45 << "Cote d Ivoire;CI;CIV;384";
        QTest::newRow("47") << 47 << "Congo;CD;COD;180";
        QTest::newRow("77") << 77 << "Micronesia;FM;FSM;583";
        QTest::newRow("107") << 107 << "Iran;IR;IRN;364";
        QTest::newRow("122") << 122 << "Korea;KR;KOR;410";
        QTest::newRow("124") << 124 << "Lao People s;LA;LAO;418";
        QTest::newRow("139") << 139 << "Moldova;MD;MDA;498";
        QTest::newRow("144") << 144 << "Macedonia;MK;MKD;807";
        QTest::newRow("181") << 181 << "Korea;KP;PRK;408";
        QTest::newRow("184") << 184 << "Palestinian Territory;PS;PSE;275";
        QTest::newRow("187") << 187 << "Reunion;RE;REU;638";
        QTest::newRow("226") << 226 << "Taiwan;TW;TWN;158";
        QTest::newRow("227") << 227 << "Tanzania;TZ;TZA;834";
        QTest::newRow("236") << 236 << "Venezuela;VE;VEN;862";
    }
    void unusualLines() {
        QFETCH(int, line);
        QFETCH(QString, text);
        // Turns the one-based line into a list index; without the subtraction each case would be
        // compared with the following country.
        QCOMPARE(CountryList().at(line - 1), text);
    }

    void captions_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        // QTest reads a plain literal as UTF-8 when it fills a QString column, so this source file
        // has to stay in UTF-8 for the accent to match.
        QTest::newRow("row 27, with its accent") << 27 << "Saint Barthélemy";
        QTest::newRow("row 82") << 82 << "Gibraltar";
        QTest::newRow("lower-case small words") << 194 << "South Georgia and the South Sandwich Islands";
        QTest::newRow("part") << 135 << "Saint Martin (French part)";
        QTest::newRow("comma form") << 31 << "Bolivia, Plurinational State of";
        // Rows 46 (CD) and 47 (CG) share one caption, so a name does not identify a row; the code
        // does.
        QTest::newRow("first Congo") << 46 << "Congo";
        QTest::newRow("second Congo") << 47 << "Congo";
        QTest::newRow("North Korea") << 180 << "Korea";
    }
    void captions() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QCOMPARE(CountryName(row), name);
    }

    // Letter case is ignored, but the code must otherwise match in full: it is neither trimmed nor
    // cut to two letters.
    void flagIndex_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("row");
        QTest::newRow("PL") << "PL" << 178;
        QTest::newRow("pl") << "pl" << 178;
        QTest::newRow("Pl") << "Pl" << 178;
        QTest::newRow("GB") << "GB" << 78;
        // Row 0 is the answer to an unknown code and also Aruba's own row, as "aw" shows below. A
        // caller cannot tell the two apart from the result.
        QTest::newRow("UK is no code") << "UK" << 0;
        QTest::newRow("eu") << "eu" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("alpha-3 is not looked up") << "POL" << 0;
        QTest::newRow("space around") << " pl" << 0;
        QTest::newRow("first row") << "aw" << 0;
        QTest::newRow("last row") << "zw" << 245;
        QTest::newRow("North Korea") << "kp" << 180;
    }
    void flagIndex() {
        QFETCH(QString, code);
        QFETCH(int, row);
        QCOMPARE(CountryFlagIndex(code), row);
    }

    // Unlike the code lookup, this one heeds letter case and answers a miss with -1, which cannot
    // be mistaken for a row.
    void rowByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::newRow("Poland") << "Poland" << 178;
        QTest::newRow("accent") << "Saint Barthélemy" << 27;
        QTest::newRow("Congo gives the first") << "Congo" << 46;
        // Rows 121 and 180 are both called "Korea". Going from row 180 to its name and back
        // therefore ends at row 121.
        QTest::newRow("Korea gives the first") << "Korea" << 121;
        QTest::newRow("case matters") << "poland" << -1;
        QTest::newRow("unknown") << "Atlantis" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void rowByName() {
        QFETCH(QString, name);
        QFETCH(int, row);
        QCOMPARE(CountryRowByName(name), row);
    }

    // The expected rows follow from matching the first two letters of the language code with the
    // alpha-2 country codes; without a match the last row is chosen.
    void defaultCountry_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("row");
        QTest::newRow("PLK gives Poland") << "PLK" << 178;
        QTest::newRow("DEU gives Germany") << "DEU" << 58;
        QTest::newRow("FRA gives France") << "FRA" << 74;
        QTest::newRow("RUS gives the Russian Federation") << "RUS" << 188;
        // SV is El Salvador's code, while Sweden's is SE, so the Swedish language code leads to
        // row 199.
        QTest::newRow("SVE gives El Salvador") << "SVE" << 199;
        QTest::newRow("CHS gives Switzerland") << "CHS" << 41;
        QTest::newRow("JPN gives Japan") << "JPN" << 114;
        // No country has the code EN, so the result is the last row, 245. DA and EL below miss in
        // the same way.
        QTest::newRow("ENU gives Zimbabwe") << "ENU" << 245;
        QTest::newRow("DAN gives Zimbabwe") << "DAN" << 245;
        QTest::newRow("ELL gives Zimbabwe") << "ELL" << 245;
        QTest::newRow("no language") << "" << 245;
        // A code shorter than two letters has to fall through to the last row as well.
        QTest::newRow("one letter") << "P" << 245;
    }
    void defaultCountry() {
        QFETCH(QString, language);
        QFETCH(int, row);
        QCOMPARE(DefaultCountryRow(language), row);
    }

    /// The whole way from the system locale to the country box's first choice.
    void defaultCountryOfTheSystemLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("country");
        QTest::newRow("Polish") << "pl_PL"
                                << "Poland";
        QTest::newRow("German") << "de_DE"
                                << "Germany";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "Japan";
        // Agrees with the CHS case above: the country follows the language code, and the CN in the
        // locale name plays no part.
        QTest::newRow("Chinese") << "zh_CN"
                                 << "Switzerland";
        QTest::newRow("Swedish") << "sv_SE"
                                 << "El Salvador";
        // The table does have a row for US, yet the territory is not consulted, so this ends like
        // ENU.
        QTest::newRow("US English") << "en_US"
                                    << "Zimbabwe";
        QTest::newRow("Danish") << "da_DK"
                                << "Zimbabwe";
        QTest::newRow("C locale") << "C"
                                  << "Zimbabwe";
    }
    void defaultCountryOfTheSystemLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, country);
        // The locale is captured by value because the function stays installed until cleanup(),
        // when this test's local variables are already gone.
        SysInfo::setSystemLocaleForTests([locale] { return QLocale(locale); });
        QCOMPARE(CountryName(DefaultCountryRow()), country);
    }

    void everyRowHasItsFlag() {
        // Together with the loop this proves a one-to-one match: the codes differ, every row loads
        // its own file, and the equal count leaves no room for a stray one.
        QCOMPARE(QDir(QStringLiteral(":/flags")).entryList(QDir::Files).size(), CountryCount);
        for (int row = 0; row < CountryCount; ++row) {
            const QString code = CountryCode(row);
            // Resource paths are case-sensitive, so the upper-case code has to be lowered: row 178
            // gives ":/flags/pl.gif".
            QCOMPARE(CountryFlagResource(row), QStringLiteral(":/flags/") + code.toLower() + ".gif");
            const QImage flag = CountryFlagImage(row);
            QVERIFY2(!flag.isNull(), qPrintable(code));
            QCOMPARE(flag.size(), QSize(18, 12));
            // Nepal's pennants are the one shape that is not a rectangle.
            QVERIFY2(hasSeeThroughPixels(flag) == (code == QLatin1String("NP")), qPrintable(code));
        }
        // A row outside the table gives a null image, so callers can test for it before drawing.
        QVERIFY(CountryFlagImage(-1).isNull());
        QVERIFY(CountryFlagImage(CountryCount).isNull());
    }

    /// The picture of a row is that country's flag, not a neighbour's.
    void flagColours_data() {
        // The points lie inside an 18 by 12 picture, away from the borders between colours:
        // Poland's halves meet at y 6, and the samples are taken at y 2 and 9.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Poland, white top") << "PL" << QPoint(9, 2) << QColor(255, 255, 255);
        QTest::newRow("Poland, red bottom") << "PL" << QPoint(9, 9) << QColor(220, 20, 60);
        QTest::newRow("Germany, black top") << "DE" << QPoint(9, 1) << QColor(0, 0, 0);
        QTest::newRow("Germany, gold bottom") << "DE" << QPoint(9, 10) << QColor(255, 206, 0);
        QTest::newRow("Japan, red disc") << "JP" << QPoint(9, 6) << QColor(188, 0, 45);
        QTest::newRow("Japan, white corner") << "JP" << QPoint(0, 0) << QColor(255, 255, 255);
        QTest::newRow("Netherlands Antilles, blue band") << "AN" << QPoint(1, 5) << QColor(1, 42, 135);
        QTest::newRow("Netherlands Antilles, red pale") << "AN" << QPoint(9, 1) << QColor(220, 23, 29);
    }
    void flagColours() {
        QFETCH(QString, code);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        // An unknown code would give index 0 here and silently sample Aruba's flag.
        const QColor actual = CountryFlagImage(CountryFlagIndex(code)).pixelColor(at);
        // Adds up the differences of the three channels, since a palette picture need not hold the
        // exact shade. For Poland's red, (210, 30, 70) is 30 away and passes, while white is 465
        // away and fails.
        const int distance = qAbs(actual.red() - colour.red()) + qAbs(actual.green() - colour.green()) +
                             qAbs(actual.blue() - colour.blue());
        QVERIFY2(distance <= 40, qPrintable(actual.name()));
    }
};

QTEST_GUILESS_MAIN(TestCountries)
#include "test_countries.moc"
