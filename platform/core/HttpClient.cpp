#include "platform/core/HttpClient.h"

#include "platform/core/CallbackGuard.h"

#include <QIODevice>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cstring>
#include <set>

// Failed requests are routine (no server, no network): quiet unless asked for.
Q_LOGGING_CATEGORY(lcHttp, "drubbo.http", QtWarningMsg)

namespace {
constexpr int kDefaultTimeoutMs = 30000;
constexpr int kMaxRedirects = 5;
/// What Qt may hold of a reply before we take it; the limit on the whole reply is the client's.
constexpr qint64 kReadChunk = 64 * 1024;
int g_timeoutMs = kDefaultTimeoutMs;
std::set<HttpClient*> g_running; // every client with a request under way

/// A request body that can be read once. Qt sends a request again when a reused connection
/// closes before the answer; it cannot rewind this body, so the request fails instead of
/// reaching the server twice. Every request carries one, an empty one for a GET.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_pos >= m_data.size() && QIODevice::atEnd(); }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = qMin(max, m_data.size() - m_pos);
        std::memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameServer(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}
} // namespace

struct HttpClient::Exchange {
    QUrl first; ///< where the request was sent by its caller
    QUrl url;   ///< where this hop goes
    QByteArray method;
    QByteArray body;
    Done done;
    int redirects = 0;
    QNetworkReply* reply = nullptr; ///< this hop's reply
    QByteArray received;
    Ending ending = Ending::None;
};

HttpClient::HttpClient(qsizetype maxReplyBytes)
    : m_net(std::make_unique<QNetworkAccessManager>()), m_timeout(std::make_unique<QTimer>()),
      m_maxReplyBytes(maxReplyBytes) {
    m_net->setProxy(QNetworkProxy::NoProxy);
    // The client's own, not the request's: the request ends inside its time-out signal.
    m_timeout->setSingleShot(true);
    m_timeout->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timeout.get(), &QTimer::timeout, m_timeout.get(), [this] {
        if (m_run) end(Ending::TimedOut);
    });
}

HttpClient::~HttpClient() {
    if (!m_run) return;
    g_running.erase(this);
    m_timeout->stop();
    QNetworkReply* reply = m_run->reply;
    m_run.reset(); // the continuation is dropped: its window is going away
    if (reply) reply->abort();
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
        if (g_running.count(client) && client->m_run) client->end(Ending::Closing);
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
    QNetworkRequest request(m_run->url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Redirects are ours to follow: each is a new request with a new body of its own.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setRawHeader("User-Agent", "Mozilla/4.0 (compatible; ICS)");
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    request.setHeader(QNetworkRequest::ContentLengthHeader, m_run->body.size());
    if (m_run->method == "POST")
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
    auto* body = new OneShotBody(m_run->body);
    QNetworkReply* reply = m_net->sendCustomRequest(request, m_run->method, body);
    body->setParent(reply);
    reply->setReadBufferSize(kReadChunk);
    m_run->reply = reply;
    m_run->received.clear();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] {
        // A reply that says in advance it is too long is not waited for.
        if (!m_run || m_run->reply != reply) return;
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_maxReplyBytes)
            end(Ending::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
        if (m_run && m_run->reply == reply) take();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { hopFinished(reply); });
}

void HttpClient::take() {
    QNetworkReply* reply = m_run->reply;
    if (!reply->isOpen()) return; // an ended reply is closed: reading it would only warn
    if (reply->bytesAvailable() > m_maxReplyBytes - m_run->received.size()) {
        end(Ending::TooLarge);
        return;
    }
    m_run->received += reply->readAll();
}

void HttpClient::end(Ending why) {
    m_run->ending = why;
    QNetworkReply* reply = m_run->reply;
    if (!reply) return;
    reply->abort(); // finishes the hop, unless it had finished already
    hopFinished(reply);
}

void HttpClient::hopFinished(QNetworkReply* reply) {
    if (!m_run || m_run->reply != reply) return; // a hop already dealt with
    m_run->reply = nullptr;
    reply->deleteLater();

    const auto tooLong = [this] { return QStringLiteral("reply longer than %1 bytes").arg(m_maxReplyBytes); };
    Result result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    switch (m_run->ending) {
    case Ending::Closing:
        result.aborted = true;
        result.error = QStringLiteral("ended: the program is closing");
        break;
    case Ending::TimedOut:
        result.error = QStringLiteral("no reply within %1 ms").arg(g_timeoutMs);
        break;
    case Ending::TooLarge:
        result.error = tooLong();
        break;
    case Ending::None:
        if (reply->isOpen()) { // what came after the last readyRead
            if (reply->bytesAvailable() > m_maxReplyBytes - m_run->received.size()) {
                result.error = tooLong();
                break;
            }
            m_run->received += reply->readAll();
        }
        if (isRedirect(result.status)) {
            const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (location.isValid()) {
                const QUrl target = m_run->url.resolved(location);
                const QString scheme = target.scheme();
                if (++m_run->redirects > kMaxRedirects)
                    result.error = QStringLiteral("too many redirects");
                else if ((scheme != u"http" && scheme != u"https") ||
                         (m_run->url.scheme() == u"https" && scheme == u"http"))
                    result.error = QStringLiteral("redirect to %1 refused").arg(target.toString());
                else if (m_run->method == "POST" && !sameServer(target, m_run->first))
                    // The form holds the player's records and id: it goes to its own server only.
                    result.error = QStringLiteral("a form is not sent on to %1").arg(target.host());
                else {
                    if (result.status == 303 ||
                        (m_run->method == "POST" && (result.status == 301 || result.status == 302))) {
                        m_run->method = "GET";
                        m_run->body.clear();
                    }
                    m_run->url = target;
                    send();
                    return;
                }
                break;
            }
        }
        result.body = m_run->received;
        if (reply->error() != QNetworkReply::NoError && result.status == 0)
            result.error = reply->errorString();
        else if (result.status >= 400)
            result.error = QStringLiteral("status %1").arg(result.status);
        else if (reply->error() != QNetworkReply::NoError)
            result.error = reply->errorString();
        break;
    }
    result.ok = result.error.isEmpty() && result.status > 0;
    if (!result.ok) qCDebug(lcHttp).noquote() << m_run->url.toString() << result.error;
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
