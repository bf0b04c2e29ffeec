#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>

class QTcpServer;
class QTcpSocket;

/// A small score server for the tests and for trying the game by hand: plain HTTP on the
/// loopback, speaking the game's three requests.
///
///   GET  /Score/getScoreDrubbo.php?level=L&m=ID   the online list of level L: one line per
///        player, best first, "place,points,name,year,cc,id", then a line with the number of
///        players online
///   POST /Score/setScoreDrubbo.php                form fields WWWScore7/5/3 (online records)
///        and mac (the player id), Windows-1250, percent-encoded; replies "OK" or "error:" and why
///   GET  /Score/toplistDrubbo.php?country=CC&level=L   an HTML page of the list
///
/// Tests can script the replies (status, body, no answer at all, a closed connection, a body
/// of any length streamed as it is taken, a redirect, bytes as they are, a connection left
/// open) and read what arrived. A path under "/moved" is answered as the path after it, with
/// the computed replies, for redirects.
class ScoreServer : public QObject {
    Q_OBJECT
public:
    /// One request as it arrived.
    struct Request {
        QByteArray method;
        QByteArray protocol; ///< the request line's third word, "HTTP/1.0" say
        QString path;
        QUrlQuery query;
        QMap<QByteArray, QByteArray> headers; ///< names in lower case
        QByteArray body;
    };
    /// A scripted reply; `silent` accepts the connection and never answers.
    struct Reply {
        int status = 200;
        QByteArray body = {};
        bool silent = false;
        /// Sent as the Location header when not empty (a redirect).
        QByteArray location = {};
        /// Reads the request, then closes the connection without a word.
        bool close = false;
        /// After the body, `fill` over and over until `fillBytes` more bytes went out, written
        /// as the client takes them (so a reply of gigabytes costs the server nothing).
        QByteArray fill = {};
        qint64 fillBytes = 0;
        /// Sends Content-Length; without it the reply ends where the connection closes.
        bool declareLength = true;
        /// The fill goes out in the reply's head, after the status line and `head`: a head
        /// that never ends (header lines without end, or one line that never ends).
        bool fillInHead = false;
        QByteArray head = {};
        /// Sent as it is in place of the reply the fields above make (status lines and all).
        QByteArray raw = {};
        /// The connection stays open after `raw`: the client has to see where the reply ends.
        bool keepOpen = false;
    };
    /// One player line of the online list.
    struct Entry {
        qint32 points = 0;
        QString name;
        QString year;
        QString country; ///< alpha-2 code
        QString id;
    };

    explicit ScoreServer(QObject* parent = nullptr);
    ~ScoreServer() override;

    /// Listens on 127.0.0.1 (port 0: any free port). False when the port is taken.
    bool listen(quint16 port = 0, const QHostAddress& address = QHostAddress::LocalHost);
    quint16 port() const;
    /// "http://address:port", the game's ScoreServerAddress.
    QString baseAddress() const;

    /// Replaces the computed reply of the online list or of the upload (until reset).
    void setListReply(const Reply& reply) {
        m_listReply = reply;
        m_listScripted = true;
    }
    void setUploadReply(const Reply& reply) {
        m_uploadReply = reply;
        m_uploadScripted = true;
    }
    void resetReplies();

    /// The stored lists, by level ("0", "1", "2"); uploads add to them.
    QList<Entry>& entries(const QString& level) { return m_entries[level]; }
    /// The number of players online that the list reports.
    void setOnlineCount(int count) { m_onlineCount = count; }

    const QList<Request>& requests() const { return m_requests; }
    /// Connections accepted and not closed yet.
    int openConnections() const { return m_open; }
    /// Bytes of fill sent since the start, over every connection.
    qint64 fillSent() const { return m_fillSent; }
    void clearRequests() { m_requests.clear(); }

    /// The fields of an application/x-www-form-urlencoded body in Windows-1250, in order.
    static QList<QPair<QString, QString>> decodeForm(const QByteArray& body);

signals:
    /// A whole request arrived (before it is answered).
    void requestArrived();

private:
    void readFrom(QTcpSocket* socket);
    void send(QTcpSocket* socket, const Reply& reply);
    Reply answer(const Request& request);
    Reply listReply(const QUrlQuery& query) const;
    Reply uploadReply(const QByteArray& body);
    Reply topListPage(const QUrlQuery& query) const;

    QTcpServer* m_server;
    int m_open = 0;
    qint64 m_fillSent = 0;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QList<Request> m_requests;
    Reply m_listReply;
    Reply m_uploadReply;
    bool m_listScripted = false;
    bool m_uploadScripted = false;
    QMap<QString, QList<Entry>> m_entries;
    int m_onlineCount = 1;
};
