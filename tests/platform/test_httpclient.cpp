#include "platform/core/HttpClient.h"
#include "tests/scoreserver/ScoreServer.h"

#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <optional>

namespace {
constexpr qsizetype kLimit = 4096; // the clients' longest reply here

/// Starts a request and turns the event loop until its continuation ran. A request that never
/// ends fails the test: its empty result would otherwise pass every check that expects a failure.
HttpClient::Result Finish(const std::function<void(HttpClient::Done)>& start) {
    auto result = std::make_shared<std::optional<HttpClient::Result>>();
    start([result](const HttpClient::Result& r) { *result = r; });
    if (!QTest::qWaitFor([result] { return result->has_value(); }, 60000))
        QTest::qFail("the request never finished", __FILE__, __LINE__);
    return result->value_or(HttpClient::Result{});
}

HttpClient::Result Get(HttpClient& client, const QUrl& url) {
    return Finish([&](HttpClient::Done done) { client.get(url, done); });
}

HttpClient::Result Post(HttpClient& client, const QUrl& url, const QByteArray& body) {
    return Finish([&](HttpClient::Done done) { client.post(url, body, done); });
}
} // namespace

/// The client against the test server: replies, failures, the time-out, the busy refusal, the
/// abort at close, the limit on a reply's length, one send per request and where redirects go.
class TestHttpClient : public QObject {
    Q_OBJECT
    ScoreServer m_server;

