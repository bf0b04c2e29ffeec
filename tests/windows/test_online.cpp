// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/core/PlayerSession.h"
#include "platform/core/AnsiCodec.h"
#include "tests/common/FirstStart.h"
#include "game/Forms.h"
#include "game/core/GameRegistry.h"
#include "platform/core/HttpClient.h"
#include "tests/rules/OnlineWindow.h"
#include "controls/QVPngButton.h"
#include "tests/common/RecordingDialogs.h"
#include "platform/core/Registry.h"
#include "tests/scoreserver/ScoreServer.h"
#include "platform/gui/Shell.h"
#include "game/mainwindow/Unit1.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvLabel.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
const QString kCount = QStringLiteral("Liczba osób Online:  ");

void Click(QWidget* control) {
    QTest::mouseClick(Form1, Qt::LeftButton, {}, control->geometry().center());
}

void SetMainValue(const QString& name, const QString& value) {
    Registry reg;
    QVERIFY(reg.OpenKey(GameRegistry::MainKey(), true));
    reg.WriteString(name, value);
}

/// The player's stored online records, by colour count; an empty text removes one.
void StoreRecords(const QMap<int, QString>& records) {
    Registry reg;
    QVERIFY(reg.OpenKey(GameRegistry::PlayerKey(Session().CurrentPlayer), true));
    for (int colours : {7, 5, 3}) {
        const QString name = GameRegistry::WWWScore(colours).name;
        if (records.contains(colours))
            reg.WriteString(name, records[colours]);
        else
            reg.DeleteValue(name);
    }
}

QStringList ShownPoints() {
    QStringList out;
    for (int r = 1; r <= 10; ++r)
        out << Session().ScoreList[r].Points.trimmed();
    return out;
}

/// Runs check once the next request has arrived, inside the wait for its reply.
template <typename F> void DuringTheWait(ScoreServer& server, F check) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&server, &ScoreServer::requestArrived, &server, [connection, check] {
        QObject::disconnect(*connection);
        check();
    });
}
} // namespace

/// The game's exchange with a score server of its own, on the loopback.
/// Presses the settings window's upload button, as the player does.
void ClickUpload() {
    FrmSet->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmSet));
    QTest::mouseClick(FrmSet, Qt::LeftButton, {}, FrmSet->BtnSendScore->geometry().center());
    FrmSet->hide();
}

class TestOnline : public QObject {
    Q_OBJECT
    ScoreServer m_server;

private slots:
    void initTestCase() {
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(m_server.listen());
        SetMainValue(QStringLiteral("ScoreServerAddress"), m_server.baseAddress());
        Session().PlayerId = QStringLiteral("A1B2C3D4");
        // 25 players, 2500 down to 100, on the level being played.
        QList<ScoreServer::Entry>& list = m_server.entries(QString::number(Form1->State().GameLevel));
        for (int k = 0; k < 25; ++k)
            list.append({2500 - 100 * k, QStringLiteral("p%1").arg(k + 1), QStringLiteral("1990"),
                         QStringLiteral("PL"), QStringLiteral("X")});
        m_server.setOnlineCount(7);
    }

    void cleanupTestCase() {
        HttpClient::setTimeoutForTests(0);
        DestroyGameWindows();
    }

    void init() {
        m_server.resetReplies();
        m_server.clearRequests();
        Form1->State().Score = 0;
        Click(Form1->BtnListOne);
        Form1->LOnline->setCaption(QStringLiteral("before"));
    }

