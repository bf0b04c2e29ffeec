// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/core/PlayerSession.h"
#include "platform/core/AnsiCodec.h"
#include "tests/common/FirstStart.h"
#include "tests/common/GuardedTestMain.h"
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
#include "game/core/OnlineList.h"
#include "platform/core/Paths.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "tests/common/CopyFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(ScoreServer::Reply)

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

/// Waits until the online list's request has ended and its answer is shown.
void WaitForFetch() {
    QTRY_VERIFY_WITH_TIMEOUT(!Session().OnlineRequestBusy, 60000);
}

/// Waits until the upload's request has ended and its answer is shown.
void WaitForUpload() {
    QTRY_VERIFY_WITH_TIMEOUT(!FrmSet->Http->busy(), 60000);
}

/// The lines of the server's 25 players, 2500 down to 100 points, without the count line.
QByteArray PlayerLines() {
    QByteArray lines;
    for (int k = 0; k < 25; ++k)
        lines += QByteArray::number(k + 1) + ',' + QByteArray::number(2500 - 100 * k) + ",p,1990,PL,X\r\n";
    return lines;
}

/// The most memory this process has held so far, in kB.
qint64 PeakMemoryKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

QStringList ShownPoints() {
    QStringList out;
    for (int r = 1; r <= 10; ++r)
        out << Session().ScoreList[r].Points.trimmed();
    return out;
}

/// Keeps every message logged while it lives, instead of printing it.
class LoggedLines {
public:
    LoggedLines() : m_before(qInstallMessageHandler(&LoggedLines::keep)) { s_lines = &lines; }
    ~LoggedLines() {
        qInstallMessageHandler(m_before);
        s_lines = nullptr;
    }
    QStringList lines;

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (s_lines) *s_lines << message;
    }
    static inline QStringList* s_lines = nullptr;
    QtMessageHandler m_before;
};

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
    WaitForUpload();
    FrmSet->hide();
}

