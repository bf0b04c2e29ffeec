#include "platform/core/HttpClient.h"
#include "tests/scoreserver/ScoreServer.h"

#include <QTcpServer>
#include <QtTest>

/// The synchronous client against the test server: replies, failures, the time-out, the busy
/// refusal and the abort at close.
class TestHttpClient : public QObject {
    Q_OBJECT
    ScoreServer m_server;

    QUrl List() const {
        return QUrl(m_server.baseAddress() + QStringLiteral("/Score/getScoreDrubbo.php?level=0&m=X"));
    }

private slots:
    void initTestCase() { QVERIFY(m_server.listen()); }
    void init() {
        m_server.resetReplies();
        m_server.clearRequests();
        HttpClient::setTimeoutForTests(0);
    }

    void replyStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("401 is a failure too") << 401 << false;
        QTest::newRow("407 is a failure too") << 407 << false;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("500") << 500 << false;
    }

    void replyStatus() {
        QFETCH(int, status);
        QFETCH(bool, ok);
        m_server.setListReply({status, "body"});
        HttpClient client;
        const HttpClient::Result r = client.get(List());
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.status, status);
        QCOMPARE(r.body, QByteArray("body"));
    }

    /// Five redirects are followed; a sixth is a failure, not the redirect's body.
    void redirectsAreFollowedFiveTimes_data() {
        QTest::addColumn<int>("redirects");
        QTest::addColumn<bool>("ok");
        QTest::newRow("five") << 5 << true;
        QTest::newRow("six") << 6 << false;
    }

    void redirectsAreFollowedFiveTimes() {
        QFETCH(int, redirects);
        QFETCH(bool, ok);
        HttpClient client;
        const HttpClient::Result r =
            client.get(QUrl(m_server.baseAddress() + QStringLiteral("/redirect/%1").arg(redirects)));
        QCOMPARE(r.ok, ok);
        if (ok) QCOMPARE(r.body, QByteArray("arrived"));
    }

    void sendsTheHeadersAndTheForm() {
        HttpClient client;
        QVERIFY(
            client.post(QUrl(m_server.baseAddress() + QStringLiteral("/Score/setScoreDrubbo.php")), "mac=X")
                .ok);
        const ScoreServer::Request& sent = m_server.requests().last();
        QCOMPARE(sent.headers.value("user-agent"), QByteArray("Mozilla/4.0 (compatible; ICS)"));
        QCOMPARE(sent.headers.value("accept"),
                 QByteArray("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
        QCOMPARE(sent.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(sent.body, QByteArray("mac=X"));
    }

    void unreachableServerFails() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        HttpClient client;
        const HttpClient::Result r = client.get(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)));
        QVERIFY(!r.ok);
        QCOMPARE(r.status, 0);
    }

    void silentServerTimesOutWhileEventsRun() {
        m_server.setListReply({200, {}, true});
        HttpClient::setTimeoutForTests(300);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(20);
        HttpClient client;
        QElapsedTimer clock;
        clock.start();
        const HttpClient::Result r = client.get(List());
        QVERIFY(!r.ok);
        QVERIFY(!client.busy());
        QVERIFY(clock.elapsed() >= 250); // it waited for the time-out, not less
        QVERIFY(ticks >= 5); // the event loop kept running during the wait
    }

    void secondRequestWhileOneWaitsIsRefused() {
        m_server.setListReply({200, "first"});
        HttpClient client;
        HttpClient::Result inner;
        const auto c =
            connect(&m_server, &ScoreServer::requestArrived, this, [&] { inner = client.get(List()); });
        const HttpClient::Result outer = client.get(List());
        disconnect(c);
        QVERIFY(inner.refused);
        QVERIFY(!inner.ok);
        QVERIFY(outer.ok);
        QCOMPARE(outer.body, QByteArray("first"));
        QCOMPARE(m_server.requests().size(), 1);
    }

    void abortAllEndsAWait() {
        m_server.setListReply({200, {}, true});
        HttpClient client;
        const auto c = connect(&m_server, &ScoreServer::requestArrived, this,
                               [] { QTimer::singleShot(10, [] { HttpClient::abortAll(); }); });
        const HttpClient::Result r = client.get(List());
        disconnect(c);
        QVERIFY(r.aborted);
        QVERIFY(!r.ok);
    }
};

QTEST_MAIN(TestHttpClient)
#include "test_httpclient.moc"
