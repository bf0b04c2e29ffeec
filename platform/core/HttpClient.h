#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QTimer;

/// An HTTP client for the score server. A request starts and the call returns; its answer
/// continues the work through the continuation given, on the user-interface thread.
///
/// Every request speaks HTTP/1.0 over a connection of its own, closed after the reply, sends the
/// headers the server has always seen (User-Agent "Mozilla/4.0 (compatible; ICS)" and its Accept
/// list), uses no proxy and gives up after a time-out (30 s, redirects included). Each request
/// goes out once, never again on a connection the server closed without answering. At most five
/// redirects are followed, to http or https only; a form posted is only ever sent on within the
/// host and port it was first sent to. The reply's head is read up to 64 KB and its body up to
/// the client's limit: a longer one is a failed request. A 204 or 304 reply ends at its head,
/// interim 1xx heads are passed over, and a reply giving two lengths fails. A request that
/// fails for any reason drops its connection at once, so nothing more is read.
/// One client runs one request at a time: a second call while one runs is refused.
class HttpClient {
public:
    struct Result {
        bool ok = false;      ///< a reply with a status below 400 arrived
        int status = 0;       ///< the HTTP status, 0 without a reply
        QByteArray body;      ///< the reply body (also of a failed status)
        QString error;        ///< why it failed, for the log
        bool refused = false; ///< this client was busy with another request
        bool aborted = false; ///< abortAll() ended it (the program is closing)
    };
    /// Runs once per request: when it ended, at once when refused, with `aborted` from
    /// abortAll(); never after the client is gone.
    using Done = std::function<void(const Result&)>;

    /// `maxReplyBytes`: the longest reply body taken.
    explicit HttpClient(qsizetype maxReplyBytes);
    /// Ends a request still running without calling its continuation.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    bool busy() const { return m_run != nullptr; }
    void get(const QUrl& url, Done done);
    /// Posts a form body as application/x-www-form-urlencoded.
    void post(const QUrl& url, const QByteArray& body, Done done);

    /// Ends every request still running, in every client (the program is closing); each
    /// continuation runs with `aborted` before this returns.
    static void abortAll();
    /// How long a request may wait for its reply; tests shorten it. 0 restores 30 s.
    static void setTimeoutForTests(int ms);
    static int timeoutMs();

private:
    struct Exchange;

    void start(const QUrl& url, const QByteArray& method, const QByteArray& body, Done done);
    void send();
    void take();
    void closed();
    /// The reply of this hop is whole: follows a redirect or finishes.
    void arrived();
    /// Ends the request as failed, dropping its connection.
    void fail(const QString& why, bool aborted = false);
    void finish(Result result);

    std::unique_ptr<QTimer> m_timeout;
    qsizetype m_maxReplyBytes;
    std::unique_ptr<Exchange> m_run;
};
