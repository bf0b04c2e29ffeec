// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/CountryFlags.h"
#include "game/core/PlayerSession.h"
#include "game/core/Countries.h"
#include "tests/common/FirstStart.h"
#include "game/Forms.h"
#include "game/core/GameRegistry.h"
#include "controls/QVPngButton.h"
#include "platform/core/Registry.h"
#include "game/core/ScorePanel.h"
#include "tests/common/TempRegistry.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvLabel.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QtTest>

using ScorePanel::Mode;

namespace {
const QRgb kBackground = qRgb(0xFC, 0xFB, 0xFA);
const QRgb kHighlight = qRgb(0xFD, 0xCF, 0x9C);

/// A stored row; points hold a number, a text (stored with the wrong type) or nothing (missing),
/// and a null colour text is not stored at all.
struct Stored {
    QString Date;
    QVariant Points;
    QString Colours;
};

/// Writes a slot's list as the game does: ten rows, the ones not given empty.
void StoreList(int slot, QList<Stored> rows) {
    using namespace GameRegistry;
    // rows is a copy, so padding it leaves the caller's list alone. With one row given,
    // ListRowCount - 1 empty rows follow it; rows past ListRowCount are not written.
    while (rows.size() < ListRowCount)
        rows.append({QStringLiteral("------"), 0, QStringLiteral(" ")});
    Registry reg;
    QVERIFY(reg.OpenKey(PlayerKey(slot), true));
    for (int j = 0; j < ListRowCount; ++j) {
        Write(reg, ListDate(j), rows[j].Date);
        if (rows[j].Points.typeId() == QMetaType::Int)
            Write(reg, ListPoints(j), rows[j].Points.toInt());
        else if (rows[j].Points.isValid())
            reg.WriteString(ListPoints(j).name, rows[j].Points.toString());
        if (!rows[j].Colours.isNull()) Write(reg, ListColours(j), rows[j].Colours);
    }
    reg.CloseKey();
}

/// Each shown row as "name|points|colours", the points without their padding.
QStringList Shown(const TScoreList& rows) {
    QStringList out;
    // TScoreList counts its rows from 1. The padding is trimmed here, so the width of Points needs
    // its own check in mergeOfStoredLists().
    for (int r = 1; r <= 10; ++r)
        out << rows[r].Name + '|' + rows[r].Points.trimmed() + '|' + rows[r].Colours;
    return out;
}

QStringList DefaultShown() {
    QStringList out;
    for (int r = 1; r <= 10; ++r)
        out << QStringLiteral("------|%1|-").arg((10 - r) * 50);
    return out;
}

/// Own rows with these points from the top; the rest keep the default list's points.
ScorePanel::OwnRows Own(const QList<int>& points) {
    ScorePanel::OwnRows own;
    // OwnRows counts from 0, one less than TScoreList. Own({500, 450, 400}) goes on with (9 - 3) *
    // 50 = 300, then 250 and so on down to 0.
    for (int r = 0; r < 10; ++r)
        own[r] = {QStringLiteral(" 01-02-2024"), PointsText(r < points.size() ? points[r] : (9 - r) * 50),
                  QStringLiteral("7")};
    return own;
}

/// Rows with these points from the top (an online window or a merged list).
TScoreList RowsWithPoints(int first, int step) {
    TScoreList rows = DefaultScoreList();
    // With 900 and a step of 20, row 10 gets 900 - 9 * 20 = 720; with a step of 100 it gets 0.
    for (int r = 1; r <= 10; ++r)
        rows[r].Points = PointsText(first - (r - 1) * step);
    return rows;
}

void SetOwnList(const ScorePanel::OwnRows& own) {
    Session().SetOwnList(own);
}

// geometry() is relative to the control's parent, so the point is right only for a direct child of
// Form1. The control must be visible and uncovered, or the press goes to whatever lies there.
void Click(QWidget* control) {
    QTest::mouseClick(Form1, Qt::LeftButton, {}, control->geometry().center());
}

/// A fetch that fills the ten rows with an online window: 900 down to 720, Polish players, except
/// an unknown country on row 2.
bool FillOnlineWindow() {
    Session().ScoreList = RowsWithPoints(900, 20);
    for (int r = 1; r <= 10; ++r) {
        Session().ScoreList[r].Place = QString::number(100 + r);
        Session().ScoreList[r].Name = QStringLiteral("net%1").arg(r);
        Session().ScoreList[r].Country = r == 2 ? QStringLiteral("zz") : QStringLiteral("pl");
    }
    // True reports that the list was filled; a fetch that returns false sends the panel from
    // Online to ALL.
    return true;
}

/// Pixels of grid row r's band of the picture that have the colour.
int PixelsOfColour(const QImage& img, int row, QRgb colour) {
    // Each true comparison adds 1. The mask drops the alpha byte, and a full band of the 190 pixel
    // wide picture holds 190 * 22 = 4180 pixels.
    int n = 0;
    for (int y = row * 22; y < row * 22 + 22; ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
}

// Counts pixels whose three channels add up to less than 200 of 765. The ground adds up to 753 and
// the highlight to 616, so neither counts and dark text does. The area must lie inside the
// picture.
int DarkPixels(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qRed(p) + qGreen(p) + qBlue(p) < 200;
        }
    return n;
}
} // namespace

Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(ScorePanel::OwnRows)
Q_DECLARE_METATYPE(TScoreList)

