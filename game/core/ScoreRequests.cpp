#include "game/core/ScoreRequests.h"

#include "platform/core/AnsiCodec.h"

namespace ScoreRequests {
namespace {

QByteArray Encoded(const QString& value) {
    return Ansi::fromUnicode(value).toPercentEncoding();
}

QUrl FromEncoded(const QByteArray& url) {
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

} // namespace

QUrl OnlineListUrl(const QString& base, int level, const QString& playerId) {
    return FromEncoded(base.toUtf8() + "/Score/getScoreDrubbo.php?level=" + Encoded(QString::number(level)) +
                       "&m=" + Encoded(playerId));
}

QUrl UploadUrl(const QString& base) {
    return FromEncoded(base.toUtf8() + "/Score/setScoreDrubbo.php");
}

QString TopListUrl(const QString& base, const QString& countryCode, int level) {
    return base + QStringLiteral("/Score/toplistDrubbo.php?country=") +
           QString::fromLatin1(Encoded(countryCode.toLower())) + QStringLiteral("&level=") +
           QString::fromLatin1(Encoded(QString::number(level)));
}

QByteArray UploadBody(const QList<QPair<int, QString>>& records, const QString& playerId) {
    QByteArray body;
    for (const auto& [colours, record] : records)
        body += "WWWScore" + QByteArray::number(colours) + '=' + Encoded(record) + '&';
    return body + "mac=" + Encoded(playerId);
}

} // namespace ScoreRequests
