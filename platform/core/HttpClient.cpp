#include "platform/core/HttpClient.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <set>

Q_LOGGING_CATEGORY(lcHttp, "drubbo.http")

namespace {
constexpr int kDefaultTimeoutMs = 30000;
int g_timeoutMs = kDefaultTimeoutMs;
std::set<QNetworkReply*> g_waiting; // every reply some client waits for
bool g_aborting = false;

QNetworkRequest makeRequest(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setRawHeader("User-Agent", "Mozilla/4.0 (compatible; ICS)");
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    return request;
}
HttpClient::Result refusal() {
    HttpClient::Result r;
    r.error = QStringLiteral("busy with another request");
    r.refused = true;
    return r;
}
} // namespace

HttpClient::HttpClient() : m_net(std::make_unique<QNetworkAccessManager>()) {
    m_net->setProxy(QNetworkProxy::NoProxy);
}

HttpClient::~HttpClient() = default;

void HttpClient::setTimeoutForTests(int ms) {
    g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

int HttpClient::timeoutMs() {
    return g_timeoutMs;
}

void HttpClient::abortAll() {
    g_aborting = true;
    const std::set<QNetworkReply*> waiting = g_waiting;
    for (QNetworkReply* reply : waiting)
        reply->abort();
    g_aborting = false;
}

HttpClient::Result HttpClient::get(const QUrl& url) {
    if (m_busy) return refusal();
    return run(m_net->get(makeRequest(url)));
}

HttpClient::Result HttpClient::post(const QUrl& url, const QByteArray& body) {
    if (m_busy) return refusal();
    QNetworkRequest request = makeRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return run(m_net->post(request, body));
}

HttpClient::Result HttpClient::run(QNetworkReply* reply) {
    m_busy = true;
    g_waiting.insert(reply);
    bool timedOut = false;
    bool aborted = false;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeout, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::errorOccurred, reply, [&] { aborted = aborted || g_aborting; });
    timeout.start(g_timeoutMs);
    if (!reply->isFinished()) loop.exec();
    g_waiting.erase(reply);
    m_busy = false;

    Result result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is closed: there is nothing to read.
    if (reply->isOpen()) result.body = reply->readAll();
    result.aborted = aborted;
    if (timedOut)
        result.error = QStringLiteral("no reply within %1 ms").arg(g_timeoutMs);
    else if (reply->error() != QNetworkReply::NoError && result.status == 0)
        result.error = reply->errorString();
    else if (result.status >= 400)
        result.error = QStringLiteral("status %1").arg(result.status);
    else if (reply->error() != QNetworkReply::NoError) // too many redirects, say
        result.error = reply->errorString();
    result.ok = result.error.isEmpty() && result.status > 0;
    if (!result.ok) qCInfo(lcHttp).noquote() << reply->url().toString() << result.error;
    reply->deleteLater();
    return result;
}
