#pragma once

#include <QString>

#include <array>

/// One displayed row of the score panel.
struct TScore {
    QString Place;
    QString Name;
    QString Points;
    QString Online4;
    QString Country;
    QString Online6;
    QString Spare;
    QString Colours;
};

/// Rows 1..10 (index 0 unused).
using TScoreList = std::array<TScore, 11>;

/// Points as the lists write them: right-aligned in seven characters, longer numbers kept whole;
/// 0 gives "      0".
QString PointsText(qint32 points);
/// Points read back from a row: leading spaces are ignored; a text that is no number counts 0.
qint32 PointsValue(const QString& text);

/// The rows shown before any result is stored: 450 down to 0 in steps of 50.
TScoreList DefaultScoreList();
