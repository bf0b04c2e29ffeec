#include "game/core/ScoreRow.h"

QString PointsText(qint32 points) {
    return QStringLiteral("%1").arg(points, 7);
}

qint32 PointsValue(const QString& text) {
    return text.trimmed().toInt();
}

TScoreList DefaultScoreList() {
    TScoreList rows;
    for (int i = 1; i <= 10; ++i) {
        rows[i].Place = QString::number(i);
        rows[i].Name = QStringLiteral("------");
        rows[i].Points = PointsText((10 - i) * 50);
        rows[i].Colours = QStringLiteral("-");
    }
    return rows;
}
