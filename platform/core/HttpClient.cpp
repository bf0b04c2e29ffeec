#include "platform/core/HttpClient.h"

#include "platform/core/CallbackGuard.h"

#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <set>

// Failed requests are routine (no server, no network): quiet unless asked for.
Q_LOGGING_CATEGORY(lcHttp, "drubbo.http", QtWarningMsg)

namespace {
constexpr int kDefaultTimeoutMs = 30000;
constexpr int kMaxRedirects = 5;
/// The longest reply head taken: the status line and every header together.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
/// The longest chunk-size line of a chunked body.
constexpr qsizetype kMaxChunkLine = 1024;
/// What the socket may hold of a reply before we take it.
constexpr qint64 kReadChunk = 64 * 1024;
int g_timeoutMs = kDefaultTimeoutMs;
std::set<HttpClient*> g_running; // every client with a request under way

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int defaultPort(const QUrl& url) {
    return url.scheme() == u"https" ? 443 : 80;
}

bool sameServer(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

/// Closes a hop's connection at once; the socket goes when the event that may be running in it
/// has returned, and says nothing more meanwhile.
void dropConnection(std::unique_ptr<QTcpSocket>& owned) {
    QTcpSocket* socket = owned.release();
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

/// The request as it goes on the wire: HTTP/1.0, as the score server has always been spoken to,
/// one request per connection, closed after the reply.
QByteArray requestBytes(const QUrl& url, const QByteArray& method, const QByteArray& body) {
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = '[' + host + ']';
    if (url.port(defaultPort(url)) != defaultPort(url)) host += ':' + QByteArray::number(url.port());
    QByteArray out = method + ' ' + target + " HTTP/1.0\r\nHost: " + host + "\r\n";
    out += "User-Agent: Mozilla/4.0 (compatible; ICS)\r\n";
    out += "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*\r\n";
    if (method == "POST") out += "Content-Type: application/x-www-form-urlencoded\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    return out + body;
}
} // namespace

struct HttpClient::Exchange {
    QUrl first; ///< where the request was sent by its caller
    QUrl url;   ///< where this hop goes
    QByteArray method;
    QByteArray body;
    Done done;
    int redirects = 0;
    std::unique_ptr<QTcpSocket> socket; ///< this hop's connection
    // What came back on it.
    QByteArray head; ///< until the head is whole
    bool headDone = false;
    int status = 0;
    QByteArray location;
    qint64 contentLength = -1; ///< -1: the body ends where the connection does
    bool chunked = false;
    QByteArray pending;      ///< body bytes not taken yet (chunk framing)
    qint64 chunkLeft = -1;   ///< of a chunked body: bytes of the chunk still to come, -1 at a size line
    bool bodyDone = false;
    QByteArray received;     ///< the body
};

HttpClient::HttpClient(qsizetype maxReplyBytes)
    : m_timeout(std::make_unique<QTimer>()), m_maxReplyBytes(maxReplyBytes) {
    // The client's own, not the request's: the request ends inside its time-out signal.
    m_timeout->setSingleShot(true);
    m_timeout->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timeout.get(), &QTimer::timeout, m_timeout.get(), [this] {
        if (m_run) fail(QStringLiteral("no reply within %1 ms").arg(g_timeoutMs));
    });
}

HttpClient::~HttpClient() {
    if (!m_run) return;
    g_running.erase(this);
    m_timeout->stop();
    if (m_run->socket) {
        m_run->socket->disconnect(); // its closing must not end the request: it is dropped
        m_run->socket->abort();
    }
    m_run.reset(); // the continuation is dropped: its window is going away
}

void HttpClient::setTimeoutForTests(int ms) {
    g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

int HttpClient::timeoutMs() {
    return g_timeoutMs;
}

void HttpClient::abortAll() {
    const std::set<HttpClient*> running = g_running;
    for (HttpClient* client : running)
        if (g_running.count(client) && client->m_run)
            client->fail(QStringLiteral("ended: the program is closing"), true);
}

void HttpClient::get(const QUrl& url, Done done) {
    start(url, "GET", {}, std::move(done));
}

void HttpClient::post(const QUrl& url, const QByteArray& body, Done done) {
    start(url, "POST", body, std::move(done));
}

void HttpClient::start(const QUrl& url, const QByteArray& method, const QByteArray& body, Done done) {
    if (m_run) {
        Result refused;
        refused.error = QStringLiteral("busy with another request");
        refused.refused = true;
        if (done) done(refused);
        return;
    }
    m_run = std::make_unique<Exchange>();
    m_run->first = m_run->url = url;
    m_run->method = method;
    m_run->body = body;
    m_run->done = std::move(done);
    g_running.insert(this);
    m_timeout->start(g_timeoutMs);
    send();
}

void HttpClient::send() {
    Exchange& run = *m_run;
    // A new hop starts clean: nothing of the last reply carries over.
    run.head.clear();
    run.headDone = run.chunked = run.bodyDone = false;
    run.status = 0;
    run.location.clear();
    run.contentLength = run.chunkLeft = -1;
    run.pending.clear();
    run.received.clear();

    const bool https = run.url.scheme() == u"https";
    if (run.url.scheme() != u"http" && !https) {
        QTimer::singleShot(0, m_timeout.get(), [this] {
            if (m_run) fail(QStringLiteral("not an http address: %1").arg(m_run->url.toString()));
        });
        return;
    }
    QTcpSocket* socket = https ? new QSslSocket : new QTcpSocket;
    run.socket.reset(socket);
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->setReadBufferSize(kReadChunk);
    const QByteArray request = requestBytes(run.url, run.method, run.body);
    const auto sendRequest = [socket, request] { socket->write(request); };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { take(); });
    QObject::connect(socket, &QAbstractSocket::errorOccurred, socket, [this] { closed(); });
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, [this] { closed(); });
    if (https) {
        auto* ssl = static_cast<QSslSocket*>(socket);
        QObject::connect(ssl, &QSslSocket::encrypted, ssl, sendRequest);
        ssl->connectToHostEncrypted(run.url.host(), quint16(run.url.port(443)));
    } else {
        QObject::connect(socket, &QAbstractSocket::connected, socket, sendRequest);
        socket->connectToHost(run.url.host(), quint16(run.url.port(80)));
    }
}

