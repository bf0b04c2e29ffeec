/*
 * Answers HTTP requests on a QTcpServer, driven by socket signals from the event loop. Bytes
 * gather per socket in m_pending until the head and the declared body are complete; readFrom()
 * then parses them, records the request, announces it and passes the result of answer() to send().
 * Uploads change m_entries, which the list and the top list page read, so a later request sees
 * what an earlier one stored. Scripted replies replace the computed ones just before sending.
 */
#include "tests/scoreserver/ScoreServer.h"

#include "platform/core/AnsiCodec.h"
#include "game/core/ScoreChecks.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <memory>

namespace {
// 1 << 20 is 1,048,576 bytes. The bound is tested against a head that has not ended yet and,
// separately, against the declared body length.
constexpr qsizetype kMaxRequest = 1 << 20; // a request larger than this is refused

QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    // Scripted replies can carry other codes: 500 gives "Server Error", 307 gives "Status".
    default:
        return status >= 500 ? "Server Error" : "Status";
    }
}

QByteArray percentDecode(const QByteArray& text) {
    QByteArray plus = text;
    // Plus signs must become spaces before the percent codes are decoded: "1%2B1+a" gives "1+1 a",
    // while the other order would also turn the decoded plus into a space.
    plus.replace('+', ' ');
    return QByteArray::fromPercentEncoding(plus);
}
} // namespace

ScoreServer::ScoreServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        // Takes every waiting connection, not just one for each signal.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            ++m_open;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                --m_open;
                // The map is keyed by pointer, so a half-received request must go with its socket;
                // a later socket at the same address would otherwise inherit its bytes. Deletion
                // is deferred because this runs inside the socket's own signal.
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

ScoreServer::~ScoreServer() = default;

bool ScoreServer::listen(quint16 port, const QHostAddress& address) {
    return m_server->listen(address, port);
}

// Asks the listening socket, so after listen(0) this is the port the system picked.
quint16 ScoreServer::port() const {
    return m_server->serverPort();
}

QString ScoreServer::baseAddress() const {
    return QStringLiteral("http://%1:%2").arg(m_server->serverAddress().toString()).arg(port());
}

void ScoreServer::resetReplies() {
    // Only the flags are cleared; stored entries, the online count and recorded requests stay.
    m_listScripted = m_uploadScripted = false;
}

QList<QPair<QString, QString>> ScoreServer::decodeForm(const QByteArray& body) {
    QList<QPair<QString, QString>> fields;
    // Splitting comes before decoding, so an encoded '&' or '=' stays inside its value:
    // "a=1%262&b" gives ("a", "1&2") and ("b", ""). Repeated names are all kept.
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.append({Ansi::toUnicode(percentDecode(name)), Ansi::toUnicode(percentDecode(value))});
    }
    return fields;
}

void ScoreServer::readFrom(QTcpSocket* socket) {
    // A request may arrive in several pieces, so each call adds to what the socket sent before and
    // parses the head afresh until everything is there.
    QByteArray& data = m_pending[socket];
    data += socket->readAll();
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (data.size() > kMaxRequest) socket->abort();
        return;
    }
    Request request;
    // Lines are split at '\n' alone; the trimming below removes the '\r' left at their ends.
    const QList<QByteArray> lines = data.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    // value() yields an empty array for a missing word, so a short request line ends as a 404
    // rather than an index out of range.
    request.method = first.value(0);
    request.protocol = first.value(2);
    const QByteArray target = first.value(1);
    const qsizetype question = target.indexOf('?');
    request.path = QString::fromLatin1(question < 0 ? target : target.left(question));
    if (question >= 0) request.query = QUrlQuery(QString::fromLatin1(target.mid(question + 1)));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Skips lines without a colon or with nothing before it. A repeated header keeps its last
        // value.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    // A missing or non-numeric length counts as 0, so the request then ends with its head.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (length < 0 || length > kMaxRequest) {
        // abort() emits disconnected, whose handler removes the map entry that data refers to, so
        // data must not be touched afterwards.
        socket->abort();
        return;
    }
    // The 4 is the blank line's "\r\n\r\n": with headEnd at 100 and a length of 20, the request is
    // whole at 124 bytes.
    if (data.size() < headEnd + 4 + length) return; // the body is still coming
    request.body = data.mid(headEnd + 4, length);
    // The body has been copied out by now; data is invalid from here on, and any bytes after the
    // body are dropped.
    m_pending.remove(socket);

    m_requests.append(request);
    // Emitted after the request is recorded and before answer() runs, so a directly connected slot
    // can find it in requests() and still script its reply.
    emit requestArrived();
    send(socket, answer(request));
}

