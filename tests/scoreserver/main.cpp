// Runs the score server by hand, for trying the game's online list and upload locally:
//   DrubboScoreServer [port]    (default 8080, the game's default server address)
#include "ScoreServer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const quint16 port = argc > 1 ? quint16(QString::fromLocal8Bit(argv[1]).toUShort()) : quint16(8080);
    ScoreServer server;
    if (!server.listen(port)) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    QTextStream(stdout) << "score server on " << server.baseAddress() << "\n";
    return QCoreApplication::exec();
}