void HttpClient::take() {
    if (!m_run || !m_run->socket) return;
    Exchange& run = *m_run;
    QByteArray data = run.socket->readAll();
    while (!run.headDone) {
        run.head += data;
        data.clear();
        const qsizetype end = run.head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (run.head.size() > kMaxHeadBytes)
                return fail(QStringLiteral("reply head longer than %1 bytes").arg(kMaxHeadBytes));
            return;
        }
        if (end > kMaxHeadBytes) return fail(QStringLiteral("reply head longer than %1 bytes").arg(kMaxHeadBytes));
        const QList<QByteArray> lines = run.head.left(end).split('\n');
        data = run.head.mid(end + 4);
        run.head.clear();
        const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
        bool number = false;
        const int status = statusLine.value(1).toInt(&number);
        if (!statusLine.first().startsWith("HTTP/1.") || !number || status < 100 || status > 999)
            return fail(QStringLiteral("not an HTTP reply"));
        // Nothing asks for another protocol, so a switch to one leaves no reply to read.
        if (status == 101) return fail(QStringLiteral("a protocol switch that was not asked for"));
        if (status < 200) continue; // an interim reply: the real one follows
        run.status = status;
        run.headDone = true;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0) continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (name == "content-length") {
                // Repeated or listed, it must give one length: with two, where the body ends is
                // unknown, and a cut body would pass for a whole one.
                for (const QByteArray& item : value.split(',')) {
                    bool ok = false;
                    const qint64 length = item.trimmed().toLongLong(&ok);
                    if (!ok || length < 0) return fail(QStringLiteral("a damaged Content-Length"));
                    if (run.contentLength >= 0 && length != run.contentLength)
                        return fail(QStringLiteral("differing Content-Length values"));
                    run.contentLength = length;
                }
            } else if (name == "transfer-encoding") {
                run.chunked = value.toLower().contains("chunked");
            } else if (name == "location") {
                run.location = value;
            }
        }
        if (run.chunked) run.contentLength = -1;
        // These end at their head whatever it says (a 304's length is the page's, not its own):
        // the server may keep the connection open after them.
        if (status == 204 || status == 304) {
            run.chunked = false;
            run.contentLength = 0;
        }
        // A reply that says in advance it is too long is not waited for.
        if (run.contentLength > m_maxReplyBytes)
            return fail(QStringLiteral("reply longer than %1 bytes").arg(m_maxReplyBytes));
        if (run.contentLength == 0) run.bodyDone = true;
    }
    if (run.bodyDone) return arrived();
    const QString tooLong = QStringLiteral("reply longer than %1 bytes").arg(m_maxReplyBytes);
    if (!run.chunked) {
        if (data.size() > m_maxReplyBytes - run.received.size()) return fail(tooLong);
        run.received += data;
        if (run.contentLength >= 0 && run.received.size() >= run.contentLength) {
            run.received.truncate(run.contentLength);
            run.bodyDone = true;
            arrived();
        }
        return;
    }
    run.pending += data;
    while (!run.bodyDone) {
        if (run.chunkLeft < 0) {
            const qsizetype end = run.pending.indexOf("\r\n");
            if (end < 0) {
                if (run.pending.size() > kMaxChunkLine) return fail(QStringLiteral("a damaged chunked reply"));
                return;
            }
            bool ok = false;
            const qint64 size = run.pending.left(end).split(';').first().trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0) return fail(QStringLiteral("a damaged chunked reply"));
            if (size > m_maxReplyBytes - run.received.size()) return fail(tooLong);
            run.pending.remove(0, end + 2);
            if (size == 0) {
                run.bodyDone = true; // trailers, if any, are not read: the connection closes
                break;
            }
            run.chunkLeft = size;
        }
        if (run.pending.size() < run.chunkLeft + 2) return;
        run.received += run.pending.left(run.chunkLeft);
        run.pending.remove(0, run.chunkLeft + 2);
        run.chunkLeft = -1;
    }
    arrived();
}