    void onlineWindow_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<int>("highlight");
        QTest::newRow("ten lines above the first below") << 1250 << PointsFrom(2200) << 9;
        QTest::newRow("near the top: the first ten") << 2150 << PointsFrom(2500) << 4;
    }
    void onlineWindow() {
        QFETCH(int, score);
        QFETCH(QStringList, points);
        QFETCH(int, highlight);
        Form1->State().Score = score;
        Click(Form1->BtnListOnline);
        QVERIFY(Form1->BtnListOnline->Down());
        QCOMPARE(ShownPoints(), points);
        QCOMPARE(Form1->LOnline->Caption(), kCount + "7");
        QCOMPARE(Form1->Lista->Row(), highlight);
        QCOMPARE(Session().ScoreList[1].Country, QStringLiteral("PL"));
        const ScoreServer::Request& request = m_server.requests().last();
        QCOMPARE(request.path, QStringLiteral("/Score/getScoreDrubbo.php"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("level")),
                 QString::number(Form1->State().GameLevel));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("m")), Session().PlayerId);
        QVERIFY(!Session().OnlineRequestBusy);
    }

    void unreadableOrFailedFallsBackToAll_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("caption");
        QByteArray nine;
        for (int k = 0; k < 9; ++k)
            nine += QByteArray::number(k + 1) + ',' + QByteArray::number(900 - 100 * k) + ",n,1990,PL,X\r\n";
        QTest::newRow("no line below the score") << 0 << 0 << QByteArray() << kCount + "???";
        QTest::newRow("only nine players") << 500 << 200 << nine + "3" << kCount + "???";
        QTest::newRow("empty reply") << 500 << 200 << QByteArray() << kCount + "???";
        QTest::newRow("server error") << 500 << 500 << QByteArray("1,900,a,b,PL,c\r\n1") << "before";
    }
    void unreadableOrFailedFallsBackToAll() {
        QFETCH(int, score);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, caption);
        if (status) m_server.setListReply({status, body});
        Form1->State().Score = score;
        Click(Form1->BtnListOnline);
        QVERIFY(Form1->BtnListALL->Down());
        QVERIFY(!Form1->BtnListOnline->Down());
        QCOMPARE(Form1->LOnline->Caption(), caption);
        QVERIFY(!Session().OnlineRequestBusy);
    }

    void unreachableServer() {
        QString address;
        {
            ScoreServer gone; // a port that nothing listens on once it is gone
            QVERIFY(gone.listen());
            address = gone.baseAddress();
        }
        SetMainValue(QStringLiteral("ScoreServerAddress"), address);
        Form1->State().Score = 1250;
        Click(Form1->BtnListOnline);
        SetMainValue(QStringLiteral("ScoreServerAddress"), m_server.baseAddress());
        QVERIFY(Form1->BtnListALL->Down());
        QCOMPARE(Form1->LOnline->Caption(), QStringLiteral("before"));
        QVERIFY(!Session().OnlineRequestBusy);
    }

    void silentServerTimesOutWhileTheBoardDraws() {
        HttpClient::setTimeoutForTests(600);
        m_server.setListReply({200, {}, true});
        int frames = 0;
        auto draw = Form1->DXTimer->OnTimer;
        Form1->DXTimer->OnTimer = [&frames, draw](QObject* s, int lag) {
            ++frames;
            if (draw) draw(s, lag);
        };
        bool innerFetch = true;
        DuringTheWait(m_server, [&innerFetch] { innerFetch = Form1->ScoreFromNet(); });
        Form1->State().Score = 1250;
        QElapsedTimer clock;
        clock.start();
        Click(Form1->BtnListOnline);
        Form1->DXTimer->OnTimer = draw;
        HttpClient::setTimeoutForTests(0);

        QVERIFY(clock.elapsed() >= 500);
        QVERIFY(frames > 5);
        QVERIFY(!innerFetch);                    // a fetch while one runs is refused at once...
        QCOMPARE(m_server.requests().size(), 2); // ...sends nothing (the second is the rebuild's)
        QVERIFY(Form1->BtnListALL->Down());
        QVERIFY(!Session().OnlineRequestBusy);
    }

    void upload_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << QByteArray("OK") << 200
                                 << QStringLiteral("Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
        QTest::newRow("empty reply counts as success")
            << QByteArray() << 200 << QStringLiteral("Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
        QTest::newRow("error: shows the text") << QByteArray("error:x <b>y</b>") << 200 << "x <b>y</b>";
        QTest::newRow("Error: counts as success")
            << QByteArray("Error:x") << 200 << QStringLiteral("Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
        QTest::newRow("server error")
            << QByteArray("error:x") << 500
            << QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później");
        QTest::newRow("refused") << QByteArray("error:x") << 401
                                 << QStringLiteral(
                                        "Błąd podczas wysyłania wyniku - spróbuj ponownie później");
    }
    void upload() {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString record = QStringLiteral("1250|1|3.0|Poland|pl|Ala & Ola = 1+1 100% Żółć|1990|1|2||FF");
        StoreRecords({{5, record}});
        m_server.setUploadReply({status, reply});
        RecordingDialogs dialogs;
        dialogs.answer = Dialogs::No;
        FrmSet->BtnSendScoreClick(nullptr);

        QCOMPARE(dialogs.messages, QStringList{message});
        QCOMPARE(dialogs.icons, QList<int>{Dialogs::NoIcon});
        QCOMPARE(m_server.requests().size(), 1);
        const ScoreServer::Request& request = m_server.requests().first();
        QCOMPARE(request.path, QStringLiteral("/Score/setScoreDrubbo.php"));
        QVERIFY(request.body.startsWith("WWWScore5="));
        const auto fields = ScoreServer::decodeForm(request.body);
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0], qMakePair(QStringLiteral("WWWScore5"), record));
        QCOMPARE(fields[1], qMakePair(QStringLiteral("mac"), Session().PlayerId));
    }

    /// The score picture opens the top-list page of the country and level.
    void scorePictureOpensTheTopList() {
        QStringList opened;
        Shell::setOpenUrlForTests([&](const QString& url) {
            opened << url;
            return true;
        });
        QTest::mouseClick(Form1, Qt::LeftButton, {}, Form1->ImageScore->geometry().center());
        Shell::setOpenUrlForTests(nullptr);
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened[0].startsWith(m_server.baseAddress() +
                                      QStringLiteral("/Score/toplistDrubbo.php?country=")),
                 qPrintable(opened[0]));
    }

    void uploadOfAllThreeInOrder() {
        StoreRecords({{3, QStringLiteral("c")}, {7, QStringLiteral("a")}, {5, QStringLiteral("b")}});
        RecordingDialogs dialogs;
        dialogs.answer = Dialogs::No;
        ClickUpload();
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().first().body,
                 QByteArray("WWWScore7=a&WWWScore5=b&WWWScore3=c&mac=A1B2C3D4"));
    }

    /// "Yes" to the question after a sent upload opens the top list.
    void yesAfterAnUploadOpensTheTopList() {
        StoreRecords({{7, QStringLiteral("a")}});
        m_server.setUploadReply({200, "OK"});
        QStringList opened;
        Shell::setOpenUrlForTests([&](const QString& url) {
            opened << url;
            return true;
        });
        RecordingDialogs dialogs;
        dialogs.answer = Dialogs::Yes;
        ClickUpload();
        Shell::setOpenUrlForTests(nullptr);
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened[0].startsWith(m_server.baseAddress() + QStringLiteral("/Score/toplistDrubbo.php?")),
                 qPrintable(opened[0]));
    }

    void uploadWithoutRecordsSendsNothing() {
        StoreRecords({});
        RecordingDialogs dialogs;
        ClickUpload();
        QCOMPARE(dialogs.messages,
                 QStringList{QStringLiteral(
                     "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze")});
        QCOMPARE(dialogs.icons, QList<int>{Dialogs::NoIcon});
        QVERIFY(m_server.requests().isEmpty());
    }

    void secondUploadWhileOneWaits() {
        StoreRecords({{7, QStringLiteral("a")}});
        HttpClient::setTimeoutForTests(600);
        m_server.setUploadReply({200, {}, true});
        RecordingDialogs dialogs;
        QStringList duringWait;
        DuringTheWait(m_server, [&] {
            FrmSet->BtnSendScoreClick(nullptr);
            duringWait = dialogs.messages;
        });
        FrmSet->BtnSendScoreClick(nullptr);
        HttpClient::setTimeoutForTests(0);
        const QString failed = QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później");
        QCOMPARE(duringWait, QStringList{failed});                 // the second press, at once
        QCOMPARE(dialogs.messages, (QStringList{failed, failed})); // then the first, timed out
        QCOMPARE(m_server.requests().size(), 1);
    }

    /// Last: it closes the main window.
    void closingDuringAWaitEndsIt() {
        m_server.setListReply({200, {}, true});
        Form1->State().Score = 1250;
        DuringTheWait(m_server, [] { Form1->close(); });
        QElapsedTimer clock;
        clock.start();
        Click(Form1->BtnListOnline);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!Session().OnlineRequestBusy);
        QCOMPARE(m_server.requests().size(), 1); // no second fetch after the close
    }
};

QTEST_MAIN(TestOnline)
#include "test_online.moc"
