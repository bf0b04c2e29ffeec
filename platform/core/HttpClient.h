#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

/// A synchronous HTTP client for the score server: the call returns when the request has
/// finished, while a local event loop keeps the user interface (and the board's frames) live.
///
/// Every request speaks HTTP/1.1 (HTTP/2 off), sends the headers the server has always seen
/// (User-Agent "Mozilla/4.0 (compatible; ICS)" and its Accept list), follows at most five
/// redirects, uses no proxy and gives up after a time-out (30 s). One client runs one request
/// at a time: a second call while one waits is refused at once, and the first goes on.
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

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    bool busy() const { return m_busy; }
    Result get(const QUrl& url);
    /// Posts a form body as application/x-www-form-urlencoded.
    Result post(const QUrl& url, const QByteArray& body);

    /// Ends every request still waiting, in every client (the program is closing).
    static void abortAll();
    /// How long a request may wait for its reply; tests shorten it. 0 restores 30 s.
    static void setTimeoutForTests(int ms);
    static int timeoutMs();

private:
    Result run(QNetworkReply* reply);

    std::unique_ptr<QNetworkAccessManager> m_net;
    bool m_busy = false;
};