void HttpClient::closed() {
    if (!m_run || !m_run->socket) return;
    const QTcpSocket* socket = m_run->socket.get();
    take(); // what came with the close
    // The reply may have ended there (its socket goes later, so no new one has its address).
    if (!m_run || m_run->socket.get() != socket) return;
    Exchange& run = *m_run;
    // Without a length, the body ends where the connection does.
    if (run.headDone && !run.chunked && run.contentLength < 0) {
        run.bodyDone = true;
        return arrived();
    }
    const QString why = run.socket->error() == QAbstractSocket::RemoteHostClosedError || !run.headDone
                            ? run.socket->errorString()
                            : QStringLiteral("the connection closed before the reply's end");
    fail(why.isEmpty() ? QStringLiteral("the connection closed without a reply") : why);
}

void HttpClient::arrived() {
    Exchange& run = *m_run;
    // One reply per connection: it goes now, whatever else the server would send.
    dropConnection(run.socket);

    Result result;
    result.status = run.status;
    if (isRedirect(run.status) && !run.location.isEmpty()) {
        const QUrl location = QUrl::fromEncoded(run.location);
        const QUrl target = run.url.resolved(location);
        const QString scheme = target.scheme();
        if (++run.redirects > kMaxRedirects)
            result.error = QStringLiteral("too many redirects");
        else if (!location.isValid() || (scheme != u"http" && scheme != u"https") ||
                 (run.url.scheme() == u"https" && scheme == u"http"))
            result.error = QStringLiteral("redirect to %1 refused").arg(target.toString());
        else if (run.method == "POST" && !sameServer(target, run.first))
            // The form holds the player's records and id: it goes to its own server only.
            result.error = QStringLiteral("a form is not sent on to %1").arg(target.host());
        else {
            if (run.status == 303 || (run.method == "POST" && (run.status == 301 || run.status == 302))) {
                run.method = "GET";
                run.body.clear();
            }
            run.url = target;
            send();
            return;
        }
        result.ok = false;
        qCDebug(lcHttp).noquote() << run.url.toString() << result.error;
        return finish(std::move(result));
    }
    result.body = run.received;
    if (run.status >= 400) result.error = QStringLiteral("status %1").arg(run.status);
    result.ok = result.error.isEmpty();
    if (!result.ok) qCDebug(lcHttp).noquote() << run.url.toString() << result.error;
    finish(std::move(result));
}

void HttpClient::fail(const QString& why, bool aborted) {
    Exchange& run = *m_run;
    // Dropped at once: a server that keeps sending gets nothing more read.
    if (run.socket) dropConnection(run.socket);
    Result result;
    result.status = run.status;
    result.error = why;
    result.aborted = aborted;
    qCDebug(lcHttp).noquote() << run.url.toString() << why;
    finish(std::move(result));
}

void HttpClient::finish(Result result) {
    Done done = std::move(m_run->done);
    g_running.erase(this);
    m_run.reset();
    m_timeout->stop();
    // Last: the continuation may start the next request. Qt calls this back, so an error in
    // the continuation goes to the error handler, not through Qt's event code.
    if (done) CallbackGuard::run([&] { done(result); });
}
