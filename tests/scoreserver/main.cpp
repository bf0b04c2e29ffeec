// Runs the score server by hand, for trying the game's online list and upload locally:
//   DrubboScoreServer [--demo] [--bad HOW] [port]    (default port 8080, the game's default address)
// --demo fills each level's list with 25 made-up players. --bad answers both requests badly on
// purpose: huge-count (25 players and a count line of 300 MB), huge-list (300 MB of players),
// close (closes without answering), silent (never answers), elsewhere (redirects to another host),
// header-flood (header lines without end), endless-header (one header line that never ends),
// endless-reply (a body that never ends).
#include "tests/scoreserver/ScoreServer.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <limits>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    QString bad;
    if (const qsizetype at = args.indexOf(QStringLiteral("--bad")); at >= 0 && at + 1 < args.size()) {
        bad = args.takeAt(at + 1);
        args.removeAt(at);
    }
    const quint16 port = args.isEmpty() ? quint16(8080) : args.first().toUShort();
    ScoreServer server;
    if (!server.listen(port)) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    if (demo) {
        const QStringList names = {"Ala",    "Bartek", "Celina", "Darek", "Ewa",    "Franek",  "Gosia",
                                   "Henryk", "Iga",    "Janek",  "Kasia", "Leszek", "Marta",   "Nina",
                                   "Olek",   "Piotr",  "Renata", "Staś",  "Tola",   "Urszula", "Wojtek",
                                   "Zosia",  "Anna",   "Bogdan", "Cezary"};
        const QStringList countries = {"PL", "DE", "CZ", "SK", "FR", "GB", "US", "IT", "ES"};
        for (int level = 0; level < 3; ++level)
            for (int i = 0; i < names.size(); ++i)
                server.entries(QString::number(level))
                    .append({qint32(600 - i * 24), names[i], QStringLiteral("1990"),
                             countries[i % countries.size()], QStringLiteral("DEMO%1").arg(i)});
        server.setOnlineCount(7);
    }
    if (!bad.isEmpty()) {
        const qint64 mb300 = qint64(300) << 20;
        const qint64 endless = std::numeric_limits<qint64>::max();
        QByteArray players;
        for (int k = 0; k < 25; ++k)
            players += QByteArray::number(k + 1) + ',' + QByteArray::number(600 - 24 * k) + ",Gracz,1990,PL,X\r\n";
        ScoreServer::Reply reply;
        if (bad == u"huge-count")
            reply = {.body = players, .fill = "7", .fillBytes = mb300, .declareLength = false};
        else if (bad == u"huge-list")
            reply = {.fill = "1,600,Gracz,1990,PL,X\r\n", .fillBytes = mb300, .declareLength = false};
        else if (bad == u"close")
            reply.close = true;
        else if (bad == u"silent")
            reply.silent = true;
        else if (bad == u"header-flood")
            reply = {.fill = "X-Junk: " + QByteArray(100, 'a') + "\r\n", .fillBytes = endless, .fillInHead = true};
        else if (bad == u"endless-header")
            reply = {.fill = "a", .fillBytes = endless, .fillInHead = true, .head = "X-Junk: "};
        else if (bad == u"endless-reply")
            reply = {.body = "OK", .fill = "x", .fillBytes = endless, .declareLength = false};
        else if (bad == u"elsewhere")
            reply = {307, {}, false, "http://127.0.0.2:" + QByteArray::number(port) + "/Score/setScoreDrubbo.php"};
        else {
            QTextStream(stderr) << "--bad takes huge-count, huge-list, close, silent, elsewhere, header-flood, "
                                   "endless-header or endless-reply\n";
            return 1;
        }
        server.setListReply(reply);
        server.setUploadReply(reply);
    }
    QTextStream(stdout) << "score server on " << server.baseAddress() << "\n";
    return QCoreApplication::exec();
}