    QUrl List() const {
        return QUrl(m_server.baseAddress() + QStringLiteral("/Score/getScoreDrubbo.php?level=0&m=X"));
    }
    QUrl Upload() const { return QUrl(m_server.baseAddress() + QStringLiteral("/Score/setScoreDrubbo.php")); }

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
        HttpClient client(kLimit);
        const HttpClient::Result r = Get(client, List());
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
        HttpClient client(kLimit);
        const HttpClient::Result r =
            Get(client, QUrl(m_server.baseAddress() + QStringLiteral("/redirect/%1").arg(redirects)));
        QCOMPARE(r.ok, ok);
        if (ok) QCOMPARE(r.body, QByteArray("arrived"));
    }

    void sendsTheHeadersAndTheForm() {
        HttpClient client(kLimit);
        QVERIFY(Get(client, List()).ok);
        QCOMPARE(m_server.requests().last().protocol, QByteArray("HTTP/1.0"));
        QVERIFY(Post(client, Upload(), "mac=X").ok);
        const ScoreServer::Request& sent = m_server.requests().last();
        QCOMPARE(sent.protocol, QByteArray("HTTP/1.0"));
        QCOMPARE(sent.headers.value("host"), QStringLiteral("127.0.0.1:%1").arg(m_server.port()).toLatin1());
        QCOMPARE(sent.headers.value("user-agent"), QByteArray("Mozilla/4.0 (compatible; ICS)"));
        QCOMPARE(sent.headers.value("accept"),
                 QByteArray("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
        QCOMPARE(sent.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(sent.body, QByteArray("mac=X"));
    }

    /// Where a reply ends: a 204 or 304 at its head though the server keeps the connection open,
    /// an interim 100 is passed over, and a reply giving two lengths fails rather than pass a
    /// cut body for a whole one.
    void whereAReplyEnds_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("keepOpen");
        QTest::addColumn<int>("status"); // of a reply taken
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("why"); // of a request that fails
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        QTest::newRow("204, connection open")
            << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << true << 204 << QByteArray() << QString();
        QTest::newRow("304 with the page's length, connection open")
            << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: 100\r\n\r\n") << true << 304
            << QByteArray() << QString();
        QTest::newRow("100, then 200")
            << "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 4\r\n\r\nbody" << true << 200
            << QByteArray("body") << QString();
        QTest::newRow("101 not asked for")
            << QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n") << true << 0
            << QByteArray() << QStringLiteral("protocol switch");
        QTest::newRow("two lengths, the body cut")
            << ok + "Content-Length: 10\r\nContent-Length: 4\r\n\r\nbody" << false << 0 << QByteArray()
            << QStringLiteral("differing Content-Length");
        QTest::newRow("two lengths listed") << ok + "Content-Length: 4, 10\r\n\r\nbody" << false << 0
                                            << QByteArray() << QStringLiteral("differing Content-Length");
        QTest::newRow("one length twice") << ok + "Content-Length: 4\r\nContent-Length: 4\r\n\r\nbody" << true
                                          << 200 << QByteArray("body") << QString();
        QTest::newRow("one length listed twice")
            << ok + "Content-Length: 4, 4\r\n\r\nbody" << true << 200 << QByteArray("body") << QString();
    }

    void whereAReplyEnds() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, keepOpen);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, why);
        m_server.setUploadReply({.raw = reply, .keepOpen = keepOpen});
        HttpClient client(kLimit);
        const HttpClient::Result r = Post(client, Upload(), "mac=X");
        QVERIFY2(why.isEmpty() ? r.error.isEmpty() : r.error.contains(why), qPrintable(r.error));
        QCOMPARE(r.ok, why.isEmpty());
        if (r.ok) QCOMPARE(r.status, status);
        QCOMPARE(r.body, body);
    }

    void unreachableServerFails() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        HttpClient client(kLimit);
        const HttpClient::Result r = Get(client, QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)));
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
        HttpClient client(kLimit);
        QElapsedTimer clock;
        clock.start();
        const HttpClient::Result r = Get(client, List());
        QVERIFY(!r.ok);
        QVERIFY(!client.busy());
        QVERIFY(clock.elapsed() >= 250); // it waited for the time-out, not less
        QVERIFY(ticks >= 5); // the event loop kept running during the wait
    }

    void secondRequestWhileOneWaitsIsRefused() {
        m_server.setListReply({200, "first"});
        HttpClient client(kLimit);
        HttpClient::Result inner;
        const auto c = connect(&m_server, &ScoreServer::requestArrived, this, [&] {
            client.get(List(), [&inner](const HttpClient::Result& r) { inner = r; });
        });
        const HttpClient::Result outer = Get(client, List());
        disconnect(c);
        QVERIFY(inner.refused);
        QVERIFY(!inner.ok);
        QVERIFY(outer.ok);
        QCOMPARE(outer.body, QByteArray("first"));
        QCOMPARE(m_server.requests().size(), 1);
    }

    void abortAllEndsAWait() {
        m_server.setListReply({200, {}, true});
        HttpClient client(kLimit);
        const auto c = connect(&m_server, &ScoreServer::requestArrived, this,
                               [] { QTimer::singleShot(10, [] { HttpClient::abortAll(); }); });
        const HttpClient::Result r = Get(client, List());
        disconnect(c);
        QVERIFY(r.aborted);
        QVERIFY(!r.ok);
    }

    void aClientGoneCallsNothing() {
        m_server.setListReply({200, {}, true});
        bool called = false;
        {
            HttpClient client(kLimit);
            client.get(List(), [&called](const HttpClient::Result&) { called = true; });
            QTRY_COMPARE(m_server.requests().size(), 1);
        }
        QTest::qWait(50);
        QVERIFY(!called);
    }

    /// Qt sends a request again when the server closes the connection without answering; the
    /// server must see it once, on a fresh client and after an answered request alike.
    void sentOnceWhenTheServerClosesWithoutAnswer_data() {
        QTest::addColumn<bool>("post");
        QTest::addColumn<bool>("answeredBefore");
        QTest::newRow("list") << false << false;
        QTest::newRow("list after an answered one") << false << true;
        QTest::newRow("form") << true << false;
        QTest::newRow("form after an answered one") << true << true;
    }

    void sentOnceWhenTheServerClosesWithoutAnswer() {
        QFETCH(bool, post);
        QFETCH(bool, answeredBefore);
        HttpClient client(kLimit);
        const auto send = [&] { return post ? Post(client, Upload(), "mac=X") : Get(client, List()); };
        if (answeredBefore) QVERIFY(send().ok);
        m_server.clearRequests();
        const ScoreServer::Reply closes{.close = true};
        post ? m_server.setUploadReply(closes) : m_server.setListReply(closes);
        QVERIFY(!send().ok);
        QTest::qWait(100); // a request sent again would arrive meanwhile
        QCOMPARE(m_server.requests().size(), 1);
    }

    /// A reply over the limit fails, whether it says its length first or runs to the close.
    void replyLimit_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("ok");
        QTest::newRow("at the limit") << qint64(kLimit) << true << true;
        QTest::newRow("one byte over") << qint64(kLimit + 1) << true << false;
        QTest::newRow("at the limit, to the close") << qint64(kLimit) << false << true;
        QTest::newRow("one byte over, to the close") << qint64(kLimit + 1) << false << false;
        QTest::newRow("a gigabyte, to the close") << (qint64(1) << 30) << false << false;
    }

    void replyLimit() {
        QFETCH(qint64, length);
        QFETCH(bool, declared);
        QFETCH(bool, ok);
        m_server.setListReply({.fill = "7", .fillBytes = length, .declareLength = declared});
        HttpClient client(kLimit);
        const HttpClient::Result r = Get(client, List());
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.body, ok ? QByteArray(kLimit, '7') : QByteArray());
    }

    /// A form follows a redirect within its server, body and all, and is never sent on to
    /// another host; a plain request follows one anywhere.
    void redirectsOfAForm() {
        ScoreServer other;
        QVERIFY(other.listen(0, QHostAddress(QStringLiteral("127.0.0.2"))));
        const QByteArray elsewhere = other.baseAddress().toLatin1();
        HttpClient client(kLimit);

        m_server.setUploadReply({307, {}, false, elsewhere + "/Score/setScoreDrubbo.php"});
        HttpClient::Result r = Post(client, Upload(), "mac=X");
        QVERIFY(!r.ok);
        QVERIFY(other.requests().isEmpty());

        m_server.setUploadReply({307, {}, false, "/moved/Score/setScoreDrubbo.php"});
        m_server.clearRequests();
        r = Post(client, Upload(), "mac=X");
        QVERIFY(r.ok);
        QCOMPARE(m_server.requests().size(), 2);
        QCOMPARE(m_server.requests().last().method, QByteArray("POST"));
        QCOMPARE(m_server.requests().last().body, QByteArray("mac=X"));

        m_server.setListReply({302, {}, false, elsewhere + "/Score/getScoreDrubbo.php"});
        QVERIFY(Get(client, List()).ok);
        QCOMPARE(other.requests().size(), 1);
    }
};

QTEST_MAIN(TestHttpClient)
#include "test_httpclient.moc"
