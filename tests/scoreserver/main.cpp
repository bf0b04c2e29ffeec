// Runs the score server by hand, for trying the game's online list and upload locally:
//   DrubboScoreServer [--demo] [port]    (default port 8080, the game's default server address)
// --demo fills each level's list with 25 made-up players.
#include "tests/scoreserver/ScoreServer.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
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
    QTextStream(stdout) << "score server on " << server.baseAddress() << "\n";
    return QCoreApplication::exec();
}