class TestOnline : public QObject {
    Q_OBJECT
    ScoreServer m_server;
    QTemporaryDir m_program;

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
        Paths::setProgramFolderForTests({});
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
        WaitForFetch();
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
        WaitForFetch();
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
        LoggedLines logged;
        Click(Form1->BtnListOnline);
        SetMainValue(QStringLiteral("ScoreServerAddress"), m_server.baseAddress());
        WaitForFetch();
        QVERIFY(Form1->BtnListALL->Down());
        QCOMPARE(Form1->LOnline->Caption(), QStringLiteral("before"));
        QVERIFY(!Session().OnlineRequestBusy);
        QCOMPARE(logged.lines, QStringList()); // the player sees the fallback; the terminal stays quiet
    }

    /// The fallback comes with the one request's time-out, not after a second request's.
    void silentServerTimesOutWhileTheBoardDraws() {
        HttpClient::setTimeoutForTests(1000);
        m_server.setListReply({200, {}, true});
        int frames = 0;
        auto draw = Form1->DXTimer->OnTimer;
        Form1->DXTimer->OnTimer = [&frames, draw](QObject* s, int lag) {
            ++frames;
            if (draw) draw(s, lag);
        };
        bool innerFetch = true;
        DuringTheWait(m_server, [&innerFetch] {
            Form1->ScoreFromNet([&innerFetch](bool filled) { innerFetch = filled; });
        });
        Form1->State().Score = 1250;
        QElapsedTimer clock;
        clock.start();
        Click(Form1->BtnListOnline);
        QVERIFY(clock.elapsed() < 500); // the press returns at once
        QTRY_VERIFY_WITH_TIMEOUT(Form1->BtnListALL->Down(), 10000);
        const qint64 fallback = clock.elapsed();
        Form1->DXTimer->OnTimer = draw;
        HttpClient::setTimeoutForTests(0);

        QVERIFY(fallback >= 900);
        QVERIFY2(fallback < 2000, qPrintable(QString::number(fallback)));
        QVERIFY(frames > 5);
        QVERIFY(!innerFetch);                    // a fetch while one runs is refused at once...
        QCOMPARE(m_server.requests().size(), 1); // ...and sends nothing; the press fetches once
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
        WaitForUpload();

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
        WaitForUpload();
        HttpClient::setTimeoutForTests(0);
        const QString failed = QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później");
        QCOMPARE(duringWait, QStringList{failed});                 // the second press, at once
        QCOMPARE(dialogs.messages, (QStringList{failed, failed})); // then the first, timed out
        QCOMPARE(m_server.requests().size(), 1);
    }

    /// A reply over the limit is a failed fetch, read no further: the game's memory stays put.
    void tooLongListIsAFailedFetch_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("fill");
        QTest::addColumn<qint64>("fillBytes");
        QTest::addColumn<bool>("declared");
        const qint64 mb300 = qint64(300) << 20;
        QTest::newRow("a count line of 300 MB") << PlayerLines() << QByteArray("7") << mb300 << false;
        QTest::newRow("300 MB of players") << QByteArray() << QByteArray("1,900,p,1990,PL,X\r\n") << mb300
                                           << false;
        QTest::newRow("a length over 1 MB said first") << PlayerLines() << QByteArray("7") << (qint64(1) << 20)
                                                       << true;
    }
    void tooLongListIsAFailedFetch() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, fill);
        QFETCH(qint64, fillBytes);
        QFETCH(bool, declared);
        m_server.setListReply({.body = body, .fill = fill, .fillBytes = fillBytes, .declareLength = declared});
        Form1->State().Score = 1250;
        const qint64 peakBefore = PeakMemoryKb();
        Click(Form1->BtnListOnline);
        WaitForFetch();
        QVERIFY(Form1->BtnListALL->Down());
        QCOMPARE(Form1->LOnline->Caption(), QStringLiteral("before"));
        const qint64 grown = PeakMemoryKb() - peakBefore;
        QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(grown)));
        QCOMPARE(m_server.requests().size(), 1);
    }

    /// The last line of a readable reply is shown under the panel as written, as plain text; only
    /// a line far longer than any label could show is cut.
    void countLineShownAsWritten_data() {
        const qsizetype most = OnlineList::kCountChars;
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits in groups") << QByteArray("1 024") << QStringLiteral("1 024");
        QTest::newRow("ten digits") << QByteArray("1234567890") << QStringLiteral("1234567890");
        QTest::newRow("markup") << QByteArray("<b>7</b> & co") << QStringLiteral("<b>7</b> & co");
        QTest::newRow("as long as the bound") << QByteArray(most, '7') << QString(most, u'7');
        QTest::newRow("a line of 500 KB") << QByteArray(500 * 1024, '7') << QString(most, u'7');
        // A reply ending in a line break: its last line is the last player's.
        QTest::newRow("no count line") << QByteArray() << QStringLiteral("25,100,p,1990,PL,X");
    }
    void countLineShownAsWritten() {
        QFETCH(QByteArray, count);
        QFETCH(QString, shown);
        m_server.setListReply({200, PlayerLines() + count});
        Form1->State().Score = 1250;
        Click(Form1->BtnListOnline);
        WaitForFetch();
        QVERIFY(Form1->BtnListOnline->Down());
        QCOMPARE(ShownPoints(), PointsFrom(2200));
        QCOMPARE(Form1->LOnline->Caption(), kCount + shown);
    }

    /// A server that closes without answering gets one request per press, also after an answered
    /// one (Qt would send it again on the connection that one used).
    void listClosedWithoutAnswerIsRequestedOnce() {
        Form1->State().Score = 1250;
        Click(Form1->BtnListOnline);
        WaitForFetch();
        QVERIFY(Form1->BtnListOnline->Down());
        Click(Form1->BtnListOne);
        m_server.clearRequests();
        m_server.setListReply({.close = true});
        Click(Form1->BtnListOnline);
        WaitForFetch();
        QTest::qWait(100); // a request sent again would arrive meanwhile
        QCOMPARE(m_server.requests().size(), 1);
        QVERIFY(Form1->BtnListALL->Down());
    }

    /// An upload the server answers badly fails with the failure message, goes out once and
    /// reaches no other host.
    void uploadAnsweredBadly_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("closes without answering") << QStringLiteral("close");
        QTest::newRow("an answer over 64 KB") << QStringLiteral("long");
        QTest::newRow("a redirect to another host") << QStringLiteral("elsewhere");
    }
    void uploadAnsweredBadly() {
        QFETCH(QString, answer);
        ScoreServer other;
        QVERIFY(other.listen(0, QHostAddress(QStringLiteral("127.0.0.2"))));
        StoreRecords({{7, QStringLiteral("a")}});
        RecordingDialogs dialogs;
        dialogs.answer = Dialogs::No;
        m_server.setUploadReply({200, "OK"});
        ClickUpload(); // answered: Qt would send the next one again on its connection
        m_server.clearRequests();
        dialogs.messages.clear();

        ScoreServer::Reply reply;
        if (answer == u"close")
            reply.close = true;
        else if (answer == u"long")
            reply = {.fill = "x", .fillBytes = 64 * 1024 + 1, .declareLength = false};
        else
            reply = {307, {}, false, other.baseAddress().toLatin1() + "/Score/setScoreDrubbo.php"};
        m_server.setUploadReply(reply);
        ClickUpload();
        QTest::qWait(100); // a request sent again would arrive meanwhile
        QCOMPARE(dialogs.messages,
                 QStringList{QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później")});
        QCOMPARE(m_server.requests().size(), 1);
        QVERIFY(other.requests().isEmpty());
    }

    /// A reply without end fails at its bound, and its connection goes with it: the server is
    /// read no further, nothing keeps the game busy, and its memory stays put.
    void endlessRepliesAreDroppedAtOnce_data() {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<ScoreServer::Reply>("reply");
        const qint64 endless = std::numeric_limits<qint64>::max();
        QTest::newRow("list: header lines without end")
            << false
            << ScoreServer::Reply{.fill = "X-Junk: " + QByteArray(100, 'a') + "\r\n", .fillBytes = endless,
                                  .fillInHead = true};
        QTest::newRow("list: a header line that never ends")
            << false << ScoreServer::Reply{.fill = "a", .fillBytes = endless, .fillInHead = true, .head = "X-Junk: "};
        QTest::newRow("upload: header lines without end")
            << true
            << ScoreServer::Reply{.fill = "X-Junk: " + QByteArray(100, 'a') + "\r\n", .fillBytes = endless,
                                  .fillInHead = true};
        QTest::newRow("upload: an answer of 100 MB")
            << true << ScoreServer::Reply{.fill = "x", .fillBytes = qint64(100) << 20, .declareLength = false};
        QTest::newRow("upload: an answer without end")
            << true << ScoreServer::Reply{.fill = "x", .fillBytes = endless, .declareLength = false};
    }
    void endlessRepliesAreDroppedAtOnce() {
        QFETCH(bool, upload);
        QFETCH(ScoreServer::Reply, reply);
        HttpClient::setTimeoutForTests(5000);
        const auto restore = qScopeGuard([] { HttpClient::setTimeoutForTests(0); });
        RecordingDialogs dialogs;
        dialogs.answer = Dialogs::No;
        const qint64 peakBefore = PeakMemoryKb();
        const qint64 sentBefore = m_server.fillSent();
        QElapsedTimer clock;
        clock.start();
        if (upload) {
            StoreRecords({{7, QStringLiteral("a")}});
            m_server.setUploadReply(reply);
            ClickUpload();
            WaitForUpload();
            QCOMPARE(dialogs.messages,
                     QStringList{QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później")});
        } else {
            m_server.setListReply(reply);
            Form1->State().Score = 1250;
            Click(Form1->BtnListOnline);
            WaitForFetch();
            QVERIFY(Form1->BtnListALL->Down());
        }
        // Failed at its bound, long before the time-out, and the connection closed.
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 2000);
        const qint64 sent = m_server.fillSent() - sentBefore;
        QTest::qWait(200);
        QCOMPARE(m_server.fillSent() - sentBefore, sent); // nothing more goes out
        QVERIFY2(sent < 16 << 20, qPrintable(QStringLiteral("%1 bytes sent").arg(sent)));
        const qint64 grown = PeakMemoryKb() - peakBefore;
        QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(grown)));
    }

    /// An error in what a reply continues is shown once, and the game goes on.
    void errorInAReplysContinuation() {
        // Slot 2's stored list has a date stored as a number: the fallback to ALL reads it.
        Registry reg;
        QVERIFY(reg.OpenKey(GameRegistry::PlayerKey(2), true));
        reg.WriteString(QStringLiteral("N1"), QStringLiteral("------"));
        reg.WriteInteger(QStringLiteral("N0"), 1);
        m_server.setListReply({500, {}});
        RecordingDialogs dialogs;
        Form1->State().Score = 1250;
        Click(Form1->BtnListOnline);
        WaitForFetch();
        QTest::qWait(50);
        reg.DeleteValue(QStringLiteral("N0"));
        reg.DeleteValue(QStringLiteral("N1"));

        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Invalid data type for 'N0'")});
        QCOMPARE(dialogs.icons, QList<int>{Dialogs::Error});
        Click(Form1->BtnListALL);
        QVERIFY(Form1->BtnListALL->Down());
        QCOMPARE(Session().ScoreList[1].Name, QStringLiteral("------"));
        m_server.resetReplies();
        Click(Form1->BtnListOnline);
        WaitForFetch();
        QVERIFY(Form1->BtnListOnline->Down());
        QCOMPARE(ShownPoints(), PointsFrom(2200));
    }

    /// The count "1 024" shows whole under the panel, in the game's own look and in each skin
    /// shipped with the game: the label has the room its words and the count take.
    void countShowsWholeInEveryLook_data() {
        QTest::addColumn<QString>("skin");
        for (const char* skin : {"", "Drubbo", "Las", "Noc"})
            QTest::newRow(*skin ? skin : "own look") << QString::fromLatin1(skin);
    }
    void countShowsWholeInEveryLook() {
        QFETCH(QString, skin);
        if (!skin.isEmpty()) {
            // A first start on a program folder holding only this skin applies it.
            DestroyGameWindows();
            QVERIFY(m_program.isValid());
            QDir(m_program.filePath("Skins")).removeRecursively();
            QVERIFY(
                CopyFolder(QStringLiteral(DRUBBO_SKINS_DIR "/") + skin, m_program.filePath("Skins/" + skin)));
            Paths::setProgramFolderForTests(m_program.path() + u'/');
            StartGameAsFirstStart();
            QVERIFY(QTest::qWaitForWindowExposed(Form1));
            SetMainValue(QStringLiteral("ScoreServerAddress"), m_server.baseAddress());
            Session().PlayerId = QStringLiteral("A1B2C3D4");
        }
        QCOMPARE(FrmSet->SkinList->Text(), skin);
        m_server.setListReply({200, PlayerLines() + "1 024"});
        Form1->State().Score = 1250;
        Click(Form1->BtnListOnline);
        WaitForFetch();
        QVERIFY(Form1->LOnline->isVisible());
        const QString caption = Form1->LOnline->Caption();
        QVERIFY(caption.endsWith(QStringLiteral(" 1 024")));
        // The label draws its text from its left edge, clipped to its width.
        const int advance = QFontMetrics(Form1->LOnline->font()).horizontalAdvance(caption);
        QVERIFY2(advance <= Form1->LOnline->width(), qPrintable(QStringLiteral("\"%1\" takes %2 px of %3")
                                                                    .arg(caption)
                                                                    .arg(advance)
                                                                    .arg(Form1->LOnline->width())));
    }

    /// Last: it closes the main window.
    void closingDuringAWaitEndsIt() {
        m_server.setListReply({200, {}, true});
        Form1->State().Score = 1250;
        DuringTheWait(m_server, [] { Form1->close(); });
        QElapsedTimer clock;
        clock.start();
        Click(Form1->BtnListOnline);
        QTRY_VERIFY(!Form1->isVisible());
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!Session().OnlineRequestBusy);
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), 1); // no second fetch after the close
    }
};

DRUBBO_GUARDED_TEST_MAIN(TestOnline)
#include "test_online.moc"