// The special cases are tried in order: silent, close, raw, and only then a reply built from the
// fields.
void ScoreServer::send(QTcpSocket* socket, const Reply& reply) {
    if (reply.silent) return; // keeps the connection open and never answers
    if (reply.close) {
        socket->abort();
        return;
    }
    if (!reply.raw.isEmpty()) {
        socket->write(reply.raw);
        // disconnectFromHost() lets queued bytes go out first, unlike abort().
        if (!reply.keepOpen) socket->disconnectFromHost();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    if (reply.fillInHead) out += reply.head;
    else out += "Content-Type: text/plain; charset=windows-1250\r\n";
    // Counts the fill as well: a body of 2 bytes with 10 of fill declares 12.
    if (reply.declareLength)
        out += "Content-Length: " + QByteArray::number(reply.body.size() + reply.fillBytes) + "\r\n";
    if (!reply.location.isEmpty()) out += "Location: " + reply.location + "\r\n";
    // With fillInHead the blank line is left out, so the client goes on reading the fill as
    // headers.
    if (!reply.fillInHead) out += "Connection: close\r\n\r\n" + reply.body;
    socket->write(out);
    // An empty fill must stop here, as the loop below could never grow the piece.
    if (reply.fillBytes <= 0 || reply.fill.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    // The fill goes out a piece at a time, as the client reads; a client that stops reading
    // and closes ends it.
    QByteArray piece;
    // Whole repeats of the fill, at least 64 KiB: 3 bytes repeat 21,846 times to make 65,538.
    // Pieces therefore join without breaking the pattern, and only the last may be cut short.
    while (piece.size() < 64 * 1024)
        piece += reply.fill;
    // Shared because the connection holds its own copy of the lambda, and both copies must count
    // down the same remainder.
    auto left = std::make_shared<qint64>(reply.fillBytes);
    const auto more = [this, socket, piece, left] {
        // Stops queueing once 256 KiB wait in the socket; bytesWritten calls this again as the
        // client takes them.
        while (*left > 0 && socket->bytesToWrite() < 256 * 1024) {
            const qint64 n = qMin<qint64>(*left, piece.size());
            socket->write(piece.constData(), n);
            *left -= n;
            m_fillSent += n;
        }
        // The count moves on to -1 so that later bytesWritten signals do not close the connection
        // again.
        if (*left == 0) {
            *left = -1;
            socket->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

ScoreServer::Reply ScoreServer::answer(const Request& request) {
    if (request.path.startsWith(QLatin1String("/moved/"))) {
        Request moved = request;
        // "/moved/" has 7 characters; cutting 6 keeps the slash, so "/moved/Score/x" becomes
        // "/Score/x".
        moved.path = request.path.mid(6);
        const bool list = m_listScripted, upload = m_uploadScripted;
        // The flags are put aside for the inner call, which then computes its reply, and are
        // restored afterwards.
        m_listScripted = m_uploadScripted = false;
        const Reply reply = answer(moved);
        m_listScripted = list;
        m_uploadScripted = upload;
        return reply;
    }
    if (request.method == "GET" && request.path == QLatin1String("/Score/getScoreDrubbo.php"))
        return m_listScripted ? m_listReply : listReply(request.query);
    if (request.method == "POST" && request.path == QLatin1String("/Score/setScoreDrubbo.php"))
        return m_uploadScripted ? m_uploadReply : uploadReply(request.body);
    if (request.method == "GET" && request.path == QLatin1String("/Score/toplistDrubbo.php"))
        return topListPage(request.query);
    // "/redirect/N" redirects N times before it answers, for the clients' redirect limit.
    if (request.method == "GET" && request.path.startsWith(QLatin1String("/redirect/"))) {
        // "/redirect/2" leads to "/redirect/1", then "/redirect/0", which answers 200. Text that
        // is no number counts as 0.
        const int hops = request.path.mid(10).toInt();
        if (hops <= 0) return {200, "arrived"};
        return {302, "moved", false, "/redirect/" + QByteArray::number(hops - 1)};
    }
    if (request.method == "GET" && request.path == QLatin1String("/drubbo"))
        return {200, "<html><body><h1>Drubbo</h1><p>The game's page, served for a local try.</p></body></html>"};
    return {404, "not found"};
}

ScoreServer::Reply ScoreServer::listReply(const QUrlQuery& query) const {
    // An unknown level gives an empty list without adding it to the map, so the reply is just the
    // count line.
    const QList<Entry> list = m_entries.value(query.queryItemValue(QStringLiteral("level")));
    QByteArray body;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Entry& e = list[i];
        // The four texts go into one arg() call, so a name that contains something like "%5" is
        // not filled in by a later one.
        body += Ansi::fromUnicode(QStringLiteral("%1,%2,%3,%4,%5,%6\r\n")
                                      .arg(i + 1)
                                      .arg(e.points)
                                      .arg(e.name, e.year, e.country, e.id));
    }
    body += QByteArray::number(m_onlineCount);
    return {200, body};
}

ScoreServer::Reply ScoreServer::uploadReply(const QByteArray& body) {
    const QList<QPair<QString, QString>> fields = decodeForm(body);
    QString id;
    // The id is looked up in a pass of its own, since "mac" may follow the scores in the form.
    for (const auto& [name, value] : fields)
        if (name == QLatin1String("mac")) id = value;
    if (id.isEmpty()) return {200, "error:no player id"};
    int stored = 0;
    for (const auto& [name, value] : fields) {
        if (!name.startsWith(QLatin1String("WWWScore"))) continue;
        // score|level|version|country|code|name|year|check|check||photo
        const QStringList record = value.split(u'|');
        bool ok = false;
        const qint32 points = record.value(0).toInt(&ok);
        // The field count is checked before the fixed indexes below are used. A refusal ends the
        // upload at once, but records stored earlier in the same form stay.
        if (record.size() != 11 || !ok) return {200, "error:damaged record " + name.toLatin1()};
        if (record[7] != QString::number(ScoreCheck1(points)) ||
            record[8] != QString::number(ScoreCheck2(points)))
            return {200, "error:the check numbers of " + name.toLatin1() + " do not match its score"};
        // The list is chosen by the level inside the record, not by the number in the field's
        // name.
        QList<Entry>& list = m_entries[record[1]];
        const auto same = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.id == id; });
        if (same != list.end()) {
            // Each player has one entry per level, the best: with 900 stored, an upload of 800 or
            // 900 changes nothing and is not counted in the "OK" reply.
            if (same->points >= points) continue;
            list.erase(same);
        }
        list.append({points, record[5], record[6], record[4].toUpper(), id});
        // The new entry was appended last and the sort is stable, so it ranks below earlier
        // entries with the same points.
        std::stable_sort(list.begin(), list.end(),
                         [](const Entry& a, const Entry& b) { return a.points > b.points; });
        ++stored;
    }
    return {200, "OK " + QByteArray::number(stored)};
}

ScoreServer::Reply ScoreServer::topListPage(const QUrlQuery& query) const {
    const QString level = query.queryItemValue(QStringLiteral("level"));
    // The level comes from the request and the names from uploads, so both are escaped before they
    // enter the page.
    QString html = QStringLiteral("<html><body><h1>Top list, level %1</h1><ol>").arg(level.toHtmlEscaped());
    for (const Entry& e : m_entries.value(level))
        html += QStringLiteral("<li>%1 %2 (%3)</li>")
                    .arg(e.points)
                    .arg(e.name.toHtmlEscaped(), e.country.toHtmlEscaped());
    html += QStringLiteral("</ol></body></html>");
    return {200, Ansi::fromUnicode(html)};
}
