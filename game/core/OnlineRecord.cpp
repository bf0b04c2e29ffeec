#include "game/core/OnlineRecord.h"

#include "game/core/ScoreChecks.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>

namespace {

QString FieldText(QString text) {
    return text.replace(QLatin1Char('|'), QLatin1Char('/'));
}

} // namespace

QString OnlineRecord(const OnlineRecordFields& f) {
    return QStringList{QString::number(f.Score),
                       QString::number(f.Level),
                       f.Version,
                       FieldText(f.CountryName),
                       f.CountryCode.toLower(),
                       FieldText(f.PlayerName),
                       FieldText(f.PlayerYear),
                       QString::number(ScoreCheck1(f.Score)),
                       QString::number(ScoreCheck2(f.Score)),
                       QString(),
                       f.Photo}
        .join(QLatin1Char('|'));
}

qint32 StoredBest(const QString& record) {
    const qsizetype bar = record.indexOf(QLatin1Char('|'));
    if (bar < 0) return 0;
    bool ok = false;
    const qint32 best = record.left(bar).toInt(&ok);
    return ok ? best : 0;
}

QString PhotoText(const QImage& photo) {
    // An RGB image: Qt writes a grayscale JPEG only for gray formats, and the server expects colour.
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!photo.isNull()) {
        QPainter painter(&image);
        painter.drawImage(image.rect(), photo);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return QString::fromLatin1(bytes.toHex().toUpper());
}
