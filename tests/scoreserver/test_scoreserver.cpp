/*
 * Sends real HTTP requests to a ScoreServer on a free loopback port and compares the replies byte
 * by byte. Fetch() runs an event loop until its reply finishes; client and server share the
 * thread, so that loop also drives the server. Each test makes its own server, so no stored scores
 * or scripted replies pass between them.
 */
#include "platform/core/AnsiCodec.h"
#include "game/core/ScoreChecks.h"
#include "tests/scoreserver/ScoreServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

namespace {
/// Sends one request and waits for its whole reply.
QByteArray Fetch(QNetworkAccessManager& net, const QString& url, const QByteArray* post = nullptr,
                 int* status = nullptr) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A body makes it a POST, none a GET. There is no timeout, so this must not be used for a
    // reply that never ends.
    QNetworkReply* reply = post ? net.post(request, *post) : net.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    if (status) *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

QByteArray Encoded(const QString& text) {
    // Converts to Windows-1250 first and escapes the bytes after that, the reverse of the steps in
    // decodeForm().
    return Ansi::fromUnicode(text).toPercentEncoding();
}
} // namespace

/// The test server answers the game's requests as the game expects.
class TestScoreServer : public QObject {
    Q_OBJECT
private slots:
    void uploadThenList() {
        ScoreServer server;
        QVERIFY(server.listen());
        QNetworkAccessManager net;
        // The '&', '=', '+' and '%' would each damage the form if left unescaped, and the Polish
        // letters test the code page.
        const QString name = QStringLiteral("Żółw & co = 1+1 100%");
        const QString record = QStringLiteral("1250|1|3.0|Poland|pl|%1|1990|%2|%3||FFD8")
                                   .arg(name)
                                   .arg(ScoreCheck1(1250))
                                   .arg(ScoreCheck2(1250));
        const QByteArray body =
            "WWWScore5=" + Encoded(record) + "&mac=" + Encoded(QStringLiteral("A1B2C3D4"));
        QCOMPARE(Fetch(net, server.baseAddress() + "/Score/setScoreDrubbo.php", &body), QByteArray("OK 1"));
        const auto fields = ScoreServer::decodeForm(server.requests().last().body);
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0].second, record);

        server.setOnlineCount(7);
        const QByteArray list =
            Fetch(net, server.baseAddress() + "/Score/getScoreDrubbo.php?level=1&m=A1B2C3D4");
        // The upload's "pl" comes back as "PL", and the last line is the online count, without a
        // line end.
        QCOMPARE(Ansi::toUnicode(list), QStringLiteral("1,1250,%1,1990,PL,A1B2C3D4\r\n7").arg(name));
        QCOMPARE(server.requests().last().query.queryItemValue(QStringLiteral("m")),
                 QStringLiteral("A1B2C3D4"));
    }

    void refusesWhatItCannotRead_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("reply");
        // This record has all 11 fields, so only the missing id can refuse it; the next row has an
        // id but 2 fields.
        QTest::newRow("no id") << QByteArray("WWWScore7=1|0|3.0|a|b|c|d|1|2||F")
                               << QByteArray("error:no player id");
        QTest::newRow("short record")
            << QByteArray("WWWScore7=1|0&mac=X") << QByteArray("error:damaged record WWWScore7");
    }

    void refusesWhatItCannotRead() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, reply);
        ScoreServer server;
        QVERIFY(server.listen());
        QNetworkAccessManager net;
        QCOMPARE(Fetch(net, server.baseAddress() + "/Score/setScoreDrubbo.php", &body), reply);
    }

    void scriptedReplies() {
        ScoreServer server;
        QVERIFY(server.listen());
        QNetworkAccessManager net;
        server.setListReply({500, "broken"});
        int status = 0;
        QCOMPARE(Fetch(net, server.baseAddress() + "/Score/getScoreDrubbo.php?level=0&m=X", nullptr, &status),
                 QByteArray("broken"));
        QCOMPARE(status, 500);
        server.setListReply({200, {}, true}); // never answers
        // Sent without Fetch(), whose loop would wait forever on a silent reply.
        QNetworkReply* reply =
            net.get(QNetworkRequest(QUrl(server.baseAddress() + "/Score/getScoreDrubbo.php")));
        // The scripted 500 was the first request; the second must have arrived before the silence
        // means anything.
        QTRY_COMPARE(server.requests().size(), 2);
        // Leaves time for an unwanted answer to show up before the reply is checked as unfinished.
        QTest::qWait(100);
        QVERIFY(!reply->isFinished());
        reply->abort();
        reply->deleteLater();
    }
};

QTEST_MAIN(TestScoreServer)
#include "test_scoreserver.moc"
