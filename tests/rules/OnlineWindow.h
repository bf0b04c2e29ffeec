#pragma once

#include <QString>
#include <QStringList>

/// Ten points texts from first down, in steps of 100: an online window of the 25-player list.
inline QStringList PointsFrom(int first) {
    QStringList out;
    for (int r = 0; r < 10; ++r)
        out << QString::number(first - 100 * r);
    return out;
}