/// The score panel: its lists and marks as rules, and the panel on the real main window.
class TestScorePanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase() {
        Form1->SetScoreFetch({});
        DestroyGameWindows();
    }

    void init() {
        // Form1 lives on between the tests. A fetch left by an earlier one may hold references to
        // that test's locals, so it goes before the press below can draw anything.
        Form1->SetScoreFetch({});
        Form1->State().Score = 0;
        SetOwnList(Own({}));
        // Comes last, so the panel is rebuilt from the score and own list just set, and each test
        // starts in mode One.
        Click(Form1->BtnListOne);
    }

    void mergeOfStoredLists_data() {
        QTest::addColumn<QList<QList<Stored>>>("stored"); // slots 1, 2, ... in turn
        QTest::addColumn<QStringList>("shown");

        const QString d = QStringLiteral(" 01-02-2024");
        QTest::newRow("no stored lists") << QList<QList<Stored>>{} << DefaultShown();

        QStringList above = DefaultShown();
        above.insert(0, QStringLiteral("Ala|450|7"));
        above.removeLast();
        QTest::newRow("a stored 450 goes above the default 450")
            << QList<QList<Stored>>{{{d, 450, "7"}}} << above;

        QStringList equal = DefaultShown();
        // Index 3 holds the default 300. Ola of slot 2 goes there, Ala of slot 1 next and the
        // default third; of the twelve rows the default 50 and 0 are cut.
        equal.insert(3, QStringLiteral("Ola|300|3"));
        equal.insert(4, QStringLiteral("Ala|300|5"));
        equal = equal.mid(0, 10);
        QTest::newRow("equal points: the higher slot first")
            << QList<QList<Stored>>{{{d, 300, "5"}}, {{d, 300, "3"}}} << equal;

        QStringList skipped = DefaultShown();
        // Only the row with 200 counts, and it goes above the default 200 at index 5. The first
        // two would have led the list with 900 and 950. Missing colours do not drop a row; they
        // show as an empty text.
        skipped.insert(5, QStringLiteral("Ala|200|"));
        skipped.removeLast();
        QTest::newRow("empty rows and rows without points left out")
            << QList<QList<Stored>>{{{"------", 900, "7"},
                                     {d, QStringLiteral("950"), "7"},
                                     {d, QVariant(), "7"},
                                     {d, 200, QString()}}}
            << skipped;

        QStringList full;
        for (int r = 0; r < 10; ++r)
            full << QStringLiteral("Ala|1000|7");
        QTest::newRow("below the last row dropped")
            << QList<QList<Stored>>{QList<Stored>(10, {d, 1000, "7"}), {{d, 999, "5"}}} << full;
    }

    void mergeOfStoredLists() {
        QFETCH(QList<QList<Stored>>, stored);
        QFETCH(QStringList, shown);
        TempRegistry registry;
        const QStringList names = {"Ala", "Ola", "Ela", "Iza", "Gość"};
        std::vector<ScorePanel::SlotList> lists;
        for (int p = 1; p <= stored.size(); ++p)
            StoreList(p, stored[p - 1]);
        // All slots are asked, not just the stored ones; one without a list is skipped. The lists
        // go in by rising slot number, and the data row for equal points expects the later list on
        // top.
        for (int p = 1; p <= GameRegistry::SlotCount; ++p)
            if (auto rows = ScorePanel::ReadStoredList(p)) lists.push_back({names[p - 1], *rows});

        TScoreList rows = DefaultScoreList();
        rows[3].Online4 = QStringLiteral("kept");
        ScorePanel::FillAll(rows, lists);
        QCOMPARE(Shown(rows), shown);
        // Points are padded to seven characters whatever their value: 450 gets four more.
        for (int r = 1; r <= 10; ++r)
            QCOMPARE(rows[r].Points.size(), 7);
    }

    void highlight_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<ScorePanel::OwnRows>("own");
        QTest::addColumn<TScoreList>("shown"); // for One: the own list
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("newRecord");

        const auto one = [](const char* name, const QList<int>& points, int score, int row, bool record) {
            TScoreList shown;
            ScorePanel::FillOwn(shown, Own(points));
            QTest::newRow(name) << int(Mode::One) << Own(points) << shown << score << row << record;
        };
        one("One, score 0", {}, 0, 9, false);
        one("One, 460 on 500, 450, 400", {500, 450, 400}, 460, 1, true);
        one("One, above the whole list", {500, 450, 400}, 501, 0, true);
        // Row 2 holds 400 as well and is not beaten, so the mark goes to row 3, which holds 300.
        one("One, equal points do not count", {500, 450, 400}, 400, 3, true);

        // None of the scores below beats this own list, which sets beating a shown row apart from
        // a new record.
        const ScorePanel::OwnRows high = Own({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
        QTest::newRow("ALL, score 0") << int(Mode::All) << Own({}) << DefaultScoreList() << 0 << 9 << false;
        // The list is 900, 800, 700, 600, 500, 400: 460 first beats the 400 in row 5, and it also
        // beats the own 450.
        QTest::newRow("ALL, beats a merged row and the own list")
            << int(Mode::All) << Own({500, 450, 400}) << RowsWithPoints(900, 100) << 460 << 5 << true;
        // 850 beats the 800 in row 1, yet ALL moves the mark only for a new record, so it stays on
        // row 9.
        QTest::newRow("ALL, beats a merged row but no own row")
            << int(Mode::All) << high << RowsWithPoints(900, 100) << 850 << 9 << false;
        QTest::newRow("Online, score 0")
            << int(Mode::Online) << high << RowsWithPoints(900, 20) << 0 << 9 << false;
        // Online needs no new record: 900, 880 and 860 stay above 850, and the 840 in row 3 is the
        // first below it.
        QTest::newRow("Online, inside the window without beating the own list")
            << int(Mode::Online) << high << RowsWithPoints(900, 20) << 850 << 3 << false;
    }

    void highlight() {
        QFETCH(int, mode);
        QFETCH(ScorePanel::OwnRows, own);
        QFETCH(TScoreList, shown);
        QFETCH(int, score);
        QFETCH(int, row);
        QFETCH(bool, newRecord);
        const bool record = ScorePanel::BeatsOwnList(own, score);
        QCOMPARE(record, newRecord);
        QCOMPARE(ScorePanel::HighlightRow(Mode(mode), shown, score, record), row);
    }

    void panelOnTheWindow() {
        // The grid's cells as the panel draws them: rank, name, points, colours; 22 pixels a row.
        QList<int> widths;
        for (int c = 0; c < 4; ++c)
            widths << Form1->Lista->ColWidths(c);
        // The columns start at 0, 24, 120 and 171; drawing() and flagsInTheOnlineMode() take their
        // pixel areas from these offsets.
        QCOMPARE(widths, QList<int>({24, 96, 51, 20}));
        QCOMPARE(Form1->Lista->DefaultRowHeight(), 22);

        // One, through a move's refresh: the own list, its mark and NewRecord.
        SetOwnList(Own({500, 450, 400}));
        Form1->State().Score = 460;
        Form1->RefreshScorePanel();
        QCOMPARE(Form1->Lista->Row(), 1);
        QVERIFY(Form1->State().NewRecord);
        QCOMPARE(Session().ScoreList[2].Points, PointsText(450));
        QCOMPARE(Session().ScoreList[2].Name, QStringLiteral(" 01-02-2024"));

        // ALL shows the slots' current names, never stored ones.
        TempRegistry registry;
        StoreList(2, {{QStringLiteral(" 01-02-2024"), 700, "3"}});
        const QString kept = Session().PlayerSlots[2].Name;
        Session().PlayerSlots[2].Name = QStringLiteral("Zenek");
        Click(Form1->BtnListALL);
        // Put back before the first check, because a failed check returns at once and would leave
        // the name to later tests.
        Session().PlayerSlots[2].Name = kept;
        QVERIFY(Form1->BtnListALL->Down());
        QCOMPARE(Shown(Session().ScoreList).first(), QStringLiteral("Zenek|700|3"));
        QCOMPARE(Form1->Lista->Row(), 1); // 700, then 450 is the first below 460
    }

    void modeButtons() {
        QVERIFY(Form1->BtnListOne->Down());
        QVERIFY(!Form1->LOnline->isVisible());

        // No score server: Online falls back to the whole ALL list, and the label stays.
        TempRegistry registry;
        Click(Form1->BtnListOnline);
        // QTRY_VERIFY keeps the event loop running until the flag clears; the fallback checks
        // below count on the request being over.
        QTRY_VERIFY(!Session().OnlineRequestBusy); // the request's failure
        QVERIFY(!Form1->BtnListOnline->Down());
        QVERIFY(Form1->BtnListALL->Down());
        QVERIFY(!Form1->BtnListOne->Down());
        QVERIFY(Form1->LOnline->isVisible());
        QCOMPARE(Shown(Session().ScoreList), DefaultShown());
        QCOMPARE(Form1->Lista->Row(), 9);

        Click(Form1->BtnListOne);
        QVERIFY(Form1->BtnListOne->Down());
        QVERIFY(!Form1->BtnListALL->Down());
        QVERIFY(!Form1->LOnline->isVisible());

        // Pressing ALL leaves LOnline hidden, while falling back to ALL from Online left it
        // visible: the label follows the button pressed, not the list shown.
        Click(Form1->BtnListALL);
        QVERIFY(Form1->BtnListALL->Down());
        QVERIFY(!Form1->BtnListOne->Down());
        QVERIFY(!Form1->LOnline->isVisible());
    }

    void onlineWindowFetchedOnlyWhenLeft_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("fetched");
        // The window holds 900 down to 720.
        QTest::newRow("721") << 721 << false;
        // A fetch is due above the first row's points, or at the last row's points and below: 900
        // equals the top and needs none, 720 equals the bottom and does.
        QTest::newRow("900") << 900 << false;
        QTest::newRow("901") << 901 << true;
        QTest::newRow("720") << 720 << true;
    }

    void onlineWindowFetchedOnlyWhenLeft() {
        QFETCH(int, score);
        QFETCH(bool, fetched);
        int fetches = 0;
        // Holds a reference to fetches, so it must be gone before the panel draws after this test;
        // init() and cleanupTestCase() clear it.
        Form1->SetScoreFetch([&fetches] {
            ++fetches;
            return FillOnlineWindow();
        });
        Click(Form1->BtnListOnline);
        QVERIFY(Form1->BtnListOnline->Down());
        // The press above has fetched already; only what the refresh asks for is to count.
        fetches = 0;
        Form1->State().Score = score;
        Form1->RefreshScorePanel();
        QCOMPARE(fetches > 0, fetched);
        QVERIFY(Form1->BtnListOnline->Down());
        QCOMPARE(Session().ScoreList[1].Name, QStringLiteral("net1"));
    }

    void fetchOutlivedByAModeChange_data() {
        QTest::addColumn<bool>("pressOne"); // else a move's refresh falls back to ALL meanwhile
        QTest::addColumn<int>("row");
        QTest::newRow("One pressed during the fetch") << true << 1;       // below the own 500
        QTest::newRow("an inner refresh fell back to ALL") << false << 0; // above the default 450
    }

    void fetchOutlivedByAModeChange() {
        QFETCH(bool, pressOne);
        QFETCH(int, row);
        TempRegistry registry;
        SetOwnList(Own({500, 450, 400}));
        Form1->SetScoreFetch(FillOnlineWindow);
        Click(Form1->BtnListOnline);
        QVERIFY(Form1->BtnListOnline->Down());

        // True while the outer fetch runs. The inner refresh, still in mode Online, calls the
        // fetch again, gets false and falls back to ALL.
        bool busy = false;
        Form1->SetScoreFetch([&busy, pressOne] {
            if (busy) return false; // a second request while one waits
            busy = true;
            if (pressOne)
                Click(Form1->BtnListOne);
            else
                Form1->RefreshScorePanel();
            busy = false;
            // The late answer overwrites the session's list with online rows after the mode has
            // changed, and reports success. The outer refresh has to rebuild the list for the mode
            // now chosen, or net1 would stand in row 1.
            return FillOnlineWindow();
        });
        Form1->State().Score = 460;
        Form1->RefreshScorePanel();

        if (pressOne) {
            QVERIFY(Form1->BtnListOne->Down());
            QCOMPARE(Session().ScoreList[1].Name, QStringLiteral(" 01-02-2024"));
            QCOMPARE(Session().ScoreList[2].Points, PointsText(450));
        } else {
            QVERIFY(Form1->BtnListALL->Down());
            QCOMPARE(Shown(Session().ScoreList), DefaultShown());
        }
        QVERIFY(!Form1->BtnListOnline->Down());
        QCOMPARE(Form1->Lista->Row(), row);
        QVERIFY(Form1->State().NewRecord);
    }

    void drawing() {
        SetOwnList(Own({500, 450, 400}));
        Form1->State().Score = 460;
        Form1->RefreshScorePanel();
        const QImage img = Form1->ImageScore->picture().image();
        // Ten rows of 22 pixels take 220, which leaves ten lines of bare ground under them; the
        // next check reads one.
        QCOMPARE(img.size(), QSize(190, 230));
        QCOMPARE(img.pixel(0, 229) & 0xffffff, kBackground & 0xffffff);
        for (int r = 0; r < 10; ++r) {
            QVERIFY2(DarkPixels(img, QRect(0, r * 22, 190, 22)) > 20, qPrintable(QString::number(r)));
            const int band = PixelsOfColour(img, r, kHighlight);
            const int ground = PixelsOfColour(img, r, kBackground);
            // More than 2090 of a band's 4180 pixels must have its own colour, since text covers
            // some of the rest, and none may have the other one.
            if (r == 1)
                QVERIFY(band > 190 * 22 / 2 && ground == 0);
            else
                QVERIFY(ground > 190 * 22 / 2 && band == 0);
        }
        // The last row's 0 points are written, not left blank.
        QVERIFY(DarkPixels(img, QRect(120, 9 * 22, 51, 22)) > 5);

        // Over the window, the background lets the window's picture through; the band shows.
        const QImage shown = Form1->grab(Form1->ImageScore->geometry()).toImage();
        // The grab covers just the picture's area, so the row bands match those above as long as
        // one widget pixel is one image pixel.
        QVERIFY(PixelsOfColour(shown, 1, kHighlight) > 190 * 22 / 2);
        QCOMPARE(PixelsOfColour(shown, 0, kBackground), 0);
    }

    void flagsInTheOnlineMode() {
        Form1->SetScoreFetch(FillOnlineWindow);
        Click(Form1->BtnListOnline);
        QVERIFY(Form1->BtnListOnline->Down());
        const QImage img = Form1->ImageScore->picture().image();
        // The colours column starts at 171; the flag sits one pixel in and (22 - 12) / 2 = 5
        // pixels down.
        const auto flagAt = [&img](int row) { return img.copy(171 + 1, row * 22 + 5, 18, 12); };
        // QImage's == is false for different formats, so the flag is brought to the RGB32 that the
        // picture is expected to have.
        const auto flag = [](int index) {
            return ImageFlag[index].toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(flagAt(0), flag(CountryFlagIndex(QStringLiteral("pl"))));
        QCOMPARE(flagAt(1), flag(0));                       // an unknown code shows the first row's flag
        QVERIFY(DarkPixels(img, QRect(24, 0, 96, 22)) > 0); // the player's name
    }
};

QTEST_MAIN(TestScorePanel)
#include "test_scorepanel.moc"
