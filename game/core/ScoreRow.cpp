#include "ScoreRow.h"

TScoreList DefaultScoreList() {
    TScoreList rows;
    for (int i = 1; i <= 10; ++i) {
        rows[i].Place = QString::number(i);
        rows[i].Name = QStringLiteral("------");
        rows[i].Points = QStringLiteral("%1").arg((10 - i) * 50, 7); // "%7.0d": right-aligned in seven
        rows[i].Colours = QStringLiteral("-");
    }
    return rows;
}
